#pragma once

#include "engine/fixture/BaseFixture.h"
#include "proxy/personality/PrxPersonality.h"

#include <string>

class CPrxFixture;

// A copied fixture: its patch data, its personality reference and the
// letters of its pan, tilt and virtual-dimmer properties. The patch pastes
// it from the reference and the letters alone; the engine gives a pasted
// fixture a label and an address of its own. A plain value that keeps no
// pointer into the fixture mirrors.
class CPrxClipFixture : public CBaseFixture {
public:
    // Universe 0, channel 1, no flags, no label, an empty reference.
    CPrxClipFixture() = default;
    CPrxClipFixture(const CPrxPersonality& personality, const std::string& properties)
        : m_personality(personality), m_properties(properties) {}
    ~CPrxClipFixture() override = default;
    CPrxClipFixture(const CPrxClipFixture&) = default;
    CPrxClipFixture& operator=(const CPrxClipFixture&) = default;
    // Label, reference, address, both inversions, the swap, the virtual
    // dimmer and the letters as the mirror holds them; nothing is sent.
    CPrxClipFixture& operator=(const CPrxFixture& fixture);

    const std::string& GetLabel() const { return m_label; }
    bool GetVirtualDimmer() const { return m_virtual_dimmer; }
    const CPrxPersonality& GetPersonality() const { return m_personality; }
    // The letters of CPrxFixture::GetProperties at copy time.
    const std::string& GetPropertiesString() const { return m_properties; }

private:
    CPrxPersonality m_personality;
    std::string m_properties;
};
