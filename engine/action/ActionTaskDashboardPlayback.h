#pragma once

#include "engine/action/ActionTask.h"
#include "engine/dashboard/BaseDashboardPlayback.h"

class CAction;
class CDashboardBank;
class CDashboardPlayback;
struct SActionContext;

// Dashboard Playback Fader, Button and Global: moves the levels and presses
// the buttons of the strips of the fader bank (Fader) or the button bank
// (Button) as a touch would, so pick-up, the strips' events and the
// programmer's modes follow. Global addresses no strip. Engine thread.
class CActionTaskDashboardPlayback : public CActionTask {
public:
    // Which strips the identifier names.
    enum TSelectionMode : unsigned {
        smStrip = 0,
        smAll = 1,
    };

    CActionTaskDashboardPlayback(CAction* action, const SActionContext* context, TCmdRecepient recipient,
                                 TActionTaskType type);

    // A text beginning with a number is one strip counted from 1 (0 counts
    // as 1; past the last, or negative, the last) and is kept as given; any
    // other text is all strips, stored "x". An Unsigned is the strip index, stored counted from
    // 1, and keeps the mode. Other kinds are stored and change nothing.
    void SetIdentifier(const CArg& identifier) override;
    using CActionTask::SetIdentifier;
    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    TSelectionMode GetMode() const { return m_mode; }
    unsigned GetIndexSelected() const { return m_index; }
    // 1 for one strip, else 8.
    unsigned GetCount() const;
    // The strip at the index or at `i`; null for Global, a missing bank or
    // past the strips.
    CDashboardPlayback* GetPlayback(unsigned i) const;

    // An event as a pressed button: a Bool its value, a Float above 0.5;
    // anything else (NaN included) released.
    static bool EventState(const CArg& value);

private:
    // One level feature: how it reads the event and what it may do.
    struct SLevel {
        TActionTaskFeature feature;
        TDashPlaybackLevel level;
        // The level rule of CActionTaskPlayback::EventValue, else the float.
        bool level_rule;
        // 0..1 mapped onto -1..1.
        bool centred;
        // "Decrement" and "Increment" step by 0.01; else they do nothing.
        bool steps;
        float reset;
    };
    static const SLevel c_levels[];

    void OnEvent(CDashboardPlayback& strip, const CArg& value);
    void OnEventLevel(const SLevel& row, CDashboardPlayback& strip, const CArg& value);
    void OnEventIntensityPickup(CDashboardPlayback& strip, const CArg& value);
    // "Set" parameter 1 as a bool; else a Bool, or a Float above 0.5.
    bool ButtonState(const CArg& value) const;

    CDashboardBank* m_fader_bank;
    CDashboardBank* m_button_bank;
    TSelectionMode m_mode = smStrip;
    unsigned m_index = 0;
};
