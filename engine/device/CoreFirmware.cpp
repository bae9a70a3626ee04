// The firmware upgrade a device object runs through its own link: prepare,
// the image block by block, verify, then the upgrade order.
#include "engine/device/Core.h"

#include "app/App.h"
#include "base/Base64.h"
#include "base/ByteOrder.h"
#include "base/NotifyCode.h"
#include "base/Sha1Bytes.h"
#include "base/XmlDepthScan.h"
#include "engine/device/CoreManager.h"

#include <tinyxml.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

namespace {

constexpr TLogLevel kCoreFirmwareLogError = 1;
constexpr unsigned kCoreFirmwareDigestSize = 20;
constexpr unsigned kCoreFirmwareSumSize = 4;
constexpr unsigned kCoreFirmwareOldHeader = 4;
const CVersion kCoreFirmwarePlainFormat(1, 0, 0);

// The reply's 4-byte float; 0 for any other payload or a value that is no number.
float CoreFirmwarePrepareProgress(const CCoreCommand& reply) {
    if (reply.length != kCoreFirmwareSumSize) {
        return 0.0f;
    }
    float value = 0.0f;
    const uint32_t bits = ByteReadLe32(reply.data);
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace

// One reading of a firmware file: the worker fills the file, and for an
// upload its commands, then says so.
struct CCore::CFirmwareReading {
    SFirmwareFile file;
    SUpload upload;
    std::atomic<bool> done{false};
};

CCore::SFirmwareFile CCore::ReadFirmwareFile(const std::filesystem::path& path) {
    SFirmwareFile file;
    TiXmlDocument document;
    std::string reason;
    if (!CXmlDepthScan::LoadDocument(path, document, reason)) {
        return file;
    }
    const TiXmlElement* element = document.FirstChildElement("firmware");
    if (element == nullptr) {
        return file;
    }
    file.loaded = true;
    if (const char* text = element->GetText()) {
        CBase64::Decode(text, file.image);
    }
    if (const char* format = element->Attribute("format")) {
        file.format = CVersion(std::string(format));
    }
    if (const char* checksum = element->Attribute("chksum")) {
        std::vector<unsigned char> digest;
        CBase64::Decode(checksum, digest);
        if (digest.size() == kCoreFirmwareDigestSize) {
            std::copy(digest.begin(), digest.end(), file.digest.begin());
            file.digest_valid = true;
        } else {
            file.digest_broken = true;
        }
    }
    return file;
}

std::string CCore::FirmwareFileRefusal(const SFirmwareFile& file) {
    if (!file.loaded) {
        return "no readable firmware element";
    }
    if (file.image.empty()) {
        return "the image is empty";
    }
    if (file.digest_broken) {
        return "the checksum is not a 20-byte digest";
    }
    if (file.digest_valid && Sha1Bytes(file.image) != file.digest) {
        return "the image does not match its checksum";
    }
    return {};
}

void CCore::Upgrade(const std::filesystem::path& file) {
    m_firmware_path = file;
    StartFirmwareReading(frCheck);
}

void CCore::StartFirmwareReading(TFirmwareReadingFor purpose) {
    // A reading under way finishes on its own and is then let go of.
    auto reading = std::make_shared<CFirmwareReading>();
    m_firmware_reading = reading;
    m_firmware_reading_for = purpose;
    std::thread worker([reading, path = m_firmware_path, upload = purpose == frUpload, form = GetUploadForm()] {
        // The check's hash runs here too, and the upload's blocks are made.
        reading->file = ReadFirmwareFile(path);
        if (upload) {
            reading->upload = ComposeUpload(reading->file, form);
        }
        reading->done.store(true, std::memory_order_release);
    });
    pthread_setname_np(worker.native_handle(), "FirmwareRead");
    worker.detach();
}

bool CCore::TakeFirmwareFile(bool wait) {
    if (m_firmware_reading == nullptr) {
        return false;
    }
    while (wait && !m_firmware_reading->done.load(std::memory_order_acquire)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!m_firmware_reading->done.load(std::memory_order_acquire)) {
        return false;
    }
    const std::shared_ptr<CFirmwareReading> reading = std::move(m_firmware_reading);
    m_firmware_reading = nullptr;
    if (m_firmware_reading_for == frCheck) {
        CheckedFirmwareFile(reading->file);
    } else {
        LoadedFirmwareFile(std::move(reading->file), std::move(reading->upload));
    }
    return true;
}

CCore::SUploadForm CCore::GetUploadForm() const {
    SUploadForm form;
    form.block_size = m_upload_block_size;
    form.extended = SupportsFastUploadCommands();
    form.digest_verify = UseFirmwareChecksumForVerify();
    return form;
}

CCore::SUpload CCore::ComposeUpload(const SFirmwareFile& file, const SUploadForm& form) {
    SUpload upload;
    const TCoreCommand type = UploadCommandFor(file.format);
    const std::size_t size = file.image.size();
    uint16_t index = 0;
    for (std::size_t at = 0; form.block_size > 0 && at < size; at += form.block_size, ++index) {
        const unsigned count = static_cast<unsigned>(std::min<std::size_t>(size - at, form.block_size));
        const unsigned char* block = file.image.data() + at;
        for (unsigned i = 0; i < count; ++i) {
            upload.sum += block[i];
        }
        CCoreCommand& command = upload.commands.emplace_back();
        command.type = type;
        command.index1 = index;
        if (form.extended) {
            command.SetExtendLengthData(block, count);
        } else {
            command.SetData(block, count);
        }
    }
    CCoreCommand& verify = upload.commands.emplace_back();
    verify.type = dcFirmwareVerify;
    if (form.digest_verify && file.digest_valid) {
        verify.SetData(file.digest.data(), kCoreFirmwareDigestSize);
    } else {
        verify.SetUnsigned(upload.sum);
    }
    return upload;
}

void CCore::AddToOutgoingData(std::deque<CCoreCommand>&& commands) {
    std::lock_guard<std::mutex> lock(m_outgoing_lock);
    // What waits stays in front; only those few are copied.
    commands.insert(commands.begin(), m_outgoing.begin(), m_outgoing.end());
    m_outgoing.swap(commands);
}

void CCore::CheckedFirmwareFile(const SFirmwareFile& file) {
    const std::string reason = FirmwareFileRefusal(file);
    if (!reason.empty()) {
        // Nothing goes out: a verify of an empty image could be accepted and
        // order an upgrade to nothing.
        CApp::Log("Core", "Firmware file " + m_firmware_path.string() + " not used: " + reason, kCoreFirmwareLogError);
        return;
    }
    m_abort_request = false;
    // A former upload may have stopped anywhere; this one reads the file anew
    // once the device is ready for it.
    SetFirmwareState(fsIdle);
    SetState(dsUpgradePrepare);
    CCoreCommand prepare;
    prepare.type = dcFirmwarePrepare;
    AddToOutgoingData(prepare);
}

void CCore::SetFirmwareState(TFirmwareState state) {
    if (state == m_firmware_state) {
        return;
    }
    m_firmware_state = state;
    Notify(ncState);
    if (state != fsTransmitting) {
        m_firmware_image.clear();
        m_firmware_image.shrink_to_fit();
        m_image_size = 0;
        m_image_cursor = 0;
    }
}

void CCore::TakeFirmwareImage(SFirmwareFile&& file) {
    m_file_digest = file.digest;
    m_file_digest_valid = file.digest_valid;
    m_file_digest_broken = file.digest_broken;
    m_firmware_format = file.format;
    m_firmware_image = std::move(file.image);
    m_image_cursor = 0;
    m_image_size = m_firmware_image.size();
}

bool CCore::LoadFirmware() {
    SFirmwareFile file = ReadFirmwareFile(m_firmware_path);
    const bool loaded = file.loaded;
    TakeFirmwareImage(std::move(file));
    return loaded;
}

TCoreCommand CCore::UploadCommandFor(const CVersion& format) {
    return format <= kCoreFirmwarePlainFormat ? dcFirmwareUpload : dcFirmwareUploadEncrypted;
}

TCoreCommand CCore::GetUploadCommand() const {
    return UploadCommandFor(m_firmware_format);
}

bool CCore::GetFirmwareUploadData(CCoreCommand& command) {
    const std::size_t left = m_firmware_image.size() - std::min(m_image_cursor, m_firmware_image.size());
    const std::size_t count = std::min<std::size_t>(left, m_upload_block_size);
    const unsigned char* block = m_firmware_image.data() + m_image_cursor;
    for (std::size_t i = 0; i < count; ++i) {
        m_image_sum += block[i];
    }
    m_bytes_uploaded += count;
    if (SupportsFastUploadCommands()) {
        command.SetExtendLengthData(block, static_cast<unsigned>(count));
    } else {
        command.SetData(block, static_cast<unsigned>(count));
    }
    m_image_cursor += count;
    return count > 0;
}

void CCore::AddFirmwareUploadMessages() {
    const TCoreCommand type = GetUploadCommand();
    m_image_sum = 0;
    m_bytes_uploaded = 0;
    uint16_t index = 0;
    for (;;) {
        CCoreCommand command;
        command.type = type;
        command.index1 = index;
        if (!GetFirmwareUploadData(command)) {
            break;
        }
        AddToOutgoingData(command);
        ++index;
    }
    CCoreCommand verify;
    verify.type = dcFirmwareVerify;
    if (UseFirmwareChecksumForVerify() && m_file_digest_valid) {
        verify.SetData(m_file_digest.data(), kCoreFirmwareDigestSize);
    } else {
        GetChecksum(verify);
    }
    AddToOutgoingData(verify);
}

void CCore::GetChecksum(CCoreCommand& command) {
    command.SetUnsigned(m_image_sum);
}

void CCore::GetUploadData(int block, CCoreCommand& command) {
    unsigned char bytes[CCoreCommand::c_max_extended] = {};
    const unsigned room = m_upload_block_size > kCoreFirmwareOldHeader
                              ? std::min(m_upload_block_size, CCoreCommand::c_max_extended) - kCoreFirmwareOldHeader
                              : 0u;
    const std::size_t left = m_firmware_image.size() - std::min(m_image_cursor, m_firmware_image.size());
    const unsigned count = static_cast<unsigned>(std::min<std::size_t>(left, room));
    ByteWriteLe16(bytes, static_cast<uint16_t>(block));
    ByteWriteLe16(bytes + 2, static_cast<uint16_t>(count));
    for (unsigned i = 0; i < count; ++i) {
        bytes[kCoreFirmwareOldHeader + i] = m_firmware_image[m_image_cursor + i];
        m_image_sum += m_firmware_image[m_image_cursor + i];
    }
    m_image_cursor += count;
    m_bytes_uploaded += count;
    const unsigned size = kCoreFirmwareOldHeader + count;
    if (size <= CCoreCommand::c_max_plain) {
        command.SetData(bytes, size);
    } else {
        command.SetExtendLengthData(bytes, size);
    }
}

void CCore::AbortFirmwareTransfer() {
    ClearOutgoingData();
    EndAbortedFirmware();
}

void CCore::EndAbortedFirmware() {
    m_abort_request = false;
    SetFirmwareState(fsIdle);
    SetState(dsIdle);
}

void CCore::ParseFirmwarePrepareReply(const CCoreCommand& reply) {
    // Only an upgrade this object started listens: a stray reply must not
    // start an upload.
    if (m_state != dsUpgradePrepare) {
        return;
    }
    if (m_firmware_state == fsIdle) {
        SetFirmwareState(fsStarted);
    }
    const float progress = CoreFirmwarePrepareProgress(reply);
    SetProgress(progress);
    if (progress < 1.0f) {
        CCoreCommand prepare;
        prepare.type = dcFirmwarePrepare;
        AddToOutgoingData(prepare);
        return;
    }
    if (m_abort_request) {
        EndAbortedFirmware();
        return;
    }
    // Replies that repeat the readiness while the image is read change nothing.
    if (IsReadingFirmware()) {
        return;
    }
    StartFirmwareReading(frUpload);
}

void CCore::LoadedFirmwareFile(SFirmwareFile&& file, SUpload&& upload) {
    // Only the prepare that asked for the image goes on with it.
    if (m_state != dsUpgradePrepare) {
        return;
    }
    if (m_abort_request) {
        EndAbortedFirmware();
        return;
    }
    SetFirmwareState(fsTransmitting);
    TakeFirmwareImage(std::move(file));
    if (m_firmware_image.empty()) {
        // The file went away or changed since Upgrade checked it.
        CApp::Log("Core", "Firmware file " + m_firmware_path.string() + " has no image any more",
                  kCoreFirmwareLogError);
        SetFirmwareState(fsIdle);
        SetState(dsIdle);
        return;
    }
    // The worker made the blocks: the cycle only hands them to the link.
    m_image_sum = upload.sum;
    m_bytes_uploaded = m_firmware_image.size();
    m_image_cursor = m_firmware_image.size();
    AddToOutgoingData(std::move(upload.commands));
    SetState(dsUpload);
}

void CCore::ParseFirmwareBlockReply(const CCoreCommand& reply) {
    if (m_firmware_state != fsTransmitting) {
        return;
    }
    if (m_image_size > 0) {
        SetProgress(static_cast<float>(static_cast<double>(reply.index1) * m_upload_block_size /
                                       static_cast<double>(m_image_size)));
    }
    if (m_abort_request) {
        AbortFirmwareTransfer();
    }
}

void CCore::ParseFirmwareVerifyReply(const CCoreCommand& reply) {
    // A verify answer counts only for an image this object sent.
    if (m_firmware_state != fsTransmitting) {
        return;
    }
    if (m_abort_request) {
        AbortFirmwareTransfer();
        return;
    }
    SetFirmwareState(fsVerifying);
    if (reply.length != kCoreFirmwareSumSize || reply.GetUnsigned() == 0) {
        SetFirmwareState(fsFailed);
        return;
    }
    CCoreCommand upgrade;
    upgrade.type = dcFirmwareUpgrade;
    AddToOutgoingData(upgrade);
    SetFirmwareState(fsVerified);
    if (m_quit_on_completion && m_manager != nullptr) {
        m_manager->ExitApplication();
    }
}
