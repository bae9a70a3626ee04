#pragma once

#include "base/CmdVocabulary.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

// Who takes the items of each recipient kind, for both routers of the
// engine-GUI protocol: the engine root hands an item to the part of the
// kind's owner, the root proxy to the owner's mirror. Neither router names a
// kind of its own, so the two ends cannot drift apart; where they differ, the
// range says which end delivers it. A kind no range names is dropped on both
// ends, and so is a range on the end it leaves out.

// The owners of recipient kinds, in the order of the table's rows.
enum class TRecipientOwner : uint8_t {
    ColourManager,
    PersManager,
    FileBrowser,
    FixtureManager,
    BootManager,
    FileManager,
    CommandLine,
    UniverseManager,
    GroupManager,
    CueManager,
    Programmer,
    PlaybackManager,
    Options,
    MidiManager,
    // The root itself on both ends: its own Process takes the items.
    Engine,
    SelectionFixture,
    AstronomicClock,
    CoreManager,
    FirmwareManager,
    BackupManager,
    DashboardProgrammer,
    DashboardDisplay,
    DashboardMaster,
    DashboardGroup,
    DashboardPalette,
    DashboardSelection,
    DashboardFixture,
    DashboardBankFader,
    DashboardBankButton,
    DashboardTempo,
    DashboardCommand,
    DashboardPlaybackButtonGrid,
    ActionManager,
    Matrix,
    PatternManager,
    PaletteManager,
    SelectionPalette,
    SelectionGroup,
    SelectionPlayback,
    SelectionLayer,
    TimecodeManager,
    SelectionCuelist,
    SelectionCue,
    SelectionActionlist,
    SelectionAction,
    SelectionActionTask,
    UdpManager,
    OscManager,
    TouchManager,
    Dumper,
    DashboardPlaybackFaderGrid,
    ArtNetManager,
    sAcnManager,
    KiNetManager,
    CITPManager,
    AudioInManager,
    // No owner: the kind is dropped.
    None,
};

// The routers that deliver a range of kinds, as bits.
enum class TRecipientEnds : uint8_t { Neither = 0, Engine = 1, Gui = 2, Both = 3 };

constexpr bool RecipientEndsHold(TRecipientEnds ends, TRecipientEnds end) {
    return (static_cast<unsigned>(ends) & static_cast<unsigned>(end)) != 0;
}

// The recipient kinds from first to last, and the ends that deliver them.
struct SRecipientKinds {
    constexpr SRecipientKinds() = default;
    constexpr SRecipientKinds(TCmdRecepient kind) : first(kind), last(kind), ends(TRecipientEnds::Both) {}
    constexpr SRecipientKinds(TCmdRecepient from, TCmdRecepient to, TRecipientEnds on = TRecipientEnds::Both)
        : first(from), last(to), ends(on) {}

    constexpr bool Holds(int32_t number) const {
        return number >= static_cast<int32_t>(first) && number <= static_cast<int32_t>(last);
    }

    TCmdRecepient first = TCmdRecepient::ColourManager;
    TCmdRecepient last = TCmdRecepient::ColourManager;
    // An unused entry of a row delivers nothing.
    TRecipientEnds ends = TRecipientEnds::Neither;
};

// One owner and its kinds.
struct SRecipientOwnerRow {
    static constexpr size_t c_max_kinds = 3;

    TRecipientOwner owner = TRecipientOwner::None;
    // As both routers' traces name it.
    const char* name = nullptr;
    std::array<SRecipientKinds, c_max_kinds> kinds{};
    size_t count = 0;
    // Set when the row names more ranges than it holds.
    bool overfull = false;
};

// The two unassigned kinds after the action task, which only the action
// manager's mirror takes: the manager hands the first down to the list and
// the list to the action, which drops it; the manager drops the second.
constexpr TCmdRecepient c_recipient_action_spare =
    static_cast<TCmdRecepient>(static_cast<int32_t>(TCmdRecepient::ActionTask) + 1);
constexpr TCmdRecepient c_recipient_action_manager_spare =
    static_cast<TCmdRecepient>(static_cast<int32_t>(TCmdRecepient::Matrix) - 1);

