/*
 * Owns the engine's parts, drives their life from one table and carries commands and reports
 * between the GUI and them. The table's rows give creation and routing, while three lists of
 * names, checked at compile time, give the order of wiring, unwiring and deletion. Macros from
 * other threads wait in a locked queue until RunCommandStep drains it and routes each item to its
 * part. What the parts send back in that step gathers in a staging list that needs no lock and
 * goes to the GUI queue in one piece. Reports also pass through React, which refreshes the parts
 * that depend on the change.
 */
#include "engine/core/Engine.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/App.h"
#include "base/Hash.h"
#include "base/RecipientRoutes.h"
#include "engine/action/ActionManager.h"
#include "engine/action/AstronomicClock.h"
#include "engine/action/OscRemote.h"
#include "engine/action/SelectionAction.h"
#include "engine/action/SelectionActionTask.h"
#include "engine/action/SelectionActionlist.h"
#include "engine/common/EngineHost.h"
#include "engine/common/Options.h"
#include "engine/core/FileBrowser.h"
#include "engine/core/FileManager.h"
#include "engine/core/GuiHost.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/cue/SelectionCue.h"
#include "engine/cue/SelectionCuelist.h"
#include "engine/cue/SelectionPlayback.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardCommand.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardGroup.h"
#include "engine/dashboard/DashboardMaster.h"
#include "engine/dashboard/DashboardPalette.h"
#include "engine/dashboard/DashboardPlaybackButtonGrid.h"
#include "engine/dashboard/DashboardPlaybackFaderGrid.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/dashboard/DashboardSelection.h"
#include "engine/dashboard/DashboardTempo.h"
#include "engine/device/BackupManager.h"
#include "engine/device/CoreManager.h"
#include "engine/device/Dumper.h"
#include "engine/device/FirmwareManager.h"
#include "engine/fixture/BeatSynthesiser.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/input/AudioInManager.h"
#include "engine/input/MidiManager.h"
#include "engine/input/TimecodeManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixLayer.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/SelectionLayer.h"
#include "engine/network/ArtNetManager.h"
#include "engine/network/CITPManager.h"
#include "engine/network/KiNetManager.h"
#include "engine/network/OscManager.h"
#include "engine/network/TouchManager.h"
#include "engine/network/UdpManager.h"
#include "engine/network/sAcnManager.h"
#include "engine/personality/ColourManager.h"
#include "engine/personality/GoboManager.h"
#include "engine/personality/PersManager.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/GroupMember.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/programmer/SelectionGroup.h"
#include "engine/programmer/SelectionPalette.h"
#include "engine/universe/UniverseManager.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <unordered_set>

// Null turns tracing off. The string handed over by TracePart lies on the stack, so a hook that
// keeps it has to copy it.
void (*CEngine::i_trace)(const char* step) = nullptr;

// Makes, wires, unwires, deletes and routes to the engine root's parts, one
// row per part. What a row does is taken from its member: the part is made
// with the root as its only argument unless the row says otherwise, wired
// with its SetManagers() or SetManagers(CEngine*), unwired with its
// ClearManagers(), and handed through its Receive the command items of the
// recipient kinds the shared route table gives the row's owner on this end.
struct SEnginePartTable {
    using TStep = void (*)(CEngine&);
    using TDeliver = void (*)(CEngine&, const CCmdItem&, const char* name);

    // Plain pointers and flags, so that the whole table is a compile-time constant and the
    // assertions below can read it.
    struct SRow {
        // As the trace names it.
        const char* name = nullptr;
        TStep create = nullptr;
        TStep destroy = nullptr;
        // Null where the part has no such step; the flags tell, since the
        // checks below cannot compare function addresses in every build.
        TStep wire = nullptr;
        TStep unwire = nullptr;
        TDeliver deliver = nullptr;
        bool made = false;
        bool wired = false;
        bool unwired = false;
        // EngineRoutesReceive checks it for each row that the route table can choose.
        bool receives = false;
        // The owner of the kinds the part receives, as base/RecipientRoutes.h
        // names them; None for a part that receives none.
        TRecipientOwner owner = TRecipientOwner::None;
    };

    // Takes the part's type from the pointer to its member, so a row names the member alone: a
    // std::unique_ptr<CMatrix> member gives CMatrix.
    template <class TMember> struct SPartOf;
    template <class TPart> struct SPartOf<std::unique_ptr<TPart> CEngine::*> { using TType = TPart; };
    template <auto Member> using TPartOf = typename SPartOf<decltype(Member)>::TType;

    // The context of the part's area, when the part is made from one.
    template <class TPart>
    static constexpr bool c_made_from_context =
        std::apply([](const auto&... context) { return (std::is_constructible_v<TPart, decltype(context)> || ...); },
                   CEngine::TContexts{});
    // Walks the context tuple from the front and returns the first one the part's constructor
    // accepts. There is no end case: a part that accepts none runs past the tuple and does not
    // compile.
    template <class TPart, size_t I = 0> static const auto& ContextOf(const CEngine& engine) {
        if constexpr (std::is_constructible_v<TPart, const std::tuple_element_t<I, CEngine::TContexts>&>) {
            return std::get<I>(engine.m_contexts);
        } else {
            return ContextOf<TPart, I + 1>(engine);
        }
    }
    template <auto Member> static void Make(CEngine& engine) {
        using TPart = TPartOf<Member>;
        // The root pointer is tried first; a part whose constructor takes either gets the root,
        // not a context.
        if constexpr (std::is_constructible_v<TPart, CEngine*>) {
            engine.*Member = std::make_unique<TPart>(&engine);
        } else {
            engine.*Member = std::make_unique<TPart>(ContextOf<TPart>(engine));
        }
    }
    // reset() empties the member before the destructor runs, so a null test on that member made
    // during the deletion already finds the part gone.
    template <auto Member> static void Destroy(CEngine& engine) { (engine.*Member).reset(); }
    template <auto Member> static void Wire(CEngine& engine) {
        // Not tested for null: wiring starts once the constructor has made every row's part.
        TPartOf<Member>& part = *(engine.*Member);
        if constexpr (requires { part.SetManagers(); }) {
            part.SetManagers();
        } else {
            part.SetManagers(&engine);
        }
    }
    template <auto Member> static void Unwire(CEngine& engine) { (engine.*Member)->ClearManagers(); }
    template <auto Member> static void Deliver(CEngine& engine, const CCmdItem& item, const char* name) {
        // The null test matters here, unlike in Wire and Unwire, because an item may name a part
        // that is already deleted.
        TPartOf<Member>* part = (engine.*Member).get();
        if (part != nullptr) {
            engine.TracePart("route", name);
            part->Receive(item);
        }
    }

