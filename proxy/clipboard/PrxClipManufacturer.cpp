/*
 * Copies a manufacturer with its whole tree of models and rebuilds it one model at a time, leaving
 * the contents of each to CPrxClipModel.
 */
#include "proxy/clipboard/PrxClipManufacturer.h"

#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersModel.h"

CPrxClipManufacturer& CPrxClipManufacturer::operator=(const CPrxPersManufacturer& manufacturer) {
    m_models.assign(manufacturer.GetCount(), CPrxClipModel());
    for (unsigned i = 0; i < manufacturer.GetCount(); ++i) {
        m_models[i] = *manufacturer.GetItem(i);
    }
    m_label = manufacturer.GetLabel();
    return *this;
}

CPrxClipModel CPrxClipManufacturer::GetItem(unsigned index) const {
    return index < m_models.size() ? m_models[index] : CPrxClipModel();
}

void CPrxClipManufacturer::SetCommands(CCmdMacro& macro, unsigned index) const {
    CCmdItem add(TCmdRecepient::PersManufacturer, TCmdCommand::Add);
    add.SetIndex(static_cast<int>(index));
    for (unsigned position = 0; position < m_models.size(); ++position) {
        add.SetArgument1(CArg(m_models[position].GetLabel()));
        macro.Add(add);
        // Must follow the Add that creates the model. Positions count from zero, so the
        // manufacturer has to start empty: two models at index 4 are filled as (4, 0) and (4, 1).
        m_models[position].SetCommands(macro, index, position);
    }
}
