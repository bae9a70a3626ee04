#pragma once

#include "engine/action/BaseAction.h"

class CActionlist;

// An action of the show, owned by its actionlist.
class CAction : public CBaseAction {
public:
    explicit CAction(CActionlist* actionlist) : m_actionlist(actionlist) {}
    CAction(const CAction&) = delete;
    CAction& operator=(const CAction&) = delete;

    CActionlist* GetActionlist() const { return m_actionlist; }

private:
    CActionlist* m_actionlist;
};
