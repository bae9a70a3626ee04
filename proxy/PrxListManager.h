#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/MirrorTable.h"
#include "app/Observer.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "proxy/Proxy.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

// The behaviour that the GUI's mirrors of engine file lists share (the file
// browser, and the firmware and backup lists built the same way): a count
// and a selection mirrored from the engine, and one item mirror per entry,
// owned, in the engine's order. TDerived is the manager class; it derives
// from the state of its MirrorTable(), whose rows are the manager's values
// beyond the count and the selection. TItem is built from a TDerived* and
// offers Receive and GetLabel. GUI thread only.
template <class TDerived, class TItem> class CPrxListManager : public CSubject {
public:
    CPrxListManager(CProxy* root, TCmdRecepient manager, TCmdRecepient item)
        : m_root(root), m_manager_recipient(manager), m_item_recipient(item) {}
    // Observers hear 6 once, before the entries go, last first; the
    // observers are let go here so that the subject's own end tells nobody
    // again.
    ~CPrxListManager() override {
        NotifyObservers(ncRelease);
        for (size_t i = m_observers.size(); i-- > 0;) {
            if (i < m_observers.size()) {
                m_observers[i]->RemoveSubjectWithoutDetach(this);
            }
        }
        m_observers.clear();
        m_items.ClearReverse();
    }
    CPrxListManager(const CPrxListManager&) = delete;
    CPrxListManager& operator=(const CPrxListManager&) = delete;

    // The manager's own messages: change reports and the count and
    // selection replies here, replies to its rows through its table, which
    // counts what it cannot use; an entry's to the entry at the first index;
    // anything else, or an index beyond the list, is dropped.
    void Receive(const CCmdItem& item) {
        if (item.GetRecepient() == m_manager_recipient) {
            CCmdMacro requests;
            if (!ProcessList(item, requests)) {
                TDerived::MirrorTable().Receive(static_cast<TDerived&>(*this), item, m_counters, requests);
            }
            Send(requests);
        } else if (item.GetRecepient() == m_item_recipient && item.GetIndex() >= 0) {
            if (TItem* entry = GetItem(static_cast<unsigned>(item.GetIndex()))) {
                entry->Receive(item);
            }
        }
    }

    unsigned GetCount() const { return m_items.GetCount(); }
    // Null beyond the count.
    TItem* GetItem(unsigned index) const { return m_items.GetItem(index); }
    // The first entry whose label equals the text, letter case aside.
    TItem* GetItem(const std::string& label) const {
        for (TItem* entry : m_items) {
            if (SameLabel(entry->GetLabel(), label)) {
                return entry;
            }
        }
        return nullptr;
    }
    // -1 for an entry not in the list.
    int IndexOf(const TItem* entry) const { return m_items.IndexOf(entry); }
    // -1 for none.
    int GetSelected() const { return m_selected; }

    // To the engine through the root, when there is one and the macro holds
    // items.
    void Send(const CCmdMacro& macro) {
        if (m_root != nullptr && macro.GetCount() != 0) {
            m_root->SendToEngine(macro);
        }
    }

    const SMirrorCounters& GetCounters() const { return m_counters; }

private:
    // The shared messages: a change report (3 asks for the count, 38 for the
    // selection, anything else for the count, every row of the manager and
    // the selection, in this order), a count reply and a selection reply.
    // False for any other command.
    bool ProcessList(const CCmdItem& item, CCmdMacro& requests) {
        CCmdItem request(item);
        request.ClearArguments();
        switch (item.GetCommand()) {
        case TCmdCommand::Notify:
            if (item.GetArgument1().GetUnsigned() == ncList) {
                Ask(request, TCmdCommand::GetCount, requests);
            } else if (item.GetArgument1().GetUnsigned() == ncSelection) {
                Ask(request, TCmdCommand::ccGetSelection, requests);
            } else {
                Ask(request, TCmdCommand::GetCount, requests);
                TDerived::MirrorTable().AddRequests(ncAll, item, requests);
                Ask(request, TCmdCommand::ccGetSelection, requests);
            }
            return true;
        case TCmdCommand::GetCount:
            Resize(item.GetArgument1().GetUnsigned());
            return true;
        case TCmdCommand::ccGetSelection:
            StoreSelection(item.GetArgument1());
            return true;
        default:
            return false;
        }
    }

    static void Ask(CCmdItem& request, TCmdCommand command, CCmdMacro& requests) {
        request.SetCommand(command);
        requests.Add(request);
    }

    // Surplus entries go from the end, missing ones are appended; then every
    // entry asks for all of its values again, since the engine may have
    // listed other things under the same positions.
    void Resize(unsigned reading) {
        const int32_t signed_count = static_cast<int32_t>(reading);
        const auto count = static_cast<unsigned>(signed_count < 0 ? 0 : signed_count);
        const unsigned before = m_items.GetCount();
        m_items.Truncate(count);
        m_items.reserve(count);
        while (m_items.GetCount() < count) {
            m_items.Add(std::make_unique<TItem>(static_cast<TDerived*>(this)));
        }
        CCmdItem refresh(m_item_recipient, TCmdCommand::Notify);
        refresh.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
        for (unsigned i = 0; i < m_items.GetCount(); ++i) {
            refresh.SetIndex(static_cast<int>(i));
            m_items[i]->Receive(refresh);
        }
        if (m_items.GetCount() != before) {
            Notify(ncList);
        }
    }

    // Truncated toward zero; no entry (-1) for anything below zero or
    // outside int, NaN included.
    void StoreSelection(const CArg& value) {
        const float reading = value;
        int selected = -1;
        if (reading >= 0.0f && reading < 2147483648.0f) {
            selected = static_cast<int>(std::trunc(reading));
        }
        if (selected != m_selected) {
            m_selected = selected;
            Notify(ncSelection);
        }
    }

    static bool SameLabel(const std::string& a, const std::string& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
                return false;
            }
        }
        return true;
    }

    CProxy* m_root;
    TCmdRecepient m_manager_recipient;
    TCmdRecepient m_item_recipient;
    COwningList<TItem> m_items;
    int m_selected = -1;
    SMirrorCounters m_counters;
};
