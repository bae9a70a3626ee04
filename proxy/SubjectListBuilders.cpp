#include "proxy/SubjectListBuilders.h"

#include "proxy/PrxFileBrowser.h"
#include "proxy/PrxPersManager.h"
#include "proxy/PrxPersManufacturer.h"
#include "proxy/PrxPersMode.h"
#include "proxy/PrxPersModel.h"

void SubjectListBuild(CObserver* observer, CSubjectList<CPrxFile>* list, CPrxFileBrowser* browser) {
    if (list == nullptr || browser == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < browser->GetCount(); ++i) {
        list->Visit(observer, browser->GetItem(i));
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
