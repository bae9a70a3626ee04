#pragma once

// A device output that a universe may be linked to: the universe hands it
// its levels and says whether this program masters the output. The maker's
// devices are such outputs. Engine thread.
class CUniverseDevice {
public:
    // 512 levels for the output; the device copies them and arms its send.
    virtual void SetUniverseOut(unsigned output, unsigned char* levels) = 0;
    // Whether the output takes its levels from this program; outputs the
    // device does not have are ignored.
    virtual void SetEnableMaster(unsigned output, bool master) = 0;

protected:
    ~CUniverseDevice() = default;
};