    // A part made with the root as its only argument.
    template <auto Member> static constexpr SRow Part(TRecipientOwner owner) {
        return MadeWithRoot<Member>(PartMadeBy<Member>(RecipientOwnerName(owner), owner, nullptr));
    }
    template <auto Member> static constexpr SRow Part(const char* name) {
        return MadeWithRoot<Member>(PartMadeBy<Member>(name, TRecipientOwner::None, nullptr));
    }
    // For a part that needs more arguments. The lambda captures nothing, so it converts to a plain
    // function pointer, and the flag is set by hand because no constructor is looked up.
    template <auto Member> static constexpr SRow Part(TRecipientOwner owner, TStep create) {
        SRow row = PartMadeBy<Member>(RecipientOwnerName(owner), owner, create);
        row.made = true;
        return row;
    }
    template <auto Member> static constexpr SRow MadeWithRoot(SRow row) {
        // When neither constructor fits, the row keeps a null create step and made stays false,
        // which the assertion after the table turns into a build error.
        if constexpr (std::is_constructible_v<TPartOf<Member>, CEngine*> || c_made_from_context<TPartOf<Member>>) {
            row.create = &Make<Member>;
            row.made = true;
        }
        return row;
    }
    template <auto Member> static constexpr SRow PartMadeBy(const char* name, TRecipientOwner owner, TStep create) {
        using TPart = TPartOf<Member>;
        SRow row;
        row.name = name;
        row.owner = owner;
        row.create = create;
        row.destroy = &Destroy<Member>;
        // Either form of SetManagers marks the row as wired; Wire then picks the one that
        // compiles. A part that gains the method must be added to the wiring list or the count
        // assertion fails.
        if constexpr (
            requires(TPart & part, CEngine * engine) { part.SetManagers(); } ||
            requires(TPart & part, CEngine * engine) { part.SetManagers(engine); }) {
            row.wire = &Wire<Member>;
            row.wired = true;
        }
        if constexpr (requires(TPart & part) { part.ClearManagers(); }) {
            row.unwire = &Unwire<Member>;
            row.unwired = true;
        }
        if constexpr (requires(TPart & part, const CCmdItem& item) { part.Receive(item); }) {
            row.deliver = &Deliver<Member>;
            row.receives = true;
        }
        return row;
    }

    // In the order the parts are made; the further constructor arguments are
    // parts made before.
    static constexpr auto Rows() {
        using O = TRecipientOwner;
        using E = CEngine;
        // The array's size follows the rows. A new row also needs an entry in the deletion list,
        // and one in the wiring list if it has SetManagers.
        return std::array{
            Part<&E::m_DashboardMaster>(O::DashboardMaster),
            Part<&E::m_DashboardTempo>(O::DashboardTempo),
            Part<&E::m_DashboardSelection>(O::DashboardSelection),
            Part<&E::m_DashboardFixture>(O::DashboardFixture),
            Part<&E::m_DashboardGroup>(O::DashboardGroup),
            Part<&E::m_DashboardPalette>(O::DashboardPalette),
            Part<&E::m_DashboardProgrammer>(O::DashboardProgrammer),
            Part<&E::m_DashboardDisplay>(O::DashboardDisplay),
            Part<&E::m_DashboardBankFader>(O::DashboardBankFader,
                                           [](E& e) {
                                               // This class serves two rows, which differ in the
                                               // kind given here, so each needs a create step of
                                               // its own.
                                               e.m_DashboardBankFader = std::make_unique<CDashboardBank>(
                                                   std::get<SDashboardContext>(e.m_contexts), ptFader);
                                           }),
            Part<&E::m_DashboardBankButton>(O::DashboardBankButton,
                                            [](E& e) {
                                                e.m_DashboardBankButton = std::make_unique<CDashboardBank>(
                                                    std::get<SDashboardContext>(e.m_contexts), ptButton);
                                            }),
            Part<&E::m_DashboardCommand>(O::DashboardCommand),
            Part<&E::m_DashboardPlaybackButtonGrid>(O::DashboardPlaybackButtonGrid),
            Part<&E::m_DashboardPlaybackFaderGrid>(O::DashboardPlaybackFaderGrid),
            Part<&E::m_ColourManager>(O::ColourManager),
            Part<&E::m_GoboManager>("GoboManager"),
            Part<&E::m_PersManager>(O::PersManager),
            Part<&E::m_CoreManager>(O::CoreManager),
            Part<&E::m_FirmwareManager>(O::FirmwareManager,
                                        [](E& e) {
                                            e.m_FirmwareManager = std::make_unique<CFirmwareManager>(
                                                std::get<SDeviceContext>(e.m_contexts), CApp::IsSandbox());
                                        }),
            Part<&E::m_BackupManager>(O::BackupManager,
                                      [](E& e) {
                                          e.m_BackupManager = std::make_unique<CBackupManager>(
                                              std::get<SDeviceContext>(e.m_contexts), CApp::IsSandbox());
                                      }),
            Part<&E::m_UniverseManager>(O::UniverseManager),
            Part<&E::m_Options>(O::Options),
            Part<&E::m_FixtureManager>(O::FixtureManager),
            Part<&E::m_GroupManager>(O::GroupManager),
            Part<&E::m_SelectionFixture>(O::SelectionFixture),
            Part<&E::m_SelectionGroup>(O::SelectionGroup),
            Part<&E::m_SelectionPalette>(O::SelectionPalette),
            Part<&E::m_SelectionPlayback>(O::SelectionPlayback),
            Part<&E::m_SelectionCuelist>(O::SelectionCuelist),
            Part<&E::m_SelectionCue>(O::SelectionCue),
            Part<&E::m_SelectionActionlist>(O::SelectionActionlist),
            Part<&E::m_SelectionAction>(O::SelectionAction),
            Part<&E::m_SelectionActionTask>(O::SelectionActionTask),
            Part<&E::m_SelectionLayer>(O::SelectionLayer),
            Part<&E::m_Programmer>(O::Programmer,
                                   [](E& e) {
                                       // Takes the raw pointers of two parts made by rows above.
                                       // Moved ahead of them, this row would pass null.
                                       e.m_Programmer = std::make_unique<CProgrammer>(
                                           std::get<SProgrammerContext>(e.m_contexts), e.m_FixtureManager.get(),
                                           e.m_SelectionFixture.get());
                                   }),
            Part<&E::m_CueManager>(O::CueManager),
            Part<&E::m_PlaybackManager>(O::PlaybackManager),
            Part<&E::m_FileBrowser>(O::FileBrowser),
            Part<&E::m_FileManager>(O::FileManager,
                                    [](E& e) {
                                        // The options, the file browser and the programmer must
                                        // exist by now, so this row stays below theirs.
                                        e.m_FileManager = std::make_unique<CFileManager>(
                                            &e, e.m_Options.get(), e.m_FileBrowser.get(), e.m_Programmer.get());
                                    }),
            Part<&E::m_BeatSynthesiser>("BeatSynthesiser"),
            Part<&E::m_Matrix>(O::Matrix),
            Part<&E::m_MidiManager>(O::MidiManager),
            Part<&E::m_ActionManager>(O::ActionManager),
            Part<&E::m_PatternManager>(O::PatternManager),
            Part<&E::m_PaletteManager>(O::PaletteManager),
            Part<&E::m_TimecodeManager>(O::TimecodeManager),
            Part<&E::m_ArtNetManager>(O::ArtNetManager),
            Part<&E::m_sAcnManager>(O::sAcnManager),
            Part<&E::m_CITPManager>(O::CITPManager),
            Part<&E::m_KiNetManager>(O::KiNetManager),
            Part<&E::m_UdpManager>(O::UdpManager),
            Part<&E::m_OscManager>(O::OscManager),
            Part<&E::m_TouchManager>(O::TouchManager),
            Part<&E::m_AstronomicClock>(O::AstronomicClock),
            Part<&E::m_CommandLine>(O::CommandLine),
            Part<&E::m_OscRemote>("OscRemote"),
            Part<&E::m_Dumper>(O::Dumper),
            Part<&E::m_AudioInManager>(O::AudioInManager),
        };
    }
};

