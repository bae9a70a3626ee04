#pragma once

#include "engine/action/ActionTask.h"

class CAction;
struct SActionContext;
class CGroup;
class CGroupManager;
class CSelectionFixture;

// Group: puts a group's members into the fixture selection or takes them
// out. The identifier is the group slot. Engine thread.
class CActionTaskGroup : public CActionTask {
public:
    CActionTaskGroup(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    // The value, parameter 1 or with "Control" the event, read as a bool:
    // "Activate" adds the members or removes them, "Select" makes them the
    // selection or removes them.
    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    // The group in the identifier's slot, or null.
    CGroup* GetGroup() const;

private:
    CGroupManager* m_groups;
    CSelectionFixture* m_selection;
};
