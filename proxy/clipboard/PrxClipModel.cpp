#include "proxy/clipboard/PrxClipModel.h"

void CPrxClipModel::SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model) const {
    for (CCmdItem item : m_items) {
        item.SetIndex(static_cast<int>(manufacturer));
        item.SetIndexSub(static_cast<int>(model));
        macro.Add(item);
    }
}
