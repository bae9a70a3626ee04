/*
 * Creates the task object for a task type and copies one task onto another. Creation indexes a
 * table of function pointers by the type's number; the makers share one signature, so classes
 * whose constructors take different arguments can be called alike. Copying tries a few classes by
 * their real type first and otherwise uses the assignment of the base class. A new task type needs
 * a row in the table, and a class whose own members must be copied needs a place in
 * CopyActionTask.
 */
#include "engine/action/ActionTaskFactory.h"
#include "engine/action/ActionContext.h"
#include "engine/action/ActionTaskAction.h"
#include "engine/action/ActionTaskActionlist.h"
#include "engine/action/ActionTaskDashboardBank.h"
#include "engine/action/ActionTaskDashboardCommand.h"
#include "engine/action/ActionTaskDashboardFixtureGrid.h"
#include "engine/action/ActionTaskDashboardGroupGrid.h"
#include "engine/action/ActionTaskDashboardMaster.h"
#include "engine/action/ActionTaskDashboardMenu.h"
#include "engine/action/ActionTaskDashboardPaletteGrid.h"
#include "engine/action/ActionTaskDashboardPlayback.h"
#include "engine/action/ActionTaskDashboardPlaybackButtonGrid.h"
#include "engine/action/ActionTaskDashboardPlaybackFaderGrid.h"
#include "engine/action/ActionTaskDashboardProgrammer.h"
#include "engine/action/ActionTaskDashboardSelection.h"
#include "engine/action/ActionTaskDashboardTempo.h"
#include "engine/action/ActionTaskDmx.h"
#include "engine/action/ActionTaskGpi.h"
#include "engine/action/ActionTaskGpo.h"
#include "engine/action/ActionTaskGroup.h"
#include "engine/action/ActionTaskLed.h"
#include "engine/action/ActionTaskMidi.h"
#include "engine/action/ActionTaskOsc.h"
#include "engine/action/ActionTaskPalette.h"
#include "engine/action/ActionTaskPattern.h"
#include "engine/action/ActionTaskPlayback.h"
#include "engine/action/ActionTaskProgrammer.h"
#include "engine/action/ActionTaskSelection.h"
#include "engine/action/ActionTaskSerialPort.h"
#include "engine/action/ActionTaskSpecial.h"
#include "engine/action/ActionTaskTempo.h"
#include "engine/action/ActionTaskTimecode.h"
#include "engine/action/ActionTaskUdp.h"
#include "engine/action/ActionTaskUniverse.h"

#include <iterator>

