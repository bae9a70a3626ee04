#pragma once

#include "engine/programmer/BaseSelection.h"

#include <vector>

class CEngine;
class CCuelist;

// The selected cuelists.
class CSelectionCuelist : public CBaseSelection<CCuelist> {
public:
    explicit CSelectionCuelist(CEngine* engine);
    ~CSelectionCuelist() override;
    CSelectionCuelist(const CSelectionCuelist&) = delete;
    CSelectionCuelist& operator=(const CSelectionCuelist&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers(CEngine* engine);
    void ClearManagers();
    std::vector<CCuelist*>& GetCuelists() { return m_items; }
};
