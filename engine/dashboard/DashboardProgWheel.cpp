/*
 * Ties one programmer wheel to an attribute, or to one component of it, and keeps its mirror and
 * the action events up to date. Turns and presses go to the programmer under the wheel's number,
 * which also picks the component: Set replaces it within the whole value and Part reads it back
 * out. DetermineValues runs the other way and gathers the attribute's values from the programmer's
 * streams for the selected fixtures. The setters of the wheel's own state compare before they
 * store, so only a change is passed on.
 */
#include "engine/dashboard/DashboardProgWheel.h"

#include "engine/common/ActionTrigger.h"
#include "engine/common/EventSink.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerChange.h"
#include "engine/programmer/ProgrammerStream.h"
#include "engine/programmer/SelectionFixture.h"

#include "base/ActionTypes.h"
#include "base/Colour16.h"
#include "base/Coordinate.h"
#include "base/Frame.h"

namespace {

using SProgWheelLayout = CDashboardProgWheel::SLayout;

// The count is kept apart from the rows and does not bound them: the Pan and Tilt page counts 3
// wheels yet has rows up to index 9. The longest page fills 14 rows, so c_wheels must be at least
// 14 for the table to compile.
struct SProgWheelPage {
    unsigned count;
    SProgWheelLayout wheels[CDashboardProgWheel::c_wheels];
};

// By TProgrammerPage; wheels left out have an empty label and no attribute.
const SProgWheelPage c_prog_wheel_pages[ppNone] = {
    {8,
     {{"Intensity", atDimmer},
      {"Iris", atIris},
      {"Focus", atFocus},
      {"Zoom", atZoom},
      {"Frost", atFrost},
      {"Strobe Linear", atStrobeLinear},
      {"Strobe Pulse", atStrobePulse},
      {"Strobe Random", atStrobeRandom},
      {"Shutter", atShutter},
      {"FX", atIntensityFx},
      {"FX", atIrisFx}}},
    {3,
     {{"Pan", atPosition},
      {"Tilt", atPosition},
      {"Speed", atSpeed},
      {"FX", atShape},
      {"", atParked},
      {"", atParked},
      {"", atParked},
      {"", atParked},
      {"", atParked},
      {"Position", atPosition}}},
    {10,
     {{"Red", atColourRgb},
      {"Green", atColourRgb},
      {"Blue", atColourRgb},
      {"Cold", atColourRgb},
      {"Warm", atColourRgb},
      {"Amber", atColourRgb},
      {"UV", atColourRgb},
      {"Cyan", atColourCmy},
      {"Magenta", atColourCmy},
      {"Yellow", atColourCmy},
      {"FX", atColourMixFx}}},
    {10,
     {{"1", atColour1},
      {"Scroll 1", atColour1Scroll},
      {"Random 1", atColour1Random},
      {"2", atColour2},
      {"Scroll 2", atColour2Scroll},
      {"Random 2", atColour2Random},
      {"3", atColour3},
      {"Scroll 3", atColour3Scroll},
      {"Random 3", atColour3Random},
      {"CTC", atCtc}}},
    {9,
     {{"1", atGobo1},
      {"Scroll 1", atGoboScroll},
      {"Shake 1", atGoboShake},
      {"Rotation 1", atGobo1Rotation},
      {"Index", atGoboIndex},
      {"2", atGobo2},
      {"Rotation 2", atGobo2Rotation},
      {"3", atGobo3},
      {"Rotation 3", atGobo3Rotation}}},
    {8,
     {{"CUS1", atCustom1},
      {"CUS2", atCustom2},
      {"CUS3", atCustom3},
      {"CUS4", atCustom4},
      {"CUS5", atCustom5},
      {"CUS6", atCustom6},
      {"CUS7", atCustom7},
      {"CUS8", atCustom8}}},
    {8,
     {{"Prism", atPrism},
      {"SCRL", atPrismScroll},
      {"ROTA", atPrismRotation},
      {"INDX", atPrismIndex},
      {"Macro", atMacro},
      {"BARR", atBarrel},
      {"Fog", atFog},
      {"Fan", atFan},
      {"Lamp On", atLampOn},
      {"Lamp Off", atLampOff},
      {"Reset", atReset},
      {"Stand Alone", atStandAlone},
      {"Display", atDisplay},
      {"LAD", atLad}}},
    {9,
     {{"1", atFrame},
      {"2", atFrame},
      {"3", atFrame},
      {"4", atFrame},
      {"5", atFrame},
      {"6", atFrame},
      {"7", atFrame},
      {"8", atFrame},
      {"Rota", atFrame}}},
};

// Colour wheels 0 to 6 are the red, green, blue, cold, warm, amber and UV
// components, 7 to 9 cyan, magenta and yellow.
struct SProgWheelColourPart {
    float (CColour16::*get)() const;
    void (CColour16::*set)(float);
};
using TProgWheelColourSet = void (CColour16::*)(float);
// The wheel number is the row index in both Set and Part, so the order here must match the colour
// page: Cyan is its eighth entry and row 7 here.
const SProgWheelColourPart c_prog_wheel_colour_parts[] = {
    {&CColour16::GetFloatRed, static_cast<TProgWheelColourSet>(&CColour16::SetRed)},
    {&CColour16::GetFloatGreen, static_cast<TProgWheelColourSet>(&CColour16::SetGreen)},
    {&CColour16::GetFloatBlue, static_cast<TProgWheelColourSet>(&CColour16::SetBlue)},
    {&CColour16::GetFloatCold, static_cast<TProgWheelColourSet>(&CColour16::SetCold)},
    {&CColour16::GetFloatWarm, static_cast<TProgWheelColourSet>(&CColour16::SetWarm)},
    {&CColour16::GetFloatAmber, static_cast<TProgWheelColourSet>(&CColour16::SetAmber)},
    {&CColour16::GetFloatUv, static_cast<TProgWheelColourSet>(&CColour16::SetUv)},
    {&CColour16::GetFloatCyan, &CColour16::SetCyan},
    {&CColour16::GetFloatMagenta, &CColour16::SetMagenta},
    {&CColour16::GetFloatYellow, &CColour16::SetYellow},
};
constexpr unsigned c_prog_wheel_colour_count = sizeof(c_prog_wheel_colour_parts) / sizeof(c_prog_wheel_colour_parts[0]);

// Frame wheels 0 to 7 are the blades, 8 the rotation.
struct SProgWheelFramePart {
    float (CFrame::*get)() const;
    void (CFrame::*set)(float);
};
const SProgWheelFramePart c_prog_wheel_frame_parts[] = {
    {&CFrame::Get0, &CFrame::Set0}, {&CFrame::Get1, &CFrame::Set1}, {&CFrame::Get2, &CFrame::Set2},
    {&CFrame::Get3, &CFrame::Set3}, {&CFrame::Get4, &CFrame::Set4}, {&CFrame::Get5, &CFrame::Set5},
    {&CFrame::Get6, &CFrame::Set6}, {&CFrame::Get7, &CFrame::Set7}, {&CFrame::GetRota, &CFrame::SetRota},
};
constexpr unsigned c_prog_wheel_frame_count = sizeof(c_prog_wheel_frame_parts) / sizeof(c_prog_wheel_frame_parts[0]);

// Both colour attributes are edited as one CColour16, which is why they share the component table.
bool ProgWheelIsColour(TAttribute attribute) {
    return attribute == atColourRgb || attribute == atColourCmy;
}

} // namespace

