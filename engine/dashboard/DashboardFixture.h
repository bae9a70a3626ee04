#pragma once

#include "engine/dashboard/DashboardGrid.h"
#include "engine/fixture/FixtureGrid.h"

class CFixture;
class CFixtureManager;
class CProgrammer;
class CSelectionFixture;
class CSelectionPlayback;

// The patch as a grid of blocks, 64 to a page over 8 pages: block n of page
// p shows item p x 64 + n of the fixture manager's GUI numbering (the matrix
// layers first), lit while it is selected. A press selects, edits or renames
// it. The grid also owns the record and load questions that the playback
// dashboards open for the cuelist of the selected playback.
class CDashboardFixture : public CDashboardGrid, public CFixtureGrid {
public:
    explicit CDashboardFixture(const SDashboardContext& context);
    ~CDashboardFixture() override;
    CDashboardFixture(const CDashboardFixture&) = delete;
    CDashboardFixture& operator=(const CDashboardFixture&) = delete;

    void SetManagers() override;
    void ClearManagers() override;
    void SetDown(TDashGridButton button, bool down) override;
    // Blocks beyond the page are ignored.
    void UpdateBlock(unsigned int block) override;
    void UpdateFixtureBlocks() override { UpdateBlocks(); }
    void UpdateFixtureBlock(int index) override { UpdateBlockWithAbsoluteIndex(index); }
    // Records the programmer into the cuelist of the first selected
    // playback as the answer says.
    void ReplyQueryRecord(TQueryReply reply, int index) override;
    // Loads the cue at `index` (the current cue when negative, else the
    // first) of that cuelist into the programmer.
    void ReplyQueryLoad(TQueryReply reply, int index) override;

protected:
    void TriggerActionOn(TDashGridButton button) override;
    void TriggerActionLabel(TDashGridButton button) override;

private:
    CFixture* GetObject(uint64_t index) const;
    void Press(TDashGridButton block);

    CFixtureManager* m_fixtures = nullptr;
    CProgrammer* m_programmer = nullptr;
    CSelectionFixture* m_selection = nullptr;
    CSelectionPlayback* m_playbacks = nullptr;
};