namespace recipient_routes {

constexpr SRecipientOwnerRow Row(TRecipientOwner owner, const char* name,
                                 std::initializer_list<SRecipientKinds> kinds) {
    SRecipientOwnerRow row;
    row.owner = owner;
    row.name = name;
    row.overfull = kinds.size() > SRecipientOwnerRow::c_max_kinds;
    for (const SRecipientKinds& range : kinds) {
        if (row.count < SRecipientOwnerRow::c_max_kinds) {
            row.kinds[row.count++] = range;
        }
    }
    return row;
}

// A single kind delivered by one end only.
constexpr SRecipientKinds Only(TCmdRecepient kind, TRecipientEnds ends) {
    return SRecipientKinds(kind, kind, ends);
}

constexpr auto Rows() {
    using R = TCmdRecepient;
    using O = TRecipientOwner;
    constexpr TRecipientEnds engine_only = TRecipientEnds::Engine;
    constexpr TRecipientEnds gui_only = TRecipientEnds::Gui;
    constexpr TRecipientEnds nowhere = TRecipientEnds::Neither;
    return std::array{
        Row(O::ColourManager, "ColourManager", {{R::ColourManager, R::Colour}}),
        Row(O::PersManager, "PersManager",
            {{R::PersManager, R::PersManufacturer},
             {R::PersModel, R::PersModeSubSlot},
             {R::PersModelRange, R::PersModeSubSlotColour}}),
        Row(O::FileBrowser, "FileBrowser", {R::FileBrowser, R::File}),
        Row(O::FixtureManager, "FixtureManager", {{R::FixtureManager, R::FixtureSub}}),
        // The engine has no boot manager.
        Row(O::BootManager, "BootManager", {{R::BootManager, R::BootItem, gui_only}}),
        Row(O::FileManager, "FileManager", {R::FileManager}),
        Row(O::CommandLine, "CommandLine", {R::CommandLine}),
        Row(O::UniverseManager, "UniverseManager", {{R::UniverseManager, R::Universe}}),
        Row(O::GroupManager, "GroupManager", {{R::GroupManager, R::GroupMember}}),
        Row(O::CueManager, "CueManager", {{R::CueManager, R::CueChangeGlobal}, {R::CueAction, R::CueActionTask}}),
        Row(O::Programmer, "Programmer", {{R::Programmer, R::ProgrammerChange}}),
        Row(O::PlaybackManager, "PlaybackManager",
            {{R::PlaybackManager, R::PlaybackBankButton}, {R::PlaybackFader, R::PlaybackGlobal}}),
        Row(O::Options, "Options", {R::Options}),
        Row(O::MidiManager, "MidiManager", {{R::MidiManager, R::MidiMap}}),
        Row(O::Engine, "Engine", {R::Engine}),
        Row(O::SelectionFixture, "SelectionFixture", {R::SelectionFixture, R::SelectionFixtureItem}),
        Row(O::AstronomicClock, "AstronomicClock", {R::AstronomicClock}),
        Row(O::CoreManager, "CoreManager", {{R::CoreManager, R::Core}}),
        Row(O::FirmwareManager, "FirmwareManager", {{R::FirmwareManager, R::Firmware}}),
        Row(O::BackupManager, "BackupManager", {{R::BackupManager, R::Backup}}),
        Row(O::DashboardProgrammer, "DashboardProgrammer", {R::DashboardProgrammer, R::DashboardProgWheel}),
        Row(O::DashboardDisplay, "DashboardDisplay", {R::DashboardDisplay}),
        Row(O::DashboardMaster, "DashboardMaster", {R::DashboardMaster}),
        Row(O::DashboardGroup, "DashboardGroup", {R::DashboardGroup}),
        Row(O::DashboardPalette, "DashboardPalette", {R::DashboardPalette}),
        Row(O::DashboardSelection, "DashboardSelection", {R::DashboardSelection}),
        Row(O::DashboardFixture, "DashboardFixture", {R::DashboardFixture}),
        Row(O::DashboardBankFader, "DashboardBankFader", {R::DashboardBankFader, R::DashboardPlaybackFader}),
        Row(O::DashboardBankButton, "DashboardBankButton", {R::DashboardBankButton, R::DashboardPlaybackButton}),
        Row(O::DashboardTempo, "DashboardTempo", {R::DashboardTempo}),
        Row(O::DashboardCommand, "DashboardCommand", {R::DashboardCommand}),
        // The GUI has no mirrors of the playback grids.
        Row(O::DashboardPlaybackButtonGrid, "DashboardPlaybackButtonGrid",
            {Only(R::DashboardPlaybackButtonGrid, engine_only)}),
        // The two spare kinds after the action task reach only the mirror.
        Row(O::ActionManager, "ActionManager",
            {{R::ActionManager, R::ActionTask},
             {c_recipient_action_spare, c_recipient_action_manager_spare, gui_only}}),
        Row(O::Matrix, "Matrix", {{R::Matrix, R::MatrixLayer}}),
        Row(O::PatternManager, "PatternManager", {{R::PatternManager, R::PatternParameter}}),
        Row(O::PaletteManager, "PaletteManager", {{R::PaletteManager, R::PaletteChange}}),
        Row(O::SelectionPalette, "SelectionPalette", {R::SelectionPalette}),
        Row(O::SelectionGroup, "SelectionGroup", {R::SelectionGroup}),
        Row(O::SelectionPlayback, "SelectionPlayback", {R::SelectionPlayback}),
        Row(O::SelectionLayer, "SelectionLayer", {R::SelectionLayer}),
        Row(O::TimecodeManager, "TimecodeManager", {R::TimecodeManager}),
        Row(O::SelectionCuelist, "SelectionCuelist", {R::SelectionCuelist}),
        Row(O::SelectionCue, "SelectionCue", {R::SelectionCue}),
        Row(O::SelectionActionlist, "SelectionActionlist", {R::SelectionActionlist}),
        Row(O::SelectionAction, "SelectionAction", {R::SelectionAction}),
        Row(O::SelectionActionTask, "SelectionActionTask", {R::SelectionActionTask}),
        Row(O::UdpManager, "UdpManager", {R::UdpManager}),
        Row(O::OscManager, "OscManager", {R::OscManager}),
        // The engine's touch panels have nothing to do with an item, and the
        // GUI has no mirror of them.
        Row(O::TouchManager, "TouchManager", {Only(R::TouchManager, nowhere)}),
        Row(O::Dumper, "Dumper", {R::Dumper}),
        Row(O::DashboardPlaybackFaderGrid, "DashboardPlaybackFaderGrid",
            {Only(R::DashboardPlaybackFaderGrid, engine_only)}),
        Row(O::ArtNetManager, "ArtNetManager", {R::ArtNetManager}),
        // The GUI mirrors none of these three outputs.
        Row(O::sAcnManager, "sAcnManager", {Only(R::sAcnManager, engine_only)}),
        Row(O::KiNetManager, "KiNetManager", {Only(R::KiNetManager, engine_only)}),
        Row(O::CITPManager, "CITPManager", {Only(R::CITPManager, engine_only)}),
        Row(O::AudioInManager, "AudioInManager", {R::AudioInManager}),
    };
}

} // namespace recipient_routes

