#pragma once

#include "engine/dashboard/DashboardGrid.h"

class CPalette;
class CPaletteManager;
class CProgrammer;
class CSelectionFixture;
class CSelectionPalette;

// The palette slots as a grid of blocks, 64 to a page over 4 pages; a block
// is active while its palette holds values and never lit. A press records,
// knocks out, edits or renames the palette, or else applies it to the
// selected fixtures or, with none selected, selects its fixtures.
class CDashboardPalette : public CDashboardGrid {
public:
    explicit CDashboardPalette(const SDashboardContext& context);
    ~CDashboardPalette() override;
    CDashboardPalette(const CDashboardPalette&) = delete;
    CDashboardPalette& operator=(const CDashboardPalette&) = delete;

    static constexpr unsigned c_palette_pages = 4;

    void SetManagers() override;
    void ClearManagers() override;
    void SetDown(TDashGridButton button, bool down) override;
    // Blocks beyond the page are ignored.
    void UpdateBlock(unsigned int block) override;
    // Sets, adds to or knocks out of the first selected palette the
    // programmer's values, as the answer says.
    void ReplyQueryRecord(TQueryReply reply, int index) override;

protected:
    void TriggerActionOn(TDashGridButton button) override;
    void TriggerActionLabel(TDashGridButton button) override;

private:
    CPalette* GetObject(uint64_t index) const;
    void Press(TDashGridButton block);
    void Record(CPalette* palette);
    void Apply(const CPalette* palette);

    CPaletteManager* m_palettes = nullptr;
    CProgrammer* m_programmer = nullptr;
    CSelectionPalette* m_palette_selection = nullptr;
    CSelectionFixture* m_selection = nullptr;
};