namespace {

constexpr auto c_engine_parts = SEnginePartTable::Rows();
using TEnginePartRow = SEnginePartTable::SRow;
// Marks a name without a row. The assertion below keeps the row numbers under it, so a real row
// cannot be mistaken for the mark and each fits a uint8_t.
constexpr uint8_t c_engine_no_part = 0xFF;
static_assert(c_engine_parts.size() < c_engine_no_part);
static_assert(std::all_of(c_engine_parts.begin(), c_engine_parts.end(),
                          [](const TEnginePartRow& part) { return part.made; }),
              "every part is made");

// Wiring after the options, which are wired and loaded first: each part
// fetches the others it needs through the getters.
// clang-format off
constexpr std::string_view c_engine_wiring[] = {
    "FixtureManager", "UniverseManager", "CoreManager", "GroupManager", "SelectionFixture", "Programmer",
    "PersManager", "CueManager", "ArtNetManager", "sAcnManager", "CITPManager", "KiNetManager",
    "PlaybackManager", "CommandLine", "OscRemote", "DashboardFixture", "DashboardGroup", "DashboardPalette",
    "DashboardMaster", "DashboardTempo", "DashboardSelection", "DashboardProgrammer", "DashboardDisplay",
    "DashboardBankFader", "DashboardBankButton", "DashboardCommand", "DashboardPlaybackButtonGrid",
    "DashboardPlaybackFaderGrid", "ActionManager", "FileManager", "Matrix", "PatternManager",
    "PaletteManager", "SelectionPalette", "SelectionGroup", "SelectionCuelist", "SelectionCue",
    "SelectionPlayback", "SelectionActionlist", "SelectionAction", "SelectionActionTask", "SelectionLayer",
    "UdpManager", "OscManager", "TouchManager", "BeatSynthesiser", "TimecodeManager", "MidiManager",
    "AstronomicClock", "Dumper", "AudioInManager"
};
// clang-format on

// Afterwards none of these reaches a part it had linked, so their deletion
// does not call into parts already gone. The others keep their links.
// clang-format off
constexpr std::string_view c_engine_unwiring[] = {
    "Matrix", "FixtureManager", "GroupManager", "Programmer", "PersManager", "CueManager", "DashboardFixture",
    "DashboardGroup", "DashboardPalette", "DashboardMaster", "DashboardTempo", "DashboardSelection",
    "DashboardProgrammer", "DashboardDisplay", "DashboardBankFader", "DashboardBankButton",
    "DashboardCommand", "DashboardPlaybackButtonGrid", "DashboardPlaybackFaderGrid", "PlaybackManager",
    "ActionManager", "CommandLine", "OscRemote", "FileManager", "PatternManager", "PaletteManager",
    "SelectionFixture", "SelectionPalette", "SelectionGroup", "SelectionCuelist", "SelectionCue",
    "SelectionLayer", "UdpManager", "OscManager", "TouchManager", "BeatSynthesiser", "TimecodeManager",
    "MidiManager", "AstronomicClock", "Dumper"
};
// clang-format on

// Not the reverse of the making: the patch, when it goes, still refreshes the
// palette manager, which goes later.
// clang-format off
constexpr std::string_view c_engine_deletion[] = {
    "AstronomicClock", "KiNetManager", "CITPManager", "sAcnManager", "ArtNetManager", "UdpManager",
    "OscManager", "TouchManager", "ActionManager", "Dumper", "MidiManager", "PlaybackManager", "Programmer",
    "Matrix", "PatternManager", "CueManager", "GroupManager", "FixtureManager", "UniverseManager",
    "CoreManager", "FirmwareManager", "BackupManager", "PersManager", "ColourManager", "GoboManager",
    "FileManager", "TimecodeManager", "FileBrowser", "DashboardGroup", "DashboardFixture", "DashboardCommand",
    "DashboardPlaybackButtonGrid", "DashboardPlaybackFaderGrid", "CommandLine", "OscRemote",
    "DashboardPalette", "DashboardMaster", "DashboardTempo", "DashboardSelection", "DashboardProgrammer",
    "DashboardDisplay", "DashboardBankFader", "DashboardBankButton", "SelectionFixture", "SelectionPalette",
    "SelectionPlayback", "SelectionGroup", "SelectionCuelist", "SelectionCue", "SelectionActionlist",
    "SelectionAction", "SelectionActionTask", "SelectionLayer", "PaletteManager", "BeatSynthesiser",
    "Options", "AudioInManager"
};
// clang-format on

// The rows of the named parts, in the list's order; c_engine_no_part for a
// name that is no part's.
template <size_t N> constexpr std::array<uint8_t, N> EnginePartRowsNamed(const std::string_view (&names)[N]) {
    std::array<uint8_t, N> rows{};
    for (size_t i = 0; i < N; ++i) {
        // Stays when no row matches, and EnginePartOrderValid then rejects the list: a misspelt
        // name stops the build instead of skipping a part.
        rows[i] = c_engine_no_part;
        for (size_t row = 0; row < c_engine_parts.size(); ++row) {
            if (names[i] == c_engine_parts[row].name) {
                rows[i] = static_cast<uint8_t>(row);
            }
        }
    }
    return rows;
}

// Every entry names a part that has the step, and no part twice.
template <size_t N>
constexpr bool EnginePartOrderValid(const std::array<uint8_t, N>& rows, bool TEnginePartRow::*has_step) {
    // Compares each entry with those before it. The flag to test comes as a member pointer, so one
    // function checks wiring, unwiring and deletion.
    for (size_t i = 0; i < N; ++i) {
        if (rows[i] == c_engine_no_part || !(c_engine_parts[rows[i]].*has_step)) {
            return false;
        }
        for (size_t j = 0; j < i; ++j) {
            if (rows[j] == rows[i]) {
                return false;
            }
        }
    }
    return true;
}

constexpr auto c_engine_wiring_rows = EnginePartRowsNamed(c_engine_wiring);
constexpr auto c_engine_unwiring_rows = EnginePartRowsNamed(c_engine_unwiring);
constexpr auto c_engine_deletion_rows = EnginePartRowsNamed(c_engine_deletion);
// An entry without the step would leave a null function pointer for SetAllManagers to call.
static_assert(EnginePartOrderValid(c_engine_wiring_rows, &TEnginePartRow::wired),
              "the wiring names a part without SetManagers, or a part twice");
// Every part that can be wired is, the options before all others.
static_assert(c_engine_wiring_rows.size() + 1 ==
                  static_cast<size_t>(std::count_if(c_engine_parts.begin(), c_engine_parts.end(),
                                                    [](const TEnginePartRow& part) { return part.wired; })),
              "a part with SetManagers is missing from the wiring");
// Unlike the wiring, no count is checked: a part that keeps its links may be left out.
static_assert(EnginePartOrderValid(c_engine_unwiring_rows, &TEnginePartRow::unwired),
              "the unwiring names a part without ClearManagers, or a part twice");
// Valid entries without a repeat, as many as there are parts, can only be every part once.
static_assert(EnginePartOrderValid(c_engine_deletion_rows, &TEnginePartRow::made) &&
                  c_engine_deletion_rows.size() == c_engine_parts.size(),
              "the deletion must name every part once");

// Recipient kind to the row of the part that receives it.
constexpr SRecipientIndex c_engine_routes = RecipientIndexOf(c_engine_parts, TRecipientEnds::Engine);

constexpr bool EngineRoutesReceive() {
    for (const uint8_t row : c_engine_routes.rows) {
        // Values beyond the table, such as the one for the root itself, stand for no part and are
        // passed over.
        if (row < c_engine_parts.size() && !c_engine_parts[row].receives) {
            return false;
        }
    }
    return true;
}
static_assert(c_engine_routes.valid && EngineRoutesReceive(),
              "each owner the engine delivers to is one part that receives items");

} // namespace

