/*
 * Fills a screen's subject lists by walking container mirrors. A builder first restarts the list,
 * which ends the old observations, and then visits the children in the container's order; since a
 * full list takes no more, that order decides which ones are kept. Null children are skipped on
 * the way, and without an observer the list ends up empty. The builders differ on a null
 * container: some leave the list as it was, others empty it. The last two fill a container with
 * one list per wheel instead of a single list.
 */
#include "proxy/SubjectListBuilders.h"

#include "proxy/SubjectListContainerRange.h"
#include "proxy/SubjectListContainerSlot.h"
#include "proxy/core/PrxBootManager.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueChange.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCueStream.h"
#include "proxy/cue/PrxCueTarget.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxSelectionCue.h"
#include "proxy/device/PrxFileBrowser.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxColourItem.h"
#include "proxy/personality/PrxColourLibrary.h"
#include "proxy/personality/PrxColourManager.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersSlotColour.h"
#include "proxy/personality/PrxPersSub.h"
#include "proxy/personality/PrxPersWheel.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxGroupMember.h"
#include "proxy/programmer/PrxProgrammer.h"
#include "proxy/programmer/PrxProgrammerChange.h"
#include "proxy/programmer/PrxProgrammerStream.h"

namespace {

// Walks the manufacturers in order and each one's models in turn. A null manufacturer or model is
// passed over, so the visitor gets a reference and needs no check of its own.
template <class TVisit> void ForEachModel(const CPrxPersManager& manager, TVisit visit) {
    for (unsigned i = 0; i < manager.GetCount(); ++i) {
        const CPrxPersManufacturer* manufacturer = manager.GetItem(i);
        for (unsigned m = 0; manufacturer != nullptr && m < manufacturer->GetCount(); ++m) {
            if (CPrxPersModel* model = manufacturer->GetItem(m)) {
                visit(*model);
            }
        }
    }
}

// The wheel list of one owner (model, mode or sub-fixture) only.
template <class TVisit> void ForEachOwnWheel(const CPrxPersSub* owner, TVisit visit) {
    // The null test sits in the loop condition, so a null owner simply yields no wheels. The
    // three-owner walk below relies on this when only some of its owners are given.
    for (unsigned w = 0; owner != nullptr && w < owner->GetCountWheel(); ++w) {
        if (CPrxPersWheel* wheel = owner->GetItemWheel(w)) {
            visit(*wheel);
        }
    }
}

// The owner is dereferenced for its sub-fixtures and must not be null. A model can be passed as
// well, since it converts to a mode. The visitor is copied on each call, so whatever it gathers
// has to be captured by reference.
template <class TVisit> void ForEachOwnAndSubsWheel(const CPrxPersMode* owner, TVisit visit) {
    ForEachOwnWheel(owner, visit);
    for (unsigned s = 0; s < owner->GetCountSub(); ++s) {
        ForEachOwnWheel(owner->GetItemSub(s), visit);
    }
}

// The model's wheels, its sub-fixtures', then per mode the mode's and its
// sub-fixtures': the order of the model's own wheel list.
template <class TVisit> void ForEachWheel(const CPrxPersModel& model, TVisit visit) {
    ForEachOwnAndSubsWheel(&model, visit);
    for (unsigned d = 0; d < model.GetCountMode(); ++d) {
        // The check is needed because the walk over a mode's sub-fixtures dereferences its owner.
        if (const CPrxPersMode* mode = model.GetItemMode(d)) {
            ForEachOwnAndSubsWheel(mode, visit);
        }
    }
}

// Narrower than the one-model walk above: it takes just the wheels held directly by the three
// owners, not those of their sub-fixtures or of the model's other modes. Each owner may be null by
// itself; a model with a null mode and sub gives the model's own wheels alone.
template <class TVisit>
void ForEachWheel(const CPrxPersModel* model, const CPrxPersMode* mode, const CPrxPersSub* sub, TVisit visit) {
    ForEachOwnWheel(model, visit);
    ForEachOwnWheel(mode, visit);
    ForEachOwnWheel(sub, visit);
}

// The wheel's own ranges before each slot's, unlike the wheel's own
// builder, which lists them last.
void VisitRanges(CObserver* observer, CSubjectList<CPrxPersRange>& list, const CPrxPersWheel& wheel) {
    // The order counts when the list is nearly full: with room for 3, a wheel with 2 ranges of its
    // own and 4 in its slots gets both of its own and the first slot range.
    for (unsigned r = 0; r < wheel.GetCountRange(); ++r) {
        list.Visit(observer, wheel.GetItemRange(r));
    }
    for (unsigned s = 0; s < wheel.GetCountSlot(); ++s) {
        const CPrxPersSlot* slot = wheel.GetItemSlot(s);
        for (unsigned r = 0; slot != nullptr && r < slot->GetCountRange(); ++r) {
            list.Visit(observer, slot->GetItemRange(r));
        }
    }
}

// The cues of one cuelist, onto a list already restarted.
void SubjectListVisitCues(CObserver* observer, CSubjectList<CPrxCue>& list, const CPrxCuelist* cuelist) {
    // Callers hand over a manager's entry unchecked, so a null cuelist adds nothing and the walk
    // goes on with the next one.
    if (cuelist == nullptr) {
        return;
    }
    for (unsigned i = 0; i < cuelist->GetCountCue(); ++i) {
        list.Visit(observer, cuelist->GetItemCue(i));
    }
}

// Adds one cuelist's targets without restarting the list, so that the manager-wide builder can
// call it once per cuelist and gather them all.
void SubjectListVisitTargets(CObserver* observer, CSubjectList<CPrxCueTarget>& list, const CPrxCuelist* cuelist) {
    if (cuelist == nullptr) {
        return;
    }
    for (unsigned i = 0; i < cuelist->GetCountTarget(); ++i) {
        list.Visit(observer, cuelist->GetItemTarget(i));
    }
}

// Appends one group's members. It leaves the restart to the caller; a restart here would drop the
// members of the groups visited before.
void SubjectListVisitMembers(CObserver* observer, CSubjectList<CPrxGroupMember>& list, const CPrxGroup* group) {
    if (group == nullptr) {
        return;
    }
    for (unsigned i = 0; i < group->GetCount(); ++i) {
        list.Visit(observer, group->GetItem(i));
    }
}

// Appends what the fixture holds, not the fixture itself. The builder that wants both visits the
// fixture first.
void SubjectListVisitCells(CObserver* observer, CSubjectList<CPrxFixtureSub>& list, const CPrxFixture* fixture) {
    if (fixture == nullptr) {
        return;
    }
    for (unsigned i = 0; i < fixture->GetCount(); ++i) {
        list.Visit(observer, fixture->GetItem(i));
    }
}

// Appends one stream's changes; a null stream adds none, which lets callers pass the result of a
// lookup directly.
void SubjectListVisitChanges(CObserver* observer, CSubjectList<CPrxProgrammerChange>& list,
                             const CPrxProgrammerStream* stream) {
    if (stream == nullptr) {
        return;
    }
    for (unsigned k = 0; k < stream->GetCount(); ++k) {
        list.Visit(observer, stream->GetItem(k));
    }
}

} // namespace

