#pragma once

#include "engine/action/Action.h"
#include "engine/action/BaseActionlist.h"

#include <memory>
#include <string>
#include <vector>

// A list of actions; owns them.
class CActionlist : public CBaseActionlist {
public:
    CActionlist() = default;
    CActionlist(const CActionlist&) = delete;
    CActionlist& operator=(const CActionlist&) = delete;

    // Appends a new action with an empty label.
    CAction* Add();
    unsigned GetCount() const { return static_cast<unsigned>(m_actions.size()); }
    // Null beyond the count.
    CAction* GetItem(unsigned index) const;
    // The first action whose label equals `label`, ignoring case; null when none.
    CAction* GetItem(const std::string& label) const;

private:
    std::vector<std::unique_ptr<CAction>> m_actions;
};