CEngine::CEngine() {
    // The roots first, which the parts take as their parents; the parts
    // once all are made.
    FillContexts();
    // Runs in table order, which the rows with extra arguments depend on. The create pointer needs
    // no test, since the assertion on made covers every row.
    for (const TEnginePartRow& part : c_engine_parts) {
        part.create(*this);
        TracePart("create", part.name);
    }
    m_stop = false;
    FillContexts();
    // Comes after the second filling of the contexts, so that a part wired now finds the others
    // through them.
    SetAllManagers();
    m_macros = 0;
    CApp::Log("EngineThread", "Open", 1);
}

CEngine::~CEngine() {
    CApp::Log("EngineThread", "Close", 1);
    char text[256];
    std::snprintf(text, sizeof(text), "Engine received %u macros", static_cast<unsigned>(m_macros));
    CApp::Log("EngineThread", text, 1);
    // Before any unwiring: the engine thread routes commands to the parts and must have ended when
    // their links and then the parts go.
    StopThread();
    ClearAllManagers();
    // By now the unwired parts have dropped their links, so this order matters for those that kept
    // theirs and for what a destructor still reports to the root.
    for (const uint8_t row : c_engine_deletion_rows) {
        c_engine_parts[row].destroy(*this);
        TracePart("delete", c_engine_parts[row].name);
    }
}

void CEngine::TracePart(const char* verb, const char* part) const {
    if (i_trace != nullptr) {
        char step[96];
        // Formats only when a hook is set; a step longer than 95 characters is cut, not overrun.
        std::snprintf(step, sizeof(step), "%s %s", verb, part);
        i_trace(step);
    }
}

TScreenSize CEngine::GetScreenSize() const {
    // Falls back to a fixed size while there are no options, as during construction before their
    // row has run.
    return m_Options != nullptr ? m_Options->GetScreenSize() : TScreenSize(8);
}

bool CEngine::GetEnableSounds() const {
    return m_Options != nullptr ? m_Options->GetAudioOutEnabled() : true;
}

// Turns the universal selection on in at most one of the three grids. A kind that is none of them
// turns it off in all.
void CEngine::SetUniversalGrid(TCmdRecepient grid) {
    if (m_DashboardFixture != nullptr) {
        m_DashboardFixture->SetUniversalSelection(grid == TCmdRecepient::DashboardFixture);
    }
    if (m_DashboardGroup != nullptr) {
        m_DashboardGroup->SetUniversalSelection(grid == TCmdRecepient::DashboardGroup);
    }
    if (m_DashboardPalette != nullptr) {
        m_DashboardPalette->SetUniversalSelection(grid == TCmdRecepient::DashboardPalette);
    }
}

// The options are loaded first, so every later part sees the stored settings.
void CEngine::SetAllManagers() {
    // The options must have their links before Load runs; the wiring list leaves them out, so they
    // are not wired twice.
    m_Options->SetManagers();
    Trace("wire Options");
    m_Options->Load();
    Trace("load Options");
    for (const uint8_t row : c_engine_wiring_rows) {
        c_engine_parts[row].wire(*this);
        TracePart("wire", c_engine_parts[row].name);
    }
}

void CEngine::ClearAllManagers() {
    // The engine has stopped: the contexts keep what the getters answer now.
    FillContexts();
    // Unwires every listed part before the first is deleted, as a destructor may reach any part it
    // is still linked to.
    for (const uint8_t row : c_engine_unwiring_rows) {
        c_engine_parts[row].unwire(*this);
        TracePart("clear", c_engine_parts[row].name);
    }
}

CCmdMacro& CEngine::SQueueSide::Next() {
    // Full: one more block is added. Blocks are separate arrays held by pointer, so the slots
    // already handed out stay where they are.
    if (used == blocks.size() * c_block_slots) {
        blocks.push_back(std::make_unique<CCmdMacro[]>(c_block_slots));
    }
    // The highest number of slots filled since the last ReleaseKept. Slots from used up to kept
    // may still hold a picture from an earlier filling.
    kept = std::max(kept, used + 1);
    return Slot(used++);
}

void CEngine::SQueueSide::ReleaseKept() {
    // Cut to the blocks that exist, so the loop cannot reach a slot beyond them. With 3 slots used
    // and 10 kept, slots 3 to 9 give their pictures to the stock and kept becomes 3.
    kept = std::min(kept, blocks.size() * c_block_slots);
    for (size_t i = used; i < kept; ++i) {
        Slot(i).Release(stock);
    }
    kept = used;
}

bool CEngine::SQueueSide::Trim(size_t drained) {
    // The blocks the last drain filled, rounded up, but no fewer than c_kept_blocks.
    const size_t needed = std::max((drained + c_block_slots - 1) / c_block_slots, c_kept_blocks);
    if (blocks.size() <= needed) {
        quiet = 0;
        return false;
    }
    // One drain that needs the blocks starts the count again, so a list with regular peaks keeps
    // its size.
    if (++quiet < c_quiet_drains) {
        return false;
    }
    const size_t excess = blocks.size() - needed;
    // Frees a share of the excess, rounded up, so an excess of one block still gives one back. The
    // quiet count is left as it is: each further quiet drain frees another share.
    blocks.resize(blocks.size() - (excess + c_release_part - 1) / c_release_part);
    kept = std::min(kept, blocks.size() * c_block_slots);
    return true;
}

void CEngine::ReturnFreedMemory() {
#if defined(__GLIBC__)
    // Asks glibc to give free heap pages back to the system; on other libraries the function does
    // nothing.
    malloc_trim(0);
#endif
}

CEngine::SQueueSide* CEngine::Staging() {
    // Relaxed order is enough: a thread compares the value with its own id, which only that thread
    // stores. Any other thread reads the engine thread's id or the empty one and gets null.
    return m_staging_thread.load(std::memory_order_relaxed) == std::this_thread::get_id() ? &m_staging : nullptr;
}

// The engine thread's staged list needs no lock; every other fill takes it.
template <class TFill> void CEngine::Fill(SQueue& queue, TFill&& fill) {
    if (SQueueSide* staging = &queue == &m_to_gui ? Staging() : nullptr) {
        // Answers written into the request so far have to be queued before this report, or the GUI
        // would see them in the wrong order.
        if (m_in_place != nullptr) {
            LeaveInPlace();
        }
        fill(*staging);
        return;
    }
    {
        // The inner block frees the lock before the wake calls, so that a woken reader does not
        // run straight into it.
        std::lock_guard<std::mutex> lock(m_queue_lock);
        if (&queue == &m_to_engine) {
            // Before the fill: a drain that sees the count waits for it.
            m_to_engine_fills.fetch_add(1, std::memory_order_relaxed);
        }
        fill(queue.sides[queue.fill_first ? 0 : 1]);
    }
    if (&queue == &m_to_gui) {
        CEngineHost::Get().WakeGui();
    } else {
        // Ends the sleep of a resting engine; a macro queued just before the sleep ends that one
        // at once.
        m_rest.Wake();
    }
}

