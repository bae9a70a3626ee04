#pragma once

#include "engine/core/PatchTestSupport.h"
#include "engine/dashboard/DashboardGroup.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/GroupMember.h"

#include <string>
#include <vector>

// The patch test engine with helpers for its group slots.
class GroupTest : public PatchTest {
protected:
    CGroupManager& Groups() { return *m_engine->GetGroupManager(); }
    CGroup& Slot(unsigned index) { return *Groups().GetItem(index); }
    CDashboardGroup& Dashboard() { return *m_engine->GetDashboardGroup(); }

    static std::vector<std::string> Labels(const CGroup& group) {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < group.GetCount(); ++i) {
            labels.push_back(group.GetItem(i)->GetLabel());
        }
        return labels;
    }
    // A group holding these members, quietly, with the reports drained.
    CGroup& Filled(unsigned index, const std::vector<std::string>& labels) {
        CGroup& group = Slot(index);
        for (const std::string& label : labels) {
            group.Add(label, -1, true);
        }
        Reports();
        return group;
    }
    // The codes a group reported since the last drain.
    std::vector<unsigned> GroupCodes() { return Codes(Reports(), TCmdRecepient::Group); }
    // Patched with a count report, as the patch view does it.
    CFixture* Patch(const std::string& model) { return Fixtures().Add(Model(model), std::string(), -1, false); }
};
