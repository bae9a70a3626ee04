#pragma once

#include "engine/action/Actionlist.h"

#include <memory>
#include <string>
#include <vector>

// The actionlists of the show; owns them.
class CActionManager {
public:
    CActionManager() = default;
    CActionManager(const CActionManager&) = delete;
    CActionManager& operator=(const CActionManager&) = delete;

    // Appends a new, empty actionlist with an empty label.
    CActionlist* Add();
    unsigned GetCount() const { return static_cast<unsigned>(m_actionlists.size()); }
    // Null beyond the count.
    CActionlist* GetItem(unsigned index) const;
    // The first actionlist whose label equals `label`, ignoring case; null when none.
    CActionlist* GetItem(const std::string& label) const;

private:
    std::vector<std::unique_ptr<CActionlist>> m_actionlists;
};