void CEngine::Append(SQueue& queue, const CCmdMacro& macro) {
    Fill(queue, [&macro](SQueueSide& side) { side.Next().Assign(macro, side.stock); });
}

void CEngine::Append(SQueue& queue, CCmdMacro&& macro) {
    Fill(queue, [&macro](SQueueSide& side) {
        CCmdMacro& slot = side.Next();
        // The picture the slot kept stays for later reports.
        slot.Release(side.stock);
        slot = std::move(macro);
    });
}

void CEngine::Append(SQueue& queue, const CCmdItem& item) {
    // A drained slot is empty already.
    Fill(queue, [&item](SQueueSide& side) { side.Next().Add(item, side.stock); });
}

void CEngine::FlushStaging() {
    // First of all: whatever this thread sends from here on takes the lock, as no flush would
    // follow for the staged list.
    m_staging_thread.store(std::thread::id(), std::memory_order_relaxed);
    // Done even when nothing was staged, so that pictures left from a busier cycle return to the
    // stock.
    m_staging.ReleaseKept();
    if (m_staging.used == 0) {
        return;
    }
    HandOverStaging();
    // Once the lock is free: the woken GUI drains under it.
    CEngineHost::Get().WakeGui();
}

void CEngine::HandOverStaging() {
    std::lock_guard<std::mutex> lock(m_queue_lock);
    SQueueSide& side = m_to_gui.sides[m_to_gui.fill_first ? 0 : 1];
    // The slots handed over take no more answers.
    m_staging.answers_round = 0;
    side.answers_round = 0;
    // Empty means that the GUI has drained this side. Otherwise its macros are older and the
    // staged ones have to go behind them.
    if (side.used == 0) {
        // The usual case: the whole list changes hands, slots and all, and
        // the drained side's slots become the next cycle's list.
        std::swap(side.blocks, m_staging.blocks);
        std::swap(side.used, m_staging.used);
        std::swap(side.kept, m_staging.kept);
        std::swap(side.quiet, m_staging.quiet);
        // The small pictures stay with the cycles' list, so that a cycle's
        // peak (every fixture and universe at a cuelist's wrap) finds what
        // the cycles before let go, whichever list they filled; the large
        // frame the drain kept comes along.
        side.stock.SwapLarge(m_staging.stock);
        return;
    }
    // The slots change places, so their items move rather than copy; the
    // staging list gets drained (empty) slots back.
    for (size_t i = 0; i < m_staging.used; ++i) {
        // Next() first takes a slot at the end of the queue, then the contents are swapped, so the
        // order of sending is kept.
        std::swap(side.Next(), m_staging.Slot(i));
    }
    m_staging.used = 0;
    // Nothing is left in use here, so this counts as a drain of nothing towards giving blocks
    // back.
    m_staging.Trim(0);
}

void CEngine::Send(const CCmdMacro& macro) {
    Append(m_to_gui, macro);
}

void CEngine::SendSingle(const CCmdItem& item) {
    Append(m_to_gui, item);
}

// The fall-back of a part's SendAnswer, whose own test takes a wave's
// answers: what reaches the root is the current item's answer only when the
// root was called directly.
inline bool CEngine::TakeInPlace(const CCmdItem& request, const CArg& answer) {
    // Compared by address: the answer may be written into the macro only when the request is the
    // very item being routed, not a copy or one a part made itself.
    if (&request == t_in_place_request && CEnginePart::TakeInPlace(answer)) {
        return true;
    }
    // This answer cannot be written in place, so those already written are queued first and it
    // follows them through QueueAnswer.
    LeaveInPlace();
    return false;
}

void CEngine::AnswerAtRoot(const CCmdItem& request, const CArg& answer) {
    SQueueSide* staging = Staging();
    if (staging != nullptr && m_in_place != nullptr && TakeInPlace(request, answer)) {
        return;
    }
    QueueAnswer(staging, request, answer);
}

[[gnu::noinline]] void CEngine::QueueAnswer(SQueueSide* staging, const CCmdItem& request, const CArg& answer) {
    // Zero outside a top-level macro's loop, and null off the engine thread's command step: such
    // an answer gets a macro of its own.
    if (staging == nullptr || m_answer_items_left == 0) {
        // A drained slot is empty already.
        Fill(m_to_gui, [&](SQueueSide& side) { side.Next().AddAnswer(request, answer, side.stock); });
        return;
    }
    // Joins the macro of earlier answers only if it belongs to this round and is still the last
    // slot. Say the first two answers share slot 7 and a report takes slot 8: the third answer
    // then opens slot 9, so it does not overtake the report.
    if (staging->answers_round == m_answer_round && staging->used == staging->answers_slot + 1) {
        CCmdMacro& slot = staging->Slot(staging->answers_slot);
        // Room once for the answers the macro's items left may bring.
        if (slot.GetCount() == 1) {
            slot.Reserve(m_answer_items_left);
        }
        slot.AddAnswer(request, answer, staging->stock);
        return;
    }
    staging->Next().AddAnswer(request, answer, staging->stock);
    // Next() has raised used already, so the new slot is one below it.
    staging->answers_slot = staging->used - 1;
    staging->answers_round = m_answer_round;
}

// Starts the mode in which each answer is written over its own request, so that the macro itself
// becomes the reply. It holds only while every item gets exactly such an answer and nothing else
// is sent; LeaveInPlace ends it otherwise.
void CEngine::BeginInPlace(CCmdMacro& macro) {
    m_in_place = nullptr;
    // Tried only in the engine thread's command step and with at least two items. An undoable
    // macro is left out, so its items are not written over.
    if (Staging() == nullptr || macro.GetCount() < 2 || macro.GetUndoable()) {
        return;
    }
    m_in_place = &macro;
    m_in_place_item = 0;
    t_in_place_request = &macro.EditItem(0);
}

void CEngine::EndInPlaceItem() {
    // An answer taken in place clears the request. Still set, it means that this item got none,
    // and a macro with a bare request in it cannot serve as the reply.
    if (t_in_place_request != nullptr) {
        LeaveInPlace();
        return;
    }
    ++m_in_place_item;
}

void CEngine::EndInPlace() {
    // Null when the mode did not start or was left on the way; the answers are queued already.
    if (m_in_place == nullptr) {
        return;
    }
    SQueueSide& staging = m_staging;
    CCmdMacro& slot = staging.Next();
    // The picture the slot kept stays for later reports. Moved once rather
    // than swapped: the request's slot is left empty, as a drained one.
    slot.Release(staging.stock);
    slot = std::move(*m_in_place);
    m_in_place = nullptr;
}

[[gnu::noinline]] void CEngine::LeaveInPlace() {
    CCmdMacro& macro = *m_in_place;
    // Cleared before the loop, so that SendAnswer goes by way of the queue and does not come back
    // here.
    m_in_place = nullptr;
    // The items before the current one, plus the current one if its answer was taken. At item 2
    // that is two answers when it is still open and three when a report follows its answer.
    const unsigned answered = m_in_place_item + (t_in_place_request == nullptr ? 1 : 0);
    t_in_place_request = nullptr;
    for (unsigned i = 0; i < answered; ++i) {
        const CCmdItem& item = macro.GetItem(i);
        // The first argument now holds the answer, so each item serves as both request and reply.
        SendAnswer(item, item.GetArgument1());
    }
}