// Every owner's row, in the order of TRecipientOwner. Parts that own no kind
// (the engine's gobo manager, beat synthesiser and OSC remote; the GUI's
// clipboard and matrix-member, pattern-page and pattern selections) are in
// no row.
inline constexpr auto c_recipient_owners = recipient_routes::Rows();

// One more than the highest kind any range names.
constexpr size_t RecipientKindCount() {
    int32_t highest = -1;
    for (const SRecipientOwnerRow& row : c_recipient_owners) {
        for (size_t i = 0; i < row.count; ++i) {
            highest = std::max(highest, static_cast<int32_t>(row.kinds[i].last));
        }
    }
    return static_cast<size_t>(highest + 1);
}
inline constexpr size_t c_recipient_kind_count = RecipientKindCount();

// The owner the given end hands a kind to; None where that end drops it.
constexpr TRecipientOwner RecipientOwnerOf(TCmdRecepient kind, TRecipientEnds end) {
    const auto number = static_cast<int32_t>(kind);
    for (const SRecipientOwnerRow& row : c_recipient_owners) {
        for (size_t i = 0; i < row.count; ++i) {
            const SRecipientKinds& range = row.kinds[i];
            if (range.Holds(number)) {
                return RecipientEndsHold(range.ends, end) ? row.owner : TRecipientOwner::None;
            }
        }
    }
    return TRecipientOwner::None;
}

