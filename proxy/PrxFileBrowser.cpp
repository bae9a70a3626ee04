#include "proxy/PrxFileBrowser.h"

CPrxFileBrowser::CPrxFileBrowser(CProxy* /*root*/) {}

void CPrxFileBrowser::Receive(const CCmdItem& /*item*/) {}

unsigned CPrxFileBrowser::GetCount() const {
    return 0;
}

CPrxFile* CPrxFileBrowser::GetItem(unsigned /*index*/) const {
    return nullptr;
}