CDashboardProgWheel::SLayout CDashboardProgWheel::GetLayout(TProgrammerPage page, unsigned wheel) {
    // The page and wheel index the table directly, so both are tested first. On the Pan and Tilt
    // page wheels 4 and 10 give the same answer, 4 from a row that says so and 10 from the null
    // label of a row left out.
    if (page < ppBeam || page >= ppNone || wheel >= c_wheels) {
        return {"", atParked};
    }
    const SLayout& layout = c_prog_wheel_pages[page].wheels[wheel];
    // Rows the table leaves out are zero-filled.
    return layout.label != nullptr ? layout : SLayout{"", atParked};
}

unsigned CDashboardProgWheel::GetLayoutCount(TProgrammerPage page) {
    return page < ppBeam || page >= ppNone ? 0 : c_prog_wheel_pages[page].count;
}

// The owner must not be null and must outlive the wheel, since the methods use it without a test.
CDashboardProgWheel::CDashboardProgWheel(CDashboardProgrammer* owner)
    : CEnginePart(owner, TCmdRecepient::DashboardProgWheel), m_owner(owner) {}

// The wheel stores no number of its own; its place in the owner decides which component it edits
// and which index its updates carry.
unsigned CDashboardProgWheel::GetIndex() const {
    return m_owner->IndexOf(this);
}

