// The record and load questions against the real engine's fixture, group
// and palette grids, cuelists and playbacks, and the GUI playback
// selection: answers checked as the items sent and as what the engine did.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/cue/Playback.h"
#include "engine/dashboard/DashboardFixture.h"
#include "gui/screens/tiles/DialogQuery.h"
#include "gui/screens/tiles/DialogQueryLoad.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionPlayback.h"
#include "proxy/dashboard/PrxDashboardGrid.h"

#include <string>
#include <vector>

namespace dialog_query_test {

// The record question for fixtures takes this key like 'i'; the one for groups leaves it
// unhandled.
constexpr int c_key_insert = 0x40000049;

// Sets up three fader playbacks: the first plays the song with three cues, the second the other
// list with two, and the third has no cuelist. The row counts and the test without a cuelist
// depend on this.
class DialogQueryTest : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        Banks(ptFader, 3);
        m_song = Assigned(PlaybackOf(ptFader, 0), 3, "Song");
        m_other = Assigned(PlaybackOf(ptFader, 1), 2, "Other");
        // Both managers are refreshed and settled before the loop, which asks the playback
        // manager's mirror for its items.
        m_root->GetCueManager()->Receive(KitReport(TCmdRecepient::CueManager, {}, ncAll));
        m_root->GetPlaybackManager()->Receive(KitReport(TCmdRecepient::PlaybackManager, {}, ncAll));
        Settle();
        // The assignments were made before the mirrors listened.
        for (unsigned number = 0; number < 3; ++number) {
            CPrxPlayback* playback = m_root->GetPlaybackManager()->GetItemPlayback(ptFader, number);
            CCmdItem item(TCmdRecepient::PlaybackFader);
            // The item is never sent. It is filled only to learn the playback's indices, which
            // address the report made from it.
            playback->InitializeCommand(item);
            m_root->GetPlaybackManager()->Receive(
                KitReport(TCmdRecepient::PlaybackFader, {item.GetIndex(), item.GetIndexSub()}, ncAll));
        }
        Settle();
        Refresh();
    }
    template <class TQuestion> TQuestion* Open(TQueryObject kind, CPrxDashboardGrid* grid = nullptr) {
        // Without a grid argument the question asks on behalf of the fixture grid.
        auto* question = new TQuestion(m_top.get(), m_root.get(), grid == nullptr ? Grid() : grid, kind);
        // Placed at the size the question chose for itself, so the tests can check that size.
        Place(question, 10, 10, static_cast<int>(question->GetWidth()), static_cast<int>(question->GetHeight()));
        Pump();
        // Drops the traffic of opening, so the first look at the answers holds only what the test
        // caused.
        Sent();
        return question;
    }
    CPrxDashboardGrid* Grid() const { return m_root->GetDashboardFixture(); }
    // The GUI selection of these fader playbacks, through the engine.
    void Select(std::vector<unsigned> numbers) {
        std::vector<CPrxPlayback*> playbacks;
        for (unsigned number : numbers) {
            playbacks.push_back(m_root->GetPlaybackManager()->GetItemPlayback(ptFader, number));
        }
        m_root->GetSelectionPlayback()->Set(playbacks);
        // The selection travels through the engine and back, so the mirror's count is right only
        // after pumping.
        Pump(3);
        // A failure here leaves Select but not the calling test, which runs on with the failure
        // recorded.
        ASSERT_EQ(m_root->GetSelectionPlayback()->GetCount(), numbers.size());
        Sent();
    }
    // Press and release must both report the same: handled for keys the question takes, unhandled
    // for the others.
    void Stroke(int key, bool expectHandled = true) {
        EXPECT_EQ(KeyDown(key), expectHandled) << key;
        EXPECT_EQ(KeyUp(key), expectHandled) << key;
        Pump();
    }
    void Click(CArea2* area) {
        Press(area);
        Release(area);
        Pump();
    }
    // The answers sent since the last look, as "reply index".
    std::vector<std::string> Answers(TCmdCommand command) {
        std::vector<std::string> answers;
        for (const SScreenSent& item : SentOf(command)) {
            // The index is the text of an unsigned number. Answers that do not carry the selected
            // row show 4294967295, the largest 32-bit value.
            answers.push_back(item.argument1 + " " + item.argument2);
        }
        return answers;
    }
    // The cell texts of that row.
    static std::string Row(CAreaGrid* grid, CDialogQueryCues* question, unsigned row) {
        std::string number;
        std::string label;
        CColour8 colour;
        bool selected = false;
        std::vector<COrvelImage> icons;
        // Asks the question directly for the cells, without painting. Column 0 is the cue number
        // and column 1 the label. Both texts start empty, so a row that fills neither comes back
        // as a single space.
        question->OnGetCell(grid, 0, row, number, colour, selected, icons);
        question->OnGetCell(grid, 1, row, label, colour, selected, icons);
        return number + " " + label + (selected ? " *" : "");
    }
    // Needs a question with a cue grid, so one opened for fixtures: the record question has none
    // for the other kinds.
    static std::vector<std::string> Rows(CDialogQueryCues* question) {
        std::vector<std::string> rows;
        for (unsigned row = 0; row < question->GetCueGrid()->GetRows(); ++row) {
            rows.push_back(Row(question->GetCueGrid(), question, row));
        }
        return rows;
    }
    void Label(CCuelist* list) {
        for (unsigned i = 0; i < list->GetCountCue(); ++i) {
            // Gives the cues labels such as "Song1" in the engine; the pumping below carries them
            // to the mirrors.
            list->GetItemCue(i)->SetLabel(list->GetLabel() + std::to_string(i + 1));
        }
        Pump(3);
    }

    // These are the engine's own cuelists, not the mirrors the questions show, so changes made
    // through them need pumping before a question can follow.
    CCuelist* m_song = nullptr;
    CCuelist* m_other = nullptr;
};

