/*
 * Builds and tears down the show's mirrors in a fixed order and keeps their part in the GUI's
 * frame clock and in the drains of engine macros. The constructor starts with the clipboard and
 * works up from the managers to the dashboards and selections, since later mirrors may look up
 * earlier ones through the root. The destructor doesn't simply reverse this: selections go first,
 * then playbacks, actions, dashboards and the programmer, and the remaining managers last. A
 * drain's begin and end are passed on to the fixture manager inside the base's own gathering.
 */
#include "proxy/ProxyCue.h"

#include "engine/cue/BasePlayback.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/action/PrxSelectionAction.h"
#include "proxy/action/PrxSelectionActionTask.h"
#include "proxy/action/PrxSelectionActionlist.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/core/PrxBootManager.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionCue.h"
#include "proxy/cue/PrxSelectionCueTarget.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/cue/PrxSelectionPlayback.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardGrid.h"
#include "proxy/dashboard/PrxDashboardMaster.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/dashboard/PrxDashboardSelection.h"
#include "proxy/dashboard/PrxDashboardTempo.h"
#include "proxy/device/PrxFileBrowser.h"
#include "proxy/device/PrxFileManager.h"
#include "proxy/device/PrxMidiManager.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/input/PrxTimecodeManager.h"
#include "proxy/network/PrxArtNetManager.h"
#include "proxy/network/PrxOscManager.h"
#include "proxy/network/PrxUdpManager.h"
#include "proxy/network/PrxUniverseManager.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxSelectionPersManufacturer.h"
#include "proxy/personality/PrxSelectionPersMode.h"
#include "proxy/personality/PrxSelectionPersModel.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxPaletteManager.h"
#include "proxy/programmer/PrxProgrammer.h"
#include "proxy/programmer/PrxSelectionGroup.h"
#include "proxy/programmer/PrxSelectionGroupMember.h"
#include "proxy/programmer/PrxSelectionPalette.h"

// Points into the root that was made last; the root's m_clipboard owns the object. With roots A
// and then B made, it names B's clipboard, and destroying A leaves it so.
CPrxClipboard* g_clipboard = nullptr;

void CProxyCue::SClipboardDeleter::operator()(CPrxClipboard* clipboard) const {
    // A second root in the same process (tests build several) has its own.
    if (g_clipboard == clipboard) {
        // Cleared before the delete, so that code running in the clipboard's destructor finds null
        // and not an object half gone.
        g_clipboard = nullptr;
    }
    // The type is complete here through its include; the header only declares it, and a delete
    // there could not run its destructor.
    delete clipboard;
}

CProxyCue::CProxyCue(CEngine* engine) : CProxyPersonality(engine) {
    // The clipboard comes first and takes no root. The global is set right after, so the mirrors
    // made below can already use it.
    Make(m_clipboard, "Clipboard");
    g_clipboard = m_clipboard.get();
    MakeManagers();
    // Made ahead of the other selections because the programmer and dashboards follow: a lookup
    // from their constructors finds this selection, while those of MakeSelections are still null.
    Make(m_selection_fixture, "SelectionFixture", this);
    Make(m_programmer, "Programmer", this);
    MakeDashboards();
    Make(m_playback_manager, "PlaybackManager", this);
    Make(m_action_manager, "ActionManager", this);
    Make(m_palette_manager, "PaletteManager", this);
    MakeSelections();
    Make(m_timecode_manager, "TimecodeManager", this);
}

// The order is spelled out because member destruction would follow the declarations instead.
// CProxy and the personality layer are destroyed after this body, so they still stand while the
// mirrors here go.
CProxyCue::~CProxyCue() {
    DropSelections();
    Drop(m_playback_manager, "PlaybackManager");
    Drop(m_action_manager, "ActionManager");
    DropDashboards();
    Drop(m_programmer, "Programmer");
    DropManagers();
    m_ip_address.clear();
}

void CProxyCue::OnClock(float delta) {
    // The base's OnClock is not called, and a null manager just skips the frame.
    if (CPrxPersManager* manager = GetPersonalityManager()) {
        Trace("clock", "PersonalityManager");
        manager->OnClock(delta);
    }
}

void CProxyCue::BeginGathering() {
    // The base goes first, so gathering is already on when the fixture manager starts its drain.
    CProxyPersonality::BeginGathering();
    if (m_fixture_manager != nullptr) {
        m_fixture_manager->BeginDrain();
    }
}

void CProxyCue::EndGathering() {
    if (m_fixture_manager != nullptr) {
        // Ends the fixture drain while gathering is still on: what the cells hand to SendGathered
        // now joins the gathered macro and leaves with it. After the base call below, it would go
        // to the engine as separate macros.
        m_fixture_manager->EndDrain();
    }
    CProxyPersonality::EndGathering();
}

// Not every manager is made here: the playback, action, palette and timecode managers follow in
// the constructor, so they are null while these are made.
void CProxyCue::MakeManagers() {
    Make(m_boot_manager, "BootManager", this);
    Make(m_file_manager, "FileManager", this);
    Make(m_file_browser, "FileBrowser", this);
    Make(m_fixture_manager, "FixtureManager", this);
    Make(m_group_manager, "GroupManager", this);
    Make(m_cue_manager, "CueManager", this);
    Make(m_universe_manager, "UniverseManager", this);
    Make(m_midi_manager, "MidiManager", this);
    Make(m_udp_manager, "UdpManager", this);
    Make(m_osc_manager, "OscManager", this);
    Make(m_art_net_manager, "ArtNetManager", this);
}

