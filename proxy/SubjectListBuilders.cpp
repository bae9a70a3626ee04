#include "proxy/SubjectListBuilders.h"

#include "proxy/PrxBootManager.h"
#include "proxy/PrxCue.h"
#include "proxy/PrxCueChange.h"
#include "proxy/PrxCueManager.h"
#include "proxy/PrxCueStream.h"
#include "proxy/PrxCueTarget.h"
#include "proxy/PrxCuelist.h"
#include "proxy/PrxFileBrowser.h"
#include "proxy/PrxGroup.h"
#include "proxy/PrxGroupManager.h"
#include "proxy/PrxGroupMember.h"
#include "proxy/PrxPersManager.h"
#include "proxy/PrxPersManufacturer.h"
#include "proxy/PrxPersMode.h"
#include "proxy/PrxPersModel.h"
#include "proxy/PrxProgrammer.h"
#include "proxy/PrxProgrammerChange.h"
#include "proxy/PrxProgrammerStream.h"
#include "proxy/PrxSelectionCue.h"

namespace {

// The cues of one cuelist, onto a list already restarted.
void SubjectListVisitCues(CObserver* observer, CSubjectList<CPrxCue>& list, const CPrxCuelist* cuelist) {
    if (cuelist == nullptr) {
        return;
    }
    for (unsigned i = 0; i < cuelist->GetCountCue(); ++i) {
        list.Visit(observer, cuelist->GetItemCue(i));
    }
}

void SubjectListVisitTargets(CObserver* observer, CSubjectList<CPrxCueTarget>& list, const CPrxCuelist* cuelist) {
    if (cuelist == nullptr) {
        return;
    }
    for (unsigned i = 0; i < cuelist->GetCountTarget(); ++i) {
        list.Visit(observer, cuelist->GetItemTarget(i));
    }
}

void SubjectListVisitMembers(CObserver* observer, CSubjectList<CPrxGroupMember>& list, const CPrxGroup* group) {
    if (group == nullptr) {
        return;
    }
    for (unsigned i = 0; i < group->GetCount(); ++i) {
        list.Visit(observer, group->GetItem(i));
    }
}

} // namespace

void SubjectListBuild(CObserver* observer, CSubjectList<CPrxFile>* list, CPrxFileBrowser* browser) {
    if (list == nullptr || browser == nullptr) {
        return;
    }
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
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        list->Visit(observer, manager->GetItem(i));
    }
}

void SubjectListBuildGroup(CObserver* observer, CSubjectList<CPrxGroup>* list, CPrxGroupManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        list->Visit(observer, manager->GetItem(i));
    }
}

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
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        SubjectListVisitMembers(observer, *list, manager->GetItem(i));
    }
}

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
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        SubjectListVisitCues(observer, *list, manager->GetItem(i));
    }
}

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
    list->Rebuild(observer, selection->GetList());
}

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
    for (unsigned i = 0; i < manager->GetCount(); ++i) {
        SubjectListVisitTargets(observer, *list, manager->GetItem(i));
    }
}

void SubjectListBuildCueStream(CObserver* observer, CSubjectList<CPrxCueStream>* list, CPrxCue* cue) {
    if (list == nullptr || cue == nullptr) {
        return;
    }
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
        const CPrxProgrammerStream* stream = programmer->GetItem(i);
        if (stream == nullptr) {
            continue;
        }
        for (unsigned k = 0; k < stream->GetCount(); ++k) {
            list->Visit(observer, stream->GetItem(k));
        }
    }
}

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
            for (unsigned d = 0; model != nullptr && d < model->GetCountMode(); ++d) {
                list->Visit(observer, model->GetItemMode(d));
            }
        }
    }
}
