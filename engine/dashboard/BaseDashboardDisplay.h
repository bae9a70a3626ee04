#pragma once

#include "app/MirrorEntries.h"
#include "engine/cue/BasePlayback.h"

#include <cstdint>
#include <string>

// The display section's buttons; the numbers travel in commands. The two
// selection getters answer ddbNone when no button of their group is on.
enum TDashDisplayButton : uint32_t {
    ddbTab0 = 0,
    ddbTab1 = 1,
    ddbTab2 = 2,
    ddbTab3 = 3,
    ddbStatus = 4,
    ddbPlayback = 5,
    ddbMatrix = 6,
    ddbMemories = 7,
    ddbMonitor = 8,
    ddbNetwork = 9,
    ddbPatch = 10,
    ddbOptions = 11,
    // Held only: the GUI shows its power dialog while it is down.
    ddbPower = 12,
    ddbNone = 13,
};

// What a tab button shows; the names come from TabToString.
enum TDashDisplayTab : uint32_t {
    ddtBank = 0,
    ddtEdit = 1,
    ddtRun = 2,
    ddtOverview = 3,
    ddtLayer = 4,
    ddtPattern = 5,
    ddtUniverse = 6,
    ddtFixture = 7,
    ddtLayout = 8,
    ddtGeneral = 9,
    ddtAbout = 10,
    ddtFile = 11,
    ddtCommunication = 12,
    ddtOutput = 13,
    ddtGpio = 14,
    ddtSerial = 15,
    ddtNetwork = 16,
    ddtGroups = 17,
    ddtFixtures = 18,
    ddtPalettes = 19,
    ddtProgrammer = 20,
    ddtCuelist = 21,
    ddtGroup = 22,
    ddtPalette = 23,
    ddtAction = 24,
    ddtCores = 25,
    ddtArtNet = 26,
    ddtNone = 27,
};

// The window the GUI is told to show; the number is what travels. 1, 3, 5
// and 13 show nothing, and any number arriving from the GUI is kept as sent.
enum TDashDisplayWindow : uint32_t {
    ddwOperatorView = 0,
    ddwGroup = 2,
    ddwPalette = 4,
    ddwCuelistManager = 6,
    ddwCuelist = 7,
    ddwCue = 8,
    ddwDeviceManager = 9,
    ddwActionManager = 10,
    ddwActionTimecode = 11,
    ddwAction = 12,
    ddwBank = 14,
    ddwPlaybackGridEdit = 15,
    ddwPlaybackRun = 16,
    ddwPlayback = 17,
    ddwMatrixView = 18,
    ddwLayer = 19,
    ddwPatternManager = 20,
    ddwPattern = 21,
    ddwUniverse = 22,
    ddwPatchView = 23,
    ddwLayoutView = 24,
    ddwGeneralOptions = 25,
    ddwCommunicationOptions = 26,
    ddwFileOptions = 27,
    ddwAbout = 28,
    ddwOutputMonitor = 29,
    ddwGpioMonitor = 30,
    ddwSerialMonitor = 31,
    ddwNetworkMonitor = 32,
    ddwNone = 33,
};

// What the display dashboard shares with its GUI mirror: the on and held
// flags of the 13 buttons, the tab on each tab button, the window to show and
// the playback the playback window shows.
class CBaseDashboardDisplay {
public:
    static constexpr unsigned c_buttons = ddbNone;
    static constexpr unsigned c_tab_buttons = ddbStatus;
    // The playback selection before any was made.
    static constexpr TPlaybackType c_no_playback = static_cast<TPlaybackType>(3);

    // False for a button beyond the power button.
    bool GetOn(TDashDisplayButton button) const { return button < c_buttons && m_on[button]; }
    bool GetDown(TDashDisplayButton button) const { return button < c_buttons && m_down[button]; }
    // ddtNone beyond the last tab button.
    TDashDisplayTab GetTab(unsigned index) const { return index < c_tab_buttons ? m_tabs[index] : ddtNone; }
    // The lowest tab button that is on, else ddbNone.
    TDashDisplayButton GetSelectedTab() const { return FirstOn(ddbTab0, ddbStatus); }
    // The lowest view (or power) button that is on, else ddbNone.
    TDashDisplayButton GetSelectedView() const { return FirstOn(ddbStatus, ddbNone); }
    TDashDisplayWindow GetWindow() const { return m_window; }
    TPlaybackType GetPlaybackSelectionType() const { return m_playback_type; }
    unsigned GetPlaybackSelectionIndex() const { return m_playback_index; }

    // The empty text for ddtNone and anything out of range.
    static std::string TabToString(TDashDisplayTab tab);
    // The tab that a tab button shows in a view; ddtNone for every pair
    // without one.
    static TDashDisplayTab ButtonsToTab(TDashDisplayButton view, TDashDisplayButton tab_button);

    // The values the mirror asks for, a code 0 in this order; requests carry
    // only the button or tab button they name. The playback selection and
    // rename requests are sent unasked, with values of two arguments.
    static const CMirrorEntries<CBaseDashboardDisplay>& MirrorTable() {
        using B = CBaseDashboardDisplay;
        using C = TCmdCommand;
        static constexpr SMirrorEntry<B> c_entries[] = {
            MirrorEntrySet<&B::GetOn, &B::m_on>(ncButtonOnBase, C::ccGetOn),
            MirrorEntrySet<&B::GetDown, &B::m_down>(ncButtonPressedBase, C::ccGetDown, C::ccSetDown),
            MirrorEntrySet<&B::GetTab, &B::m_tabs>(ncDisplayBase, C::ccGetTab),
            MirrorEntryMember<&B::m_window>(ncWindow, C::ccGetWindow),
        };
        static constexpr CMirrorEntries<B> c_table(c_entries, CMirrorEntries<B>::TRequests::Bare);
        return c_table;
    }

    // Here only the held flag; the engine side adds the press logic.
    virtual void SetDown(TDashDisplayButton button, bool down) {
        if (button < c_buttons) {
            m_down[button] = down;
        }
    }

protected:
    // Never deleted through the base.
    ~CBaseDashboardDisplay() = default;

    bool m_on[c_buttons] = {};
    bool m_down[c_buttons] = {};
    TDashDisplayTab m_tabs[c_tab_buttons] = {ddtNone, ddtNone, ddtNone, ddtNone};
    TDashDisplayWindow m_window = ddwNone;
    TPlaybackType m_playback_type = c_no_playback;
    unsigned m_playback_index = 0;

private:
    TDashDisplayButton FirstOn(TDashDisplayButton first, TDashDisplayButton end) const {
        for (unsigned b = first; b < end; ++b) {
            if (m_on[b]) {
                return static_cast<TDashDisplayButton>(b);
            }
        }
        return ddbNone;
    }
};
