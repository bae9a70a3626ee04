#include "proxy/SubjectListBuilders.h"

#include "proxy/PrxFileBrowser.h"

void SubjectListBuild(CObserver* observer, CSubjectList<CPrxFile>* list, CPrxFileBrowser* browser) {
    if (list == nullptr || browser == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < browser->GetCount(); ++i) {
        list->Visit(observer, browser->GetItem(i));
    }
}
