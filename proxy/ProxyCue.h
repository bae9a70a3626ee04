/*
 * Declares the layer of the mirror root that owns the show's mirrors and gives them out by plain
 * pointer. Screens and mirrors reach one another through its getters, and CProxyLantara's route
 * table uses many of the same getters to deliver engine items. The mirrors are made in the
 * constructor and dropped in the destructor, both in several steps, so a getter can return null
 * while the root is being built or torn down. The drain hooks must come as a pair, Begin before
 * End, around the handling of the engine's macros.
 */
#pragma once

#include "proxy/ProxyPersonality.h"

#include <memory>
#include <string>

// Only declared, so that including this header doesn't pull in the mirrors; a caller that uses a
// getter's result includes that mirror's own header. It also means that the constructor and
// destructor must stay in the .cpp, where unique_ptr can see the complete types it deletes.
class CPrxActionManager;
class CPrxArtNetManager;
class CPrxBootManager;
class CPrxClipboard;
class CPrxCueManager;
class CPrxDashboardBank;
class CPrxDashboardDisplay;
class CPrxDashboardGrid;
class CPrxDashboardMaster;
class CPrxDashboardProgrammer;
class CPrxDashboardSelection;
class CPrxDashboardTempo;
class CPrxFileBrowser;
class CPrxFileManager;
class CPrxFixtureManager;
class CPrxGroupManager;
class CPrxMidiManager;
class CPrxOscManager;
class CPrxPaletteManager;
class CPrxPlaybackManager;
class CPrxProgrammer;
class CPrxSelectionAction;
class CPrxSelectionActionTask;
class CPrxSelectionActionlist;
class CPrxSelectionCue;
class CPrxSelectionCueTarget;
class CPrxSelectionCuelist;
class CPrxSelectionFixture;
class CPrxSelectionGroup;
class CPrxSelectionGroupMember;
class CPrxSelectionPalette;
class CPrxSelectionPersManufacturer;
class CPrxSelectionPersMode;
class CPrxSelectionPersModel;
class CPrxSelectionPlayback;
class CPrxTimecodeManager;
class CPrxUdpManager;
class CPrxUniverseManager;

// The one clipboard, for the screens' copy and paste: set while a show root
// lives, null otherwise.
extern CPrxClipboard* g_clipboard;

// The second layer of the show's mirror root: the mirrors of the show
// itself (patch, groups, cues, universes, playbacks, programmer, palettes,
// actions, timecode), of the network input managers and the dashboards, the
// GUI's selections and the clipboard. GUI thread only.
class CProxyCue : public CProxyPersonality {
public:
    // The engine is passed down to CProxy and may be null: the mirrors are made all the same, but
    // nothing they send goes out.
    explicit CProxyCue(CEngine* engine);
    // Drops the mirrors by hand in dependency order; a mirror added to this class needs its place
    // in one of the Drop steps.
    ~CProxyCue() override;

    // Only the personality manager mirror is clocked: its manufacturers time
    // their requests to the engine.
    void OnClock(float delta) override;
    // A drain's fixture reports: the listened cells store the last of each
    // at its end (CPrxFixtureManager::BeginDrain), before what was gathered
    // is sent.
    void BeginGathering() override;
    // Closes the fixture manager's drain first and the base's gathering second, the reverse of
    // BeginGathering.
    void EndGathering() override;

