/*
 * Keeps the copied items in the order they were added.
 */
#include "proxy/clipboard/PrxClipboard.h"

CPrxClipboard::CPrxClipboard() = default;

void CPrxClipboard::Add(const CPrxClip& item) {
    m_items.push_back(item);
    // Told after the change, so that an observer reading the list finds the new item.
    Notify(ncAll);
}

void CPrxClipboard::Clear() {
    m_items.clear();
    Notify(ncAll);
}

CPrxClip CPrxClipboard::GetItem(unsigned index) const {
    return index < m_items.size() ? m_items[index] : CPrxClip();
}
