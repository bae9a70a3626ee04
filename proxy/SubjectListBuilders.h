#pragma once

#include "proxy/SubjectList.h"

class CObserver;
class CPrxBootItem;
class CPrxBootManager;
class CPrxCue;
class CPrxCueChange;
class CPrxCueManager;
class CPrxCueStream;
class CPrxCueTarget;
class CPrxCuelist;
class CPrxFile;
class CPrxFileBrowser;
class CPrxFixture;
class CPrxFixtureManager;
class CPrxFixtureSub;
class CPrxGroup;
class CPrxGroupManager;
class CPrxGroupMember;
class CPrxProgrammer;
class CPrxProgrammerChange;
class CPrxProgrammerStream;
class CPrxSelectionCue;
class CPrxSelectionFixture;

// Rebuilds a screen's subject list from a container mirror: the observer
// leaves every listed subject, the list empties, and the container's items
// are listed and observed in the order each builder names, each once, while
// the limit allows (the first visited win). Nothing happens without a list
// or a container; without an observer the list ends empty. GUI thread only.

// The entries of the file browser.
void SubjectListBuild(CObserver* observer, CSubjectList<CPrxFile>* list, CPrxFileBrowser* browser);
// The boot messages.
void SubjectListBuild(CObserver* observer, CSubjectList<CPrxBootItem>* list, CPrxBootManager* manager);

// The group slots of the manager.
void SubjectListBuildGroup(CObserver* observer, CSubjectList<CPrxGroup>* list, CPrxGroupManager* manager);
// The members of one group.
void SubjectListBuildMember(CObserver* observer, CSubjectList<CPrxGroupMember>* list, CPrxGroup* group);
// The members of every group, group by group.
void SubjectListBuildMember(CObserver* observer, CSubjectList<CPrxGroupMember>* list, CPrxGroupManager* manager);

// Every fixture of the manager's complete list, matrix-layer entries
// included.
void SubjectListBuildFixture(CObserver* observer, CSubjectList<CPrxFixture>* list, CPrxFixtureManager* manager);
// Every fixture of the complete list, each followed by its cells.
void SubjectListBuildFixtureAll(CObserver* observer, CSubjectList<CPrxFixtureSub>* list, CPrxFixtureManager* manager);
// The selected fixtures and cells, in selection order.
void SubjectListBuildFixtureAll(CObserver* observer, CSubjectList<CPrxFixtureSub>* list,
                                CPrxSelectionFixture* selection);
// The cells of every fixture of the complete list, the fixtures themselves
// not.
void SubjectListBuildFixtureSub(CObserver* observer, CSubjectList<CPrxFixtureSub>* list, CPrxFixtureManager* manager);

// The cuelists of the manager.
void SubjectListBuildCueList(CObserver* observer, CSubjectList<CPrxCuelist>* list, CPrxCueManager* manager);
// The cues of every cuelist, cuelist by cuelist.
void SubjectListBuildCue(CObserver* observer, CSubjectList<CPrxCue>* list, CPrxCueManager* manager);
// The cues of one cuelist.
void SubjectListBuildCue(CObserver* observer, CSubjectList<CPrxCue>* list, CPrxCuelist* cuelist);
// The selected cues that the engine has named, in selection order.
void SubjectListBuildCue(CObserver* observer, CSubjectList<CPrxCue>* list, CPrxSelectionCue* selection);
// The targets of one cuelist.
void SubjectListBuildCueTarget(CObserver* observer, CSubjectList<CPrxCueTarget>* list, CPrxCuelist* cuelist);
// The targets of every cuelist, cuelist by cuelist.
void SubjectListBuildCueTarget(CObserver* observer, CSubjectList<CPrxCueTarget>* list, CPrxCueManager* manager);
// The streams of a cue.
void SubjectListBuildCueStream(CObserver* observer, CSubjectList<CPrxCueStream>* list, CPrxCue* cue);
// The changes of every stream of a cue, stream by stream.
void SubjectListBuildCueChange(CObserver* observer, CSubjectList<CPrxCueChange>* list, CPrxCue* cue);

// The programmer's streams.
void SubjectListBuildProgrammerStream(CObserver* observer, CSubjectList<CPrxProgrammerStream>* list,
                                      CPrxProgrammer* programmer);
// The changes of every stream of the programmer, stream by stream.
void SubjectListBuildProgrammerChange(CObserver* observer, CSubjectList<CPrxProgrammerChange>* list,
                                      CPrxProgrammer* programmer);
// For each selected fixture or cell in selection order, the changes of the
// programmer's stream for it (none when it has no stream).
void SubjectListBuildProgrammerChange(CObserver* observer, CSubjectList<CPrxProgrammerChange>* list,
                                      CPrxProgrammer* programmer, CPrxSelectionFixture* selection);