    // The getters lend their pointer: the root keeps ownership, and a caller must not delete it or
    // keep it beyond the root. Each returns null until its mirror is made, which a mirror's
    // constructor has to expect when it asks for one that comes later.
    CPrxBootManager* GetBootManager() const { return m_boot_manager.get(); }
    CPrxFileManager* GetFileManager() const { return m_file_manager.get(); }
    CPrxFileBrowser* GetFileBrowser() const { return m_file_browser.get(); }
    // Also checked for null by the two drain hooks, so a drain without a fixture manager still
    // gathers and sends.
    CPrxFixtureManager* GetFixtureManager() const { return m_fixture_manager.get(); }
    CPrxGroupManager* GetGroupManager() const { return m_group_manager.get(); }
    CPrxCueManager* GetCueManager() const { return m_cue_manager.get(); }
    CPrxUniverseManager* GetUniverseManager() const { return m_universe_manager.get(); }
    CPrxMidiManager* GetMidiManager() const { return m_midi_manager.get(); }
    // This and the action and palette managers are made after the programmer and the dashboards,
    // whose constructors would therefore get null here.
    CPrxPlaybackManager* GetPlaybackManager() const { return m_playback_manager.get(); }
    CPrxActionManager* GetActionManager() const { return m_action_manager.get(); }
    CPrxPaletteManager* GetPaletteManager() const { return m_palette_manager.get(); }
    // The last mirror this layer makes, so null during the construction of the others.
    CPrxTimecodeManager* GetTimecodeManager() const { return m_timecode_manager.get(); }
    // Available earlier than the other selections: it exists before the programmer is made.
    CPrxSelectionFixture* GetSelectionFixture() const { return m_selection_fixture.get(); }
    CPrxSelectionCuelist* GetSelectionCuelist() const { return m_selection_cuelist.get(); }
    CPrxSelectionCue* GetSelectionCue() const { return m_selection_cue.get(); }
    CPrxSelectionGroup* GetSelectionGroup() const { return m_selection_group.get(); }
    // Has no row in the route table, so SendToProxy delivers no engine item to it. The same holds
    // for the cue target and the manufacturer, model and mode selections.
    CPrxSelectionGroupMember* GetSelectionMember() const { return m_selection_member.get(); }
    CPrxProgrammer* GetProgrammer() const { return m_programmer.get(); }
    CPrxDashboardMaster* GetDashboardMaster() const { return m_dashboard_master.get(); }
    CPrxDashboardTempo* GetDashboardTempo() const { return m_dashboard_tempo.get(); }
    CPrxDashboardSelection* GetDashboardSelection() const { return m_dashboard_selection.get(); }
    // The fixture, group and palette grids are separate objects of one class, each with its own
    // row in the route table.
    CPrxDashboardGrid* GetDashboardFixture() const { return m_dashboard_fixture.get(); }
    CPrxDashboardGrid* GetDashboardGroup() const { return m_dashboard_group.get(); }
    CPrxDashboardGrid* GetDashboardPalette() const { return m_dashboard_palette.get(); }
    CPrxDashboardProgrammer* GetDashboardProgrammer() const { return m_dashboard_programmer.get(); }
    CPrxDashboardDisplay* GetDashboardDisplay() const { return m_dashboard_display.get(); }
    // The fader and button banks likewise share a class but are routed separately.
    CPrxDashboardBank* GetDashboardBankFader() const { return m_dashboard_bank_fader.get(); }
    CPrxDashboardBank* GetDashboardBankButton() const { return m_dashboard_bank_button.get(); }
    CPrxSelectionCueTarget* GetSelectionTarget() const { return m_selection_target.get(); }
    CPrxSelectionPersManufacturer* GetSelectionManufacturer() const { return m_selection_manufacturer.get(); }
    CPrxSelectionPersModel* GetSelectionModel() const { return m_selection_model.get(); }
    CPrxSelectionPersMode* GetSelectionMode() const { return m_selection_mode.get(); }
    CPrxSelectionPlayback* GetSelectionPlayback() const { return m_selection_playback.get(); }
    CPrxSelectionActionlist* GetSelectionActionlist() const { return m_selection_actionlist.get(); }
    CPrxSelectionAction* GetSelectionAction() const { return m_selection_action.get(); }
    CPrxSelectionActionTask* GetSelectionActionTask() const { return m_selection_action_task.get(); }
    CPrxSelectionPalette* GetSelectionPalette() const { return m_selection_palette.get(); }
    CPrxUdpManager* GetUdpManager() const { return m_udp_manager.get(); }
    CPrxOscManager* GetOscManager() const { return m_osc_manager.get(); }
    CPrxArtNetManager* GetArtNetManager() const { return m_art_net_manager.get(); }
    // Nothing sets it: always empty.
    std::string GetIpAddress() const { return m_ip_address; }

private:
    // Lets go of g_clipboard before the clipboard goes, also when a later
    // mirror's constructor throws.
    struct SClipboardDeleter {
        // Called only for a non-null pointer, as unique_ptr does, and leaves g_clipboard alone
        // when it names another root's clipboard.
        void operator()(CPrxClipboard* clipboard) const;
    };

