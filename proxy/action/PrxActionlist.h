#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "base/Time.h"
#include "engine/action/BaseActionlist.h"
#include "proxy/action/PrxAction.h"

#include <string>
#include <vector>

class CCmdMacro;
class CObserver;
class CPrxActionManager;
template <class T> class CSubjectList;

// The GUI-side mirror of one actionlist: its source, label, enabled and
// activity flags, identifier, page labels and actions, read from the
// engine's replies. Items for its actions and tasks pass through it. GUI
// thread only.
class CPrxActionlist : public CSubject, public CBaseActionlist {
public:
    // Source 30, no label, enabled, identifier Unsigned 0, no pages and no
    // actions until the engine replies.
    explicit CPrxActionlist(CPrxActionManager* manager = nullptr);
    // Actions go last first, then its observers are told 6.
    ~CPrxActionlist() override;
    CPrxActionlist(const CPrxActionlist&) = delete;
    CPrxActionlist& operator=(const CPrxActionlist&) = delete;

    CPrxActionManager* GetManager() const { return m_manager; }
    // The position in the manager; -1 without one.
    int GetIndex() const;
    unsigned GetCount() const { return m_actions.GetCount(); }
    CPrxAction* GetItem(unsigned index) const { return m_actions.GetItem(index); }
    int IndexOf(const CPrxAction* action) const { return m_actions.IndexOf(action); }
    CPrxAction* GetItemFirst() const { return GetItem(0); }
    CPrxAction* GetItemLast() const { return GetCount() != 0 ? GetItem(GetCount() - 1) : nullptr; }
    // The first action of that label, letter case aside; null for none.
    CPrxAction* GetItem(const std::string& label) const;
    // The actions, in order, whose trigger is a time or a timecode in
    // [from, to); `out` is emptied first.
    void GetItems(std::vector<CPrxAction*>& out, const CTime& from, const CTime& to) const;
    // Whether the identifier suits the source.
    bool GetValidIdentifier() const;

    // Through the manager; nothing without one.
    void Send(const CCmdMacro& macro) const;
    // 129 to the list itself; 130 to 132 to the action at `IndexSub`;
    // anything else, or an action past the end, is dropped.
    void Receive(const CCmdItem& item);

    // Asks the engine to relabel it (recipient 129, command 16, the
    // mirrored label as undo); nothing when unchanged or without a manager.
    void SetLabel(const std::string& label);

    // Every action of `actionlist`, the observer attached once to each; a
    // null list or observer leaves the list empty.
    static void SubjectListBuild(const CPrxActionlist* actionlist, CObserver* observer, CSubjectList<CPrxAction>* list);

private:
    friend struct SPrxActionlistRows;

    void Process(const CCmdItem& item);
    void Resize(const CCmdItem& item);
    void ResizePages(const CCmdItem& item, CCmdMacro& requests);
    void TakePage(const CCmdItem& item);

    COwningList<CPrxAction> m_actions;
    CPrxActionManager* m_manager;
};
