#pragma once

#include "engine/programmer/BaseSelection.h"

class CAction;
class CActionManager;
class CActionlist;
class CCmdItem;
class CCueManager;
class CSelectionActionlist;
struct SActionContext;

// The selected actions. Its container is the first selected actionlist,
// looked up at each command.
class CSelectionAction : public CBaseSelection<CAction> {
public:
    static constexpr uint32_t c_max_items = 512;

    explicit CSelectionAction(const SActionContext& context);
    ~CSelectionAction() override;
    CSelectionAction(const CSelectionAction&) = delete;
    CSelectionAction& operator=(const CSelectionAction&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();

    void All(const CActionlist* actionlist);
    void Next(const CActionlist* actionlist);
    void Previous(const CActionlist* actionlist);

    // How the mirror names an action: 0 and the actionlist's and action's
    // positions, or 1 and the cuelist's and cue's positions. False for an
    // action that belongs to neither.
    static bool Name(const CAction* action, int& kind, int& container, int& position);

private:
    CActionlist* Container() const;
    // Addressed in full: kind, then actionlist or cuelist, then action or cue.
    CAction* Addressed(const CCmdItem& item) const;

    const SActionContext* m_context;
    CActionManager* m_manager = nullptr;
    CCueManager* m_cues = nullptr;
    CSelectionActionlist* m_actionlists = nullptr;
};
