#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

#include <string>

class CCmdMacro;
class CObserver;
class CProxy;
class CPrxAction;
class CPrxActionTask;
class CPrxActionlist;
template <class T> class CSubjectList;

// The GUI-side mirror of the action manager and its actionlists.
// Items of its kinds reach it; it keeps nothing of them yet, so it lists no
// actionlist and its builders leave the lists empty.
class CPrxActionManager : public CSubject {
public:
    explicit CPrxActionManager(CProxy* root);
    void Receive(const CCmdItem& item);

    unsigned GetCount() const { return 0; }
    CPrxActionlist* GetItem(unsigned /*index*/) const { return nullptr; }
    // The actionlist of that label, letter case aside: none yet.
    CPrxActionlist* GetItem(const std::string& /*label*/) const { return nullptr; }
    // To the engine through the root; nothing without one or without items.
    void Send(const CCmdMacro& macro) const;

    // A screen's lists: every actionlist; every action of every actionlist;
    // every task of every action of every actionlist.
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxActionlist>* list) const;
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxAction>* list) const;
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxActionTask>* list) const;

private:
    CProxy* m_root;
};
