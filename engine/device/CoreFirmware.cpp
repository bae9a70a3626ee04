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

#include <algorithm>
#include <cmath>
#include <cstring>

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

void CCore::Upgrade(const std::filesystem::path& file) {
    m_firmware_path = file;
    std::string reason;
    if (!CheckFirmwareFile(reason)) {
        // Nothing goes out: a verify of an empty image could be accepted and
        // order an upgrade to nothing.
        CApp::Log("Core", "Firmware file " + file.string() + " not used: " + reason, kCoreFirmwareLogError);
        return;
    }
    m_abort_request = false;
    // A former upload may have stopped anywhere; this one loads the file anew.
    SetFirmwareState(fsIdle);
    SetState(dsUpgradePrepare);
    CCoreCommand prepare;
    prepare.type = dcFirmwarePrepare;
    AddToOutgoingData(prepare);
}

bool CCore::CheckFirmwareFile(std::string& reason) {
    const bool loaded = LoadFirmware();
    if (!loaded) {
        reason = "no readable firmware element";
    } else if (m_firmware_image.empty()) {
        reason = "the image is empty";
    } else if (m_file_digest_broken) {
        reason = "the checksum is not a 20-byte digest";
    } else if (m_file_digest_valid && Sha1Bytes(m_firmware_image) != m_file_digest) {
        reason = "the image does not match its checksum";
    } else {
        reason.clear();
    }
    // The image is read again when the upload starts.
    m_firmware_image.clear();
    m_firmware_image.shrink_to_fit();
    m_image_size = 0;
    m_image_cursor = 0;
    return reason.empty();
}

void CCore::SetFirmwareState(TFirmwareState state) {
    if (state == m_firmware_state) {
        return;
    }
    m_firmware_state = state;
    Notify(ncState);
    if (state == fsTransmitting) {
        LoadFirmware();
    } else {
        m_firmware_image.clear();
        m_firmware_image.shrink_to_fit();
        m_image_size = 0;
        m_image_cursor = 0;
    }
}

bool CCore::LoadFirmware() {
    m_file_digest_valid = false;
    m_file_digest_broken = false;
    m_file_digest.fill(0);
    m_firmware_format = CVersion();
    m_firmware_image.clear();
    m_image_cursor = 0;
    m_image_size = 0;
    TiXmlDocument document;
    std::string reason;
    if (!CXmlDepthScan::LoadDocument(m_firmware_path, document, reason)) {
        return false;
    }
    const TiXmlElement* element = document.FirstChildElement("firmware");
    if (element == nullptr) {
        return false;
    }
    if (const char* text = element->GetText()) {
        CBase64::Decode(text, m_firmware_image);
    }
    m_image_size = m_firmware_image.size();
    if (const char* format = element->Attribute("format")) {
        m_firmware_format = CVersion(std::string(format));
    }
    if (const char* checksum = element->Attribute("chksum")) {
        std::vector<unsigned char> digest;
        CBase64::Decode(checksum, digest);
        if (digest.size() == kCoreFirmwareDigestSize) {
            std::copy(digest.begin(), digest.end(), m_file_digest.begin());
            m_file_digest_valid = true;
        } else {
            m_file_digest_broken = true;
        }
    }
    return true;
}

TCoreCommand CCore::GetUploadCommand() const {
    return m_firmware_format <= kCoreFirmwarePlainFormat ? dcFirmwareUpload : dcFirmwareUploadEncrypted;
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
        m_abort_request = false;
        SetFirmwareState(fsIdle);
        SetState(dsIdle);
        return;
    }
    SetFirmwareState(fsTransmitting);
    if (m_firmware_image.empty()) {
        // The file went away or changed since Upgrade checked it.
        CApp::Log("Core", "Firmware file " + m_firmware_path.string() + " has no image any more",
                  kCoreFirmwareLogError);
        SetFirmwareState(fsIdle);
        SetState(dsIdle);
        return;
    }
    AddFirmwareUploadMessages();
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