void SubjectListBuild(CObserver* observer, CSubjectList<CPrxFile>* list, CPrxFileBrowser* browser) {
    // With either one null the list is left untouched: its old subjects stay listed and observed.
    if (list == nullptr || browser == nullptr) {
        return;
    }
    // The restart has to come before the first visit, because it ends the observation of the
    // subjects listed at that moment and clears them all.
    list->Restart(observer);
    for (unsigned i = 0; i < browser->GetCount(); ++i) {
        list->Visit(observer, browser->GetItem(i));
    }
}

void SubjectListBuild(CObserver* observer, CSubjectList<CPrxBootItem>* list, CPrxBootManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    // The count is read again on each pass, so the walk ends at the manager's current end.
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        list->Visit(observer, manager->GetItem(i));
    }
}

// Lists the groups themselves; their members go into a list of another type, built by the two
// functions that follow.
void SubjectListBuildGroup(CObserver* observer, CSubjectList<CPrxGroup>* list, CPrxGroupManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        list->Visit(observer, manager->GetItem(i));
    }
}

// Members of a single group. A null group keeps the former members listed, so a screen that loses
// its group does not get an empty list from this call.
void SubjectListBuildMember(CObserver* observer, CSubjectList<CPrxGroupMember>* list, CPrxGroup* group) {
    if (list == nullptr || group == nullptr) {
        return;
    }
    list->Restart(observer);
    SubjectListVisitMembers(observer, *list, group);
}

