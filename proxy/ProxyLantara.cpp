#include "proxy/ProxyLantara.h"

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

// Recipient kinds from first to last; the default names none.
struct SProxyKinds {
    constexpr SProxyKinds() = default;
    constexpr SProxyKinds(TCmdRecepient kind) : first(kind), last(kind) {}
    constexpr SProxyKinds(TCmdRecepient from, TCmdRecepient to) : first(from), last(to) {}
    TCmdRecepient first = TCmdRecepient::ColourLibrary;
    TCmdRecepient last = TCmdRecepient::ColourManager;
};

// One mirror and the kinds it receives.
struct SProxyRoute {
    const char* name = nullptr;
    TProxyDeliver deliver = nullptr;
    SProxyKinds kinds[3];
};

// To the mirror a getter of the root returns; a null mirror is skipped.
template <auto Getter> void ProxyDeliver(CProxyLantara& root, const CCmdItem& item, const char* name) {
    if (auto* mirror = (root.*Getter)()) {
        CProxyLantara::Trace("route", name);
        mirror->Receive(item);
    }
}

void ProxyDeliverToRoot(CProxyLantara& root, const CCmdItem& item, const char* name) {
    CProxyLantara::Trace("route", name);
    root.Process(item);
}

constexpr SProxyKinds ProxyThrough(TCmdRecepient first, TCmdRecepient last) {
    return SProxyKinds(first, last);
}

// The kind numbered one below; the action manager's last two kinds have no
// names of their own and end just below the matrix's.
constexpr TCmdRecepient ProxyKindBefore(TCmdRecepient kind) {
    return static_cast<TCmdRecepient>(static_cast<int>(kind) - 1);
}

