#include "proxy/SubjectListBuilders.h"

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
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxGroupMember.h"
#include "proxy/programmer/PrxProgrammer.h"
#include "proxy/programmer/PrxProgrammerChange.h"
#include "proxy/programmer/PrxProgrammerStream.h"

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

void SubjectListVisitCells(CObserver* observer, CSubjectList<CPrxFixtureSub>& list, const CPrxFixture* fixture) {
    if (fixture == nullptr) {
        return;
    }
    for (unsigned i = 0; i < fixture->GetCount(); ++i) {
        list.Visit(observer, fixture->GetItem(i));
    }
}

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

void SubjectListBuildFixture(CObserver* observer, CSubjectList<CPrxFixture>* list, CPrxFixtureManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < manager->GetCount(true); ++i) {
        list->Visit(observer, manager->GetItem(i, true));
    }
}

void SubjectListBuildFixtureAll(CObserver* observer, CSubjectList<CPrxFixtureSub>* list, CPrxFixtureManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < manager->GetCount(true); ++i) {
        CPrxFixture* fixture = manager->GetItem(i, true);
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
        list->Visit(observer, selection->GetItem(i));
    }
}

void SubjectListBuildFixtureSub(CObserver* observer, CSubjectList<CPrxFixtureSub>* list, CPrxFixtureManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < manager->GetCount(true); ++i) {
        SubjectListVisitCells(observer, *list, manager->GetItem(i, true));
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
        SubjectListVisitChanges(observer, *list, programmer->GetItem(i));
    }
}

void SubjectListBuildProgrammerChange(CObserver* observer, CSubjectList<CPrxProgrammerChange>* list,
                                      CPrxProgrammer* programmer, CPrxSelectionFixture* selection) {
    if (list == nullptr || programmer == nullptr || selection == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < selection->GetCount(); ++i) {
        const CPrxFixtureSub* sub = selection->GetItem(i);
        SubjectListVisitChanges(observer, *list, sub != nullptr ? programmer->GetItem(sub) : nullptr);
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
