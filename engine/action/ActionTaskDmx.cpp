/*
 * Writes levels to one DMX channel through the context's universe manager. OnEvent has Level turn
 * the function and the event into a byte, or into nothing, and writes it to the address in
 * parameter 1. For a bump it also starts a countdown, which OnClock runs down before it writes 0.
 */
#include "engine/action/ActionTaskDmx.h"

#include "base/DmxAddress.h"
#include "engine/action/ActionContext.h"
#include "engine/universe/UniverseManager.h"

#include <cmath>
#include <cstdint>

namespace {

// Any number kind as it reads; a Bool as 1 or 0.
double DmxNumber(const CArg& value) {
    switch (value.GetType()) {
    case arUnsigned:
        return value.GetUnsigned();
    case arBool:
        return static_cast<bool>(value) ? 1.0 : 0.0;
    default:
        return static_cast<float>(value);
    }
}

// The low byte of a whole level; 0 for what has none.
unsigned char DmxByte(double level) {
    // The bounds come first because converting a double outside the range of uint32_t is
    // undefined; a NaN fails both comparisons and gives 0.
    return level > 0.0 && level < 4294967296.0 ? static_cast<unsigned char>(static_cast<uint32_t>(level) & 0xFFu) : 0;
}

// Below 0 is off and above 255 full: a slightly negative level must not
// drive a fog, strobe or relay channel to full. NaN has no level.
std::optional<unsigned char> DmxLimited(double level) {
    if (std::isnan(level)) {
        return std::nullopt;
    }
    // Limiting before the cast matters, as a double too large for unsigned char has no defined
    // conversion.
    return static_cast<unsigned char>(level < 0.0 ? 0.0 : level > 255.0 ? 255.0 : level);
}

} // namespace

CActionTaskDmx::CActionTaskDmx(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attDmx) {
    SetupParameters();
}

std::optional<unsigned char> CActionTaskDmx::Level(const CArg& value) const {
    const double x = value.GetType() == arBool ? (static_cast<bool>(value) ? 1.0 : 0.0) : static_cast<float>(value);
    switch (GetFunction()) {
    case atfuSet:
    case atfuToggle:
        return DmxLimited(DmxNumber(m_parameter2));
    case atfuControl:
        // Both control functions cut off the fraction: an event of 0.25 gives 63.75 and so 63, and
        // inverted 191.25 and so 191.
        return DmxLimited(std::trunc(x * 255.0));
    case atfuInvertedControl:
        return DmxLimited(std::trunc(255.0 - x * 255.0));
    default:
        return std::nullopt;
    }
}

void CActionTaskDmx::OnEvent(const CArg& value, unsigned /*depth*/) {
    const TActionTaskFeature feature = GetFeature();
    if (feature != atfeSetValue && feature != atfeBump) {
        return;
    }
    if (feature == atfeBump) {
        m_bump_left = 1.0f;
    }
    CUniverseManager* universes = GetContext() != nullptr ? GetContext()->universe_manager : nullptr;
    std::optional<unsigned char> level = Level(value);
    if (universes == nullptr || !level) {
        return;
    }
    const CDmxAddress address = static_cast<CDmxAddress>(m_parameter1);
    // "Toggle" compares with what the channel holds now, not with a remembered state. With
    // parameter 2 at 200, a channel at 200 is written 0, and one at 90 is written 200.
    if (GetFunction() == atfuToggle && universes->GetChannel(address, 0) == DmxByte(DmxNumber(m_parameter2))) {
        level = 0;
    }
    universes->SetChannel(address, 0, *level);
}

void CActionTaskDmx::OnClock(float seconds) {
    if (m_bump_left <= 0.0f) {
        return;
    }
    // The 0 is written once, on the clock that crosses zero: with steps of 0.4 the second goes
    // 0.6, 0.2, -0.2, and the third call writes. Later calls stop at the first test until another
    // bump.
    m_bump_left -= seconds;
    if (m_bump_left > 0.0f) {
        return;
    }
    if (CUniverseManager* universes = GetContext() != nullptr ? GetContext()->universe_manager : nullptr) {
        universes->SetChannel(static_cast<CDmxAddress>(m_parameter1), 0, 0);
    }
}

void CActionTaskDmx::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter1.SetType(arDmxAddress));
    // These are the two functions for which parameter 2 is read as the level.
    const bool level = GetFunction() == atfuSet || GetFunction() == atfuToggle;
    static_cast<void>(parameter2.SetType(level ? arUnsigned : arUnknown));
}