// Queues the macro and wakes a resting engine; nothing is handled on the caller's thread.
void CEngine::Receive(const CCmdMacro& macro) {
    Append(m_to_engine, macro);
}

void CEngine::Receive(CCmdMacro&& macro) {
    Append(m_to_engine, std::move(macro));
}

void CEngine::GetCommands() {
    // An edit between two slices of a save would leave a file that mixes two
    // states of the show.
    const auto building = [this] { return m_FileManager != nullptr && m_FileManager->IsBuilding(); };
    size_t handled = 0;
    // Macros held back earlier run before newly queued ones, which keeps the order of arrival. The
    // test is made again for each, since one of them may start a save.
    while (handled < m_held.size() && !building()) {
        m_macros.fetch_add(1, std::memory_order_relaxed);
        HandleCommand(m_held[handled++]);
    }
    // Removes those handled and keeps the rest in order for a later step.
    m_held.erase(m_held.begin(), m_held.begin() + static_cast<std::ptrdiff_t>(handled));
    if (!m_held.empty() || building()) {
        return;
    }
    // Read before the drain: a fill that comes later raises the count above the value kept, so the
    // next step looks again.
    const uint64_t fills = m_to_engine_fills.load(std::memory_order_relaxed);
    // Skips the lock when nothing was added. Both sides must also have settled, since drains of
    // nothing are what lets an overgrown side give its blocks back.
    if (fills == m_to_engine_seen && m_to_engine_settled[0] && m_to_engine_settled[1]) {
        return;
    }
    m_to_engine_seen = fills;
    // A macro may start such a save: those after it wait too.
    DrainToEngine([this, &building](CCmdMacro& macro) {
        if (!m_held.empty() || building()) {
            // Moved out of its slot, because the drained slots are used again.
            m_held.push_back(std::move(macro));
            return;
        }
        m_macros.fetch_add(1, std::memory_order_relaxed);
        HandleCommand(macro);
    });
    // The flip made the drained side the one not being filled.
    const size_t drained = m_to_engine.fill_first ? 1 : 0;
    const SQueueSide& side = m_to_engine.sides[drained];
    // Settled when the side has no more than the blocks it always keeps and no count towards a
    // release is running.
    m_to_engine_settled[drained] = side.blocks.size() <= c_kept_blocks && side.quiet == 0;
}

unsigned CEngine::RunCommandStep() {
    const uint32_t before = m_macros.load(std::memory_order_relaxed);
    // From here to FlushStaging, what this thread sends goes to the staged list without the lock.
    m_staging_thread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    GetCommands();
    FlushStaging();
    // The number of macros handled in this step. Unsigned subtraction keeps it right when the
    // counter wraps: from 4294967295 to 1 gives 2.
    return m_macros.load(std::memory_order_relaxed) - before;
}

void CEngine::HandleCommand(CCmdMacro& macro) {
    if (m_routing == 0) {
        // Only ahead of a top-level macro: the labels are resolved before its first item can use
        // them.
        RefreshDeferred();
        // A load's release between macros is not this macro's.
        m_released_in_macro = 0;
    }
    // A macro may remove or add hundreds of fixtures: what they leave is let
    // go and what refers to them by label is resolved once, at its end.
    if (m_FixtureManager != nullptr) {
        // Paired with EndRemovals below at every level, nested macros included.
        m_FixtureManager->BeginRemovals();
    }
    const bool top = m_routing == 0;
    if (top) {
        // A new round keeps this macro's answers out of the slot that holds the previous macro's.
        ++m_answer_round;
        BeginInPlace(macro);
    }
    ++m_routing;
    // The count is read again before every item.
    for (unsigned i = 0; i < macro.GetCount(); ++i) {
        const CCmdItem* item = nullptr;
        if (top) {
            // Counts the current item too: a macro of three items gives 3, 2 and 1.
            m_answer_items_left = macro.GetCount() - i;
            if (m_in_place != nullptr) {
                t_in_place_request = &macro.EditItem(i);
                // Routes the same object whose address was just noted, since TakeInPlace compares
                // addresses.
                item = t_in_place_request;
            }
        }
        Route(item != nullptr ? *item : macro.GetItem(i));
        // Tested again, because routing the item may have left the mode.
        if (top && m_in_place != nullptr) {
            EndInPlaceItem();
        }
    }
    if (top) {
        m_answer_items_left = 0;
        EndInPlace();
    }
    // Lowered before the refresh below: OnNotifyFixtureManager only sets a mark while it is above
    // zero.
    --m_routing;
    if (m_FixtureManager != nullptr) {
        m_FixtureManager->EndRemovals();
    }
    // A nested macro leaves the refresh to the outermost one, which still has items to route.
    if (m_routing > 0) {
        return;
    }
    if (m_patch_list_changed) {
        m_patch_list_changed = false;
        // After a mass removal the release alone fills a cycle; resolving
        // the labels again waits for the next one, ahead of its commands.
        if (m_released_in_macro >= c_deferred_refresh_removals) {
            m_refresh_deferred = true;
        } else {
            OnNotifyFixtureManager(ncList);
        }
    }
    m_released_in_macro = 0;
}

void CEngine::RefreshDeferred() {
    if (m_refresh_deferred) {
        // Cleared before the refresh, which takes the place of the one put off.
        m_refresh_deferred = false;
        OnNotifyFixtureManager(ncList);
        // Resolving every label again is as long as a share of deletions.
        if (m_FixtureManager != nullptr) {
            m_FixtureManager->SkipDeletionThisCycle();
        }
    }
}

void CEngine::Route(const CCmdItem& item) {
    const uint8_t row = RecipientIndexRow(c_engine_routes, item.GetRecepient());
    // A row below the table's size is a part; the value for the root lies beyond it, so the two
    // cannot be mixed up.
    if (row < c_engine_parts.size()) {
        const TEnginePartRow& part = c_engine_parts[row];
        part.deliver(*this, item, part.name);
    } else if (row == SRecipientIndex::c_root) {
        TracePart("route", RecipientOwnerName(TRecipientOwner::Engine));
        Process(item);
    }
    // The boot manager, the touch panels, kinds of other programs and unknown
    // kinds: nobody here takes them.
}

void CEngine::Process(const CCmdItem& item) {
    // The root itself handles a single command: loading a cue into the programmer, with the index
    // as the cuelist and the sub-index as the cue.
    if (item.GetCommand() != TCmdCommand::Call || m_CueManager == nullptr || m_Programmer == nullptr) {
        return;
    }
    // Tested before the casts, which would turn -1 into 4294967295.
    if (item.GetIndex() < 0 || item.GetIndexSub() < 0) {
        return;
    }
    const CCuelist* cuelist = m_CueManager->GetItem(static_cast<unsigned>(item.GetIndex()));
    if (cuelist == nullptr) {
        return;
    }
    const CCue* cue = cuelist->GetItemCue(static_cast<unsigned>(item.GetIndexSub()));
    if (cue == nullptr) {
        return;
    }
    Trace("load Programmer");
    m_Programmer->Load(cue);
}

