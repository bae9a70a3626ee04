#pragma once

#include "engine/device/BaseUpgradeThread.h"

// The uploader of a PennantPi touch panel. Three firmware versions of the
// panel take no upload until they have heard the discovery keyword, so those
// get it first.
class CPennantPiUpgradeThread : public CBaseUpgradeThread {
public:
    static constexpr const char* c_device_name = "Pennant Touch";
    // Sent without a terminator.
    static constexpr const char* c_identify_keyword = "orvel_identify";

    CPennantPiUpgradeThread(TCoreType type, const CIpAddress& device);
    ~CPennantPiUpgradeThread() override;
    CPennantPiUpgradeThread(const CPennantPiUpgradeThread&) = delete;
    CPennantPiUpgradeThread& operator=(const CPennantPiUpgradeThread&) = delete;

    // Only descriptors that name the panel; the root's text is the image.
    // Every refusal is logged and leaves `image` as it was.
    bool LoadFirmware(const std::string& path, std::vector<unsigned char>& image) override;
    // Firmware 1.8.11 to 1.8.13, as Upgrade copied it.
    bool IsPiWithUpgradingBug() const;

protected:
    void Execute() override;
};
