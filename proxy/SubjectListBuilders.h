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
class CPrxGroup;
class CPrxGroupManager;
class CPrxGroupMember;
class CPrxProgrammer;
class CPrxProgrammerChange;
class CPrxProgrammerStream;
class CPrxSelectionCue;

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

class CPrxPersManager;
class CPrxPersManufacturer;
class CPrxPersMode;
class CPrxPersModel;

// Every manufacturer of the personality library.
void SubjectListBuildManufacturer(CObserver* observer, CSubjectList<CPrxPersManufacturer>* list,
                                  CPrxPersManager* manager);
// Every model, manufacturer by manufacturer.
void SubjectListBuildModel(CObserver* observer, CSubjectList<CPrxPersModel>* list, CPrxPersManager* manager);
// Every mode of every model, manufacturer by manufacturer.
void SubjectListBuildMode(CObserver* observer, CSubjectList<CPrxPersMode>* list, CPrxPersManager* manager);
