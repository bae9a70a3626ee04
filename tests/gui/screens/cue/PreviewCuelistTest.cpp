// The cuelist preview against the real cue manager, cuelists and cues.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/cue/Cue.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "gui/screens/cue/PreviewCuelist.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"

#include <string>
#include <vector>

namespace preview_cuelist_test {

class PreviewCuelistTest : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        m_cuelist = Cuelist("Song", 3);
        m_cuelist->GetItemCue(1)->SetNumber(CCueNumber(2, 5));
        CCue* second = m_cuelist->GetItemCue(1);
        second->SetDelay(CTime(1.0), true);
        second->SetFadeIn(CTime(2.0), true);
        second->SetFadeOut(CTime(4.0), true);
        second->SetCondition(ccFollow);
        CCue* first = m_cuelist->GetItemCue(0);
        first->SetDelay(CTime(0.0), true);
        first->SetFadeIn(CTime(0.0), true);
        first->SetFadeOut(CTime(0.0), true);
        m_root->GetCueManager()->Receive(KitReport(TCmdRecepient::CueManager, {}, ncAll));
        Settle();
        m_preview = Place(new CPreviewCuelist(m_top.get(), m_root.get()), 10, 10, 600, 400);
        Pump();
        Sent();
    }
    CPrxCuelist* Mirror() const { return m_root->GetCueManager()->GetItem("Song"); }
    struct SCell {
        std::string text;
        CColour8 colour;
        float progress = 0.0f;
    };
    SCell Cell(unsigned column, unsigned row) const {
        SCell cell;
        bool selected = false;
        cell.colour = CColour8(1, 2, 3, 4);
        m_preview->OnGetCell(m_preview->GetGrid(), column, row, cell.text, cell.colour, selected, cell.progress);
        return cell;
    }
    // The engine moves the cue and the mirrors follow.
    void Position(unsigned cue, double seconds) {
        m_cuelist->GetItemCue(cue)->SetPosition(CTime(seconds));
        Pump();
    }

    CCuelist* m_cuelist = nullptr;
    CPreviewCuelist* m_preview = nullptr;
};

TEST_F(PreviewCuelistTest, WithoutCuelistCaptionsOnlyAndWidthsByGridWidth) {
    CAreaGridSmart<CPrxCue>* grid = m_preview->GetGrid();
    EXPECT_EQ(m_preview->GetRows(), 0u);
    const char* captions[] = {"CUE", "LABEL", "CONDITION", "DELAY", "FADE IN", "FADE OUT"};
    for (unsigned column = 0; column < 6; ++column) {
        EXPECT_EQ(grid->GetCaption(column), captions[column]);
    }
    struct SWidthCase {
        int width;
        unsigned widths[6];
    };
    const SWidthCase cases[] = {{450, {30, 0, 65, 60, 55, 60}}, {451, {35, 0, 80, 80, 80, 80}}};
    for (const SWidthCase& c : cases) {
        m_preview->SetRect(RectOf(10, 10, c.width, 300));
        for (unsigned column = 0; column < 6; ++column) {
            if (column != 1) {
                EXPECT_EQ(grid->GetCustomWidth(column), c.widths[column]) << c.width << " " << column;
            }
        }
        EXPECT_EQ(grid->GetCustomWidth(1), grid->GetColumnWidthLeft(1, 1));
        EXPECT_GT(grid->GetCustomWidth(1), 0u);
    }
}

TEST_F(PreviewCuelistTest, CellsShowNumbersMarksConditionsAndTimes) {
    m_preview->SetCuelist(Mirror());
    ASSERT_EQ(m_preview->GetRows(), 3u);
    m_cuelist->SetCueIndex(1);
    Pump();
    EXPECT_EQ(Cell(0, 1).text, "2.5>");
    EXPECT_EQ(Cell(0, 0).text, "1.0");
    m_cuelist->SetCueIndex(2);
    Pump();
    EXPECT_EQ(Cell(0, 1).text, "2.5") << "the mark moves on code 92";
    EXPECT_EQ(Cell(0, 2).text, "3.0>");

    EXPECT_EQ(Cell(2, 0).text, "Halt");
    EXPECT_EQ(Cell(2, 0).colour, CColour8(255, 255, 0, 255));
    EXPECT_EQ(Cell(2, 1).text, "Follow");
    EXPECT_EQ(Cell(2, 1).colour, CColour8(0, 255, 0, 255));
    EXPECT_EQ(Cell(3, 1).text, CTime(1.0).GetStringSmart());
    EXPECT_EQ(Cell(4, 1).text, CTime(2.0).GetStringSmart());
    const CColour8 pen = m_preview->GetColourPen();
    EXPECT_EQ(Cell(5, 1).colour, pen) << "a fade-out of its own";
    EXPECT_EQ(Cell(5, 0).colour, pen.Dim(0.5f)) << "a fade-out equal to the fade-in is dimmed";
    EXPECT_TRUE(Cell(0, 7).text.empty()) << "rows beyond the cuelist show nothing";

    m_cuelist->SetChase(true);
    Pump();
    for (unsigned column = 2; column < 6; ++column) {
        EXPECT_EQ(Cell(column, 1).text, "Chase") << column;
        EXPECT_EQ(Cell(column, 1).colour, pen) << "a chase has no condition colour";
    }
}

