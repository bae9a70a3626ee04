#pragma once

#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "proxy/Proxy.h"
#include "proxy/PrxSelectionWatch.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The GUI mirror of one engine selection, position by position. Asking it to
// change sends command items to the engine selection and changes nothing
// here: the list follows only the engine's count announcements and position
// replies (see ReceiveFromEngine). An entry stays null until the engine has
// named its object, and becomes null again when that mirror is destroyed.
// The mirrors are not owned. GUI thread only.
//
// T offers GetIndex(): its position in its collection, the number the engine
// selection names it by.
template <class T> class CPrxSelection : public CSubject {
public:
    // Counts above this are no engine selection's: the reply is dropped
    // rather than a list of that size made.
    static constexpr unsigned c_count_limit = 65536;

    CPrxSelection(CProxy* root, TCmdRecepient recipient)
        : m_root(root), m_recipient(recipient), m_watch([this](CSubject* gone) { Forget(gone); }) {}
    ~CPrxSelection() override = default;
    CPrxSelection(const CPrxSelection&) = delete;
    CPrxSelection& operator=(const CPrxSelection&) = delete;

    TCmdRecepient GetRecipient() const { return m_recipient; }
    unsigned GetCount() const { return static_cast<unsigned>(m_items.size()); }
    // Null beyond the end and for a position the engine has not named yet.
    T* GetItem(unsigned index) const { return index < m_items.size() ? m_items[index] : nullptr; }
    bool IsSelected(const T* item) const {
        return item != nullptr && std::find(m_items.begin(), m_items.end(), item) != m_items.end();
    }
    const std::vector<T*>& GetList() const { return m_items; }

    // Requests, each sent at once as one macro without undo items. A null
    // mirror, or one outside its collection, is named by nothing the engine
    // knows and sends nothing.
    virtual void Add(const T* item) { SendOne(TCmdCommand::Add, item); }
    virtual void Add(const std::vector<T*>& items) { SendEach(TCmdCommand::Add, items); }
    virtual void Set(const T* item) { SendOne(TCmdCommand::Set, item); }
    // One entry is the single Set; any other list clears first, so the
    // Clear goes even when nothing follows.
    virtual void Set(const std::vector<T*>& items) {
        if (items.size() == 1) {
            Set(items.front());
            return;
        }
        CCmdMacro macro;
        macro.Add(CCmdItem(m_recipient, TCmdCommand::Clear));
        AddEach(macro, TCmdCommand::Add, items);
        Send(macro);
    }
    virtual void Toggle(const T* item) { SendOne(TCmdCommand::Toggle, item); }
    virtual void Toggle(const std::vector<T*>& items) { SendEach(TCmdCommand::Toggle, items); }
    virtual void Remove(const T* item) { SendOne(TCmdCommand::Remove, item); }

protected:
    // The engine's messages for the recipient; `lookUp(index)` gives the
    // mirror of the collection at an index, null when there is none.
    //  - 1 "GetCount": a different count appends null entries or cuts from
    //    the end, and tells 3; in every case every position is asked for.
    //  - 186 "ccGetIndex": the position (level 0) gets the mirror the index
    //    at level 1 names, told 0 when it differs.
    //  - 0 "Notify" with code 0 or 3: the count is asked for.
    // Anything else, or an argument of another type, is dropped.
    template <class TLookUp> void ReceiveFromEngine(const CCmdItem& item, TLookUp&& lookUp) {
        if (item.GetRecepient() != m_recipient) {
            return;
        }
        CCmdMacro questions;
        switch (item.GetCommand()) {
        case TCmdCommand::GetCount:
            if (item.GetArgument1().GetType() == arUnsigned) {
                Resize(item, questions);
            }
            break;
        case TCmdCommand::ccGetIndex:
            Store(item, lookUp);
            break;
        case TCmdCommand::Notify:
            if (ReportsList(item.GetArgument1())) {
                CCmdItem question(item);
                question.SetCommand(TCmdCommand::GetCount);
                question.ClearArguments();
                questions.Add(question);
            }
            break;
        default:
            break;
        }
        Send(questions);
    }

private:
    static bool ReportsList(const CArg& code) {
        // A report without a code reads as code 0.
        if (code.GetType() == arUnknown) {
            return true;
        }
        return code.GetType() == arUnsigned && (code.GetUnsigned() == ncAll || code.GetUnsigned() == ncList);
    }

    void Resize(const CCmdItem& item, CCmdMacro& questions) {
        const unsigned count = item.GetArgument1().GetUnsigned();
        if (count > c_count_limit) {
            return;
        }
        if (count != m_items.size()) {
            m_items.resize(count, nullptr);
            m_watch.Follow(m_items);
            Notify(ncList);
        }
        CCmdItem question(item);
        question.SetCommand(TCmdCommand::ccGetIndex);
        question.ClearArguments();
        for (unsigned i = 0; i < count; ++i) {
            question.SetIndex(0, static_cast<int>(i));
            questions.Add(question);
        }
    }

    template <class TLookUp> void Store(const CCmdItem& item, TLookUp&& lookUp) {
        const int position = item.GetIndex();
        const int index = item.GetIndexSub();
        if (position < 0 || static_cast<size_t>(position) >= m_items.size() || index < 0) {
            return;
        }
        T* found = lookUp(static_cast<unsigned>(index));
        T*& entry = m_items[static_cast<size_t>(position)];
        if (found == nullptr || found == entry) {
            return;
        }
        entry = found;
        m_watch.Follow(m_items);
        Notify(ncAll);
    }

    // A held mirror is being destroyed: every position that names it
    // becomes null until the engine names another.
    void Forget(CSubject* gone) {
        bool changed = false;
        for (T*& entry : m_items) {
            if (entry != nullptr && static_cast<CSubject*>(entry) == gone) {
                entry = nullptr;
                changed = true;
            }
        }
        if (changed) {
            Notify(ncAll);
        }
    }

    // The item naming the mirror, or false when nothing names it.
    bool Named(TCmdCommand command, const T* item, CCmdItem& named) const {
        const int index = item != nullptr ? item->GetIndex() : -1;
        if (index < 0) {
            return false;
        }
        named = CCmdItem(m_recipient, command);
        named.SetIndex(0, index);
        return true;
    }

    void SendOne(TCmdCommand command, const T* item) {
        CCmdMacro macro;
        CCmdItem named;
        if (Named(command, item, named)) {
            macro.Add(named);
        }
        Send(macro);
    }

    void AddEach(CCmdMacro& macro, TCmdCommand command, const std::vector<T*>& items) const {
        CCmdItem named;
        for (const T* item : items) {
            if (Named(command, item, named)) {
                macro.Add(named);
            }
        }
    }

    void SendEach(TCmdCommand command, const std::vector<T*>& items) {
        CCmdMacro macro;
        AddEach(macro, command, items);
        Send(macro);
    }

    // Nothing for an empty macro or without a root.
    void Send(const CCmdMacro& macro) {
        if (m_root != nullptr && macro.GetCount() != 0) {
            m_root->SendToEngine(macro);
        }
    }

    CProxy* m_root;
    TCmdRecepient m_recipient;
    std::vector<T*> m_items;
    // Declared last: it goes first, while the list it reports into is still
    // there.
    CPrxSelectionWatch m_watch;
};
