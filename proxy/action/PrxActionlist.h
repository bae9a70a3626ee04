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
class CPrxClipboard;
template <class T> class CSubjectList;

// The GUI-side mirror of one actionlist: its source, label, enabled and
// activity flags, identifier, page labels and actions, read from the
// engine's replies. Items for its actions and tasks pass through it. GUI
// thread only.
class CPrxActionlist final : public CSubject, public CBaseActionlist {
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

    // Through the manager; nothing without one. A macro handed over by
    // reference is copied on the way, a moved one taken over.
    void Send(const CCmdMacro& macro) const;
    void Send(CCmdMacro&& macro) const;
    // 129 to the list itself; 130 to 132 to the action at `IndexSub`;
    // anything else, or an action past the end, is dropped. The list's
    // replies of the wrong kind for their row are counted and store
    // nothing, and those no row stores are counted as unknown.
    void Receive(const CCmdItem& item);
    const SMirrorCounters& GetCounters() const { return m_counters; }
    // The requests a code of no row adds: what a new mirror asks for.
    static unsigned AskedForAll();
    // Adds those requests on the path of `where`, so that the manager's
    // count reply asks for all its lists at once.
    static void AskForAll(const CCmdItem& where, CCmdMacro& requests);
    // Notify, except that a mirror nobody watches only marks its digest
    // stale, and that a watched one has the manager send its deferred wave
    // first (CPrxActionManager::Tell).
    void Tell(unsigned code);

    // Ask the engine for a new value, the mirrored one as undo; nothing
    // when the value is the mirrored one (a value of another type differs)
    // or without a manager.
    void SetLabel(const std::string& label);
    void SetEnabled(bool enabled);
    void SetIdentifier(const CArg& identifier);
    // Appends a page, undone by removing the page it becomes.
    void AddPage(const std::string& label);
    // Removes a page, undone by appending its label again (the engine
    // appends pages); nothing for a page beyond the list.
    void RemovePage(unsigned page);
    // Relabels a page, the old label as undo; nothing for a page beyond the
    // list or an unchanged label.
    void SetPage(unsigned page, const std::string& label);

    // Asks for an action of that touch-panel type at `position`, undone by
    // removing the place it lands on (`position` inside the list, else the
    // end). Always sent: the engine takes actions past c_max_actions.
    void Add(TActionTouchScreenType type, int position);
    // Pastes the clipboard's action snapshots at `position` (-1 or past the
    // end: appended), each added and given its settings and tasks, undone
    // by removing `position` once per snapshot. Items of other kinds are
    // skipped and take no place.
    void Add(const CPrxClipboard* clipboard, int position);
    // Removes the actions, the highest position first, undone by re-adding
    // them from the lowest up with their settings and tasks; null mirrors
    // and other lists' actions are skipped, each action counts once.
    void Remove(const std::vector<CPrxAction*>& actions);
    // Removes every action, undone by re-adding each in order.
    void Clear();
    // Moves the action by `offset` places, undone by the move back; nothing
    // for a null action or another list's.
    void Move(const CPrxAction* action, int offset);
    // Appends the undo items that give a list re-added at this list's
    // position its label, identifier, enabled flag and actions (each
    // appended with its settings). The re-add carries the source; pages
    // and activity are not restored.
    void AddUndos(CCmdMacro& macro) const;

    // Every action of `actionlist`, the observer attached once to each; a
    // null list or observer leaves the list empty.
    static void SubjectListBuild(const CPrxActionlist* actionlist, CObserver* observer, CSubjectList<CPrxAction>* list);

private:
    void Process(const CCmdItem& item);
    void Resize(const CCmdItem& item);
    void ResizePages(const CCmdItem& item, CCmdMacro& requests);
    void TakePage(const CCmdItem& item);
    // The list's own path with `command`, the action at `action` when it is
    // not negative.
    CCmdItem Where(TCmdCommand command, int action = -1) const;
    // One macro of `command` with `value` and its undo with `old`.
    void SendSet(const CCmdItem& where, const CArg& value, const CArg& old) const;
    // Appends the re-add of the action at `position` (or appended, for -1)
    // with its settings and tasks.
    void AddRestore(CCmdMacro& macro, const CPrxAction& action, int position) const;

    COwningList<CPrxAction> m_actions;
    SMirrorCounters m_counters;
    CPrxActionManager* m_manager;
};