TEST_F(PreviewCuelistTest, BarsFollowTheRunningCue) {
    m_preview->SetCuelist(Mirror());
    struct SBarCase {
        double position;
        float delay;
        float fade_in;
        float fade_out;
    };
    // Delay 1 s, fade-in 2 s, fade-out 4 s.
    const SBarCase cases[] = {
        {0.0, 0.0f, 0.0f, 0.0f}, {0.5, 0.5f, 0.0f, 0.0f}, {2.0, 1.0f, 0.5f, 0.25f},
        {3.0, 1.0f, 1.0f, 0.5f}, {9.0, 1.0f, 1.0f, 1.0f},
    };
    for (const SBarCase& c : cases) {
        Position(1, c.position);
        EXPECT_FLOAT_EQ(Cell(3, 1).progress, c.delay) << c.position;
        EXPECT_FLOAT_EQ(Cell(4, 1).progress, c.fade_in) << c.position;
        EXPECT_FLOAT_EQ(Cell(5, 1).progress, c.fade_out) << c.position;
    }
    // Times of 0 are passed whole once the position is beyond their start.
    Position(0, 0.0);
    EXPECT_FLOAT_EQ(Cell(3, 0).progress, 0.0f);
    EXPECT_FLOAT_EQ(Cell(4, 0).progress, 0.0f);
    Position(0, 0.1);
    EXPECT_FLOAT_EQ(Cell(3, 0).progress, 1.0f);
    EXPECT_FLOAT_EQ(Cell(4, 0).progress, 1.0f);
}

TEST_F(PreviewCuelistTest, PositionRepaintsOnlyItsRow) {
    m_preview->SetCuelist(Mirror());
    Pump();
    CAreaGridSmart<CPrxCue>* grid = m_preview->GetGrid();
    ASSERT_FALSE(grid->IsRowToRefresh(1));
    m_cuelist->GetItemCue(1)->SetPosition(CTime(0.5));
    Settle();
    EXPECT_TRUE(grid->IsRowToRefresh(1));
    EXPECT_FALSE(grid->IsRowToRefresh(0));
    EXPECT_FALSE(grid->IsRowToRefresh(2));
}

TEST_F(PreviewCuelistTest, DoubleClickJumps) {
    m_preview->SetCuelist(Mirror());
    Sent();
    m_preview->OnDblClick(m_preview->GetGrid(), 1, 2);
    const std::vector<SScreenSent> jumps = SentOf(TCmdCommand::ccJump);
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0].recipient, static_cast<int>(TCmdRecepient::CueList));
    Pump();
    EXPECT_EQ(m_cuelist->GetCueIndex(), 2);
    m_preview->OnDblClick(m_preview->GetGrid(), 1, 3);
    EXPECT_TRUE(SentOf(TCmdCommand::ccJump).empty()) << "a row beyond the cuelist";
}

TEST_F(PreviewCuelistTest, HiddenOrReleasedForgetsTheCuelist) {
    m_preview->SetCuelist(Mirror());
    m_preview->SetVisible(false);
    EXPECT_EQ(m_preview->GetCuelist(), nullptr);
    EXPECT_EQ(m_preview->GetRows(), 0u);
    m_preview->SetVisible(true);
    EXPECT_EQ(m_preview->GetRows(), 0u) << "nothing until SetCuelist again";
    m_preview->SetCuelist(Mirror());
    EXPECT_EQ(m_preview->GetRows(), 3u);

    // The engine removes the cuelist: its mirror and cues go, the preview
    // lets go of them and paints on.
    m_engine->GetCueManager()->Remove(m_cuelist);
    m_cuelist = nullptr;
    Pump(3);
    EXPECT_EQ(Mirror(), nullptr);
    EXPECT_EQ(m_preview->GetCuelist(), nullptr);
    EXPECT_EQ(m_preview->GetRows(), 0u);
    Pump();
}

} // namespace preview_cuelist_test