    // The making and deleting in the order the screens rely on, in parts.
    void MakeManagers();
    // Needs the fixture selection and the programmer made before it.
    void MakeDashboards();
    // Runs after the managers that the selections point into, with the timecode manager still to
    // come. The fixture selection is not among them.
    void MakeSelections();
    // Must run before any manager of this layer is dropped; it takes the fixture selection too.
    void DropSelections();
    // Comes before the programmer is dropped.
    void DropDashboards();
    // Drops the clipboard, palette manager and timecode manager as well, although MakeManagers
    // doesn't make them.
    void DropManagers();

    // Declaration order matters only when the constructor throws: the destructor body doesn't run
    // then, and the members made so far are deleted from the last declared to the first. In a
    // normal teardown the Drop calls decide.
    std::unique_ptr<CPrxBootManager> m_boot_manager;
    std::unique_ptr<CPrxFileManager> m_file_manager;
    std::unique_ptr<CPrxFileBrowser> m_file_browser;
    std::unique_ptr<CPrxFixtureManager> m_fixture_manager;
    std::unique_ptr<CPrxGroupManager> m_group_manager;
    std::unique_ptr<CPrxCueManager> m_cue_manager;
    std::unique_ptr<CPrxUniverseManager> m_universe_manager;
    std::unique_ptr<CPrxMidiManager> m_midi_manager;
    std::unique_ptr<CPrxPlaybackManager> m_playback_manager;
    std::unique_ptr<CPrxActionManager> m_action_manager;
    std::unique_ptr<CPrxPaletteManager> m_palette_manager;
    std::unique_ptr<CPrxTimecodeManager> m_timecode_manager;
    // Declared after the managers, so that after a throw it is still deleted before the fixture
    // manager.
    std::unique_ptr<CPrxSelectionFixture> m_selection_fixture;
    std::unique_ptr<CPrxSelectionCuelist> m_selection_cuelist;
    std::unique_ptr<CPrxSelectionCue> m_selection_cue;
    std::unique_ptr<CPrxSelectionGroup> m_selection_group;
    std::unique_ptr<CPrxSelectionGroupMember> m_selection_member;
    std::unique_ptr<CPrxProgrammer> m_programmer;
    std::unique_ptr<CPrxDashboardMaster> m_dashboard_master;
    std::unique_ptr<CPrxDashboardTempo> m_dashboard_tempo;
    std::unique_ptr<CPrxDashboardSelection> m_dashboard_selection;
    std::unique_ptr<CPrxDashboardGrid> m_dashboard_fixture;
    std::unique_ptr<CPrxDashboardGrid> m_dashboard_group;
    std::unique_ptr<CPrxDashboardGrid> m_dashboard_palette;
    std::unique_ptr<CPrxDashboardProgrammer> m_dashboard_programmer;
    std::unique_ptr<CPrxDashboardDisplay> m_dashboard_display;
    std::unique_ptr<CPrxDashboardBank> m_dashboard_bank_fader;
    std::unique_ptr<CPrxDashboardBank> m_dashboard_bank_button;
    std::unique_ptr<CPrxSelectionCueTarget> m_selection_target;
    std::unique_ptr<CPrxSelectionPersManufacturer> m_selection_manufacturer;
    std::unique_ptr<CPrxSelectionPersModel> m_selection_model;
    std::unique_ptr<CPrxSelectionPersMode> m_selection_mode;
    std::unique_ptr<CPrxSelectionPlayback> m_selection_playback;
    std::unique_ptr<CPrxSelectionActionlist> m_selection_actionlist;
    std::unique_ptr<CPrxSelectionAction> m_selection_action;
    std::unique_ptr<CPrxSelectionActionTask> m_selection_action_task;
    std::unique_ptr<CPrxSelectionPalette> m_selection_palette;
    std::unique_ptr<CPrxUdpManager> m_udp_manager;
    std::unique_ptr<CPrxOscManager> m_osc_manager;
    std::unique_ptr<CPrxArtNetManager> m_art_net_manager;
    std::string m_ip_address;
    // Declared last, so after a throw it is the first member to go, and its deleter takes
    // g_clipboard back before the other mirrors are deleted.
    std::unique_ptr<CPrxClipboard, SClipboardDeleter> m_clipboard;
};
