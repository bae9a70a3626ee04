#pragma once

#include "app/EnginePart.h"

#include <cstdint>
#include <vector>

class CEngine;
class CPalette;
class CPaletteManager;

// The palettes the operator works on. Every change tells the mirror with code 3.
class CSelectionPalette : public CEnginePart {
public:
    explicit CSelectionPalette(CEngine* engine);
    ~CSelectionPalette() override;
    CSelectionPalette(const CSelectionPalette&) = delete;
    CSelectionPalette& operator=(const CSelectionPalette&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();

    // Null out of range.
    CPalette* GetItem(unsigned index) const;
    unsigned GetCount() const { return static_cast<unsigned>(m_items.size()); }
    bool IsSelected(const CPalette* palette) const { return IndexOf(palette) >= 0; }
    int IndexOf(const CPalette* palette) const;
    std::vector<CPalette*> GetList() const { return m_items; }
    uint32_t GetMaximum() const { return m_maximum; }

    // Nothing is told when `quiet`.
    void Add(CPalette* palette, bool quiet);
    void Remove(const CPalette* palette);
    void Clear();
    void Set(CPalette* palette);
    void Toggle(CPalette* palette);
    void All();
    void Next();
    void Previous();
    void Notify(unsigned code);

private:
    void Step(bool forward);

    CEngine* m_engine;
    CPaletteManager* m_manager = nullptr;
    std::vector<CPalette*> m_items;
    uint32_t m_maximum;
};
