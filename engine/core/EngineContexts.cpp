/*
 * Fills the context structs held in m_contexts with the parts each area works with, one Fill
 * overload per context type. FillContexts walks the tuple and overload resolution picks the
 * matching Fill. A context keeps the answers the getters gave at that moment and sees a later
 * change only after another fill. ShutDown relies on this: it refills once the stop flag is set
 * and before it raises the shutdown event, so that the event's tasks meet the same nulls in the
 * contexts as they get from the guarded getters.
 */
#include "engine/core/Engine.h"

#include "engine/action/ActionManager.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardGroup.h"
#include "engine/dashboard/DashboardMaster.h"
#include "engine/dashboard/DashboardPalette.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/dashboard/DashboardSelection.h"
#include "engine/dashboard/DashboardTempo.h"
#include "engine/device/CoreManager.h"
#include "engine/device/Dumper.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/input/AudioInManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/SelectionFixture.h"

// Each area's context from the parts the root owns, through the getters, so
// that a context filled as the engine stops holds what they answer then.

void CEngine::FillContexts() {
    // The fold over the comma operator runs in tuple order, one call per element. A new context
    // type in the tuple needs its own Fill overload, or this line does not compile. A repeated
    // fill overwrites the earlier values, so nothing has to be cleared first.
    std::apply([this](auto&... context) { (Fill(context), ...); }, m_contexts);
}

void CEngine::Fill(SCommonContext& context) {
    // The root comes from this and not from a getter, so it stays set during the shutdown while
    // the fields filled from guarded getters turn null. Code working through a context has to test
    // the parts even when root is there.
    context.root = this;
    context.audio_in = GetAudioInManager();
}

void CEngine::Fill(SPersonalityContext& context) {
    context.root = this;
    context.colours = GetColourManager();
    context.gobos = GetGoboManager();
    // The field patch holds the fixture manager, the same part that other contexts store as
    // fixtures.
    context.patch = GetFixtureManager();
}

void CEngine::Fill(SUniverseContext& context) {
    context.root = this;
    // The core manager goes by several names: devices here, midi_cores in the input context and
    // core_manager in the action context.
    context.devices = GetCoreManager();
    context.patch = GetFixtureManager();
}

void CEngine::Fill(SFixtureContext& context) {
    context.root = this;
    context.options = GetOptions();
    context.personalities = GetPersonalityManager();
    context.gobos = GetGoboManager();
    context.universes = GetUniverseManager();
    // This is the matrix itself and not a selection of layers; the matrix context stores the same
    // part as matrix and keeps selection_layer apart from it.
    context.layers = GetMatrix();
    context.groups = GetGroupManager();
    context.cues = GetCueManager();
    // The bare name selection means the selected fixtures, here and in the dashboard context; the
    // other selections have getters and fields of their own.
    context.selection = GetSelectionFixture();
    context.programmer = GetProgrammer();
    context.grid = GetDashboardFixture();
    context.master = GetDashboardMaster();
    context.playbacks = GetPlaybackManager();
    context.tempo = GetDashboardTempo();
}

void CEngine::Fill(SProgrammerContext& context) {
    context.root = this;
    context.fixtures = GetFixtureManager();
    context.groups = GetGroupManager();
    context.palettes = GetPaletteManager();
    context.programmer = GetProgrammer();
    context.selection_palette = GetSelectionPalette();
    context.cues = GetCueManager();
    context.programmer_panel = GetDashboardProgrammer();
    // A dashboard part, unlike selection_palette above, which comes from the palette selection's
    // getter.
    context.selection_panel = GetDashboardSelection();
    context.fixture_grid = GetDashboardFixture();
    context.group_grid = GetDashboardGroup();
    context.palette_grid = GetDashboardPalette();
}

void CEngine::Fill(SCueContext& context) {
    context.root = this;
    context.options = GetOptions();
    context.fixtures = GetFixtureManager();
    context.groups = GetGroupManager();
    context.selection_fixture = GetSelectionFixture();
    context.programmer = GetProgrammer();
    context.palettes = GetPaletteManager();
    context.cues = GetCueManager();
    context.playbacks = GetPlaybackManager();
    context.selection_cuelist = GetSelectionCuelist();
    context.selection_cue = GetSelectionCue();
    // The fields events and actions are two names for the one action manager, so a change of its
    // source has to be made on both lines.
    context.events = GetActionManager();
    context.actions = GetActionManager();
    context.programmer_panel = GetDashboardProgrammer();
    context.fader_bank = GetDashboardBankFader();
    context.button_bank = GetDashboardBankButton();
}

void CEngine::Fill(SMatrixContext& context) {
    context.root = this;
    // Points at the fixture context inside the same tuple, not at a copy. The order of the two
    // fills therefore does not matter: the address is fixed as long as m_contexts lives, and a
    // refill of the fixture context shows through this pointer at once. std::get by type also
    // requires that the tuple holds SFixtureContext exactly once.
    context.fixture = &std::get<SFixtureContext>(m_contexts);
    context.audio = GetAudioInManager();
    context.matrix = GetMatrix();
    context.patterns = GetPatternManager();
    context.selection_layer = GetSelectionLayer();
    context.fixtures = GetFixtureManager();
    context.personalities = GetPersonalityManager();
    context.gobos = GetGoboManager();
    context.options = GetOptions();
    context.groups = GetGroupManager();
    context.cues = GetCueManager();
    context.master = GetDashboardMaster();
}

