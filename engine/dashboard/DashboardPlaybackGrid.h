#pragma once

#include "app/EnginePart.h"
#include "engine/cue/BasePlayback.h"
#include "engine/dashboard/DashboardReplies.h"
#include "engine/dashboard/HoldTimers.h"

#include <bitset>
#include <string>

class CCommandLine;
class CDashboardDisplay;
class CDashboardFixture;
class CDashboardProgrammer;
class CPlayback;
class CPlaybackManager;
class CProgrammer;
class CSelectionCuelist;
class CSelectionPlayback;
struct SDashboardContext;

// The engine half of a playback grid: 72 buttons for the playbacks of the
// first nine banks of one type, button n for playback n mod 8 of bank n / 8,
// whatever page the strips show. A release does what the programmer's mode
// asks for, else steps the cuelist (back with Shift); a hold of a second
// releases the playback instead. `TBase` is the grid's data half and
// `TButton` its numbering. Engine thread only.
template <class TBase, class TButton> class CDashboardPlaybackGrid : public CEnginePart, public TBase {
public:
    using TBase::c_buttons;

    CDashboardPlaybackGrid(const SDashboardContext& context, TCmdRecepient recipient, TPlaybackType type);
    ~CDashboardPlaybackGrid() override;
    CDashboardPlaybackGrid(const CDashboardPlaybackGrid&) = delete;
    CDashboardPlaybackGrid& operator=(const CDashboardPlaybackGrid&) = delete;

    // Requests and presses of the mirror; other commands are dropped.
    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    // Counts the held buttons' timers down; at a second the playback is
    // released once and the button's release then does nothing.
    void OnClock(float delta);
    bool NeedsClock() const { return m_hold_timers.Running(); }

    // Unchanged or beyond the last button: nothing.
    void SetDown(TButton button, bool down) override;
    void SetOn(TButton button, bool on) override;
    void SetActive(TButton button, bool active);
    void SetLabel(TButton button, const std::string& text);
    void Clear(TButton button) { SetOn(button, false); }
    void ToggleOn(TButton button) { SetOn(button, !this->GetOn(button)); }
    void OnLongTimeDown(TButton /*button*/) {}

    // The playback of the button; null when its bank or position is missing.
    CPlayback* GetPlayback(TButton button) const;
    void Notify(unsigned code);

private:
    // The release of a button with a playback: the first mode that applies.
    void Act(CPlayback* playback);
    void Record(CPlayback* playback);
    void Load(CPlayback* playback);
    void Dump(CPlayback* playback);
    void Select(CPlayback* playback);
    bool IsOn(unsigned mode) const;
    void SwitchOff(unsigned mode);

    const SDashboardContext* m_context;
    TPlaybackType m_type;
    CDashboardProgrammer* m_programmer_dashboard = nullptr;
    CDashboardDisplay* m_display = nullptr;
    CDashboardFixture* m_grid = nullptr;
    CPlaybackManager* m_playbacks = nullptr;
    CProgrammer* m_programmer = nullptr;
    CCommandLine* m_command_line = nullptr;
    CSelectionPlayback* m_selection = nullptr;
    CSelectionCuelist* m_cuelists = nullptr;
    // Seconds left until a long press, per button.
    CHoldTimers<TBase::c_buttons> m_hold_timers;
    // The hold has released this button's playback already.
    std::bitset<TBase::c_buttons> m_long_press;
};