constexpr auto ProxyRoutes() {
    using R = TCmdRecepient;
    using P = CProxyPersonality;
    using C = CProxyCue;
    using L = CProxyLantara;
    return std::array{
        SProxyRoute{"ColourManager", &ProxyDeliver<&P::GetColourManager>, {ProxyThrough(R::ColourManager, R::Colour)}},
        SProxyRoute{"PersonalityManager",
                    &ProxyDeliver<&P::GetPersonalityManager>,
                    {ProxyThrough(R::PersManager, R::PersManufacturer), ProxyThrough(R::PersModel, R::PersModeSubSlot),
                     ProxyThrough(R::PersModelRange, R::PersModeSubSlotColour)}},
        SProxyRoute{"Options", &ProxyDeliver<&P::GetOptions>, {R::Options}},
        SProxyRoute{"FileBrowser", &ProxyDeliver<&C::GetFileBrowser>, {R::FileBrowser, R::File}},
        SProxyRoute{
            "FixtureManager", &ProxyDeliver<&C::GetFixtureManager>, {ProxyThrough(R::FixtureManager, R::FixtureSub)}},
        SProxyRoute{"BootManager", &ProxyDeliver<&C::GetBootManager>, {ProxyThrough(R::BootManager, R::BootItem)}},
        SProxyRoute{"FileManager", &ProxyDeliver<&C::GetFileManager>, {R::FileManager}},
        SProxyRoute{
            "UniverseManager", &ProxyDeliver<&C::GetUniverseManager>, {ProxyThrough(R::UniverseManager, R::Universe)}},
        SProxyRoute{
            "GroupManager", &ProxyDeliver<&C::GetGroupManager>, {ProxyThrough(R::GroupManager, R::GroupMember)}},
        SProxyRoute{"CueManager",
                    &ProxyDeliver<&C::GetCueManager>,
                    {ProxyThrough(R::CueManager, R::CueChangeGlobal), ProxyThrough(R::CueAction, R::CueActionTask)}},
        SProxyRoute{"Programmer", &ProxyDeliver<&C::GetProgrammer>, {ProxyThrough(R::Programmer, R::ProgrammerChange)}},
        SProxyRoute{"PlaybackManager",
                    &ProxyDeliver<&C::GetPlaybackManager>,
                    {ProxyThrough(R::PlaybackManager, R::PlaybackBankButton),
                     ProxyThrough(R::PlaybackFader, R::PlaybackGlobal)}},
        SProxyRoute{"MidiManager", &ProxyDeliver<&C::GetMidiManager>, {ProxyThrough(R::MidiManager, R::MidiMap)}},
        SProxyRoute{"Engine", &ProxyDeliverToRoot, {R::Engine}},
        SProxyRoute{
            "SelectionFixture", &ProxyDeliver<&C::GetSelectionFixture>, {R::SelectionFixture, R::SelectionFixtureItem}},
        SProxyRoute{"DashboardProgrammer",
                    &ProxyDeliver<&C::GetDashboardProgrammer>,
                    {R::DashboardProgrammer, R::DashboardProgWheel}},
        SProxyRoute{"DashboardDisplay", &ProxyDeliver<&C::GetDashboardDisplay>, {R::DashboardDisplay}},
        SProxyRoute{"DashboardMaster", &ProxyDeliver<&C::GetDashboardMaster>, {R::DashboardMaster}},
        SProxyRoute{"DashboardGroup", &ProxyDeliver<&C::GetDashboardGroup>, {R::DashboardGroup}},
        SProxyRoute{"DashboardPalette", &ProxyDeliver<&C::GetDashboardPalette>, {R::DashboardPalette}},
        SProxyRoute{"DashboardSelection", &ProxyDeliver<&C::GetDashboardSelection>, {R::DashboardSelection}},
        SProxyRoute{"DashboardFixture", &ProxyDeliver<&C::GetDashboardFixture>, {R::DashboardFixture}},
        SProxyRoute{"DashboardBankFader",
                    &ProxyDeliver<&C::GetDashboardBankFader>,
                    {R::DashboardBankFader, R::DashboardPlaybackFader}},
        SProxyRoute{"DashboardBankButton",
                    &ProxyDeliver<&C::GetDashboardBankButton>,
                    {R::DashboardBankButton, R::DashboardPlaybackButton}},
        SProxyRoute{"DashboardTempo", &ProxyDeliver<&C::GetDashboardTempo>, {R::DashboardTempo}},
        SProxyRoute{"ActionManager",
                    &ProxyDeliver<&C::GetActionManager>,
                    {ProxyThrough(R::ActionManager, ProxyKindBefore(R::Matrix))}},
        SProxyRoute{"PaletteManager",
                    &ProxyDeliver<&C::GetPaletteManager>,
                    {ProxyThrough(R::PaletteManager, R::PaletteChange)}},
        SProxyRoute{"SelectionPalette", &ProxyDeliver<&C::GetSelectionPalette>, {R::SelectionPalette}},
        SProxyRoute{"SelectionGroup", &ProxyDeliver<&C::GetSelectionGroup>, {R::SelectionGroup}},
        SProxyRoute{"SelectionPlayback", &ProxyDeliver<&C::GetSelectionPlayback>, {R::SelectionPlayback}},
        SProxyRoute{"TimecodeManager", &ProxyDeliver<&C::GetTimecodeManager>, {R::TimecodeManager}},
        SProxyRoute{"SelectionCuelist", &ProxyDeliver<&C::GetSelectionCuelist>, {R::SelectionCuelist}},
        SProxyRoute{"SelectionCue", &ProxyDeliver<&C::GetSelectionCue>, {R::SelectionCue}},
        SProxyRoute{"SelectionActionlist", &ProxyDeliver<&C::GetSelectionActionlist>, {R::SelectionActionlist}},
        SProxyRoute{"SelectionAction", &ProxyDeliver<&C::GetSelectionAction>, {R::SelectionAction}},
        SProxyRoute{"SelectionActionTask", &ProxyDeliver<&C::GetSelectionActionTask>, {R::SelectionActionTask}},
        SProxyRoute{"UdpManager", &ProxyDeliver<&C::GetUdpManager>, {R::UdpManager}},
        SProxyRoute{"OscManager", &ProxyDeliver<&C::GetOscManager>, {R::OscManager}},
        SProxyRoute{"ArtNetManager", &ProxyDeliver<&C::GetArtNetManager>, {R::ArtNetManager}},
        SProxyRoute{"CommandLine", &ProxyDeliver<&L::GetCommandLine>, {R::CommandLine}},
        SProxyRoute{"AstronomicClock", &ProxyDeliver<&L::GetAstronomicClock>, {R::AstronomicClock}},
        SProxyRoute{"CoreManager", &ProxyDeliver<&L::GetCoreManager>, {ProxyThrough(R::CoreManager, R::Core)}},
        SProxyRoute{
            "FirmwareManager", &ProxyDeliver<&L::GetFirmwareManager>, {ProxyThrough(R::FirmwareManager, R::Firmware)}},
        SProxyRoute{"BackupManager", &ProxyDeliver<&L::GetBackupManager>, {ProxyThrough(R::BackupManager, R::Backup)}},
        SProxyRoute{"DashboardCommand", &ProxyDeliver<&L::GetDashboardCommand>, {R::DashboardCommand}},
        SProxyRoute{"Matrix", &ProxyDeliver<&L::GetMatrix>, {ProxyThrough(R::Matrix, R::MatrixLayer)}},
        SProxyRoute{"PatternManager",
                    &ProxyDeliver<&L::GetPatternManager>,
                    {ProxyThrough(R::PatternManager, R::PatternParameter)}},
        SProxyRoute{"SelectionLayer", &ProxyDeliver<&L::GetSelectionLayer>, {R::SelectionLayer}},
        SProxyRoute{"Dumper", &ProxyDeliver<&L::GetDumper>, {R::Dumper}},
        SProxyRoute{"AudioInManager", &ProxyDeliver<&L::GetAudioInManager>, {R::AudioInManager}},
    };
}

