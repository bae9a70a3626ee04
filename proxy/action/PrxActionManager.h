#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/action/BaseActionManager.h"
#include "proxy/action/PrxActionlist.h"

#include <string>
#include <vector>

class CCmdMacro;
class CObserver;
class CProxy;
class CPrxAction;
class CPrxActionTask;
template <class T> class CSubjectList;

// The GUI-side mirror of the action manager: the actionlist mirrors in the
// engine's order, fed by its count replies. Items for actionlists, actions
// and tasks are handed down by their indices; every macro of the action
// mirrors leaves through it. GUI thread only.
class CPrxActionManager final : public CSubject, public CBaseActionManager {
public:
    explicit CPrxActionManager(CProxy* root);
    // Tells its observers 6, then the lists go last first.
    ~CPrxActionManager() override;
    CPrxActionManager(const CPrxActionManager&) = delete;
    CPrxActionManager& operator=(const CPrxActionManager&) = delete;

    // 128 to the manager itself, 129 to 131 to the actionlist at `Index`;
    // anything else, or a list past the end, is dropped. A count of the
    // wrong kind is counted and changes nothing, another reply to the
    // manager is counted as unknown.
    void Receive(const CCmdItem& item);
    const SMirrorCounters& GetCounters() const { return m_counters; }
    // Takes the items of `macro` from `first` on, each as Receive does, as
    // long as they are for the action mirrors (128 to 131); returns the
    // position after the last one taken. Replies come path after path: the
    // action of a run of items on one path is looked up once.
    unsigned Receive(const CCmdMacro& macro, unsigned first);
    // Counts a change of which actionlists or actions there are; a run of
    // items looks its action up again after one.
    void CountReshape() { ++m_reshapes; }
    // While a run of items is taken, the requests of a count reply's new
    // children (`count` of kind `recipient`: 129 for the lists, 130 for the
    // actions of the list at `list`, 131 for the tasks of the action at
    // `action` of that list; each asks for all it holds) join one wave,
    // written and sent, in macros of at most the root's gathered size, when
    // the run ends or before anything else leaves, so that the engine gets
    // every item in the order the mirrors asked; true then. Outside a run false: the caller asks itself. A show's
    // mirror would otherwise send a macro per action.
    bool Defer(TCmdRecepient recipient, int list, int action, unsigned count);
    // Sends the deferred wave, if any.
    void SendDeferred() const;
    // Notify, except that a mirror nobody watches only marks its digest
    // stale, and that a watched one sends the deferred wave first: an
    // observer may send items of its own.
    void Tell(unsigned code);

    unsigned GetCount() const { return m_actionlists.GetCount(); }
    CPrxActionlist* GetItem(unsigned index) const { return m_actionlists.GetItem(index); }
    int IndexOf(const CPrxActionlist* actionlist) const { return m_actionlists.IndexOf(actionlist); }
    // The first actionlist of that label, letter case aside; null for none.
    CPrxActionlist* GetItem(const std::string& label) const;
    // "ActionList" and the lowest number from 01 up that no list carries.
    std::string CreateUniqueLabel() const;
    // Takes the list out and deletes it, telling 3; nothing for a stranger.
    void RemoveDirect(const CPrxActionlist* actionlist);
    // To the engine through the root; nothing without one or without items.
    // A macro handed over by reference is copied, a moved one taken over.
    void Send(const CCmdMacro& macro) const;
    void Send(CCmdMacro&& macro) const;

    // Asks for a list of that source at `position`, undone by removing the
    // place it lands on (`position` inside the list, else the end). Nothing
    // while the manager holds c_max_actionlists mirrors: the engine refuses
    // it, and the undo would remove a list that was there.
    void Add(TActionSource source, int position);
    // Asks for the lists of a ready-made template; not recorded for undo.
    void Add(TActionTemplate tmpl, int position);
    // Removes the lists, each named by its label, undone by re-adding them
    // from the lowest old position up with their settings and actions;
    // null mirrors and strangers are skipped, each list counts once.
    void Remove(const std::vector<CPrxActionlist*>& actionlists);
    // Removes every list, undone by re-adding each in order; with no lists
    // a lone Clear that is not recorded.
    void Clear();
    // Moves the list by `offset` places, undone by the move back; nothing
    // for a null list or a stranger.
    void Move(const CPrxActionlist* actionlist, int offset);

    // A screen's lists: every actionlist; every action of every actionlist;
    // every task of every action of every actionlist.
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxActionlist>* list) const;
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxAction>* list) const;
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxActionTask>* list) const;

private:
    void Process(const CCmdItem& item);
    void Resize(const CCmdItem& item);
    // The action at `action` of the list at `list`; null beyond either end.
    CPrxAction* FindAction(int list, int action) const;
    // The task at `task` of `action`; null beyond either end.
    static CPrxActionTask* FindTask(const CPrxAction& action, int task);
    // Appends the re-add of the list at `position` with its settings.
    void AddRestore(CCmdMacro& macro, unsigned position) const;
    // The items of a run from `first` on while they are for the action at
    // the path of `macro`'s item `first` and its tasks; the position after
    // the last one taken.
    unsigned ReceiveAction(CPrxAction& action, const CCmdMacro& macro, unsigned first);

    // A count reply's children that ask for all they hold.
    struct SDeferred {
        TCmdRecepient recipient;
        int list;
        int action;
        unsigned count;
    };

    COwningList<CPrxActionlist> m_actionlists;
    CProxy* m_root;
    SMirrorCounters m_counters;
    unsigned m_reshapes = 0;
    // Inside a run of items (Receive of a macro).
    bool m_running = false;
    // The wave deferred in the run, in the order asked; sending it is part
    // of any send, which the mirrors' const members make.
    mutable std::vector<SDeferred> m_deferred;
};
