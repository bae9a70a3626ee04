#pragma once

#include "app/EnginePart.h"
#include "engine/dashboard/BaseDashboardProgWheel.h"
#include "engine/dashboard/DashboardReplies.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/ProgrammerPage.h"

#include <string>

class CDashboardProgrammer;
enum TActionTriggerType : uint32_t;

// One attribute wheel of the programmer dashboard. The page decides its
// attribute and, for a composite attribute, the part of it the wheel's
// number stands for (pan or tilt, one colour component, one frame blade).
// It reaches the programmer, the fixture selection and the action manager
// through its dashboard, so that the dashboard's ClearManagers covers it.
// Engine thread only.
class CDashboardProgWheel : public CEnginePart, public CBaseDashboardProgWheel {
public:
    static constexpr unsigned c_wheels = 14;

    // What a page gives one wheel.
    struct SLayout {
        const char* label;
        TAttribute attribute;
    };
    // An empty label and no attribute for a wheel the page does not use or a
    // page that does not exist.
    static SLayout GetLayout(TProgrammerPage page, unsigned wheel);
    // The scrollable wheels of the page; 0 for no page.
    static unsigned GetLayoutCount(TProgrammerPage page);

    explicit CDashboardProgWheel(CDashboardProgrammer* owner);
    CDashboardProgWheel(const CDashboardProgWheel&) = delete;
    CDashboardProgWheel& operator=(const CDashboardProgWheel&) = delete;

    // Answers the mirror's rows from the table, the count, a value by
    // sub-index and the fixture type with its library; other commands are
    // dropped.
    void Receive(const CCmdItem& item) override;

    // Turns by encoder steps; Shift makes the steps fine.
    void Increment(int steps);
    // The wheel's part of the attribute back to its default.
    void Reset();
    // With Knockout on the attribute leaves the programmer instead and
    // Knockout ends.
    void Set(const CArg& value);

    // Each pushes its field to the mirror only on a change; label and active
    // changes also raise their action event.
    void SetLabel(const std::string& label);
    void SetAttribute(TAttribute attribute);
    void SetEnabled(bool enabled);
    void SetActive(bool active);
    void SetWheelReady(bool ready);
    void SetPersonality(const CPersonality& personality);
    const CPersonality& GetPersonality() const { return m_personality; }

    // The selected subs' programmer values, reduced to the wheel's part.
    void DetermineValues();
    // DetermineValues in steps, for the dashboard's one walk through the
    // programmer for all wheels: empty the list, add each selected sub's
    // whole value, then report as DetermineValues does.
    void BeginValues();
    void AddValue(const CArg& whole, unsigned wheel) { m_values.push_back(Part(whole, wheel)); }
    void EndValues();
    unsigned GetIndex() const;

private:
    // The wheel's part of a whole value, as a float; the whole value for a
    // wheel without a part.
    CArg Part(const CArg& value, unsigned wheel) const;
    void TriggerAction(TActionTriggerType type, const CArg& value);
    static void ReceiveGetCount(CDashboardProgWheel& wheel, CDashboardReplies& replies);
    static void ReceiveGetValue(CDashboardProgWheel& wheel, CDashboardReplies& replies);
    static void ReceiveGetPersonality(CDashboardProgWheel& wheel, CDashboardReplies& replies);

    CDashboardProgrammer* m_owner;
    CPersonality m_personality;
    // The list held values when the refresh began.
    bool m_had_values = false;
};