constexpr auto c_proxy_routes = ProxyRoutes();
constexpr uint8_t c_proxy_no_route = 0xFF;
static_assert(c_proxy_routes.size() < c_proxy_no_route);

// Recipient kind to its route, for every kind up to the highest routed one.
struct SProxyRouteIndex {
    std::array<uint8_t, static_cast<size_t>(TCmdRecepient::AudioInManager) + 1> routes{};
    // False when a kind is claimed twice or lies outside the index.
    bool valid = true;
};

constexpr SProxyRouteIndex ProxyRouteIndexOf() {
    SProxyRouteIndex index;
    index.routes.fill(c_proxy_no_route);
    for (size_t route = 0; route < c_proxy_routes.size(); ++route) {
        for (const SProxyKinds& range : c_proxy_routes[route].kinds) {
            for (int kind = static_cast<int>(range.first); kind <= static_cast<int>(range.last); ++kind) {
                if (kind < 0 || static_cast<size_t>(kind) >= index.routes.size() ||
                    index.routes[static_cast<size_t>(kind)] != c_proxy_no_route) {
                    index.valid = false;
                } else {
                    index.routes[static_cast<size_t>(kind)] = static_cast<uint8_t>(route);
                }
            }
        }
    }
    return index;
}

constexpr SProxyRouteIndex c_proxy_route_index = ProxyRouteIndexOf();
static_assert(c_proxy_route_index.valid, "each recipient kind goes to one mirror");

// The engine's judgements of a button action, as the sound each plays.
struct SProxyBeep {
    TCmdCommand command;
    const char* sound;
};

constexpr SProxyBeep c_proxy_beeps[] = {
    {TCmdCommand::ccBeepSuccess, "success"},
    {TCmdCommand::ccBeepFailure, "failure"},
    {TCmdCommand::ccBeepPositive, "positive"},
    {TCmdCommand::ccBeepNegative, "negative"},
};

} // namespace

CProxyLantara::CProxyLantara(CEngine* engine) : CProxyCue(engine) {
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
    Make(m_selection_pattern, "SelectionPattern");
}

CProxyLantara::~CProxyLantara() {
    Drop(m_selection_layer, "SelectionLayer");
    Drop(m_selection_matrix_member, "SelectionMatrixMember");
    Drop(m_selection_pattern_page, "SelectionPatternPage");
    Drop(m_selection_pattern, "SelectionPattern");
    Drop(m_astronomic_clock, "AstronomicClock");
    Drop(m_core_manager, "CoreManager");
    Drop(m_firmware_manager, "FirmwareManager");
    Drop(m_backup_manager, "BackupManager");
    Drop(m_pattern_manager, "PatternManager");
    Drop(m_matrix, "Matrix");
    Drop(m_audio_in_manager, "AudioInManager");
    Drop(m_dashboard_command, "DashboardCommand");
    Drop(m_command_line, "CommandLine");
    Drop(m_dumper, "Dumper");
}

void CProxyLantara::SendToProxy(const CCmdMacro& macro) {
    ++m_macros_received;
    for (unsigned i = 0; i < macro.GetCount(); ++i) {
        const CCmdItem& item = macro.GetItem(i);
        // A negative kind turns into a huge index and is dropped with the
        // kinds above the table.
        const auto kind = static_cast<size_t>(static_cast<uint32_t>(item.GetRecepient()));
        if (kind >= c_proxy_route_index.routes.size()) {
            continue;
        }
        const uint8_t route = c_proxy_route_index.routes[kind];
        if (route != c_proxy_no_route) {
            c_proxy_routes[route].deliver(*this, item, c_proxy_routes[route].name);
        }
    }
}

void CProxyLantara::Process(const CCmdItem& item) {
    if (item.GetCommand() == TCmdCommand::Clear) {
        // A new show: nothing of the old one can be taken back.
        ClearUndoAndRedo();
        return;
    }
    for (const SProxyBeep& beep : c_proxy_beeps) {
        if (item.GetCommand() == beep.command) {
            PlaySound(beep.sound);
            return;
        }
    }
}

void CProxyLantara::PlaySound(const char* name) {
    CProxyHost::Get().PlaySound(name);
}
