#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/action/BaseActionManager.h"
#include "proxy/action/PrxActionlist.h"

#include <string>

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
class CPrxActionManager : public CSubject, public CBaseActionManager {
public:
    explicit CPrxActionManager(CProxy* root);
    // Tells its observers 6, then the lists go last first.
    ~CPrxActionManager() override;
    CPrxActionManager(const CPrxActionManager&) = delete;
    CPrxActionManager& operator=(const CPrxActionManager&) = delete;

    // 128 to the manager itself, 129 to 131 to the actionlist at `Index`;
    // anything else, or a list past the end, is dropped.
    void Receive(const CCmdItem& item);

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
    void Send(const CCmdMacro& macro) const;

    // A screen's lists: every actionlist; every action of every actionlist;
    // every task of every action of every actionlist.
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxActionlist>* list) const;
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxAction>* list) const;
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxActionTask>* list) const;

private:
    void Process(const CCmdItem& item);
    void Resize(const CCmdItem& item);

    COwningList<CPrxActionlist> m_actionlists;
    CProxy* m_root;
};
