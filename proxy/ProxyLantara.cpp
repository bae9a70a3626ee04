/*
 * Completes the mirror root with its outermost mirrors and hands every routed item of an engine
 * macro to the mirror it names. A table built at compile time pairs each owner with a function
 * that fetches the mirror through a getter, and an index made from it turns an item's recipient
 * into a row number. SendToProxy walks the macro in order, so mirrors receive items in the
 * engine's order. Items for the root itself go to Process, which empties the undo lists or plays a
 * sound through CProxyHost.
 */
#include "proxy/ProxyLantara.h"

#include "app/CmdMacro.h"
#include "base/RecipientRoutes.h"
#include "proxy/ProxyHost.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/action/PrxSelectionAction.h"
#include "proxy/action/PrxSelectionActionTask.h"
#include "proxy/action/PrxSelectionActionlist.h"
#include "proxy/core/PrxAstronomicClock.h"
#include "proxy/core/PrxBootManager.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionCue.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/cue/PrxSelectionPlayback.h"
#include "proxy/dashboard/PrxCommandLine.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardCommand.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardGrid.h"
#include "proxy/dashboard/PrxDashboardMaster.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/dashboard/PrxDashboardSelection.h"
#include "proxy/dashboard/PrxDashboardTempo.h"
#include "proxy/device/PrxAudioInManager.h"
#include "proxy/device/PrxBackupManager.h"
#include "proxy/device/PrxCoreManager.h"
#include "proxy/device/PrxDumper.h"
#include "proxy/device/PrxFileBrowser.h"
#include "proxy/device/PrxFileManager.h"
#include "proxy/device/PrxFirmwareManager.h"
#include "proxy/device/PrxMidiManager.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/input/PrxTimecodeManager.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/matrix/PrxPatternManager.h"
#include "proxy/matrix/PrxSelectionLayer.h"
#include "proxy/matrix/PrxSelectionMatrixMember.h"
#include "proxy/matrix/PrxSelectionPattern.h"
#include "proxy/matrix/PrxSelectionPatternPage.h"
#include "proxy/network/PrxArtNetManager.h"
#include "proxy/network/PrxOscManager.h"
#include "proxy/network/PrxUdpManager.h"
#include "proxy/network/PrxUniverseManager.h"
#include "proxy/personality/PrxColourManager.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxPaletteManager.h"
#include "proxy/programmer/PrxProgrammer.h"
#include "proxy/programmer/PrxSelectionGroup.h"
#include "proxy/programmer/PrxSelectionPalette.h"

#include <array>
#include <cstdint>