void CProxyCue::MakeDashboards() {
    Make(m_dashboard_master, "DashboardMaster", this);
    Make(m_dashboard_tempo, "DashboardTempo", this);
    Make(m_dashboard_selection, "DashboardSelection", this);
    Make(m_dashboard_programmer, "DashboardProgrammer", this);
    Make(m_dashboard_display, "DashboardDisplay", this);
    // The three grids share one class, and the recipient kind passed here tells them apart. It has
    // to match the getter in the route table, or a grid would get another's items.
    Make(m_dashboard_fixture, "DashboardFixture", this, TCmdRecepient::DashboardFixture);
    Make(m_dashboard_group, "DashboardGroup", this, TCmdRecepient::DashboardGroup);
    Make(m_dashboard_palette, "DashboardPalette", this, TCmdRecepient::DashboardPalette);
    // One class serves both banks as well, told apart by the playback type.
    Make(m_dashboard_bank_fader, "DashboardBankFader", this, ptFader);
    Make(m_dashboard_bank_button, "DashboardBankButton", this, ptButton);
}

void CProxyCue::MakeSelections() {
    Make(m_selection_group, "SelectionGroup", this);
    // This one, the target and the three personality selections are given no root, unlike the
    // others here.
    Make(m_selection_member, "SelectionMember");
    Make(m_selection_cuelist, "SelectionCuelist", this);
    Make(m_selection_cue, "SelectionCue", this);
    Make(m_selection_target, "SelectionTarget");
    Make(m_selection_manufacturer, "SelectionManufacturer");
    Make(m_selection_model, "SelectionModel");
    Make(m_selection_mode, "SelectionMode");
    Make(m_selection_playback, "SelectionPlayback", this);
    Make(m_selection_actionlist, "SelectionActionlist", this);
    Make(m_selection_action, "SelectionAction", this);
    Make(m_selection_action_task, "SelectionActionTask", this);
    Make(m_selection_palette, "SelectionPalette", this);
}

// The selections point into the managers, so they go first.
void CProxyCue::DropSelections() {
    Drop(m_selection_cuelist, "SelectionCuelist");
    Drop(m_selection_cue, "SelectionCue");
    Drop(m_selection_target, "SelectionTarget");
    Drop(m_selection_palette, "SelectionPalette");
    Drop(m_selection_group, "SelectionGroup");
    Drop(m_selection_member, "SelectionMember");
    // Made in the constructor and not in MakeSelections, yet dropped here. Left out, it would live
    // until member destruction, when the fixture manager is already gone.
    Drop(m_selection_fixture, "SelectionFixture");
    // The personality manager belongs to the base layer, whose destructor runs later, so these
    // three go well before what they point into.
    Drop(m_selection_mode, "SelectionMode");
    Drop(m_selection_model, "SelectionModel");
    Drop(m_selection_manufacturer, "SelectionManufacturer");
    Drop(m_selection_playback, "SelectionPlayback");
    Drop(m_selection_actionlist, "SelectionActionlist");
    Drop(m_selection_action, "SelectionAction");
    Drop(m_selection_action_task, "SelectionActionTask");
}

// Runs before the programmer and the remaining managers are dropped, but after the playback and
// action managers.
void CProxyCue::DropDashboards() {
    Drop(m_dashboard_programmer, "DashboardProgrammer");
    Drop(m_dashboard_display, "DashboardDisplay");
    Drop(m_dashboard_master, "DashboardMaster");
    Drop(m_dashboard_tempo, "DashboardTempo");
    Drop(m_dashboard_selection, "DashboardSelection");
    Drop(m_dashboard_fixture, "DashboardFixture");
    Drop(m_dashboard_group, "DashboardGroup");
    Drop(m_dashboard_palette, "DashboardPalette");
    Drop(m_dashboard_bank_fader, "DashboardBankFader");
    Drop(m_dashboard_bank_button, "DashboardBankButton");
}

void CProxyCue::DropManagers() {
    Drop(m_cue_manager, "CueManager");
    Drop(m_palette_manager, "PaletteManager");
    Drop(m_group_manager, "GroupManager");
    Drop(m_fixture_manager, "FixtureManager");
    Drop(m_midi_manager, "MidiManager");
    Drop(m_udp_manager, "UdpManager");
    Drop(m_osc_manager, "OscManager");
    Drop(m_art_net_manager, "ArtNetManager");
    Drop(m_universe_manager, "UniverseManager");
    // Made first, but kept until the cue, palette, group and fixture managers are gone. The
    // deleter resets g_clipboard here.
    Drop(m_clipboard, "Clipboard");
    Drop(m_file_manager, "FileManager");
    Drop(m_file_browser, "FileBrowser");
    Drop(m_boot_manager, "BootManager");
    Drop(m_timecode_manager, "TimecodeManager");
}
