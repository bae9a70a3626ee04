/*
 * Moves levels, presses buttons and sets the intensity pickup on playback strips of the fader or
 * button bank. SetIdentifier turns the identifier into a mode and an index, which GetCount and
 * GetPlayback use to reach one strip or every position in a bank. OnEvent visits those strips and
 * sends each to a handler by feature; level features go through the c_levels table, whose row
 * holds the target level, the scaling and the reset value.
 */
#include "engine/action/ActionTaskDashboardPlayback.h"

#include "engine/action/ActionContext.h"
#include "engine/action/ActionTaskPlayback.h"
#include "engine/cue/BasePlaybackManager.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardPlayback.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <iterator>
#include <string>

namespace {

constexpr unsigned c_strips = CBasePlaybackManager::c_bank_size;
// Steps of "Decrement" and "Increment" on a level.
constexpr float c_level_step = 0.01f;

// The number `text` begins with, read as "%u" reads it (blanks, then a
// sign) but saturating: a negative one or one past 32 bits is UINT_MAX;
// false when no digit follows.
bool LeadingNumber(const std::string& text, unsigned& number) {
    size_t at = 0;
    // isspace needs a value in unsigned char's range; a plain char may be negative.
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    if (at >= text.size() || text[at] < '0' || text[at] > '9') {
        return false;
    }
    unsigned long long read = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Capping after each digit keeps the next product far below the 64-bit limit, so a long
        // run of digits cannot overflow.
        read = std::min<unsigned long long>(read * 10 + static_cast<unsigned>(text[at] - '0'), UINT_MAX);
    }
    // "-0" stays 0, while "-3" becomes UINT_MAX.
    number = negative && read != 0 ? UINT_MAX : static_cast<unsigned>(read);
    return true;
}

// Holds only while the level features stay adjacent in the enumeration, with these two at the
// ends.
bool IsLevel(TActionTaskFeature feature) {
    return feature >= atfeLevelPrimair && feature <= atfeLevelQuadruple;
}

bool IsButton(TActionTaskFeature feature) {
    return feature >= atfeButtonPrimair && feature <= atfeButtonQuadruple;
}

} // namespace

// The primary level reads the event by the level rule, the others as a
// plain float; only the primary and secondary step.
const CActionTaskDashboardPlayback::SLevel CActionTaskDashboardPlayback::c_levels[] = {
    {atfeLevelPrimair, dplIntensity, true, false, true, 0.0f},
    {atfeLevelSecundair, dplSpeed, false, false, true, CBasePlayback::c_default_speed},
    {atfeLevelTertiair, dplAttack, false, false, false, CBasePlayback::c_default_attack},
    {atfeLevelQuadruple, dplFxRate, false, true, false, -1.0f},
};

CActionTaskDashboardPlayback::CActionTaskDashboardPlayback(CAction* action, const SActionContext* context,
                                                           TCmdRecepient recipient, TActionTaskType type)
    : CActionTask(action, context, recipient, type),
      m_fader_bank(context != nullptr ? context->dashboard_bank_fader : nullptr),
      m_button_bank(context != nullptr ? context->dashboard_bank_button : nullptr) {
    CArg first{std::string("1")};
    // The qualified call goes past the overrides here and in CActionTask; an identifier has to be
    // in place before SetupParameters.
    CBaseActionTask::SetIdentifier(first);
    SetupParameters();
}

void CActionTaskDashboardPlayback::SetIdentifier(const CArg& identifier) {
    CArg stored = identifier;
    if (identifier.GetType() == arUnsigned) {
        m_index = identifier.GetUnsigned();
        // Numbers count from 0 and text from 1, so 4 is stored as "5"; widening first keeps the
        // largest unsigned from wrapping to "0".
        stored = CArg(std::to_string(static_cast<unsigned long long>(m_index) + 1));
    } else if (identifier.GetType() == arString) {
        unsigned number = 0;
        if (LeadingNumber(identifier.GetString(), number)) {
            m_mode = smStrip;
            // "3" gives index 2 and "0" gives index 0; a number past the last strip is held at the
            // last one, though the stored text stays as given.
            m_index = number == 0 ? 0 : std::min(number - 1, c_strips - 1);
        } else {
            m_mode = smAll;
            // Text without a leading number addresses all strips and is stored in one form,
            // whatever was given.
            stored = CArg(std::string("x"));
        }
    }
    // The cast picks the const overload. The other one calls the virtual const version, which is
    // this method, and would recurse without end.
    CActionTask::SetIdentifier(static_cast<const CArg&>(stored));
}

unsigned CActionTaskDashboardPlayback::GetCount() const {
    return m_mode == smStrip ? 1 : c_strips;
}