class CPrxColourItem;
class CPrxColourLibrary;
class CPrxColourManager;
class CPrxPersManager;
class CPrxPersManufacturer;
class CPrxPersMode;
class CPrxPersModel;
class CPrxPersRange;
class CPrxPersSlot;
class CPrxPersSlotColour;
class CPrxPersSub;
class CPrxPersWheel;
class CSubjectListContainerRange;
class CSubjectListContainerSlot;

// The colour libraries of the manager.
void SubjectListBuildColourLibrary(CObserver* observer, CSubjectList<CPrxColourLibrary>* list,
                                   CPrxColourManager* manager);
// The colours of every library, library by library.
void SubjectListBuildColourItem(CObserver* observer, CSubjectList<CPrxColourItem>* list, CPrxColourManager* manager);

// Every manufacturer of the personality library.
void SubjectListBuildManufacturer(CObserver* observer, CSubjectList<CPrxPersManufacturer>* list,
                                  CPrxPersManager* manager);
// Every model, manufacturer by manufacturer.
void SubjectListBuildModel(CObserver* observer, CSubjectList<CPrxPersModel>* list, CPrxPersManager* manager);
// Every mode of every model, manufacturer by manufacturer.
void SubjectListBuildMode(CObserver* observer, CSubjectList<CPrxPersMode>* list, CPrxPersManager* manager);
// The models of one manufacturer.
void SubjectListBuildModel(CObserver* observer, CSubjectList<CPrxPersModel>* list, CPrxPersManufacturer* manufacturer);

// The personality builders below restart the list whenever there is one: a
// null container leaves it empty, and of a model, a mode and a sub-fixture
// each null one is skipped.

// The modes of one model.
void SubjectListBuildMode(CObserver* observer, CSubjectList<CPrxPersMode>* list, CPrxPersModel* model);
// The model's own sub-fixtures, then each mode's.
void SubjectListBuildSub(CObserver* observer, CSubjectList<CPrxPersSub>* list, CPrxPersModel* model);
// The same for every model of every manufacturer.
void SubjectListBuildSub(CObserver* observer, CSubjectList<CPrxPersSub>* list, CPrxPersManager* manager);
// The model's wheels, its sub-fixtures' wheels, then per mode the mode's
// wheels and its sub-fixtures'.
void SubjectListBuildWheel(CObserver* observer, CSubjectList<CPrxPersWheel>* list, CPrxPersModel* model);
// The same for every model of every manufacturer.
void SubjectListBuildWheel(CObserver* observer, CSubjectList<CPrxPersWheel>* list, CPrxPersManager* manager);
// The own wheels of the model, then of the mode, then of the sub-fixture.
void SubjectListBuildWheel(CObserver* observer, CSubjectList<CPrxPersWheel>* list, CPrxPersModel* model,
                           CPrxPersMode* mode, CPrxPersSub* sub);
// The wheel's slots.
void SubjectListBuildSlot(CObserver* observer, CSubjectList<CPrxPersSlot>* list, CPrxPersWheel* wheel);
// The slots of every wheel, wheels in the order of SubjectListBuildWheel
// with the manager.
void SubjectListBuildSlot(CObserver* observer, CSubjectList<CPrxPersSlot>* list, CPrxPersManager* manager);
// The slots of the model's own wheels, then of the mode's, then of the
// sub-fixture's.
void SubjectListBuildSlot(CObserver* observer, CSubjectList<CPrxPersSlot>* list, CPrxPersModel* model,
                          CPrxPersMode* mode, CPrxPersSub* sub);
// For each wheel of the model, then of the mode, then of the sub-fixture:
// the wheel's own ranges, then each slot's.
void SubjectListBuildRange(CObserver* observer, CSubjectList<CPrxPersRange>* list, CPrxPersModel* model,
                           CPrxPersMode* mode, CPrxPersSub* sub);
// The colours of every slot of the wheel, slot by slot.
void SubjectListBuildSlotColour(CObserver* observer, CSubjectList<CPrxPersSlotColour>* list, CPrxPersWheel* wheel);

// Per-wheel containers: nothing at all without a container or a manager.
// Otherwise the old entries go (each observer detached from its list), and
// every wheel of the library, in the order of SubjectListBuildWheel with the
// manager, gets an entry of its own.
// Each entry lists the wheel's slots.
void SubjectListBuildSlot(CObserver* observer, CSubjectListContainerSlot* container, CPrxPersManager* manager);
// Each entry lists the wheel's own ranges, then each slot's.
void SubjectListBuildRange(CObserver* observer, CSubjectListContainerRange* container, CPrxPersManager* manager);
