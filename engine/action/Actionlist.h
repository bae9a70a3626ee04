#pragma once

#include "engine/action/Action.h"
#include "engine/action/BaseActionlist.h"

#include <memory>
#include <string>
#include <vector>

class CActionManager;
class CEngine;

// A list of actions; owns them.
class CActionlist : public CBaseActionlist {
public:
    explicit CActionlist(CActionManager* manager = nullptr, CEngine* engine = nullptr);
    // Leaves the actionlist selection; its actions leave theirs.
    ~CActionlist();
    CActionlist(const CActionlist&) = delete;
    CActionlist& operator=(const CActionlist&) = delete;

    // Appends a new action with an empty label.
    CAction* Add();
    unsigned GetCount() const { return static_cast<unsigned>(m_actions.size()); }
    // Null beyond the count.
    CAction* GetItem(unsigned index) const;
    // The first action whose label equals `label`, ignoring case; null when none.
    CAction* GetItem(const std::string& label) const;
    // -1 when the action is not one of this list.
    int IndexOf(const CAction* action) const;
    // The position in the action manager, -1 without one.
    int GetIndex() const;
    CEngine* GetEngine() const { return m_engine; }

private:
    CActionManager* m_manager;
    CEngine* m_engine;
    std::vector<std::unique_ptr<CAction>> m_actions;
};