void CDashboardProgWheel::Receive(const CCmdItem& item) {
    static constexpr auto c_commands = CDashboardReplies::Rows<CDashboardProgWheel>({
        {TCmdCommand::GetCount, &CDashboardProgWheel::ReceiveGetCount},
        {TCmdCommand::GetValue, &CDashboardProgWheel::ReceiveGetValue},
        {TCmdCommand::ccGetPersonality, &CDashboardProgWheel::ReceiveGetPersonality},
    });
    CDashboardReplies::Serve<CDashboardProgWheel>(*this, MirrorTable(), c_commands, item);
}

void CDashboardProgWheel::ReceiveGetCount(CDashboardProgWheel& wheel, CDashboardReplies& replies) {
    replies.AddFirst(CArg(wheel.GetCount()));
}

void CDashboardProgWheel::ReceiveGetValue(CDashboardProgWheel& wheel, CDashboardReplies& replies) {
    // A position below 0 wraps beyond every list.
    replies.AddFirst(wheel.GetItem(static_cast<unsigned>(replies.GetItem().GetIndexSub())));
}

void CDashboardProgWheel::ReceiveGetPersonality(CDashboardProgWheel& wheel, CDashboardReplies& replies) {
    const CPersManufacturer* manufacturer = wheel.m_personality.GetManufacturer();
    replies.AddBoth(CArg(wheel.m_personality.ToString()), CArg(manufacturer != nullptr && manufacturer->GetUser()));
}

void CDashboardProgWheel::Increment(int steps) {
    if (CProgrammer* programmer = m_owner->GetProgrammer()) {
        // The wheel's number goes along with the attribute, because several wheels can share one:
        // Red and Green both carry atColourRgb. Shift is handed on and not switched off here.
        programmer->IncrementWheel(GetIndex(), m_attribute, steps, m_owner->GetOn(dpbShift));
    }
}

void CDashboardProgWheel::Reset() {
    if (CProgrammer* programmer = m_owner->GetProgrammer()) {
        programmer->PushWheel(GetIndex(), m_attribute);
    }
}

void CDashboardProgWheel::Set(const CArg& value) {
    CProgrammer* programmer = m_owner->GetProgrammer();
    if (programmer == nullptr) {
        return;
    }
    // Knockout turns the next movement into a clear: the value is dropped, the attribute is
    // cleared as a whole and not just this wheel's component, and the mode goes off so that the
    // following movement sets values again.
    if (m_owner->GetOn(dpbKnockout)) {
        programmer->Clear(m_attribute);
        m_owner->SetOn(dpbKnockout, false);
        return;
    }
    const unsigned wheel = GetIndex();
    // Only the component branches use this number; the last branch passes the argument on as it
    // came, so a value of another kind is not squeezed into a float.
    const float v = value;
    if (m_attribute == atPosition && wheel <= 1) {
        // The position is read, changed on one axis and written back, so the other axis keeps its
        // value. A wheel at 0.75 gives 0.5, at 0.5 the centre 0, at 0 the end -1. The Position
        // wheel at 9 has the same attribute but fails the test on the number, so it sets the whole
        // coordinate in the last branch.
        CCoordinate position = programmer->GetValue(atPosition);
        // The wheel runs 0..1, the coordinate -1..1.
        wheel == 0 ? position.SetX(2.0f * v - 1.0f) : position.SetY(2.0f * v - 1.0f);
        programmer->SetValue(atPosition, CArg(position));
    } else if (ProgWheelIsColour(m_attribute) && wheel < c_prog_wheel_colour_count) {
        CColour16 colour = programmer->GetValue(m_attribute).GetColour(0);
        (colour.*c_prog_wheel_colour_parts[wheel].set)(v);
        programmer->SetValue(m_attribute, CArg(colour));
    } else if (m_attribute == atFrame) {
        CFrame frame = programmer->GetValue(atFrame);
        if (wheel < c_prog_wheel_frame_count) {
            (frame.*c_prog_wheel_frame_parts[wheel].set)(v);
        }
        programmer->SetValue(atFrame, CArg(frame));
    } else {
        programmer->SetValue(m_attribute, value);
    }
}

// Counterpart of Set: the same wheel numbers pick the same component, so wheel 1 under atColourRgb
// gives the green share of a colour. A value that has no component for this wheel is returned
// whole.
CArg CDashboardProgWheel::Part(const CArg& value, unsigned wheel) const {
    if (m_attribute == atPosition && wheel <= 1) {
        const CCoordinate position = value;
        return CArg(wheel == 0 ? position.GetX() : position.GetY());
    }
    if (ProgWheelIsColour(m_attribute) && wheel < c_prog_wheel_colour_count) {
        const CColour16 colour = value.GetColour(0);
        return CArg((colour.*c_prog_wheel_colour_parts[wheel].get)());
    }
    if (m_attribute == atFrame && wheel < c_prog_wheel_frame_count) {
        const CFrame frame = value;
        return CArg((frame.*c_prog_wheel_frame_parts[wheel].get)());
    }
    return value;
}

