#pragma once

#include "app/EnginePart.h"
#include <vector>

class CEngine;
class CCuelist;

// The selected cuelists (at most 256).
class CSelectionCuelist : public CEnginePart {
public:
    explicit CSelectionCuelist(CEngine* engine);
    ~CSelectionCuelist() override;
    CSelectionCuelist(const CSelectionCuelist&) = delete;
    CSelectionCuelist& operator=(const CSelectionCuelist&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers(CEngine* engine);
    void ClearManagers();
    std::vector<CCuelist*>& GetCuelists();

private:
    std::vector<CCuelist*> m_cuelists;
};