namespace {

// Hands an item to one mirror; the name is the trace's.
using TProxyDeliver = void (*)(CProxyLantara& root, const CCmdItem& item, const char* name);

// Hands one mirror the items from `first` on, as many in a row as it takes;
// the position after the last one handed over.
using TProxyDeliverRun = unsigned (*)(CProxyLantara& root, const CCmdMacro& macro, unsigned first);

// One mirror and the owner, as the shared route table names it, whose kinds
// it receives; a mirror that takes replies by the hundred thousand takes a
// run of them at once, unless each is traced.
struct SProxyRoute {
    // The key the index is built from, and also the source of the name in a trace.
    TRecipientOwner owner = TRecipientOwner::None;
    // SendToProxy calls it without a null check, so each row must set it.
    TProxyDeliver deliver = nullptr;
    // Null means one item at a time; in the table below only the action manager sets it.
    TProxyDeliverRun run = nullptr;
};

// To the mirror a getter of the root returns; a null mirror is skipped.
template <auto Getter> void ProxyDeliver(CProxyLantara& root, const CCmdItem& item, const char* name) {
    // The getter is asked on each delivery and no pointer is kept, so a mirror not made yet is
    // simply passed over.
    if (auto* mirror = (root.*Getter)()) {
        // Traced before the mirror gets the item, so whatever the mirror traces while handling it
        // comes after its route.
        CProxyLantara::Trace("route", name);
        mirror->Receive(item);
    }
}

// To the mirror a getter of the root returns, at least the first item; a null
// mirror skips it.
template <auto Getter> unsigned ProxyDeliverRun(CProxyLantara& root, const CCmdMacro& macro, unsigned first) {
    auto* mirror = (root.*Getter)();
    if (mirror == nullptr) {
        // Steps over this one item only. Returning `first` would keep SendToProxy's loop on the
        // same item forever.
        return first + 1;
    }
    // The mirror decides how far the run goes. With `first` at 3 and items 3 to 9 taken, it
    // returns 10, and the caller goes on at item 10.
    const unsigned end = mirror->Receive(macro, first);
    if (end > first) {
        return end;
    }
    // The mirror took no run from here, so the item goes the single way. With `first` at 3 and a
    // result of 3, item 3 is handed over alone and 4 is returned; the result is thus always past
    // `first`.
    mirror->Receive(macro.GetItem(first));
    return first + 1;
}

// The getters come from three layers of the root. A pointer to a base's member also works on the
// derived root, so one template serves them all.
constexpr auto ProxyRoutes() {
    using O = TRecipientOwner;
    using P = CProxyPersonality;
    using C = CProxyCue;
    using L = CProxyLantara;
    // The array takes its size from the rows, so a new row needs no count changed. A row's
    // position is its route number. The clipboard and the selections that no owner here names get
    // nothing from the engine this way.
    return std::array{
        SProxyRoute{O::ColourManager, &ProxyDeliver<&P::GetColourManager>},
        SProxyRoute{O::PersManager, &ProxyDeliver<&P::GetPersonalityManager>},
        SProxyRoute{O::Options, &ProxyDeliver<&P::GetOptions>},
        SProxyRoute{O::FileBrowser, &ProxyDeliver<&C::GetFileBrowser>},
        SProxyRoute{O::FixtureManager, &ProxyDeliver<&C::GetFixtureManager>},
        SProxyRoute{O::BootManager, &ProxyDeliver<&C::GetBootManager>},
        SProxyRoute{O::FileManager, &ProxyDeliver<&C::GetFileManager>},
        SProxyRoute{O::UniverseManager, &ProxyDeliver<&C::GetUniverseManager>},
        SProxyRoute{O::GroupManager, &ProxyDeliver<&C::GetGroupManager>},
        SProxyRoute{O::CueManager, &ProxyDeliver<&C::GetCueManager>},
        SProxyRoute{O::Programmer, &ProxyDeliver<&C::GetProgrammer>},
        SProxyRoute{O::PlaybackManager, &ProxyDeliver<&C::GetPlaybackManager>},
        SProxyRoute{O::MidiManager, &ProxyDeliver<&C::GetMidiManager>},
        SProxyRoute{O::SelectionFixture, &ProxyDeliver<&C::GetSelectionFixture>},
        SProxyRoute{O::DashboardProgrammer, &ProxyDeliver<&C::GetDashboardProgrammer>},
        SProxyRoute{O::DashboardDisplay, &ProxyDeliver<&C::GetDashboardDisplay>},
        SProxyRoute{O::DashboardMaster, &ProxyDeliver<&C::GetDashboardMaster>},
        SProxyRoute{O::DashboardGroup, &ProxyDeliver<&C::GetDashboardGroup>},
        SProxyRoute{O::DashboardPalette, &ProxyDeliver<&C::GetDashboardPalette>},
        SProxyRoute{O::DashboardSelection, &ProxyDeliver<&C::GetDashboardSelection>},
        SProxyRoute{O::DashboardFixture, &ProxyDeliver<&C::GetDashboardFixture>},
        SProxyRoute{O::DashboardBankFader, &ProxyDeliver<&C::GetDashboardBankFader>},
        SProxyRoute{O::DashboardBankButton, &ProxyDeliver<&C::GetDashboardBankButton>},
        SProxyRoute{O::DashboardTempo, &ProxyDeliver<&C::GetDashboardTempo>},
        SProxyRoute{O::ActionManager, &ProxyDeliver<&C::GetActionManager>, &ProxyDeliverRun<&C::GetActionManager>},
        SProxyRoute{O::PaletteManager, &ProxyDeliver<&C::GetPaletteManager>},
        SProxyRoute{O::SelectionPalette, &ProxyDeliver<&C::GetSelectionPalette>},
        SProxyRoute{O::SelectionGroup, &ProxyDeliver<&C::GetSelectionGroup>},
        SProxyRoute{O::SelectionPlayback, &ProxyDeliver<&C::GetSelectionPlayback>},
        SProxyRoute{O::TimecodeManager, &ProxyDeliver<&C::GetTimecodeManager>},
        SProxyRoute{O::SelectionCuelist, &ProxyDeliver<&C::GetSelectionCuelist>},
        SProxyRoute{O::SelectionCue, &ProxyDeliver<&C::GetSelectionCue>},
        SProxyRoute{O::SelectionActionlist, &ProxyDeliver<&C::GetSelectionActionlist>},
        SProxyRoute{O::SelectionAction, &ProxyDeliver<&C::GetSelectionAction>},
        SProxyRoute{O::SelectionActionTask, &ProxyDeliver<&C::GetSelectionActionTask>},
        SProxyRoute{O::UdpManager, &ProxyDeliver<&C::GetUdpManager>},
        SProxyRoute{O::OscManager, &ProxyDeliver<&C::GetOscManager>},
        SProxyRoute{O::ArtNetManager, &ProxyDeliver<&C::GetArtNetManager>},
        SProxyRoute{O::CommandLine, &ProxyDeliver<&L::GetCommandLine>},
        SProxyRoute{O::AstronomicClock, &ProxyDeliver<&L::GetAstronomicClock>},
        SProxyRoute{O::CoreManager, &ProxyDeliver<&L::GetCoreManager>},
        SProxyRoute{O::FirmwareManager, &ProxyDeliver<&L::GetFirmwareManager>},
        SProxyRoute{O::BackupManager, &ProxyDeliver<&L::GetBackupManager>},
        SProxyRoute{O::DashboardCommand, &ProxyDeliver<&L::GetDashboardCommand>},
        SProxyRoute{O::Matrix, &ProxyDeliver<&L::GetMatrix>},
        SProxyRoute{O::PatternManager, &ProxyDeliver<&L::GetPatternManager>},
        SProxyRoute{O::SelectionLayer, &ProxyDeliver<&L::GetSelectionLayer>},
        SProxyRoute{O::Dumper, &ProxyDeliver<&L::GetDumper>},
        SProxyRoute{O::AudioInManager, &ProxyDeliver<&L::GetAudioInManager>},
    };
}

// Constant, so the index below and its check are worked out while compiling and a delivery costs a
// lookup, not a search.
constexpr auto c_proxy_routes = ProxyRoutes();
// Recipient kind to its route.
constexpr SRecipientIndex c_proxy_route_index = RecipientIndexOf(c_proxy_routes, TRecipientEnds::Gui);
// A table that doesn't fit the shared routes stops the build here; otherwise items could go astray
// at run time without a sign.
static_assert(c_proxy_route_index.valid, "each owner the GUI delivers to is one mirror");

// The engine's judgements of a button action, as the sound each plays.
struct SProxyBeep {
    // Compared only with items addressed to the root; the same command sent to a mirror is that
    // mirror's affair.
    TCmdCommand command;
    const char* sound;
};

// Searched from the top for each root item other than Clear. The names go to the host unchanged,
// so they must be ones it knows.
constexpr SProxyBeep c_proxy_beeps[] = {
    {TCmdCommand::ccBeepSuccess, "success"},
    {TCmdCommand::ccBeepFailure, "failure"},
    {TCmdCommand::ccBeepPositive, "positive"},
    {TCmdCommand::ccBeepNegative, "negative"},
};

} // namespace

