#include "engine/device/PennantPiUpgradeThread.h"

#include "base/XmlDepthScan.h"

#include <tinyxml.h>

namespace {

const CVersion kPennantPiUpgradeFirstBug(1, 8, 11);
const CVersion kPennantPiUpgradeLastBug(1, 8, 13);

} // namespace

CPennantPiUpgradeThread::CPennantPiUpgradeThread(TCoreType type, const CIpAddress& device)
    : CBaseUpgradeThread(type, device) {}

CPennantPiUpgradeThread::~CPennantPiUpgradeThread() {
    StopThread();
}

bool CPennantPiUpgradeThread::LoadFirmware(const std::string& path, std::vector<unsigned char>& image) {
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
    const char* device = root->Attribute("device");
    if (device == nullptr) {
        LogRefusal(path, std::string("it names no device; \"") + c_device_name + "\" is needed");
        return false;
    }
    if (!DeviceNameMatches(device, c_device_name)) {
        LogRefusal(path, std::string("it is for \"") + device + "\", not \"" + c_device_name + "\"");
        return false;
    }
    return DecodeImage(*root, path, image);
}

bool CPennantPiUpgradeThread::IsPiWithUpgradingBug() const {
    return m_version_firmware >= kPennantPiUpgradeFirstBug && m_version_firmware <= kPennantPiUpgradeLastBug;
}

void CPennantPiUpgradeThread::Execute() {
    RunUpload(IsPiWithUpgradingBug() ? c_identify_keyword : "");
}
