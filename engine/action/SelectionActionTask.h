/*
 * Declares the task selection, which gets its managers in two stages: the constructor keeps only
 * the address of the context, and SetManagers later copies the pointers out of it.
 */
#pragma once

#include "engine/programmer/BaseSelection.h"

class CAction;
class CActionManager;
class CActionTask;
class CCueManager;
class CSelectionAction;
struct SActionContext;

// The selected action tasks. Its container is the first selected action,
// looked up at each command.
class CSelectionActionTask : public CBaseSelection<CActionTask> {
public:
    static constexpr uint32_t c_max_items = 512;

    explicit CSelectionActionTask(const SActionContext& context);
    ~CSelectionActionTask() override;
    CSelectionActionTask(const CSelectionActionTask&) = delete;
    CSelectionActionTask& operator=(const CSelectionActionTask&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();

    void All(const CAction* action);
    void Next(const CAction* action);
    void Previous(const CAction* action);

private:
    // Not owned. It is read anew at each SetManagers call, so the context has to live at least
    // until the last of them.
    const SActionContext* m_context;
    CActionManager* m_manager = nullptr;
    CCueManager* m_cues = nullptr;
    CSelectionAction* m_actions = nullptr;
};