void CEngine::Fill(SDashboardContext& context) {
    context.root = this;
    context.events = GetActionManager();
    context.dumper = GetDumper();
    context.options = GetOptions();
    context.fixtures = GetFixtureManager();
    context.beat = GetBeatSynthesiser();
    context.programmer = GetProgrammer();
    context.groups = GetGroupManager();
    context.palettes = GetPaletteManager();
    context.selection = GetSelectionFixture();
    context.selection_group = GetSelectionGroup();
    context.selection_palette = GetSelectionPalette();
    context.cues = GetCueManager();
    context.playbacks = GetPlaybackManager();
    context.selection_playback = GetSelectionPlayback();
    context.selection_cuelist = GetSelectionCuelist();
    context.selection_cue = GetSelectionCue();
    context.programmer_dashboard = GetDashboardProgrammer();
    context.display = GetDashboardDisplay();
    context.fixture_grid = GetDashboardFixture();
    // Comes from GetCommandLine, a different getter from the GetDashboardCommand that fills
    // dashboard_command in the action context.
    context.command_line = GetCommandLine();
}

void CEngine::Fill(SInputContext& context) {
    // Asked once and kept in a local, so that the null test and the dereference below use the same
    // answer. With two calls, a stop flag raised by another thread in between could turn the
    // second answer null after the test had passed.
    CActionManager* actions = GetActionManager();
    context.root = this;
    context.options = GetOptions();
    context.events = actions;
    context.beat = GetBeatSynthesiser();
    context.timecode = GetTimecodeManager();
    context.midi_cores = GetCoreManager();
    // The address of the lists the manager returns by reference, so the context follows their
    // changes but must not be used after they are gone. During the shutdown a null manager gives
    // null here as well, while root is still set.
    context.midi_maps = actions != nullptr ? &actions->GetMidiMapLists() : nullptr;
}

void CEngine::Fill(SNetworkContext& context) {
    // One answer for both uses, as in the input context: events and touch_lists are either both
    // taken from a present manager or both null.
    CActionManager* actions = GetActionManager();
    context.root = this;
    context.options = GetOptions();
    context.events = actions;
    context.universes = GetUniverseManager();
    context.timecode = GetTimecodeManager();
    context.touch_lists = actions != nullptr ? &actions->GetTouchPanelLists() : nullptr;
}

void CEngine::Fill(SDeviceContext& context) {
    context.root = this;
    context.events = GetActionManager();
    context.universes = GetUniverseManager();
    context.midi = GetMidiManager();
    context.timecode = GetTimecodeManager();
    // The same action manager as events above, stored a second time under the role in which it is
    // used.
    context.discovery = GetActionManager();
}

void CEngine::Fill(SActionContext& context) {
    context.root = this;
    context.options = GetOptions();
    context.universe_manager = GetUniverseManager();
    context.fixture_manager = GetFixtureManager();
    context.beat_synthesiser = GetBeatSynthesiser();
    context.group_manager = GetGroupManager();
    context.palette_manager = GetPaletteManager();
    context.programmer = GetProgrammer();
    context.selection_fixture = GetSelectionFixture();
    context.cue_manager = GetCueManager();
    context.playback_manager = GetPlaybackManager();
    context.pattern_manager = GetPatternManager();
    context.dashboard_master = GetDashboardMaster();
    context.dashboard_tempo = GetDashboardTempo();
    context.dashboard_selection = GetDashboardSelection();
    context.dashboard_fixture = GetDashboardFixture();
    context.dashboard_group = GetDashboardGroup();
    context.dashboard_palette = GetDashboardPalette();
    context.dashboard_programmer = GetDashboardProgrammer();
    context.dashboard_display = GetDashboardDisplay();
    context.dashboard_bank_fader = GetDashboardBankFader();
    context.dashboard_bank_button = GetDashboardBankButton();
    context.dashboard_command = GetDashboardCommand();
    context.dashboard_playback_button_grid = GetDashboardPlaybackButtonGrid();
    context.dashboard_playback_fader_grid = GetDashboardPlaybackFaderGrid();
    context.midi_manager = GetMidiManager();
    context.osc_remote = GetOscRemote();
    context.timecode_manager = GetTimecodeManager();
    context.udp_manager = GetUdpManager();
    context.osc_manager = GetOscManager();
    context.touch_manager = GetTouchManager();
    context.core_manager = GetCoreManager();
    // Stored under its own name here; the contexts above that hold this manager call it events.
    context.action_manager = GetActionManager();
    context.selection_actionlist = GetSelectionActionlist();
    context.selection_action = GetSelectionAction();
    context.selection_action_task = GetSelectionActionTask();
}