// Both lower layers are complete by now, so these mirrors can look up the fixture manager,
// programmer and the rest while they are made.
CProxyLantara::CProxyLantara(CEngine* engine) : CProxyCue(engine) {
    // Made first, so that the mirrors below, its member and layer selections among them, can find
    // it through the root.
    Make(m_matrix, "Matrix", this);
    Make(m_core_manager, "CoreManager", this);
    Make(m_firmware_manager, "FirmwareManager", this);
    Make(m_backup_manager, "BackupManager", this);
    Make(m_audio_in_manager, "AudioInManager", this);
    Make(m_pattern_manager, "PatternManager", this);
    Make(m_astronomic_clock, "AstronomicClock", this);
    Make(m_dashboard_command, "DashboardCommand", this);
    Make(m_command_line, "CommandLine", this);
    Make(m_dumper, "Dumper", this);
    Make(m_selection_matrix_member, "SelectionMatrixMember", this);
    Make(m_selection_layer, "SelectionLayer", this);
    Make(m_selection_pattern_page, "SelectionPatternPage", this);
    // The only mirror of this layer that is given no root.
    Make(m_selection_pattern, "SelectionPattern");
}

// Runs before the destructors of the lower layers, so the mirrors here go while the show's
// managers still exist.
CProxyLantara::~CProxyLantara() {
    // The four selections go before the pattern manager and the matrix.
    Drop(m_selection_layer, "SelectionLayer");
    Drop(m_selection_matrix_member, "SelectionMatrixMember");
    Drop(m_selection_pattern_page, "SelectionPatternPage");
    Drop(m_selection_pattern, "SelectionPattern");
    Drop(m_astronomic_clock, "AstronomicClock");
    Drop(m_core_manager, "CoreManager");
    Drop(m_firmware_manager, "FirmwareManager");
    Drop(m_backup_manager, "BackupManager");
    Drop(m_pattern_manager, "PatternManager");
    // Made first but dropped only after its selections and the pattern manager.
    Drop(m_matrix, "Matrix");
    Drop(m_audio_in_manager, "AudioInManager");
    Drop(m_dashboard_command, "DashboardCommand");
    Drop(m_command_line, "CommandLine");
    Drop(m_dumper, "Dumper");
}

