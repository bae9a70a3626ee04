// The range subject list of the library mirror.

#include "proxy/PrxPersManager.h"
#include "proxy/PrxPersManufacturer.h"
#include "proxy/PrxPersRange.h"
#include "proxy/SubjectList.h"

void CPrxPersManager::SubjectListBuildRange(CObserver* observer, CSubjectList<CPrxPersRange>* list) const {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    for (const CPrxPersManufacturer* manufacturer : m_manufacturers) {
        manufacturer->SubjectListAddRange(observer, list);
    }
}