void SubjectListBuildMember(CObserver* observer, CSubjectList<CPrxGroupMember>* list, CPrxGroupManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    // All groups share the one list and its limit, so a large early group can leave no room for
    // later ones.
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        SubjectListVisitMembers(observer, *list, manager->GetItem(i));
    }
}

void SubjectListBuildFixture(CObserver* observer, CSubjectList<CPrxFixture>* list, CPrxFixtureManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    // The count and the lookup are given the same flag, so that the index stays within the range
    // that was counted.
    for (unsigned i = 0; i < manager->GetCount(true); ++i) {
        list->Visit(observer, manager->GetItem(i, true));
    }
}

// Puts fixtures and their cells into one list, which works because a fixture converts to
// CPrxFixtureSub.
void SubjectListBuildFixtureAll(CObserver* observer, CSubjectList<CPrxFixtureSub>* list, CPrxFixtureManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < manager->GetCount(true); ++i) {
        CPrxFixture* fixture = manager->GetItem(i, true);
        // Each fixture goes in just ahead of its own cells. For two fixtures with 2 and 3 cells,
        // all distinct, a limit of 4 keeps the first fixture, its 2 cells and the second fixture.
        list->Visit(observer, fixture);
        SubjectListVisitCells(observer, *list, fixture);
    }
}

void SubjectListBuildFixtureAll(CObserver* observer, CSubjectList<CPrxFixtureSub>* list,
                                CPrxSelectionFixture* selection) {
    if (list == nullptr || selection == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < selection->GetCount(); ++i) {
        // GetItem is null for an entry not yet resolved, and Visit skips it. Such an entry is
        // missing from the list until a later build finds it resolved.
        list->Visit(observer, selection->GetItem(i));
    }
}

void SubjectListBuildFixtureSub(CObserver* observer, CSubjectList<CPrxFixtureSub>* list, CPrxFixtureManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < manager->GetCount(true); ++i) {
        // Only the cells are visited here; the fixture serves just to reach them, and a null one
        // is skipped by the helper.
        SubjectListVisitCells(observer, *list, manager->GetItem(i, true));
    }
}

// Lists the cuelists alone, so the screen observes neither their cues nor their targets through
// this list.
void SubjectListBuildCueList(CObserver* observer, CSubjectList<CPrxCuelist>* list, CPrxCueManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        list->Visit(observer, manager->GetItem(i));
    }
}

void SubjectListBuildCue(CObserver* observer, CSubjectList<CPrxCue>* list, CPrxCueManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    // The limit applies to all cuelists together. At 8192, a first cuelist of 8000 cues leaves
    // room for 192 of the second one's.
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        SubjectListVisitCues(observer, *list, manager->GetItem(i));
    }
}

// The same list type narrowed to one cuelist: after the restart, cues of other cuelists from an
// earlier build are gone.
void SubjectListBuildCue(CObserver* observer, CSubjectList<CPrxCue>* list, CPrxCuelist* cuelist) {
    if (list == nullptr || cuelist == nullptr) {
        return;
    }
    list->Restart(observer);
    SubjectListVisitCues(observer, *list, cuelist);
}

void SubjectListBuildCue(CObserver* observer, CSubjectList<CPrxCue>* list, CPrxSelectionCue* selection) {
    if (list == nullptr || selection == nullptr) {
        return;
    }
    // Rebuild restarts the list itself, so no separate restart is needed. The cues go in by the
    // order of the selection.
    list->Rebuild(observer, selection->GetList());
}

