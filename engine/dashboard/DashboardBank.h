#pragma once

#include "app/EnginePart.h"
#include "engine/cue/BankPanel.h"
#include "engine/dashboard/BaseDashboardBank.h"
#include "engine/dashboard/DashboardReplies.h"
#include "engine/dashboard/HoldTimers.h"

#include <memory>
#include <string>
#include <vector>

class CDashboardDisplay;
class CDashboardPlayback;
class CDashboardProgrammer;
class CEventSink;
class COptions;
class CPlayback;
class CPlaybackBank;
class CPlaybackManager;
enum TActionSource : uint32_t;
struct SDashboardContext;

// One bank of on-screen playback strips, faders (recipient 121) or buttons
// (122): it shows one playback bank of its type at a time, its page, on
// eight strips, steps through the pages with its two buttons, follows the
// playback banks as they come and go, remembers the page in the options,
// reports every change to its mirror and raises the page and button events.
// Items for the strips (123, 124) reach them through here by first index.
// Engine thread only.
class CDashboardBank : public CEnginePart, public CBaseDashboardBank, public CBankPanel {
public:
    CDashboardBank(const SDashboardContext& context, TPlaybackType type);
    ~CDashboardBank() override;
    CDashboardBank(const CDashboardBank&) = delete;
    CDashboardBank& operator=(const CDashboardBank&) = delete;

    // The bank's own requests and presses, or a strip's by first index;
    // anything else is dropped.
    void Receive(const CCmdItem& item) override;
    // Caches the managers, makes the eight strips and asks for the page the
    // options remember (at start no playback bank exists yet).
    void SetManagers();
    // Drops the links, not the bank shown, and deletes the strips last first.
    void ClearManagers();
    // The strips' clocks, then the bank buttons' hold timers.
    void OnClock(float delta);
    bool NeedsClock() const { return m_hold_timers.Running() || m_strips_timing; }
    // Engine thread: a strip started a hold timer.
    void WakeStrips() { m_strips_timing = true; }

    // 0 when no bank is shown.
    unsigned GetPage() const override;
    unsigned GetPageCount() const;
    // Wrapped into the banks of the type: below 0 the last, beyond the last
    // the first. With no bank of the type nothing is shown or reported and
    // the strips show no playback.
    void SetPage(int page);
    // The page shown again, so the strips follow the bank to its new place.
    // Before anything was shown: the page the options remember.
    void Update() final;
    // Refreshes the strip at the playback's position; nothing for null.
    void Update(const CPlayback* playback) final;
    // Told by a playback bank as it is destroyed, after it left the list.
    void Remove(const CPlaybackBank* bank) final;
    // Every playback of the bank shown; nothing when none is.
    void Release();
    void SetLabel(const std::string& label) final;
    // Press or release of a bank button, through the programmer's Release
    // and Rename modes; unchanged or unknown: nothing.
    void SetDown(TDashBankButton button, bool down) override;

    CPlaybackBank* GetShownBank() const { return m_shown; }
    // -1 until a page has been shown.
    int GetPageNumber() const { return m_page_number; }
    unsigned GetCount() const { return static_cast<unsigned>(m_strips.size()); }
    // Null beyond the strips.
    CDashboardPlayback* GetItem(unsigned index) const;
    int IndexOf(const CDashboardPlayback* strip) const;

    void TriggerActions(TDashBankButton button);
    // "Page", "Page0" to "Page7", then every strip's relative events.
    void TriggerActions();
    void Notify(unsigned code);

private:
    TActionSource GetActionSource() const;
    void Press(TDashBankButton button);
    void ClearStrips();

    const SDashboardContext* m_context;
    CPlaybackManager* m_playbacks = nullptr;
    CPlaybackBank* m_shown = nullptr;
    CDashboardProgrammer* m_programmer_dashboard = nullptr;
    CDashboardDisplay* m_display = nullptr;
    CEventSink* m_events = nullptr;
    COptions* m_options = nullptr;
    // Seconds left until a long press, per bank button; the bank has none.
    CHoldTimers<c_buttons> m_hold_timers;
    std::vector<std::unique_ptr<CDashboardPlayback>> m_strips;
    // Some strip may have a hold timer running: the strips live apart, and
    // asking each of them every cycle would cost what the skip saves.
    bool m_strips_timing = false;
    int32_t m_page_number = -1;
};
