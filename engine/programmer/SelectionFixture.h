#pragma once

#include "app/EnginePart.h"

class CEngine;
class CFixtureSub;

// The selected fixtures.
class CSelectionFixture : public CEnginePart {
public:
    explicit CSelectionFixture(CEngine* engine);
    ~CSelectionFixture() override;
    CSelectionFixture(const CSelectionFixture&) = delete;
    CSelectionFixture& operator=(const CSelectionFixture&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void Clear();
    void Refresh(const CFixtureSub* sub) const;
    void Remove(const CFixtureSub* sub);
    void UpdateGroups();
};