struct SRecordKey {
    int key;
    const char* answer;
};

// Describes one object kind: the buttons offered in the order they are collected, the one marked
// as default, the keys with the single answer each must send, and the keys to be refused. A null
// mark means that no button is highlighted and Return answers nothing.
struct SRecordCase {
    TQueryObject kind;
    std::vector<std::string> buttons;
    const char* marked;
    std::vector<SRecordKey> keys;
    std::vector<int> unhandled;
};

TEST_F(DialogQueryTest, RecordQuestionOffersAndAnswersByTheObject) {
    // The replies are 0 for append, 1 for insert, 2 for replace, 3 for merge and 6 for cancel.
    // Only replace carries the selected row, here 1. The last kind is given as a bare number and
    // offers the same buttons as groups, but without a default.
    const SRecordCase cases[] = {
        {qoFixture,
         {"Append", "Insert", "Replace", "Merge", "Cancel"},
         "Append",
         {{CArea2::c_key_return, "0 4294967295"},
          {'a', "0 4294967295"},
          {'i', "1 4294967295"},
          {c_key_insert, "1 4294967295"},
          {'r', "2 1"},
          {'m', "3 4294967295"},
          {'c', "6 4294967295"},
          {CArea2::c_key_escape, "6 4294967295"}},
         {'x', 'l'}},
        {qoGroup,
         {"Replace", "Merge", "Cancel"},
         "Replace",
         {{CArea2::c_key_return, "2 1"}, {'r', "2 1"}, {'m', "3 4294967295"}, {'c', "6 4294967295"}},
         {'a', 'i', c_key_insert}},
        {qoPalette, {"Replace", "Merge", "Cancel"}, "Replace", {{CArea2::c_key_return, "2 1"}}, {'a', 'i'}},
        {static_cast<TQueryObject>(3), {"Replace", "Merge", "Cancel"}, nullptr, {{'r', "2 1"}}, {'a'}},
    };
    // The song stands at its second cue: the questions start there.
    m_song->SetCueIndex(1);
    // Selecting also pumps, so the cue index just set can reach the mirrors before a question
    // opens.
    Select({0});
    for (const SRecordCase& c : cases) {
        SCOPED_TRACE(c.kind);
        auto* question = Open<CDialogQuery>(c.kind);
        EXPECT_EQ(question->GetWidth(), 350u);
        EXPECT_EQ(question->GetHeight(), 250u);
        std::vector<std::string> buttons;
        for (CAreaButtonSoft* button :
             {question->GetAppendButton(), question->GetInsertButton(), question->GetReplaceButton(),
              question->GetMergeButton(), question->GetCancelButton()}) {
            // A button the kind does not offer is null, so the list built here shows both which
            // buttons exist and their order.
            if (button != nullptr) {
                buttons.push_back(button->GetLabel());
                const bool marked = c.marked != nullptr && button->GetLabel() == c.marked;
                // A white pen marks the default button, whose answer Return repeats: with Append
                // marked, Return sends reply 0 just as 'a' does.
                EXPECT_EQ(button->GetColourPen() == CColour8(255, 255, 255, 255), marked) << button->GetLabel();
            }
        }
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(question->GetCueGrid() != nullptr, c.kind == qoFixture);
        // Holds for the kinds without a cue grid too, which is where the row in their "2 1" comes
        // from.
        EXPECT_EQ(question->GetSelectedRow(), 1);
        // Answering does not close the question, so one instance can take all the keys in turn.
        for (const SRecordKey& key : c.keys) {
            Stroke(key.key);
            EXPECT_EQ(Answers(TCmdCommand::ccReplyQueryRecord), std::vector<std::string>{key.answer}) << key.key;
        }
        for (int key : c.unhandled) {
            Stroke(key, false);
        }
        if (c.marked == nullptr) {
            // Enter is swallowed and answers nothing.
            Stroke(CArea2::c_key_return);
        }
        // The loop above has taken each key's answer, so anything left would come from a refused
        // key or from Return without a default.
        EXPECT_TRUE(Answers(TCmdCommand::ccReplyQueryRecord).empty());
        m_top->RemoveArea(question);
    }
}

