/*
 * Keeps an ordered list of selected slots and reports its changes upwards. Commands enter through
 * Receive, which tries the shared edit commands first, then stepping, selecting all and the count
 * and index requests. Slots are found through the manager, so without one a command can name no
 * slot, and All and Step do nothing.
 */
#include "engine/programmer/SelectionSlots.h"
#include "engine/programmer/BaseSelection.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteManager.h"

#include <algorithm>

template <class T, class M> T* CSelectionSlots<T, M>::GetItem(unsigned index) const {
    return index < m_items.size() ? m_items[index] : nullptr;
}

template <class T, class M> int CSelectionSlots<T, M>::IndexOf(const T* item) const {
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

template <class T, class M> void CSelectionSlots<T, M>::Add(T* item, bool quiet) {
    // Keeps a slot from being listed twice; a duplicate is not reported either.
    if (item == nullptr || IsSelected(item)) {
        return;
    }
    m_items.push_back(item);
    if (!quiet) {
        Notify(ncList);
    }
}

template <class T, class M> void CSelectionSlots<T, M>::Remove(const T* item) {
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found == m_items.end()) {
        return;
    }
    m_items.erase(found);
    Notify(ncList);
}

template <class T, class M> void CSelectionSlots<T, M>::Clear() {
    if (m_items.empty()) {
        return;
    }
    m_items.clear();
    Notify(ncList);
}

template <class T, class M> void CSelectionSlots<T, M>::Set(T* item) {
    if (item == nullptr) {
        return;
    }
    // Must come before Add, which would refuse an item that is still selected. Replacing a
    // non-empty selection therefore sends two reports, one for the emptied list and one for the
    // new item.
    Clear();
    Add(item, false);
}

template <class T, class M> void CSelectionSlots<T, M>::Toggle(T* item) {
    if (item == nullptr) {
        return;
    }
    // Works on the list directly, so either outcome sends exactly one report.
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found != m_items.end()) {
        m_items.erase(found);
    } else {
        m_items.push_back(item);
    }
    Notify(ncList);
}

template <class T, class M> void CSelectionSlots<T, M>::All() {
    if (m_manager == nullptr) {
        return;
    }
    selection::FillAll(m_items, m_manager->GetCount(), [this](unsigned i) { return m_manager->GetItem(i); });
    Notify(ncList);
}

template <class T, class M> void CSelectionSlots<T, M>::Step(bool forward) {
    if (m_manager == nullptr) {
        return;
    }
    T* candidate = selection::StepCandidate(
        m_items, forward, m_manager->GetCount(), [this](unsigned i) { return m_manager->GetItem(i); },
        [this](const T* item) { return m_manager->IndexOf(item); });
    // Without a candidate the selection stays as it was; otherwise the one candidate replaces the
    // whole selection, even if several slots were selected.
    if (candidate != nullptr) {
        Set(candidate);
    }
}

template <class T, class M> void CSelectionSlots<T, M>::Next() {
    Step(true);
}

template <class T, class M> void CSelectionSlots<T, M>::Previous() {
    Step(false);
}

template <class T, class M> void CSelectionSlots<T, M>::Notify(unsigned code) {
    CCmdItem item(m_recipient, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

template <class T, class M> void CSelectionSlots<T, M>::Receive(const CCmdItem& item) {
    // Turns the message's index into a slot of the bank, not of the selection. Null without a
    // manager, which Add, Set and Toggle ignore.
    const auto named = [&]() -> T* {
        return m_manager != nullptr
                   ? selection::AtLevel(item.GetIndex(), [this](unsigned i) { return m_manager->GetItem(i); })
                   : nullptr;
    };
    if (selection::ReceiveEdit(*this, item.GetCommand(), named)) {
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::All:
        All();
        return;
    case TCmdCommand::Previous:
        Previous();
        return;
    case TCmdCommand::Next:
        Next();
        return;
    case TCmdCommand::GetCount:
    case TCmdCommand::ccGetIndex: {
        CCmdItem reply;
        // The sub-index comes from the slot's own GetIndex, not from its place in m_items. A reply
        // is sent only when the request could be answered.
        if (selection::AnswerRequest(item, m_items, reply,
                                     [](CCmdItem& answer, const T* slot) { answer.SetIndexSub(slot->GetIndex()); })) {
            SendItem(reply);
        }
        return;
    }
    default:
        return;
    }
}

// The member bodies are visible only here, so a selection over another bank needs its own line or
// it will not link.
template class CSelectionSlots<CGroup, CGroupManager>;
template class CSelectionSlots<CPalette, CPaletteManager>;