// Targets of one cuelist only. A null cuelist returns before the restart and leaves the previous
// targets in place.
void SubjectListBuildCueTarget(CObserver* observer, CSubjectList<CPrxCueTarget>* list, CPrxCuelist* cuelist) {
    if (list == nullptr || cuelist == nullptr) {
        return;
    }
    list->Restart(observer);
    SubjectListVisitTargets(observer, *list, cuelist);
}

void SubjectListBuildCueTarget(CObserver* observer, CSubjectList<CPrxCueTarget>* list, CPrxCueManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    // One restart serves the whole walk; each cuelist then adds its targets behind those of the
    // cuelists before it.
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        SubjectListVisitTargets(observer, *list, manager->GetItem(i));
    }
}

void SubjectListBuildCueStream(CObserver* observer, CSubjectList<CPrxCueStream>* list, CPrxCue* cue) {
    if (list == nullptr || cue == nullptr) {
        return;
    }
    // Streams only; a screen that also needs the changes within them builds a second list with the
    // next function.
    list->Restart(observer);
    for (unsigned i = 0; i < cue->GetCount(); ++i) {
        list->Visit(observer, cue->GetItem(i));
    }
}

void SubjectListBuildCueChange(CObserver* observer, CSubjectList<CPrxCueChange>* list, CPrxCue* cue) {
    if (list == nullptr || cue == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < cue->GetCount(); ++i) {
        const CPrxCueStream* stream = cue->GetItem(i);
        // The stream's count is read next, so a null stream has to be stepped over first.
        if (stream == nullptr) {
            continue;
        }
        for (unsigned k = 0; k < stream->GetCount(); ++k) {
            list->Visit(observer, stream->GetItem(k));
        }
    }
}

void SubjectListBuildProgrammerStream(CObserver* observer, CSubjectList<CPrxProgrammerStream>* list,
                                      CPrxProgrammer* programmer) {
    if (list == nullptr || programmer == nullptr) {
        return;
    }
    list->Restart(observer);
    // Streams are visited in the programmer's own order, whatever is selected.
    for (unsigned i = 0; i < programmer->GetCount(); ++i) {
        list->Visit(observer, programmer->GetItem(i));
    }
}

void SubjectListBuildProgrammerChange(CObserver* observer, CSubjectList<CPrxProgrammerChange>* list,
                                      CPrxProgrammer* programmer) {
    if (list == nullptr || programmer == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < programmer->GetCount(); ++i) {
        // The programmer's streams are flattened into one list of changes; an empty or null stream
        // adds nothing and does not end the walk.
        SubjectListVisitChanges(observer, *list, programmer->GetItem(i));
    }
}

// Restricts the changes to the selected fixtures and cells. All three pointers are required; with
// one missing the list keeps its former content.
void SubjectListBuildProgrammerChange(CObserver* observer, CSubjectList<CPrxProgrammerChange>* list,
                                      CPrxProgrammer* programmer, CPrxSelectionFixture* selection) {
    if (list == nullptr || programmer == nullptr || selection == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < selection->GetCount(); ++i) {
        const CPrxFixtureSub* sub = selection->GetItem(i);
        // The stream is looked up by object, not by index, so the selection sets the order. An
        // unresolved entry is not looked up at all and becomes a null stream. If two entries
        // resolve to the same object, its changes are listed once.
        SubjectListVisitChanges(observer, *list, sub != nullptr ? programmer->GetItem(sub) : nullptr);
    }
}

// Lists the top level only; models and modes have builders of their own, with lists of their own
// type and limit.
void SubjectListBuildManufacturer(CObserver* observer, CSubjectList<CPrxPersManufacturer>* list,
                                  CPrxPersManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        list->Visit(observer, manager->GetItem(i));
    }
}