TEST_F(DialogQueryTest, LayoutsKeepTheCuesBesideTheButtons) {
    auto* record = Open<CDialogQuery>(qoFixture);
    const CRect append = record->GetAppendButton()->GetRectAbsolute();
    const CRect grid = record->GetCueGrid()->GetRectAbsolute();
    // Append sits 8 pixels above the grid, flush with its right edge. The other four buttons stand
    // 4 pixels left of the grid, each as wide as the grid, and Cancel ends level with its bottom.
    EXPECT_EQ(append.GetBottom() + 8, grid.GetTop());
    EXPECT_EQ(append.GetRight(), grid.GetRight());
    for (CAreaButtonSoft* button :
         {record->GetInsertButton(), record->GetReplaceButton(), record->GetMergeButton(), record->GetCancelButton()}) {
        const CRect rect = button->GetRectAbsolute();
        EXPECT_EQ(rect.GetRight() + 4, grid.GetLeft()) << button->GetLabel();
        EXPECT_EQ(rect.GetWidth(), grid.GetWidth()) << button->GetLabel();
    }
    EXPECT_EQ(record->GetCancelButton()->GetRectAbsolute().GetBottom(), grid.GetBottom());
    // Both questions open at the same place, so the first makes room for the second.
    m_top->RemoveArea(record);
    auto* load = Open<CDialogQueryLoad>(qoFixture);
    const CRect ok = load->GetOkButton()->GetRectAbsolute();
    const CRect cues = load->GetCueGrid()->GetRectAbsolute();
    // From left to right the load question has the grid, a gap of 4, the 100 pixel button and a
    // margin of 4.
    EXPECT_EQ(ok.GetWidth(), 100);
    EXPECT_EQ(ok.GetRight() + 4, load->GetRectAbsolute().GetRight());
    EXPECT_EQ(cues.GetRight() + 4, ok.GetLeft());
    EXPECT_LT(ok.GetBottom(), load->GetCancelButton()->GetRectAbsolute().GetTop());
}