namespace {

using TMake = std::unique_ptr<CActionTask> (*)(CAction*, const SActionContext*, TCmdRecepient, TActionTaskType);

// Leaves the type argument unused, because a class made this way names its own type to the base,
// as CActionTaskDmx does with attDmx.
template <class T>
std::unique_ptr<CActionTask> Make(CAction* action, const SActionContext* context, TCmdRecepient recipient,
                                  TActionTaskType) {
    return std::make_unique<T>(action, context, recipient);
}

// The classes that serve several types take the type.
template <class T>
std::unique_ptr<CActionTask> MakeTyped(CAction* action, const SActionContext* context, TCmdRecepient recipient,
                                       TActionTaskType type) {
    // The type is what tells apart rows with the same class, such as the fader, button and global
    // rows of CActionTaskDashboardPlayback.
    return std::make_unique<T>(action, context, recipient, type);
}

// The MIDI task is handed the MIDI manager.
std::unique_ptr<CActionTask> MakeMidi(CAction* action, const SActionContext* context, TCmdRecepient recipient,
                                      TActionTaskType) {
    // A missing context gives the task a null manager instead of being dereferenced here.
    return std::make_unique<CActionTaskMidi>(action, context, recipient,
                                             context != nullptr ? context->midi_manager : nullptr);
}

// One row per type, at its number.
constexpr TMake c_makers[] = {
    Make<CActionTaskGpo>,                         // attGpo
    Make<CActionTaskDmx>,                         // attDmx
    MakeMidi,                                     // attMidi
    Make<CActionTaskOsc>,                         // attOsc
    Make<CActionTaskUdp>,                         // attUdp
    Make<CActionTaskTimecode>,                    // attTimecode
    Make<CActionTaskSelection>,                   // attSelection
    Make<CActionTaskSpecial>,                     // attSpecial
    Make<CActionTaskPattern>,                     // attPattern
    Make<CActionTaskAction>,                      // attAction
    Make<CActionTaskActionlist>,                  // attActionlist
    MakeTyped<CActionTaskPlayback>,               // attPlaybackFader
    MakeTyped<CActionTaskPlayback>,               // attPlaybackButton
    Make<CActionTaskSerialPort>,                  // attSerial
    Make<CActionTaskLed>,                         // attLed
    Make<CActionTaskGpi>,                         // attGpi
    Make<CActionTaskPalette>,                     // attPalette
    Make<CActionTaskGroup>,                       // attGroup
    Make<CActionTaskUniverse>,                    // attUniverse
    Make<CActionTaskProgrammer>,                  // attProgrammer
    Make<CActionTaskTempo>,                       // attTempo
    MakeTyped<CActionTaskDashboardPlayback>,      // attDashboardPlaybackFader
    Make<CActionTaskDashboardPlaybackFaderGrid>,  // attDashboardPlaybackFaderGrid
    MakeTyped<CActionTaskDashboardPlayback>,      // attDashboardPlaybackButton
    Make<CActionTaskDashboardPlaybackButtonGrid>, // attDashboardPlaybackButtonGrid
    MakeTyped<CActionTaskDashboardPlayback>,      // attDashboardPlaybackGlobal
    MakeTyped<CActionTaskDashboardBank>,          // attDashboardBankFader
    MakeTyped<CActionTaskDashboardBank>,          // attDashboardBankButton
    Make<CActionTaskDashboardMaster>,             // attDashboardMaster
    Make<CActionTaskDashboardTempo>,              // attDashboardTempo
    Make<CActionTaskDashboardSelection>,          // attDashboardSelection
    Make<CActionTaskDashboardProgrammer>,         // attDashboardProgrammer
    Make<CActionTaskDashboardCommand>,            // attDashboardCommand
    Make<CActionTaskDashboardMenu>,               // attDashboardMenu
    Make<CActionTaskDashboardGroupGrid>,          // attDashboardGroupGrid
    Make<CActionTaskDashboardFixtureGrid>,        // attDashboardFixtureGrid
    Make<CActionTaskDashboardPaletteGrid>,        // attDashboardPaletteGrid
};
// This checks the number of rows, not their order: two swapped rows would compile and create the
// wrong class. When a type is added after attDashboardPaletteGrid, the enumerator named here has
// to move to the new last one along with the new row.
static_assert(std::size(c_makers) == attDashboardPaletteGrid + 1, "every task type has a class");

// Copies only if both tasks are a T, using T's own assignment so that the members T adds come
// along. The casts are made on pointers, so a mismatch gives null rather than an exception, and
// the function returns false with `mine` unchanged.
template <class T> bool CopyAs(CActionTask& mine, const CActionTask& theirs) {
    auto* to = dynamic_cast<T*>(&mine);
    const auto* from = dynamic_cast<const T*>(&theirs);
    if (to == nullptr || from == nullptr) {
        return false;
    }
    *to = *from;
    return true;
}

} // namespace

std::unique_ptr<CActionTask> CreateActionTask(TActionTaskType type, CAction* action, const SActionContext* context,
                                              TCmdRecepient recipient) {
    // The bound keeps a number past the last row from reading outside the table; the caller then
    // gets null and must test for it. Otherwise the caller owns the new task.
    return type < std::size(c_makers) ? c_makers[type](action, context, recipient, type) : nullptr;
}

void CopyActionTask(CActionTask& mine, const CActionTask& theirs) {
    // The copying happens inside the condition: the first class that fits both tasks does it and
    // ends the chain, and the rest are not tried.
    if (CopyAs<CActionTaskSelection>(mine, theirs) || CopyAs<CActionTaskSpecial>(mine, theirs) ||
        CopyAs<CActionTaskDashboardBank>(mine, theirs)) {
        return;
    }
    // Reached by the remaining classes and by pairs of different classes. Through these references
    // only the CActionTask part is assigned, so what a derived class adds stays as it was: a DMX
    // task keeps its own m_bump_left and a programmer task its own m_dashboard.
    mine = theirs;
}
