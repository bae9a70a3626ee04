#include "proxy/clipboard/PrxClipManufacturer.h"

void CPrxClipManufacturer::SetCommands(CCmdMacro& macro, unsigned index) const {
    for (unsigned position = 0; position < m_models.size(); ++position) {
        CCmdItem add(TCmdRecepient::PersManufacturer, TCmdCommand::Add);
        add.SetIndex(static_cast<int>(index));
        add.SetArgument1(CArg(m_models[position].GetLabel()));
        macro.Add(add);
        m_models[position].SetCommands(macro, index, position);
    }
}