TEST_F(DialogQueryTest, RecordAnswersReachTheEngineAndTheQuestionStaysOpen) {
    Select({0});
    // Gives the programmer a value to record.
    ProgrammerValue(0.9f);
    auto* question = Open<CDialogQuery>(qoFixture);
    // The engine acts on an answer only while this flag is set. Pumping brings it to the mirror,
    // which is checked before answering.
    m_engine->GetDashboardFixture()->SetQueryRecord(true);
    Pump(2);
    ASSERT_TRUE(Grid()->GetQueryRecord());
    // Twice before the echo: both are sent, the engine acts once.
    question->OnChange(question->GetAppendButton());
    question->OnChange(question->GetAppendButton());
    Pump(2);
    EXPECT_EQ(Answers(TCmdCommand::ccReplyQueryRecord).size(), 2u);
    // The song began with three cues, so four means a single append: the first answer cleared the
    // flag before the second could act.
    EXPECT_EQ(m_song->GetCountCue(), 4u);
    EXPECT_FALSE(Grid()->GetQueryRecord());
    // The question never closes itself: its owner removes it.
    EXPECT_EQ(question->GetParent(), m_top.get());
    // An answer while no flag is set is sent and ignored.
    Click(question->GetAppendButton());
    // One, not three: the earlier look already took the first two answers.
    EXPECT_EQ(Answers(TCmdCommand::ccReplyQueryRecord).size(), 1u);
    EXPECT_EQ(m_song->GetCountCue(), 4u);
}

TEST_F(DialogQueryTest, LoadQuestionAnswersOnPressAndByDoubleClick) {
    Select({0});
    auto* question = Open<CDialogQueryLoad>(qoFixture);
    EXPECT_EQ(question->GetWidth(), 350u);
    EXPECT_EQ(question->GetHeight(), 250u);
    ASSERT_EQ(question->GetCueGrid()->GetRows(), 3u);
    EXPECT_TRUE(question->GetOkButton()->GetEnabled());
    // On press: the answer is out before the release.
    Press(question->GetOkButton());
    Pump();
    // Reply 5 loads, and 0 is the selected row, since the song stands at its first cue.
    EXPECT_EQ(Answers(TCmdCommand::ccReplyQueryLoad), std::vector<std::string>{"5 0"});
    Release(question->GetOkButton());
    Press(question->GetCancelButton());
    Pump();
    // Exactly one answer also shows that releasing the first button sent nothing more.
    EXPECT_EQ(Answers(TCmdCommand::ccReplyQueryLoad), std::vector<std::string>{"6 4294967295"});
    Release(question->GetCancelButton());
    const std::pair<int, const char*> keys[] = {
        {'l', "5 0"}, {CArea2::c_key_return, "5 0"}, {'c', "6 4294967295"}, {CArea2::c_key_escape, "6 4294967295"}};
    for (const auto& [key, answer] : keys) {
        Stroke(key);
        EXPECT_EQ(Answers(TCmdCommand::ccReplyQueryLoad), std::vector<std::string>{answer}) << key;
    }
    // These keys answer the record question but mean nothing to the load question.
    Stroke('r', false);
    Stroke('a', false);
    // A double click on a cue answers at once; below the last only selects.
    question->OnDblClick(question->GetCueGrid(), 0, 2);
    Pump();
    EXPECT_EQ(Answers(TCmdCommand::ccReplyQueryLoad), std::vector<std::string>{"5 2"});
    EXPECT_TRUE(question->GetOkButton()->GetEnabled());
    // Row 5 lies below the three cues. It is still taken as the selection, but with no cue there
    // nothing is sent and the load button is disabled.
    question->OnDblClick(question->GetCueGrid(), 0, 5);
    Pump();
    EXPECT_TRUE(Answers(TCmdCommand::ccReplyQueryLoad).empty());
    EXPECT_EQ(question->GetSelectedRow(), 5);
    EXPECT_FALSE(question->GetOkButton()->GetEnabled());
}

TEST_F(DialogQueryTest, LoadAnswerLoadsTheCueIntoTheEngineProgrammer) {
    Select({0});
    auto* question = Open<CDialogQueryLoad>(qoFixture);
    // As with recording, the flag must be set in the engine for the answer to have an effect.
    m_engine->GetDashboardFixture()->SetQueryLoad(true);
    Pump(2);
    ASSERT_TRUE(Grid()->GetQueryLoad());
    question->OnDblClick(question->GetCueGrid(), 0, 1);
    Pump(2);
    EXPECT_FALSE(Grid()->GetQueryLoad());
    // Row 1 is the song's second cue; reading 0.2 from the wash's dimmer shows that its value
    // arrived in the programmer.
    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_wash, atDimmer)), 0.2f);
}

