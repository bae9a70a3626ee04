#pragma once

#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "proxy/Proxy.h"
#include "proxy/PrxMirrored.h"
#include "proxy/PrxSelectionWatch.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The GUI mirror of one engine selection, position by position. Asking it to
// change sends command items to the engine selection and changes nothing
// here: the list follows only the engine's count announcements and position
// replies (see TakeOwn). An entry stays null until the engine has
// named its object, and becomes null again when that mirror is destroyed.
// A mirror stands for a position in its list, so when a list that orders the
// held objects changes (the manager's, or one ListOf names), every entry is
// asked for again. The mirrors are not owned. GUI thread only.
//
// By default T offers GetIndex(): its position in its collection, the number
// the engine selection names it by, and a selection gives the mirror at a
// position through ItemAt; a class whose objects the engine names by a
// longer path replaces Address and Resolve.
template <class T> class CPrxSelection : public CSubject, public CPrxMirrored<CPrxSelection<T>> {
public:
    // Counts above this are no engine selection's: the reply is dropped
    // rather than a list of that size made.
    static constexpr unsigned c_count_limit = 65536;

    CPrxSelection(CProxy* root, TCmdRecepient recipient)
        : m_root(root), m_recipient(recipient), m_watch([this](CSubject* gone) { Forget(gone); }),
          m_lists([this](CSubject* gone) { ForgetList(gone); }, [this] { AskAgain(); }),
          m_fixed_lists([](CSubject*) {}, [this] { AskAgain(); }) {}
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

    // Sends the engine's Clear (without a root nothing goes) and, unlike
    // every other request, empties the list at once, telling 3 when it held
    // entries: screens see an empty selection before the engine's echo.
    void Clear() {
        SendLone(TCmdCommand::Clear);
        if (m_items.empty()) {
            return;
        }
        m_items.clear();
        m_item_lists.clear();
        m_watch.Follow(m_items);
        m_lists.Follow(m_item_lists);
        Notify(ncList);
    }
    // The engine chooses the neighbour of its own selection.
    void Next() { SendLone(TCmdCommand::Next); }
    void Previous() { SendLone(TCmdCommand::Previous); }

    // Receive (CPrxMirrored): the count's row, which codes 0 and 3 ask for;
    // other codes ask nothing.
    static const CMirrorTable<CPrxSelection>& MirrorTable() {
        static constexpr SMirrorField<CPrxSelection> c_fields[] = {
            {{ncList, TCmdCommand::GetCount, SMirrorRow::c_no_set, arUnsigned}},
        };
        static constexpr CMirrorTable<CPrxSelection> c_table(c_fields);
        return c_table;
    }
    // The engine's replies and a report without a code, which reads as
    // code 0; items of other kinds are dropped.
    //  - 1 "GetCount": a different count appends null entries or cuts from
    //    the end, and tells 3; in every case every position is asked for.
    //    A count of another type is dropped and counted.
    //  - 186 "ccGetIndex": the position (level 0) gets the mirror Resolve
    //    finds for the reply, told 0 when it differs. A reply naming no
    //    mirror leaves the entry as it was, or turns it null where
    //    ForgetsUnresolved says so.
    bool TakeOwn(const CCmdItem& item) {
        if (item.GetRecepient() != m_recipient) {
            return true;
        }
        CCmdMacro questions;
        if (item.GetCommand() == TCmdCommand::GetCount) {
            if (item.GetArgument1().GetType() == arUnsigned) {
                Resize(item, questions);
            } else {
                ++this->m_counters.wrong_kind;
            }
        } else if (item.GetCommand() == TCmdCommand::ccGetIndex) {
            Store(item);
        } else if (item.GetCommand() == TCmdCommand::Notify && item.GetArgument1().GetType() == arUnknown) {
            MirrorTable().AddRequests(ncAll, item, questions);
        } else {
            return false;
        }
        Send(questions);
        return true;
    }

    // To the engine in one macro without undo items; nothing for an empty
    // macro or without a root.
    void Send(const CCmdMacro& macro) const {
        if (m_root != nullptr && macro.GetCount() != 0) {
            m_root->SendToEngine(macro);
        }
    }

protected:
    // The mirror whose list of children holds the object, when that list
    // is not one of the fixed lists; null for none.
    virtual CSubject* ListOf(const T* /*item*/) const { return nullptr; }
    // A list mirror that orders the objects for the whole life of the
    // selection (a manager mirror); given by the derived constructor.
    void FollowList(CSubject* list) {
        if (list != nullptr) {
            m_fixed.push_back(list);
            m_fixed_lists.Follow(m_fixed);
        }
    }

    // Writes the path that names the mirror in a request of this command
    // into `named`; false when nothing names it (a null mirror, or one
    // outside its collection), and then the request is not sent.
    virtual bool Address(TCmdCommand /*command*/, const T* item, CCmdItem& named) const {
        const int index = item != nullptr ? item->GetIndex() : -1;
        if (index < 0) {
            return false;
        }
        named.SetIndex(0, index);
        return true;
    }

    // A request that names nothing.
    void SendLone(TCmdCommand command) const {
        CCmdMacro macro;
        macro.Add(CCmdItem(m_recipient, command));
        Send(macro);
    }

    // The request naming the mirror, or false when nothing names it.
    bool Named(TCmdCommand command, const T* item, CCmdItem& named) const {
        named = CCmdItem(m_recipient, command);
        return item != nullptr && Address(command, item, named);
    }

    // One request per mirror that something names, in order.
    void AddEach(CCmdMacro& macro, TCmdCommand command, const std::vector<T*>& items) const {
        CCmdItem named;
        for (const T* item : items) {
            if (Named(command, item, named)) {
                macro.Add(named);
            }
        }
    }

    // The mirror a position reply names from level 1 on; null for none.
    // By default the mirror ItemAt gives for the index at level 1.
    virtual T* Resolve(const CCmdItem& reply) const {
        const int index = reply.GetIndexSub();
        return index >= 0 ? ItemAt(static_cast<unsigned>(index)) : nullptr;
    }
    // The mirror at that position of its collection; null when there is
    // none, and by default.
    virtual T* ItemAt(unsigned /*index*/) const { return nullptr; }
    // Whether a reply naming no mirror turns its entry null rather than
    // leaving it: for objects whose address names several lists, where a
    // stale entry would stand for another object.
    virtual bool ForgetsUnresolved() const { return false; }

private:
    void Resize(const CCmdItem& item, CCmdMacro& questions) {
        const unsigned count = item.GetArgument1().GetUnsigned();
        if (count > c_count_limit) {
            return;
        }
        if (count != m_items.size()) {
            m_items.resize(count, nullptr);
            m_item_lists.resize(count, nullptr);
            m_watch.Follow(m_items);
            m_lists.Follow(m_item_lists);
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

    void Store(const CCmdItem& item) {
        const int position = item.GetIndex();
        if (position < 0 || static_cast<size_t>(position) >= m_items.size()) {
            return;
        }
        T* found = Resolve(item);
        T*& entry = m_items[static_cast<size_t>(position)];
        if ((found == nullptr && !ForgetsUnresolved()) || found == entry) {
            return;
        }
        m_watch.Replace(entry, found);
        CSubject*& list = m_item_lists[static_cast<size_t>(position)];
        CSubject* const found_list = found != nullptr ? ListOf(found) : nullptr;
        m_lists.Replace(list, found_list);
        list = found_list;
        entry = found;
        Notify(ncAll);
    }

    // A held mirror is being destroyed: every position that names it
    // becomes null until the engine names another.
    void Forget(CSubject* gone) {
        bool changed = false;
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i] != nullptr && static_cast<CSubject*>(m_items[i]) == gone) {
                m_items[i] = nullptr;
                m_lists.Replace(m_item_lists[i], nullptr);
                m_item_lists[i] = nullptr;
                changed = true;
            }
        }
        if (changed) {
            Notify(ncAll);
        }
    }

    // A list mirror is being destroyed: the entries it held keep their
    // mirrors (followed on their own) until the engine names others.
    void ForgetList(CSubject* gone) {
        for (CSubject*& list : m_item_lists) {
            if (list == gone) {
                list = nullptr;
            }
        }
    }

    // A list that orders held objects changed: the mirrors it holds now
    // stand for other positions, so every entry is asked for again. The
    // count reply asks each position.
    void AskAgain() {
        if (!m_items.empty()) {
            SendLone(TCmdCommand::GetCount);
        }
    }

    void SendOne(TCmdCommand command, const T* item) {
        CCmdMacro macro;
        CCmdItem named;
        if (Named(command, item, named)) {
            macro.Add(named);
        }
        Send(macro);
    }

    void SendEach(TCmdCommand command, const std::vector<T*>& items) {
        CCmdMacro macro;
        AddEach(macro, command, items);
        Send(macro);
    }

    CProxy* m_root;
    TCmdRecepient m_recipient;
    std::vector<T*> m_items;
    // Beside each entry, ListOf it when it was stored.
    std::vector<CSubject*> m_item_lists;
    std::vector<CSubject*> m_fixed;
    // Declared last: they go first, while the lists they report into are
    // still there.
    CPrxSelectionWatch m_watch;
    CPrxSelectionWatch m_lists;
    CPrxSelectionWatch m_fixed_lists;
};
