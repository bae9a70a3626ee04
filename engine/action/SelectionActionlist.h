#pragma once

#include "engine/programmer/BaseSelection.h"

class CActionManager;
class CActionlist;
class CEngine;

// The selected actionlists; the first is the container of the action
// selection.
class CSelectionActionlist : public CBaseSelection<CActionlist> {
public:
    static constexpr uint32_t c_max_items = 512;

    explicit CSelectionActionlist(CEngine* engine);
    ~CSelectionActionlist() override;
    CSelectionActionlist(const CSelectionActionlist&) = delete;
    CSelectionActionlist& operator=(const CSelectionActionlist&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();

    void All();
    void Next();
    void Previous();

private:
    CEngine* m_engine;
    CActionManager* m_manager = nullptr;
};
