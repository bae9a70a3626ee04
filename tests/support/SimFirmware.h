#pragma once

#include "SimDevice.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

// The firmware side of a simulated device: 25 answered with a progress that
// rises to 1.0, each upload block acknowledged and kept, the verify checked
// against the kept blocks (a 4-byte sum or a 20-byte SHA-1) and answered with
// a non-zero or zero 4-byte value, and after 27 a new firmware version.
class CSimFirmware {
public:
    // Installs its handlers on the device; the device must outlive it.
    CSimFirmware(CSimDevice& device, std::vector<float> prepareSteps = {0.25f, 0.5f, 1.0f});

    // The blocks acknowledged so far, joined in block order.
    std::vector<uint8_t> GetImage() const;
    std::size_t GetBlockCount() const;
    unsigned GetPrepareCount() const;
    // The version the device reports once the upgrade was ordered.
    void SetNewVersion(uint8_t major, uint8_t minor);
    // The identity the device answers 205 with; the upgrade changes its
    // firmware version too.
    void SetIdentity(const CSimIdentity& identity);
    // Every verify is refused, whatever it carries.
    void SetRefuseVerify(bool refuse);
    bool WasUpgradeOrdered() const;
    // The 4-byte answer of the last verify; -1 before any.
    int64_t GetLastVerifyAnswer() const;

private:
    void OnPrepare(const CSimDatagram& request, std::vector<CSimDatagram>& replies);
    void OnBlock(const CSimDatagram& request, std::vector<CSimDatagram>& replies);
    void OnVerify(const CSimDatagram& request, std::vector<CSimDatagram>& replies);
    void OnUpgrade(CSimDevice& device, const CSimDatagram& request, std::vector<CSimDatagram>& replies);
    bool Matches(const std::vector<uint8_t>& payload) const;

    CSimDevice& m_device;
    mutable std::mutex m_lock;
    bool m_has_identity = false;
    CSimIdentity m_identity;
    std::vector<float> m_steps;
    unsigned m_prepares = 0;
    std::map<uint16_t, std::vector<uint8_t>> m_blocks;
    uint8_t m_new_major = 2;
    uint8_t m_new_minor = 0;
    bool m_refuse = false;
    bool m_upgraded = false;
    int64_t m_last_answer = -1;
};