// As the routers' traces name the owner; null for None.
constexpr const char* RecipientOwnerName(TRecipientOwner owner) {
    const auto row = static_cast<size_t>(owner);
    return row < c_recipient_owners.size() ? c_recipient_owners[row].name : nullptr;
}

// The rows follow the owners' order, one each; every range runs upwards from
// 0; no kind has two owners.
constexpr bool RecipientOwnersValid() {
    if (c_recipient_owners.size() != static_cast<size_t>(TRecipientOwner::None)) {
        return false;
    }
    for (size_t row = 0; row < c_recipient_owners.size(); ++row) {
        const SRecipientOwnerRow& owner = c_recipient_owners[row];
        if (static_cast<size_t>(owner.owner) != row || owner.overfull || owner.count == 0) {
            return false;
        }
        for (size_t i = 0; i < owner.count; ++i) {
            const auto first = static_cast<int32_t>(owner.kinds[i].first);
            const auto last = static_cast<int32_t>(owner.kinds[i].last);
            if (first < 0 || last < first) {
                return false;
            }
        }
    }
    for (size_t kind = 0; kind < c_recipient_kind_count; ++kind) {
        int owners = 0;
        for (const SRecipientOwnerRow& owner : c_recipient_owners) {
            for (size_t i = 0; i < owner.count; ++i) {
                owners += owner.kinds[i].Holds(static_cast<int32_t>(kind)) ? 1 : 0;
            }
        }
        if (owners > 1) {
            return false;
        }
    }
    return true;
}
static_assert(RecipientOwnersValid(), "one row per owner in its order, ranges upwards, no kind owned twice");

// Kind to the position of its owner among one end's rows.
struct SRecipientIndex {
    static constexpr uint8_t c_no_row = 0xFF;
    // The root's own Process takes the kind.
    static constexpr uint8_t c_root = 0xFE;

    std::array<uint8_t, c_recipient_kind_count> rows{};
    // False when an owner the end delivers to has no row, or two, or a row
    // claims the root.
    bool valid = true;
};

// For an end's rows, each with an `owner` (None for a row that owns no kind).
template <class TRow, size_t N>
constexpr SRecipientIndex RecipientIndexOf(const std::array<TRow, N>& rows, TRecipientEnds end) {
    SRecipientIndex index;
    index.rows.fill(SRecipientIndex::c_no_row);
    index.valid = N < SRecipientIndex::c_root;
    for (size_t row = 0; row < N; ++row) {
        if (rows[row].owner == TRecipientOwner::Engine) {
            index.valid = false;
        }
        for (size_t other = 0; other < row; ++other) {
            if (rows[other].owner == rows[row].owner && rows[row].owner != TRecipientOwner::None) {
                index.valid = false;
            }
        }
    }
    for (size_t kind = 0; kind < c_recipient_kind_count; ++kind) {
        const TRecipientOwner owner = RecipientOwnerOf(static_cast<TCmdRecepient>(kind), end);
        if (owner == TRecipientOwner::None) {
            continue;
        }
        if (owner == TRecipientOwner::Engine) {
            index.rows[kind] = SRecipientIndex::c_root;
            continue;
        }
        for (size_t row = 0; row < N; ++row) {
            if (rows[row].owner == owner) {
                index.rows[kind] = static_cast<uint8_t>(row);
            }
        }
        if (index.rows[kind] == SRecipientIndex::c_no_row) {
            index.valid = false;
        }
    }
    return index;
}

// The row of a kind in an index; c_no_row for kinds outside it, negative
// ones included.
constexpr uint8_t RecipientIndexRow(const SRecipientIndex& index, TCmdRecepient kind) {
    const auto number = static_cast<uint32_t>(kind);
    return number < index.rows.size() ? index.rows[number] : SRecipientIndex::c_no_row;
}