CDashboardPlayback* CActionTaskDashboardPlayback::GetPlayback(unsigned i) const {
    const TActionTaskType type = GetType();
    CDashboardBank* bank = type == attDashboardPlaybackFader    ? m_fader_bank
                           : type == attDashboardPlaybackButton ? m_button_bank
                                                                : nullptr;
    if (bank == nullptr) {
        return nullptr;
    }
    // In strip mode i is ignored, as GetCount then allows a single pass.
    return bank->GetItem(m_mode == smStrip ? m_index : i);
}

void CActionTaskDashboardPlayback::OnEvent(const CArg& value, unsigned /*depth*/) {
    for (unsigned i = 0; i < GetCount(); ++i) {
        if (CDashboardPlayback* strip = GetPlayback(i)) {
            OnEvent(*strip, value);
        }
    }
}

void CActionTaskDashboardPlayback::OnEvent(CDashboardPlayback& strip, const CArg& value) {
    const TActionTaskFeature feature = GetFeature();
    if (IsButton(feature)) {
        strip.SetDown(static_cast<TDashPlaybackButton>(feature - atfeButtonPrimair), ButtonState(value));
        return;
    }
    if (feature == atfeIntensityPickup) {
        OnEventIntensityPickup(strip, value);
        return;
    }
    const auto row = std::find_if(std::begin(c_levels), std::end(c_levels),
                                  [feature](const SLevel& each) { return each.feature == feature; });
    if (row != std::end(c_levels)) {
        OnEventLevel(*row, strip, value);
    }
}

void CActionTaskDashboardPlayback::OnEventLevel(const SLevel& row, CDashboardPlayback& strip, const CArg& value) {
    // A centred row stretches 0 to 1 over -1 to 1, so 0.75 becomes 0.5.
    const auto level = [&row](float v) { return row.centred ? 2.0f * v - 1.0f : v; };
    const auto read = [&row, &value] {
        return row.level_rule ? CActionTaskPlayback::EventValue(value) : static_cast<float>(value);
    };
    const float current = strip.GetLevel(row.level);
    switch (GetFunction()) {
    case atfuSet:
        strip.SetLevel(row.level, level(static_cast<float>(m_parameter1)));
        break;
    case atfuControl:
        strip.SetLevel(row.level, level(read()));
        break;
    case atfuInvertedControl:
        // The event is inverted before stretching: 0.25 becomes 0.75, and then 0.5 on a centred
        // row.
        strip.SetLevel(row.level, level(1.0f - read()));
        break;
    case atfuDecrement:
    case atfuIncrement:
        if (row.steps) {
            // The step is added on the strip's own scale, so no stretching applies.
            strip.SetLevel(row.level, current + (GetFunction() == atfuIncrement ? c_level_step : -c_level_step));
        }
        break;
    case atfuReset:
        // Reset values are already on the strip's scale, such as -1.0 for the centred row.
        strip.SetLevel(row.level, row.reset);
        break;
    default:
        break;
    }
}

void CActionTaskDashboardPlayback::OnEventIntensityPickup(CDashboardPlayback& strip, const CArg& value) {
    if (value.GetType() != arFloat && value.GetType() != arBool) {
        return;
    }
    float pickup = static_cast<float>(m_parameter1);
    if (GetFunction() != atfuSet) {
        pickup = value.GetType() == arFloat ? static_cast<float>(value) : (static_cast<bool>(value) ? 1.0f : 0.0f);
    }
    strip.SetIntensityPickup(pickup);
}

// Also used by the bank, command, master and menu tasks. A Float of exactly 0.5 is still released,
// and kinds other than Bool and Float count as released.
bool CActionTaskDashboardPlayback::EventState(const CArg& value) {
    switch (value.GetType()) {
    case arBool:
        return static_cast<bool>(value);
    case arFloat:
        return static_cast<float>(value) > 0.5f;
    default:
        return false;
    }
}

bool CActionTaskDashboardPlayback::ButtonState(const CArg& value) const {
    return GetFunction() == atfuSet ? static_cast<bool>(m_parameter1) : EventState(value);
}

void CActionTaskDashboardPlayback::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    const TActionTaskFeature feature = GetFeature();
    switch (GetFunction()) {
    case atfuSet:
        if (IsLevel(feature)) {
            static_cast<void>(parameter1.SetType(arFloat));
        } else if (IsButton(feature)) {
            static_cast<void>(parameter1.SetType(arBool));
        }
        static_cast<void>(parameter2.SetType(arUnknown));
        break;
    case atfuReset:
        // Neither parameter is read by a reset, so both keep their kind and value.
        break;
    default:
        static_cast<void>(parameter1.SetType(arUnknown));
        static_cast<void>(parameter2.SetType(arUnknown));
        break;
    }
}
