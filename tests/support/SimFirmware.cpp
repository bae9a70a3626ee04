/*
 * Plays the device end of a firmware update by installing handlers for the prepare, upload, verify
 * and upgrade requests. Upload blocks collect in m_blocks by number, verify compares a checksum of
 * the joined blocks with the one the request carries, and upgrade publishes the new version on the
 * device. The handlers and the test's setters and getters share this state under m_lock. No order
 * is enforced: a verify before any upload is checked against an empty image.
 */
#include "SimFirmware.h"

#include "base/sha1.h"

#include <utility>

namespace {

constexpr uint16_t kSimFirmwareUpload = 24;
constexpr uint16_t kSimFirmwarePrepare = 25;
constexpr uint16_t kSimFirmwareVerify = 26;
constexpr uint16_t kSimFirmwareUpgrade = 27;
constexpr uint16_t kSimFirmwareUploadEncrypted = 174;
constexpr uint16_t kSimGetVersionFirmware = 9;

// The digest as 20 bytes, each of the five words written high byte first: 0x01234567 becomes 01 23
// 45 67.
std::vector<uint8_t> SimFirmwareSha1(const std::vector<uint8_t>& image) {
    SHA1 sha;
    sha.Reset();
    if (!image.empty()) {
        sha.Input(image.data(), static_cast<unsigned>(image.size()));
    }
    unsigned words[5] = {};
    sha.Result(words);
    std::vector<uint8_t> bytes;
    for (unsigned word : words) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<uint8_t>(word >> shift));
        }
    }
    return bytes;
}

} // namespace

CSimFirmware::CSimFirmware(CSimDevice& device, std::vector<float> prepareSteps)
    : m_device(device), m_steps(std::move(prepareSteps)) {
    device.SetHandler(kSimFirmwarePrepare, [this](CSimDevice&, const CSimDatagram& request,
                                                  std::vector<CSimDatagram>& replies) { OnPrepare(request, replies); });
    const auto block = [this](CSimDevice&, const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
        OnBlock(request, replies);
    };
    // Both upload types share one handler and one block map, and an encrypted block is kept as it
    // arrived.
    device.SetHandler(kSimFirmwareUpload, block);
    device.SetHandler(kSimFirmwareUploadEncrypted, block);
    device.SetHandler(kSimFirmwareVerify, [this](CSimDevice&, const CSimDatagram& request,
                                                 std::vector<CSimDatagram>& replies) { OnVerify(request, replies); });
    device.SetHandler(kSimFirmwareUpgrade,
                      [this](CSimDevice& target, const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
                          OnUpgrade(target, request, replies);
                      });
}

std::vector<uint8_t> CSimFirmware::GetImage() const {
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<uint8_t> image;
    // The map is ordered by block number, so blocks that arrived out of order still join in order;
    // a missing number leaves no gap in the result.
    for (const auto& entry : m_blocks) {
        image.insert(image.end(), entry.second.begin(), entry.second.end());
    }
    return image;
}

std::size_t CSimFirmware::GetBlockCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_blocks.size();
}

unsigned CSimFirmware::GetPrepareCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_prepares;
}

void CSimFirmware::SetNewVersion(uint8_t major, uint8_t minor) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_new_major = major;
    m_new_minor = minor;
}

void CSimFirmware::SetIdentity(const CSimIdentity& identity) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_identity = identity;
        // Lets OnUpgrade publish the identity again; without it the upgrade changes the version
        // property alone.
        m_has_identity = true;
    }
    m_device.SetIdentity(identity);
}

void CSimFirmware::SetRefuseVerify(bool refuse) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_refuse = refuse;
}

bool CSimFirmware::WasUpgradeOrdered() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_upgraded;
}

int64_t CSimFirmware::GetLastVerifyAnswer() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_last_answer;
}

void CSimFirmware::OnPrepare(const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
    std::lock_guard<std::mutex> lock(m_lock);
    // The last step repeats once the list runs out: with 0.25, 0.5 and 1.0 the third and each
    // later request gets 1.0. An empty list reports 1.0 from the start.
    const float progress = m_steps.empty() ? 1.0f : m_steps[std::min<std::size_t>(m_prepares, m_steps.size() - 1)];
    ++m_prepares;
    replies.push_back(CSimDatagram::Plain(request.type, request.index1, request.index2, request.index3,
                                          CSimPayload::Float(progress).bytes));
}

void CSimFirmware::OnBlock(const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // A block sent again replaces itself: the device keeps the last copy.
        m_blocks[request.index1] = request.payload;
    }
    replies.push_back(request);
}

// The caller must hold m_lock. The blocks are joined here and not through GetImage, which would
// lock the same mutex a second time.
bool CSimFirmware::Matches(const std::vector<uint8_t>& payload) const {
    std::vector<uint8_t> image;
    for (const auto& entry : m_blocks) {
        image.insert(image.end(), entry.second.begin(), entry.second.end());
    }
    if (payload.size() == 4) {
        // The sum wraps at 32 bits and is sent low byte first: the image FF 02 sums to 257, which
        // matches the payload 01 01 00 00.
        uint32_t sum = 0;
        for (uint8_t byte : image) {
            sum += byte;
        }
        const uint32_t sent = payload[0] | (payload[1] << 8) | (payload[2] << 16) | (uint32_t{payload[3]} << 24);
        return sum == sent;
    }
    // A payload of any length other than 4 or 20 does not match.
    return payload.size() == 20 && payload == SimFirmwareSha1(image);
}

void CSimFirmware::OnVerify(const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
    std::lock_guard<std::mutex> lock(m_lock);
    const uint32_t answer = !m_refuse && Matches(request.payload) ? 1u : 0u;
    // Widened to 64 bits, so that a refusal (0) stays apart from the initial -1.
    m_last_answer = answer;
    replies.push_back(CSimDatagram::Plain(request.type, request.index1, request.index2, request.index3,
                                          CSimPayload::Unsigned(answer).bytes));
}

void CSimFirmware::OnUpgrade(CSimDevice& device, const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
    uint8_t major = 0;
    uint8_t minor = 0;
    bool identity = false;
    CSimIdentity changed;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_upgraded = true;
        major = m_new_major;
        minor = m_new_minor;
        m_identity.firmware[0] = major;
        m_identity.firmware[1] = minor;
        identity = m_has_identity;
        changed = m_identity;
    }
    // The device is updated from the copies taken above, after m_lock is released, so the lock is
    // not held across calls into the device.
    device.SetProperty(kSimGetVersionFirmware, 0, CSimPayload::Version(major, minor));
    if (identity) {
        device.SetIdentity(changed);
    }
    replies.push_back(request);
}
