#include "engine/device/Vennix3UpgradeThread.h"

#include "base/XmlDepthScan.h"

#include <tinyxml.h>

namespace {

const CVersion kVennix3UpgradeNewestPcb(3, 5, 0);
const CVersion kVennix3UpgradeFirstOs(1, 0, 0);
const CVersion kVennix3UpgradeFormat2(2, 0, 0);

} // namespace

CVennix3UpgradeThread::CVennix3UpgradeThread(TCoreType type, const CIpAddress& device)
    : CBaseUpgradeThread(type, device) {}

CVennix3UpgradeThread::~CVennix3UpgradeThread() {
    StopThread();
}

bool CVennix3UpgradeThread::LoadFirmware(const std::string& path, std::vector<unsigned char>& image) {
    TiXmlDocument document;
    std::string reason;
    if (!CXmlDepthScan::LoadDocument(path, document, reason)) {
        LogRefusal(path, reason);
        return false;
    }
    const TiXmlElement* root = document.FirstChildElement("firmware");
    if (root == nullptr) {
        LogRefusal(path, "no element \"firmware\"");
        return false;
    }
    // A descriptor that names no device is taken as one for this type.
    const char* device = root->Attribute("device");
    if (device != nullptr && *device != 0 && !DeviceNameMatches(device, c_device_name)) {
        LogRefusal(path, std::string("it is for \"") + device + "\", not \"" + c_device_name + "\"");
        return false;
    }
    CVersion format;
    if (const char* text = root->Attribute("format")) {
        format = CVersion(std::string(text));
    }
    if (format.GetMajor() <= 1) {
        return LoadFormat1(*root, path, image);
    }
    return LoadFormat2(*root, format, path, image);
}

bool CVennix3UpgradeThread::LoadFormat1(const TiXmlElement& root, const std::string& path,
                                        std::vector<unsigned char>& image) const {
    if (!(m_version_pcb <= kVennix3UpgradeNewestPcb) || m_version_operating_system != kVennix3UpgradeFirstOs) {
        LogRefusal(path, "a format 1 image does not suit a device with PCB " + VersionText(m_version_pcb) +
                             " and operating system " + VersionText(m_version_operating_system));
        return false;
    }
    return DecodeImage(root, path, image);
}

bool CVennix3UpgradeThread::LoadFormat2(const TiXmlElement& root, const CVersion& format, const std::string& path,
                                        std::vector<unsigned char>& image) const {
    if (format != kVennix3UpgradeFormat2) {
        LogRefusal(path, "the format " + VersionText(format) + " is not known");
        return false;
    }
    for (const TiXmlElement* binary = root.FirstChildElement("firmware_binary"); binary != nullptr;
         binary = binary->NextSiblingElement("firmware_binary")) {
        const char* target = binary->Attribute("target_os");
        const char* text = binary->GetText();
        if (target != nullptr && CVersion(std::string(target)) == m_version_operating_system && text != nullptr &&
            *text != 0) {
            return DecodeImage(*binary, path, image);
        }
    }
    LogRefusal(path, "no image for the operating system " + VersionText(m_version_operating_system));
    return false;
}
