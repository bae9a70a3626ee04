#pragma once

#include "engine/device/BaseUpgradeThread.h"

// The uploader of a Vennix3 show controller. Its descriptors come in two
// formats: format 1 carries one image for the older boards with the first
// operating system; format 2.0.0 carries one "firmware_binary" per
// operating-system version, and the device's own is picked.
class CVennix3UpgradeThread : public CBaseUpgradeThread {
public:
    static constexpr const char* c_device_name = "Vennix3";

    CVennix3UpgradeThread(TCoreType type, const CIpAddress& device);
    ~CVennix3UpgradeThread() override;
    CVennix3UpgradeThread(const CVennix3UpgradeThread&) = delete;
    CVennix3UpgradeThread& operator=(const CVennix3UpgradeThread&) = delete;

    // The image for the versions Upgrade copied; every refusal is logged
    // and leaves `image` as it was.
    bool LoadFirmware(const std::string& path, std::vector<unsigned char>& image) override;

private:
    bool LoadFormat1(const TiXmlElement& root, const std::string& path, std::vector<unsigned char>& image) const;
    bool LoadFormat2(const TiXmlElement& root, const CVersion& format, const std::string& path,
                     std::vector<unsigned char>& image) const;
};