void SubjectListBuildModel(CObserver* observer, CSubjectList<CPrxPersModel>* list, CPrxPersManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        const CPrxPersManufacturer* manufacturer = manager->GetItem(i);
        // A null manufacturer ends this inner loop at once, and the outer one moves on to the
        // next.
        for (unsigned m = 0; manufacturer != nullptr && m < manufacturer->GetCount(); ++m) {
            list->Visit(observer, manufacturer->GetItem(m));
        }
    }
}

void SubjectListBuildMode(CObserver* observer, CSubjectList<CPrxPersMode>* list, CPrxPersManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        const CPrxPersManufacturer* manufacturer = manager->GetItem(i);
        for (unsigned m = 0; manufacturer != nullptr && m < manufacturer->GetCount(); ++m) {
            const CPrxPersModel* model = manufacturer->GetItem(m);
            // Modes are reached through two levels that may each be null; the loop conditions test
            // both, so a gap costs only the branch below it.
            for (unsigned d = 0; model != nullptr && d < model->GetCountMode(); ++d) {
                list->Visit(observer, model->GetItemMode(d));
            }
        }
    }
}

void SubjectListBuildColourLibrary(CObserver* observer, CSubjectList<CPrxColourLibrary>* list,
                                   CPrxColourManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        list->Visit(observer, manager->GetItem(i));
    }
}

// Flattens the colours of all libraries into one list, library by library; a null library is
// skipped.
void SubjectListBuildColourItem(CObserver* observer, CSubjectList<CPrxColourItem>* list, CPrxColourManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        const CPrxColourLibrary* library = manager->GetItem(i);
        for (unsigned c = 0; library != nullptr && c < library->GetCount(); ++c) {
            list->Visit(observer, library->GetItem(c));
        }
    }
}

// For one manufacturer. Null leaves the list alone here, whereas the one-model mode builder below
// empties it.
void SubjectListBuildModel(CObserver* observer, CSubjectList<CPrxPersModel>* list, CPrxPersManufacturer* manufacturer) {
    if (list == nullptr || manufacturer == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned m = 0; m < manufacturer->GetCount(); ++m) {
        list->Visit(observer, manufacturer->GetItem(m));
    }
}

void SubjectListBuildMode(CObserver* observer, CSubjectList<CPrxPersMode>* list, CPrxPersModel* model) {
    if (list == nullptr) {
        return;
    }
    // Restarted before the model is looked at, so a null model leaves an empty list: with no model
    // chosen, no old modes stay observed.
    list->Restart(observer);
    for (unsigned d = 0; model != nullptr && d < model->GetCountMode(); ++d) {
        list->Visit(observer, model->GetItemMode(d));
    }
}

void SubjectListBuildSub(CObserver* observer, CSubjectList<CPrxPersSub>* list, CPrxPersModel* model) {
    // The walk belongs to the model class; null arguments are passed on to it unchecked.
    CPrxPersModel::SubjectListBuildSub(observer, list, model);
}

void SubjectListBuildSub(CObserver* observer, CSubjectList<CPrxPersSub>* list, CPrxPersManager* manager) {
    if (list == nullptr) {
        return;
    }
    // The restart comes once, ahead of the models, and also runs for a null manager, which
    // therefore empties the list.
    list->Restart(observer);
    if (manager != nullptr) {
        ForEachModel(*manager, [&](const CPrxPersModel& model) { model.SubjectListAddSub(observer, list); });
    }
}

void SubjectListBuildWheel(CObserver* observer, CSubjectList<CPrxPersWheel>* list, CPrxPersModel* model) {
    // Handed on to the model class as it is, null pointers included.
    CPrxPersModel::SubjectListBuildWheel(observer, list, model);
}

void SubjectListBuildWheel(CObserver* observer, CSubjectList<CPrxPersWheel>* list, CPrxPersManager* manager) {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    if (manager != nullptr) {
        // Each model adds its own wheels to the shared list, so the order is by manufacturer, then
        // by model.
        ForEachModel(*manager, [&](const CPrxPersModel& model) { model.SubjectListAddWheel(observer, list); });
    }
}

