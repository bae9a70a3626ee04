// The range subject list of the library mirror.

#include "proxy/SubjectList.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersRange.h"

void CPrxPersManager::SubjectListBuildRange(CObserver* observer, CSubjectList<CPrxPersRange>* list) const {
    if (list == nullptr) {
        return;
    }
    // Comes before the manufacturers add their ranges and also runs when there are none, so the
    // list is restarted for the observer in either case.
    list->Restart(observer);
    for (const CPrxPersManufacturer* manufacturer : m_manufacturers) {
        manufacturer->SubjectListAddRange(observer, list);
    }
}
