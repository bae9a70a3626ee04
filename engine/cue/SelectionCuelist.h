#pragma once

#include "engine/programmer/BaseSelection.h"

#include <vector>

class CCuelist;
class CCueManager;
struct SCueContext;

// The selected cuelists; the cue manager's cuelists are its container.
class CSelectionCuelist : public CBaseSelection<CCuelist> {
public:
    explicit CSelectionCuelist(const SCueContext& context);
    ~CSelectionCuelist() override;
    CSelectionCuelist(const CSelectionCuelist&) = delete;
    CSelectionCuelist& operator=(const CSelectionCuelist&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    std::vector<CCuelist*>& GetCuelists() { return m_items; }

    // Tells the mirror with code 3, not with the count.
    void Clear();
    void All();
    void Next();
    void Previous();

private:
    CCuelist* Named(const CCmdItem& item) const;

    CCueManager* m_manager = nullptr;
    const SCueContext* m_context;
};