void SubjectListBuildWheel(CObserver* observer, CSubjectList<CPrxPersWheel>* list, CPrxPersModel* model,
                           CPrxPersMode* mode, CPrxPersSub* sub) {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    // Model, mode and sub-fixture may each be null; with all three null the list is just emptied.
    // A wheel met twice is listed and observed once.
    ForEachWheel(model, mode, sub, [&](CPrxPersWheel& wheel) { list->Visit(observer, &wheel); });
}

void SubjectListBuildSlot(CObserver* observer, CSubjectList<CPrxPersSlot>* list, CPrxPersWheel* wheel) {
    CPrxPersWheel::SubjectListBuildSlot(observer, list, wheel);
}

void SubjectListBuildSlot(CObserver* observer, CSubjectList<CPrxPersSlot>* list, CPrxPersManager* manager) {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    if (manager != nullptr) {
        // The list pointer was checked above, since it is passed into each model's walk without
        // another test.
        ForEachModel(*manager, [&](const CPrxPersModel& model) { model.SubjectListAddSlot(observer, list); });
    }
}

void SubjectListBuildSlot(CObserver* observer, CSubjectList<CPrxPersSlot>* list, CPrxPersModel* model,
                          CPrxPersMode* mode, CPrxPersSub* sub) {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    // Slots come wheel by wheel, starting with the model's own wheels, so those have first claim
    // on the limit.
    ForEachWheel(model, mode, sub, [&](const CPrxPersWheel& wheel) { wheel.SubjectListAddSlot(observer, list); });
}

void SubjectListBuildRange(CObserver* observer, CSubjectList<CPrxPersRange>* list, CPrxPersModel* model,
                           CPrxPersMode* mode, CPrxPersSub* sub) {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    // Uses the helper's order, a wheel's own ranges ahead of its slots', for each wheel of the
    // three owners in turn.
    ForEachWheel(model, mode, sub, [&](const CPrxPersWheel& wheel) { VisitRanges(observer, *list, wheel); });
}

void SubjectListBuildSlotColour(CObserver* observer, CSubjectList<CPrxPersSlotColour>* list, CPrxPersWheel* wheel) {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    // A null wheel is tested after the restart, so it clears the list; a null slot only loses its
    // own colours.
    for (unsigned s = 0; wheel != nullptr && s < wheel->GetCountSlot(); ++s) {
        const CPrxPersSlot* slot = wheel->GetItemSlot(s);
        for (unsigned c = 0; slot != nullptr && c < slot->GetCountColour(); ++c) {
            list->Visit(observer, slot->GetItemColour(c));
        }
    }
}

void SubjectListBuildSlot(CObserver* observer, CSubjectListContainerSlot* container, CPrxPersManager* manager) {
    if (container == nullptr || manager == nullptr) {
        return;
    }
    // The old entries go first, or each build would append the same wheels again behind them.
    container->Clear();
    ForEachModel(*manager, [&](const CPrxPersModel& model) {
        ForEachWheel(model, [&](CPrxPersWheel& wheel) {
            // The entry is appended before the slots are looked for, so a wheel without slots
            // still has an entry. This walk also covers the wheels of sub-fixtures and of all
            // modes.
            CSubjectListSlotsPerWheel& entry = container->Append(&wheel, observer);
            wheel.SubjectListAddSlot(observer, entry.GetList());
        });
    });
}

// The counterpart for ranges: one entry per wheel, in the same wheel order as the slot container,
// so a screen can find a wheel's ranges without sorting a flat list.
void SubjectListBuildRange(CObserver* observer, CSubjectListContainerRange* container, CPrxPersManager* manager) {
    if (container == nullptr || manager == nullptr) {
        return;
    }
    container->Clear();
    ForEachModel(*manager, [&](const CPrxPersModel& model) {
        ForEachWheel(model, [&](CPrxPersWheel& wheel) {
            CSubjectListRangesPerWheel& entry = container->Append(&wheel, observer);
            // Fills the entry's own list through the shared helper, so the ranges stand in the
            // same order as in the flat range list.
            VisitRanges(observer, *entry.GetList(), wheel);
        });
    });
}
