#pragma once

#include "proxy/personality/PrxPersonality.h"

#include <string>

// A copied fixture as the patch pastes it: its personality reference and
// the letters of its pan, tilt and virtual-dimmer properties. The engine
// gives a pasted fixture a label and an address of its own, so neither is
// kept. A plain value that keeps no pointer into the fixture mirrors.
class CPrxClipFixture {
public:
    CPrxClipFixture() = default;
    CPrxClipFixture(const CPrxPersonality& personality, const std::string& properties)
        : m_personality(personality), m_properties(properties) {}

    const CPrxPersonality& GetPersonality() const { return m_personality; }
    // The letters of CPrxFixture::GetProperties at copy time.
    const std::string& GetPropertiesString() const { return m_properties; }

private:
    CPrxPersonality m_personality;
    std::string m_properties;
};