void CEngine::NotifyUpwards(const CCmdItem& item) {
    // The report reaches the GUI before anything its reactions send. It is
    // copied once, straight into a reused slot of the queue.
    const bool unroutable = m_bulk_removal > 0 && item.GetCommand() == TCmdCommand::Notify && item.GetIndex() < 0 &&
                            item.GetArgument1().GetType() == arUnsigned &&
                            item.GetArgument1().GetUnsigned() == ncRelease;
    // During a bulk removal a release report without an index is not sent to the GUI, but it still
    // passes through React below.
    if (!unroutable) {
        Append(m_to_gui, item);
    }
    if (item.GetCommand() == TCmdCommand::Notify) {
        React(item, item.GetArgument1().GetUnsigned());
    } else if (item.GetRecepient() == TCmdRecepient::FixtureManager && item.GetCommand() == TCmdCommand::GetCount) {
        // The patch reports a changed list as its new count.
        OnNotifyFixtureManager(ncList);
    }
}

void CEngine::React(const CCmdItem& item, unsigned code) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::FixtureManager:
        OnNotifyFixtureManager(code);
        break;
    case TCmdRecepient::Fixture:
    case TCmdRecepient::FixtureSub: {
        // Meant for a whole fixture. For a sub-fixture this code falls through to the next test,
        // which ends the case.
        if (code == ncPersonality && item.GetRecepient() == TCmdRecepient::Fixture) {
            OnNotifyPersonality();
            break;
        }
        if ((code != ncRelease && code != ncClass) || m_FixtureManager == nullptr || item.GetIndex() < 0) {
            break;
        }
        const CFixture* fixture = m_FixtureManager->GetItem(static_cast<unsigned>(item.GetIndex()));
        if (fixture == nullptr) {
            break;
        }
        // A fixture is itself a sub-fixture, so a report of its own needs no look-up; one of a
        // cell is looked up by the sub-index and may give null.
        const CFixtureSub* sub = fixture;
        if (item.GetRecepient() == TCmdRecepient::FixtureSub) {
            sub =
                item.GetIndexSub() < 0 ? nullptr : fixture->GetItemReported(static_cast<unsigned>(item.GetIndexSub()));
        }
        if (sub != nullptr) {
            OnNotifyFixtureSub(sub, code);
        }
        break;
    }
    case TCmdRecepient::GroupManager:
        OnNotifyGroupManager(code);
        break;
    case TCmdRecepient::Group: {
        // Only these codes lead to work in OnNotifyGroup, so the look-up is skipped for the rest.
        if ((code != ncAll && code != ncList && code != ncLabel && code != ncSelection && code != ncMasterBase) ||
            m_GroupManager == nullptr || item.GetIndex() < 0) {
            break;
        }
        const CGroup* group = m_GroupManager->GetItem(static_cast<unsigned>(item.GetIndex()));
        if (group != nullptr) {
            OnNotifyGroup(group, code);
        }
        break;
    }
    case TCmdRecepient::CueManager:
        OnNotifyCueListManager(code);
        break;
    case TCmdRecepient::CueList:
    case TCmdRecepient::CueListGlobal: {
        if (code == ncRelease || code == ncLoop || code == ncTarget || code == ncChase || code == ncTempoDivider ||
            code == ncReleaseTime || m_CueManager == nullptr || item.GetIndex() < 0) {
            break;
        }
        const unsigned index = static_cast<unsigned>(item.GetIndex());
        // Cuelists and global ones have separate lists, so the same index names different cuelists
        // in the two.
        CCuelist* cuelist = item.GetRecepient() == TCmdRecepient::CueList ? m_CueManager->GetItem(index)
                                                                          : m_CueManager->GetItemGlobal(index);
        if (cuelist != nullptr) {
            OnNotifyCueList(cuelist, code);
        }
        break;
    }
    default:
        break;
    }
}

void CEngine::OnNotifyFixtureManager(unsigned code) {
    // Inside a macro the change is only marked: a macro that changes the patch many times gets one
    // refresh from HandleCommand.
    if (code == ncList && m_routing > 0) {
        m_patch_list_changed = true;
    } else if (code == ncList) {
        // A full refresh does what the one put off would do, so that one is dropped.
        m_refresh_deferred = false;
        // Every reference to a sub-fixture is resolved again.
        if (m_GroupManager != nullptr) {
            Trace("refresh GroupManager");
            m_GroupManager->Refresh(nullptr);
        }
        if (m_CueManager != nullptr) {
            Trace("refresh CueManager");
            m_CueManager->Refresh(nullptr);
        }
        RefreshPalettesAndActions();
    } else if (code == ncClear && m_SelectionFixture != nullptr) {
        Trace("clear SelectionFixture");
        m_SelectionFixture->Clear();
    }
}

void CEngine::OnNotifyPersonality() {
    // The fixture binds its new cells in the groups, cues, matrix and
    // selection itself; the palettes and actions are beyond its reach.
    RefreshPalettesAndActions();
}

void CEngine::RefreshPalettesAndActions() {
    if (m_PaletteManager != nullptr) {
        Trace("refresh PaletteManager");
        m_PaletteManager->Refresh(nullptr);
    }
    if (m_ActionManager != nullptr) {
        Trace("refresh ActionManager");
        m_ActionManager->RefreshFixture();
    }
}

void CEngine::OnNotifyFixtureSub(const CFixtureSub* sub, unsigned code) {
    // A release takes the sub-fixture out of every part that may refer to it; a class change only
    // has the groups, cues and selection look at it again.
    if (code == ncRelease) {
        RemoveFromSystemSub(sub);
    } else if (code == ncClass) {
        if (m_GroupManager != nullptr) {
            Trace("refresh GroupManager");
            m_GroupManager->Refresh(sub);
        }
        if (m_CueManager != nullptr) {
            Trace("refresh CueManager");
            m_CueManager->Refresh(sub);
        }
        if (m_SelectionFixture != nullptr) {
            Trace("refresh SelectionFixture");
            m_SelectionFixture->Refresh(sub);
        }
    }
}

void CEngine::OnNotifyGroupManager(unsigned code) {
    if (code == ncList && m_CueManager != nullptr) {
        Trace("rebuild CueManager");
        // The global cuelists are built again because the list of groups has changed.
        m_CueManager->RebuildGlobals();
    }
}

void CEngine::OnNotifyGroup(const CGroup* group, unsigned code) {
    if (group == nullptr) {
        return;
    }
    if (code == ncAll || code == ncList || code == ncLabel) {
        if (m_CueManager != nullptr) {
            Trace("rebuild CueManager");
            m_CueManager->RebuildGlobals();
        }
    } else if (code == ncSelection) {
        if (m_SelectionFixture != nullptr) {
            Trace("update SelectionFixture");
            m_SelectionFixture->UpdateGroups();
        }
    } else if (code == ncMasterBase) {
        // The groups' masters act on the dimmer, so that attribute alone is refreshed for each
        // member; a member without a sub-fixture is passed over.
        for (unsigned i = 0; i < group->GetCount(); ++i) {
            const CGroupMember* member = group->GetItem(i);
            CFixtureSub* sub = member != nullptr ? member->GetFixtureSub() : nullptr;
            if (sub != nullptr) {
                Trace("refresh FixtureSub");
                sub->Refresh(atDimmer);
            }
        }
    }
}

void CEngine::OnNotifyCueListManager(unsigned code) {
    if (code != ncModified && code != ncRelease && code != ncClear && m_PlaybackManager != nullptr) {
        Trace("refresh PlaybackManager");
        m_PlaybackManager->Refresh();
    }
}