void CDashboardProgWheel::SetLabel(const std::string& label) {
    if (label == m_label) {
        return;
    }
    m_label = label;
    UpdateProxy(static_cast<int>(GetIndex()), TCmdCommand::GetLabel, CArg(m_label));
    // An action cannot match an empty text, so an emptied label says so.
    TriggerAction(attWheelLabel, CArg(m_label.empty() ? std::string(" ") : m_label));
}

// Values gathered for the previous attribute are not touched here; they stay until DetermineValues
// runs again.
void CDashboardProgWheel::SetAttribute(TAttribute attribute) {
    if (attribute == m_attribute) {
        return;
    }
    m_attribute = attribute;
    UpdateProxy(static_cast<int>(GetIndex()), TCmdCommand::GetAttribute, CArg(static_cast<unsigned>(attribute)));
}

void CDashboardProgWheel::SetEnabled(bool enabled) {
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    UpdateProxy(static_cast<int>(GetIndex()), TCmdCommand::ccGetEnabled, CArg(enabled));
}

// Unlike the enabled and ready states, this one is also raised as an action event.
void CDashboardProgWheel::SetActive(bool active) {
    if (active == m_active) {
        return;
    }
    m_active = active;
    UpdateProxy(static_cast<int>(GetIndex()), TCmdCommand::GetActive, CArg(active));
    TriggerAction(attWheelActive, CArg(active));
}

void CDashboardProgWheel::SetWheelReady(bool ready) {
    if (ready == m_wheel_ready) {
        return;
    }
    m_wheel_ready = ready;
    UpdateProxy(static_cast<int>(GetIndex()), TCmdCommand::ccGetWheelReady, CArg(ready));
}

void CDashboardProgWheel::SetPersonality(const CPersonality& personality) {
    if (personality == m_personality) {
        return;
    }
    m_personality = personality;
    const CPersManufacturer* manufacturer = personality.GetManufacturer();
    UpdateProxy(static_cast<int>(GetIndex()), TCmdCommand::ccGetPersonality, CArg(personality.ToString()),
                CArg(manufacturer != nullptr && manufacturer->GetUser()));
}

// Rebuilds the list from nothing between BeginValues and EndValues. With no programmer or an empty
// selection the loop is skipped but EndValues still runs, so values held before are reported as
// gone.
void CDashboardProgWheel::DetermineValues() {
    BeginValues();
    const CProgrammer* programmer = m_owner->GetProgrammer();
    const CSelectionFixture* selection = m_owner->GetSelectionFixture();
    if (programmer != nullptr && selection != nullptr && selection->GetCount() != 0) {
        const unsigned wheel = GetIndex();
        const unsigned count = programmer->GetCount();
        for (unsigned i = 0; i < count; ++i) {
            const CProgrammerStream* stream = programmer->GetItem(i);
            const CProgrammerChange* change = stream->GetItem(m_attribute);
            if (change != nullptr && selection->IsSelected(stream->GetFixtureSub())) {
                AddValue(change->GetArgument(), wheel);
            }
        }
    }
    EndValues();
}

void CDashboardProgWheel::BeginValues() {
    // Noted before the list is cleared; EndValues could not otherwise tell a list that has just
    // become empty from one that was empty already.
    m_had_values = !m_values.empty();
    m_values.clear();
}

void CDashboardProgWheel::EndValues() {
    // Silent only when the list was empty before and is empty now. Going from two values to none
    // is reported, and a filled list is reported on each pass, even with the same values.
    if (!m_had_values && m_values.empty()) {
        return;
    }
    // The event carries the first value alone, or an empty argument; the mirror gets just the
    // count, and single values can be fetched by position through ReceiveGetValue.
    TriggerAction(attWheelValue, m_values.empty() ? CArg() : m_values.front());
    UpdateProxy(static_cast<int>(GetIndex()), TCmdCommand::GetCount, CArg(GetCount()));
}

void CDashboardProgWheel::TriggerAction(TActionTriggerType type, const CArg& value) {
    CEventSink* events = m_owner->GetEventSink();
    if (events == nullptr) {
        return;
    }
    CActionTrigger trigger(type, afChange);
    // The trigger holds the wheel's number and the value travels beside it, so an action can tell
    // the wheels apart.
    trigger.SetValue(CArg(GetIndex()));
    events->OnEvent(asDashboardProgrammer, trigger, value, 0);
}
