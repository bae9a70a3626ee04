/*
 * Plays the receiving end of a chunked upload, with misbehaviour a test can order: silence,
 * altered replies or another form of acknowledgement. Both handlers pass the same gate before they
 * touch the upload, Quiet first and then TakeReject, and only a request that passes both is acted
 * on and acknowledged. The handlers and the test's calls share their state under m_lock.
 */
#include "SimUploader.h"

namespace {

constexpr uint16_t kSimUploaderUpload = 24;
constexpr uint16_t kSimUploaderPrepare = 25;

} // namespace

CSimUploader::CSimUploader(CSimDevice& device) {
    device.SetHandler(kSimUploaderPrepare, [this](CSimDevice&, const CSimDatagram& request,
                                                  std::vector<CSimDatagram>& replies) { OnPrepare(request, replies); });
    device.SetHandler(kSimUploaderUpload, [this](CSimDevice&, const CSimDatagram& request,
                                                 std::vector<CSimDatagram>& replies) { OnChunk(request, replies); });
}

void CSimUploader::SetAck(TAck ack) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_ack = ack;
}

void CSimUploader::RejectNext(unsigned count) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_reject_next = count;
}

unsigned CSimUploader::GetRejected() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_rejected;
}

void CSimUploader::SilenceAfter(unsigned answered) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_answer_left = answered;
}

// The caller must hold m_lock and call this once per request, because a call that lets a request
// through uses up one answer. SilenceAfter(2) lets two requests through and leaves later ones
// unanswered; c_never sets no limit.
bool CSimUploader::Quiet() {
    if (m_answer_left == c_never) {
        return false;
    }
    if (m_answer_left == 0) {
        return true;
    }
    --m_answer_left;
    return false;
}

int64_t CSimUploader::GetAnnouncedSize() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_announced;
}

std::vector<uint8_t> CSimUploader::GetImage() const {
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<uint8_t> image;
    for (const auto& entry : m_chunks) {
        image.insert(image.end(), entry.second.begin(), entry.second.end());
    }
    return image;
}

std::size_t CSimUploader::GetChunkCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_chunks.size();
}

bool CSimUploader::TakeReject(const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
    if (m_reject_next == 0) {
        return false;
    }
    --m_reject_next;
    ++m_rejected;
    // The reply echoes the request except for its first payload byte, which is inverted, such as
    // 12 turned into ED. An empty payload gets one zero byte instead, so the reply still differs.
    CSimDatagram reply = request;
    if (reply.payload.empty()) {
        reply.payload.push_back(0);
    } else {
        reply.payload[0] = static_cast<uint8_t>(~reply.payload[0]);
    }
    replies.push_back(reply);
    return true;
}

void CSimUploader::OnPrepare(const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
    std::lock_guard<std::mutex> lock(m_lock);
    // Quiet is asked first, so an unanswered request does not use up a rejection; a rejected one
    // does use up an answer.
    if (Quiet() || TakeReject(request, replies)) {
        return;
    }
    if (request.payload.size() == 4) {
        m_announced = static_cast<int64_t>(request.payload[0] | request.payload[1] << 8 | request.payload[2] << 16 |
                                           uint32_t{request.payload[3]} << 24);
    }
    // Chunks of an earlier upload would otherwise end up in the image of this one.
    m_chunks.clear();
    replies.push_back(request);
}

void CSimUploader::OnChunk(const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (Quiet() || TakeReject(request, replies)) {
        return;
    }
    // A chunk sent again replaces itself: the device keeps the last copy.
    m_chunks[request.index1] = request.payload;
    if (m_ack == saNext) {
        // This form names the chunk after the one received: chunk 4 is answered with index1 5, and
        // 65535 wraps to 0.
        replies.push_back(CSimDatagram::Plain(kSimUploaderUpload, static_cast<uint16_t>(request.index1 + 1), 0, 0, {}));
    } else {
        replies.push_back(request);
    }
}