void CEngine::OnNotifyCueList(CCuelist* cuelist, unsigned code) {
    if (cuelist == nullptr || m_PlaybackManager == nullptr) {
        return;
    }
    // The codes React stops already, tested here too, so that a direct call follows the same rule.
    if (code == ncRelease || code == ncLoop || code == ncTarget || code == ncChase || code == ncTempoDivider ||
        code == ncReleaseTime) {
        return;
    }
    Trace("change PlaybackManager");
    // Comes first, so that the playbacks have taken up the change when DoNotify passes the code
    // on.
    m_PlaybackManager->OnChange(cuelist);
    Trace("notify PlaybackManager");
    m_PlaybackManager->DoNotify(cuelist, code);
}

void CEngine::RemoveFromSystem(const CFixture* fixture) {
    if (fixture == nullptr) {
        return;
    }
    // The fixture is released as a sub-fixture of its own before its cells are.
    RemoveFromSystemSub(fixture);
    for (unsigned i = 0; i < fixture->GetCount(); ++i) {
        RemoveFromSystemSub(fixture->GetItem(i));
    }
}

void CEngine::RemoveFromSystem(const std::vector<const CFixture*>& fixtures) {
    // HandleCommand compares this sum with c_deferred_refresh_removals to decide whether the
    // refresh waits for the next cycle.
    m_released_in_macro += fixtures.size();
    std::unordered_set<const CFixtureSub*> subs;
    size_t count = 0;
    for (const CFixture* fixture : fixtures) {
        // One for the fixture itself and one for each cell: two fixtures of four cells give 10.
        // Reserving that many spares the set from growing while it fills. The pointers in the list
        // must not be null.
        count += 1 + fixture->GetCount();
    }
    subs.reserve(count);
    for (const CFixture* fixture : fixtures) {
        subs.insert(fixture);
        for (unsigned i = 0; i < fixture->GetCount(); ++i) {
            subs.insert(fixture->GetItem(i));
        }
    }
    if (m_Programmer != nullptr) {
        Trace("release Programmer");
        // The streams leave the list before they go: their release reports
        // name no stream the mirror could find, and its count report follows.
        BeginBulkRemoval();
        // One pass over the programmer with a set to look in, instead of one pass for each removed
        // sub-fixture.
        m_Programmer->Release(subs);
        EndBulkRemoval();
    }
    if (m_SelectionFixture != nullptr) {
        Trace("remove SelectionFixture");
        m_SelectionFixture->Remove(subs);
    }
    // The matrix takes one sub-fixture at a time, so an empty one is skipped as a whole.
    if (m_Matrix != nullptr && m_Matrix->GetCountMember() > 0) {
        Trace("release Matrix");
        for (const CFixtureSub* sub : subs) {
            m_Matrix->ReleaseFixture(sub);
        }
    }
    if (m_GroupManager != nullptr) {
        Trace("release GroupManager");
        m_GroupManager->Release(subs);
    }
    if (m_CueManager != nullptr) {
        Trace("release CueManager");
        m_CueManager->Release(subs);
    }
    if (m_PaletteManager != nullptr) {
        Trace("release PaletteManager");
        m_PaletteManager->ReleaseFixture(subs);
    }
    if (m_ActionManager != nullptr) {
        Trace("release ActionManager");
        for (const CFixtureSub* sub : subs) {
            m_ActionManager->Release(sub);
        }
    }
}

// Runs before the sub-fixture is deleted: each part in turn drops its reference, and a part that
// is not there is passed over.
void CEngine::RemoveFromSystemSub(const CFixtureSub* sub) {
    if (sub == nullptr) {
        return;
    }
    if (m_Programmer != nullptr) {
        Trace("release Programmer");
        m_Programmer->Release(sub);
    }
    if (m_GroupManager != nullptr) {
        Trace("release GroupManager");
        m_GroupManager->Release(sub);
    }
    if (m_CueManager != nullptr) {
        Trace("release CueManager");
        m_CueManager->Release(sub);
    }
    if (m_SelectionFixture != nullptr) {
        Trace("remove SelectionFixture");
        m_SelectionFixture->Remove(sub);
    }
    if (m_Matrix != nullptr) {
        Trace("release Matrix");
        m_Matrix->ReleaseFixture(sub);
    }
    if (m_PaletteManager != nullptr) {
        Trace("release PaletteManager");
        m_PaletteManager->ReleaseFixture(sub);
    }
    if (m_ActionManager != nullptr) {
        Trace("release ActionManager");
        m_ActionManager->Release(sub);
    }
}

void CEngine::RemoveFromSystem(const CCue* cue) {
    if (cue != nullptr && m_SelectionCue != nullptr) {
        Trace("remove SelectionCue");
        m_SelectionCue->Remove(cue);
    }
}

void CEngine::RemoveFromSystem(const CCuelist* cuelist) {
    if (cuelist == nullptr) {
        return;
    }
    if (m_PlaybackManager != nullptr) {
        // Taken off the playbacks first and out of the selection second, while the cuelist still
        // exists.
        Trace("remove PlaybackManager");
        m_PlaybackManager->Remove(cuelist);
    }
    if (m_SelectionCuelist != nullptr) {
        Trace("remove SelectionCuelist");
        m_SelectionCuelist->Remove(cuelist);
    }
}

void CEngine::RemoveFromSystem(const CMatrixLayer* layer) {
    if (layer != nullptr && m_SelectionLayer != nullptr) {
        Trace("remove SelectionLayer");
        m_SelectionLayer->Remove(layer);
    }
}

void CEngine::RemoveFromSystem(const CPlaybackBank* bank) {
    if (bank != nullptr && m_SelectionPlayback != nullptr) {
        Trace("remove SelectionPlayback");
        m_SelectionPlayback->Remove(bank);
    }
}

void CEngine::SendToGui(TCmdCommand command) {
    SendItem(CCmdItem(TCmdRecepient::Engine, command));
}

void CEngine::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::Engine, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    // Goes straight to the GUI and not through NotifyUpwards, so the root's own reports set off no
    // reaction here.
    SendItem(item);
}

void CEngine::Clear() {
    // Only tells the GUI; nothing in the engine is emptied by this call.
    SendToGui(TCmdCommand::Clear);
}

void CEngine::BeepSuccess() {
    SendToGui(TCmdCommand::ccBeepSuccess);
}

void CEngine::BeepFailure() {
    SendToGui(TCmdCommand::ccBeepFailure);
}

void CEngine::BeepPositive() {
    SendToGui(TCmdCommand::ccBeepPositive);
}

void CEngine::BeepNegative() {
    SendToGui(TCmdCommand::ccBeepNegative);
}

CDigest CEngine::CalculateDigest() const {
    // The hash of no input, so the root's digest is the same at all times and says nothing about
    // its parts.
    return CHash().Get();
}

void CEngine::ExitApplication() {
    CEngineHost::Get().ExitApplication();
}

void CEngine::OnClockUi(float /*delta*/) {
    // Without a proxy the traffic is dropped rather than kept forever.
    CGuiHost* proxy = m_proxy;
    if (proxy != nullptr) {
        proxy->BeginGathering();
    }
    DrainToGui([proxy](const CCmdMacro& macro) {
        if (proxy != nullptr) {
            proxy->SendToProxy(macro);
        }
    });
    if (proxy != nullptr) {
        proxy->EndGathering();
    }
}