void CProxyLantara::SendToProxy(const CCmdMacro& macro) {
    // Counted once per macro, whatever it holds, even nothing; ~CProxy logs the total.
    ++m_macros_received;
    // The step is left out of the loop head because a run moves `i` by more than one.
    for (unsigned i = 0; i < macro.GetCount();) {
        const CCmdItem& item = macro.GetItem(i);
        const uint8_t route = RecipientIndexRow(c_proxy_route_index, item.GetRecepient());
        // Tests for a table row first; the root's marker and the value for an unrouted kind have
        // to lie outside the rows. The action manager, for example, is row 24 of 49, so its items
        // pass.
        if (route < c_proxy_routes.size()) {
            const SProxyRoute& row = c_proxy_routes[route];
            // With tracing on, runs are skipped so that every item gets its own route entry; the
            // single way reaches the same mirror.
            if (row.run != nullptr && i_trace == nullptr) {
                // A run of 1000 items from position 0 sets `i` to 1000 in one call. The `continue`
                // is needed, as the increment at the end of the loop would skip the item after the
                // run.
                i = row.run(*this, macro, i);
                continue;
            }
            row.deliver(*this, item, RecipientOwnerName(row.owner));
        } else if (route == SRecipientIndex::c_root) {
            // The root's own items are traced under the engine's owner name, since no row stands
            // for them.
            Trace("route", RecipientOwnerName(TRecipientOwner::Engine));
            Process(item);
        }
        // Also reached by an item with neither a row nor the root's marker: it is dropped silently
        // and the rest of the macro goes on.
        ++i;
    }
}

void CProxyLantara::Process(const CCmdItem& item) {
    // Only the root's own Clear empties the lists; one addressed to a mirror doesn't come here.
    // Items after it in the same macro are still delivered.
    if (item.GetCommand() == TCmdCommand::Clear) {
        // A new show: nothing of the old one can be taken back.
        ClearUndoAndRedo();
        // Clear has no sound, so the search below is not needed.
        return;
    }
    // At most one sound per item; a command not in the list does nothing.
    for (const SProxyBeep& beep : c_proxy_beeps) {
        if (item.GetCommand() == beep.command) {
            PlaySound(beep.sound);
            return;
        }
    }
}

// Asks for the host on each call, so one installed after the root was made is heard too. There is
// always a host to call, if only the silent one.
void CProxyLantara::PlaySound(const char* name) {
    CProxyHost::Get().PlaySound(name);
}