// The load button depends on what came before: a question opened without a playback leaves it
// enabled, while one that showed a cuelist and lost it disables it.
TEST_F(DialogQueryTest, WithoutAPlaybackOkStaysEnabledAndTheGridIsEmpty) {
    auto* load = Open<CDialogQueryLoad>(qoFixture);
    EXPECT_EQ(load->GetCuelist(), nullptr);
    EXPECT_EQ(load->GetCueGrid()->GetRows(), 0u);
    EXPECT_TRUE(load->GetOkButton()->GetEnabled());
    auto* record = Open<CDialogQuery>(qoFixture);
    // Both questions are open now. The load question has no use for 'r', so the record question
    // answers, with row 0 although there is no cuelist.
    Stroke('r');
    EXPECT_EQ(Answers(TCmdCommand::ccReplyQueryRecord), std::vector<std::string>{"2 0"});
    // A playback without cuelist: a shown cuelist is dropped.
    Select({0});
    EXPECT_EQ(load->GetCueGrid()->GetRows(), 3u);
    Select({2});
    EXPECT_EQ(load->GetCuelist(), nullptr);
    EXPECT_EQ(load->GetCueGrid()->GetRows(), 0u);
    EXPECT_FALSE(load->GetOkButton()->GetEnabled());
    // The record question lies open beside the load question and has to drop its rows on the same
    // change of selection.
    EXPECT_EQ(record->GetCueGrid()->GetRows(), 0u);
}

TEST_F(DialogQueryTest, CueGridFollowsThePlaybackSelectionAndTheCuelist) {
    Label(m_song);
    Label(m_other);
    // Puts the second list at its second cue, so the star in its rows proves that the selected row
    // follows the list and is not left over from the song.
    m_other->SetCueIndex(1);
    Select({0});
    for (CDialogQueryCues* question :
         std::vector<CDialogQueryCues*>{Open<CDialogQuery>(qoFixture), Open<CDialogQueryLoad>(qoFixture)}) {
        SCOPED_TRACE(question->GetMyClassName());
        std::string caption;
        question->OnGetCaption(question->GetCueGrid(), 0, caption);
        EXPECT_EQ(caption, "CUES");
        // The assignment empties the string and passes that same string on, so text left from
        // column 0 cannot slip through.
        question->OnGetCaption(question->GetCueGrid(), 1, caption = "");
        EXPECT_EQ(caption, "");
        EXPECT_EQ(Rows(question), (std::vector<std::string>{"1.0 Song1 *", "2.0 Song2", "3.0 Song3"}));
        Select({1});
        EXPECT_EQ(Rows(question), (std::vector<std::string>{"1.0 Other1", "2.0 Other2 *"}));
        // Rows beyond the cuelist show nothing.
        EXPECT_EQ(Row(question->GetCueGrid(), question, 7), " ");
        // Back to the song, which the next question in the loop expects to show first.
        Select({0});
    }
}

TEST_F(DialogQueryTest, ShrinkingAndReleasedCuelistsLeaveNoStaleRows) {
    Select({0});
    auto* question = Open<CDialogQueryLoad>(qoFixture);
    ASSERT_EQ(question->GetCueGrid()->GetRows(), 3u);
    // Removes the last of three cues in the engine; the open question has to shrink to two rows by
    // itself.
    m_song->Remove(m_song->GetItemCue(2));
    Pump(3);
    EXPECT_EQ(question->GetCueGrid()->GetRows(), 2u);
    // Unassigned first, so the playback no longer holds the cuelist when the manager removes it.
    PlaybackOf(ptFader, 0).Assign(nullptr);
    m_engine->GetCueManager()->Remove(m_song);
    Pump(3);
    EXPECT_EQ(question->GetCuelist(), nullptr);
    EXPECT_EQ(question->GetCueGrid()->GetRows(), 0u);
    // Paints the question once more after its cuelist is gone, when the grid must not reach for
    // cues that no longer exist.
    Repaint();
}

} // namespace dialog_query_test
