// The range subject list of the manufacturer mirror.

#include "proxy/SubjectList.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"

// Does not restart the list itself; SubjectListBuildRange does that before it calls here.
void CPrxPersManufacturer::SubjectListAddRange(CObserver* observer, CSubjectList<CPrxPersRange>* list) const {
    if (list == nullptr) {
        return;
    }
    for (const CPrxPersModel* model : m_models) {
        model->SubjectListAddRange(observer, list);
    }
}

void CPrxPersManufacturer::SubjectListBuildRange(CObserver* observer, CSubjectList<CPrxPersRange>* list,
                                                 CPrxPersManufacturer* manufacturer) {
    if (list == nullptr) {
        return;
    }
    // Comes ahead of the manufacturer test, so that a null manufacturer still restarts the list
    // and then adds nothing to it.
    list->Restart(observer);
    if (manufacturer != nullptr) {
        manufacturer->SubjectListAddRange(observer, list);
    }
}
