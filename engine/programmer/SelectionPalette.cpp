#include "engine/programmer/SelectionPalette.h"
#include "engine/core/Engine.h"

#include <algorithm>

CSelectionPalette::CSelectionPalette(CEngine* engine) : CEnginePart(engine, TCmdRecepient::SelectionPalette) {}

CSelectionPalette::~CSelectionPalette() = default;

void CSelectionPalette::Receive(const CCmdItem& /*item*/) {}

void CSelectionPalette::SetManagers() {}

void CSelectionPalette::ClearManagers() {}

void CSelectionPalette::Remove(const CPalette* palette) {
    const auto found = std::find(m_items.begin(), m_items.end(), palette);
    if (found == m_items.end()) {
        return;
    }
    m_items.erase(found);
    CCmdItem item(TCmdRecepient::SelectionPalette, TCmdCommand::Notify);
    item.SetArgument1(CArg(3u));
    NotifyUpwards(item);
}
