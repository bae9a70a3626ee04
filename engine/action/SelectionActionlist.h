/*
 * Declares the actionlist selection, which works on a manager it borrows between SetManagers and
 * ClearManagers.
 */
#pragma once

#include "engine/programmer/BaseSelection.h"

class CActionManager;
class CActionlist;
struct SActionContext;

// The selected actionlists; the first is the container of the action
// selection.
class CSelectionActionlist : public CBaseSelection<CActionlist> {
public:
    static constexpr uint32_t c_max_items = 512;

    explicit CSelectionActionlist(const SActionContext& context);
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
    // Only the address is kept, so the context has to live until the last SetManagers call.
    const SActionContext* m_context;
    CActionManager* m_manager = nullptr;
};
