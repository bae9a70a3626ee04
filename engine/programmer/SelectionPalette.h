#pragma once

#include "app/EnginePart.h"

#include <vector>

class CEngine;
class CPalette;

// The palettes the operator works on.
class CSelectionPalette : public CEnginePart {
public:
    explicit CSelectionPalette(CEngine* engine);
    ~CSelectionPalette() override;
    CSelectionPalette(const CSelectionPalette&) = delete;
    CSelectionPalette& operator=(const CSelectionPalette&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    // Takes out the first occurrence; a palette not selected changes nothing.
    void Remove(const CPalette* palette);

private:
    std::vector<CPalette*> m_items;
};
