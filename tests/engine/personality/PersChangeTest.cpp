/*
 * Checks the change log entries of a personality model by sending commands to the manufacturer
 * above them and recording what comes back up. A command goes down by model index and entry index;
 * a real change is stored, marks entry, model and manufacturer as modified, and sends a
 * notification to the recorder at the top. Values that are equal or of the wrong type must leave
 * no trace. The last test goes through the whole library instead and looks for the edit in the
 * saved file.
 */
#include "engine/personality/PersChange.h"

#include "PersLibrarySupport.h"
#include "PersTestSupport.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"

#include <boost/date_time/gregorian/gregorian.hpp>

#include <vector>

namespace {

// One entry, the second of its model's log.
class ChangeLog : public testing::Test {
protected:
    // Everything here is added silently and the recorder is cleared last, so each test starts
    // unmodified with no recorded items, and whatever it finds was caused by its own commands.
    ChangeLog() {
        m_maker.SetEnginePartParent(&m_top);
        m_model = m_maker.Add("Model", -1, true);
        m_model->AddChange("ann", "first", -1, true);
        m_change = m_model->AddChange("bob", "second", -1, true);
        m_change->SetDate(CDate(2020, 1, 2), true);
        m_change->SetTime(CTime(3, 4, 5), true);
        m_top.Clear();
    }

    // Sub index 0 is the only model and sub-sub index 1 the second entry. The manufacturer's own
    // index stays unset because the tests hand the item straight to the manufacturer.
    CCmdItem Item(TCmdCommand command, const CArg& arg1 = CArg()) const {
        CCmdItem item(TCmdRecepient::PersChange, command);
        item.SetIndexSub(0);
        item.SetIndexSubSub(1);
        item.SetArgument1(arg1);
        return item;
    }
    // Whether anything above the entry was told it changed.
    bool ModelModified() const { return m_model->GetModified() || m_maker.GetModified(); }

    CRecorder m_top;
    CPersManufacturer m_maker{nullptr, nullptr, nullptr, "xml"};
    CPersModel* m_model = nullptr;
    CPersChange* m_change = nullptr;
};

TEST_F(ChangeLog, TextsNotifyEachTimeAndMarkOnce) {
    // Two values the entry already holds, then a number where a text is expected: none may be
    // stored, marked or announced.
    m_maker.Receive(Item(TCmdCommand::ccSetNotes, CArg("second")));
    m_maker.Receive(Item(TCmdCommand::SetUser, CArg("bob")));
    m_maker.Receive(Item(TCmdCommand::SetUser, CArg(7u)));
    EXPECT_TRUE(m_top.items.empty());
    EXPECT_FALSE(ModelModified());

    // The first real change gives 4 and then 2, so marking comes before the entry's own
    // notification. The user name then adds only 28, as the manufacturer is already modified.
    m_maker.Receive(Item(TCmdCommand::ccSetNotes, CArg("other")));
    EXPECT_TRUE(m_change->GetModified());
    EXPECT_TRUE(m_model->GetModified());
    EXPECT_TRUE(m_maker.GetModified());
    m_maker.Receive(Item(TCmdCommand::SetUser, CArg("carl")));
    // Entry codes; the manufacturer's 4 comes once, at the first change.
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{4, 2, 28}));
    ASSERT_EQ(m_top.items.size(), 3u);
    EXPECT_EQ(m_top.items[1].GetRecepient(), TCmdRecepient::PersChange);
    EXPECT_EQ(m_top.items[1].GetIndexSub(), 0);
    EXPECT_EQ(m_top.items[1].GetIndexSubSub(), 1);
    EXPECT_EQ(m_change->GetNotes(), "other");
    EXPECT_EQ(m_change->GetUserName(), "carl");

    // Silent: stored, but neither marked nor announced.
    m_model->SetModified(false);
    m_top.Clear();
    m_change->SetNotes("quiet", true);
    m_change->SetUserName("dora", true);
    EXPECT_EQ(m_change->GetNotes(), "quiet");
    EXPECT_EQ(m_change->GetUserName(), "dora");
    EXPECT_FALSE(m_change->GetModified());
    EXPECT_TRUE(m_top.items.empty());
}

TEST_F(ChangeLog, DatesAndTimesNotifyEachTimeAndMarkOnce) {
    m_maker.Receive(Item(TCmdCommand::ccSetDate, CArg(CDate(2020, 1, 2))));
    m_maker.Receive(Item(TCmdCommand::ccSetTime, CArg(CTime(3, 4, 5))));
    // A date written as text is not converted; the command is ignored like an unchanged value.
    m_maker.Receive(Item(TCmdCommand::ccSetDate, CArg("2021-01-01")));
    EXPECT_TRUE(m_top.items.empty());
    EXPECT_FALSE(ModelModified());

    m_maker.Receive(Item(TCmdCommand::ccSetDate, CArg(CDate(2021, 6, 7))));
    EXPECT_TRUE(m_change->GetModified());
    EXPECT_TRUE(m_model->GetModified());
    EXPECT_TRUE(m_maker.GetModified());
    // The second date sends 105 again although all three levels are already marked; only the
    // marking happens once.
    m_maker.Receive(Item(TCmdCommand::ccSetDate, CArg(CDate(2022, 6, 7))));
    m_maker.Receive(Item(TCmdCommand::ccSetTime, CArg(CTime(9, 9, 9))));
    // Entry codes; the manufacturer's 4 comes once, at the first change.
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{4, 105, 105, 14}));
    EXPECT_EQ(m_change->GetDate(), CDate(2022, 6, 7));
    EXPECT_EQ(m_change->GetTime(), CTime(9, 9, 9));

    // Clearing the model also clears its entries. The silent time after it must leave the entry
    // unmarked, which shows that silence suppresses the mark as well as the message.
    m_model->SetModified(false);
    EXPECT_FALSE(m_change->GetModified());
    m_change->SetTime(CTime(1, 1, 1), true);
    EXPECT_FALSE(m_change->GetModified());
}

TEST_F(ChangeLog, AnswersAndEquality) {
    const struct {
        TCmdCommand command;
        CArg answer;
    } answers[] = {
        {TCmdCommand::GetUser, CArg("bob")},
        {TCmdCommand::ccGetNotes, CArg("second")},
        {TCmdCommand::ccGetDate, CArg(CDate(2020, 1, 2))},
        {TCmdCommand::ccGetTime, CArg(CTime(3, 4, 5))},
        {TCmdCommand::ccDigest, CArg(m_change->GetDigest())},
    };
    // Clearing the recorder before each command ties the single reply to that command, and the
    // reply must carry the entry's index so that the asker can tell which entry answered.
    for (const auto& a : answers) {
        SCOPED_TRACE(static_cast<int>(a.command));
        m_top.Clear();
        m_maker.Receive(Item(a.command));
        const std::vector<CCmdItem> replies = m_top.Replies();
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].GetArgument1(), a.answer);
        EXPECT_EQ(replies[0].GetIndexSubSub(), 1);
    }
    m_top.Clear();
    m_maker.Receive(Item(TCmdCommand::ccGetDateTime));
    std::vector<CCmdItem> replies = m_top.Replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetArgument1(), CArg(CDate(2020, 1, 2)));
    EXPECT_EQ(replies[0].GetArgument2(), CArg(CTime(3, 4, 5)));

    m_top.Clear();
    m_change->SendDigest();
    replies = m_top.Replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetCommand(), TCmdCommand::ccDigest);

    // Date and time take no part in equality, but do in the digest.
    const CDigest before = m_change->GetDigest();
    // An entry with no model above it: it reports index -1, can still be edited without silence,
    // and equals the fixture's entry because user name and notes match while the dates differ.
    CPersChange twin(nullptr, "bob", "second", boost::gregorian::date(1999, 9, 9), CTime(1, 1, 1));
    EXPECT_TRUE(twin == *m_change);
    EXPECT_NE(twin.GetDigest(), before);
    twin.SetNotes("else", false);
    EXPECT_TRUE(twin != *m_change);
    EXPECT_EQ(twin.GetIndex(), -1);
    EXPECT_EQ(twin.GetDate(), CDate(1999, 9, 9));

    const CPersChange blank(nullptr);
    EXPECT_EQ(blank.GetDate(), CDate());
    EXPECT_EQ(blank.GetTime(), CTime());
    EXPECT_FALSE(blank.GetModified());
}

TEST_F(ChangeLog, RemovalAndForeignEntries) {
    // Entries are removed by identity, so one that belongs to another model, or null, changes
    // nothing. Both calls are not silent, so a wrong removal would also show in the modified flag.
    CPersModel other(nullptr, nullptr, nullptr);
    CPersChange* stranger = other.AddChange("x", "y", -1, true);
    m_model->RemoveChange(stranger, false);
    m_model->RemoveChange(nullptr, false);
    EXPECT_EQ(m_model->GetCountChange(), 2u);
    EXPECT_FALSE(m_model->GetModified());
    // Inserting at position 0 moves the fixture's entry from index 1 to 2, and removing the new
    // one moves it back. The index therefore follows the position and must not be kept across
    // edits.
    m_model->AddChange("carl", "front", 0, true);
    EXPECT_EQ(m_model->GetItemChange(0)->GetUserName(), "carl");
    EXPECT_EQ(m_change->GetIndex(), 2);
    m_model->RemoveChange(m_model->GetItemChange(0), false);
    EXPECT_EQ(m_change->GetIndex(), 1);
    EXPECT_TRUE(m_model->GetModified());
    EXPECT_EQ(m_model->GetItemChange(2), nullptr);
}

// An edit of a user name or of notes alone reaches the file with the next
// save of the modified user manufacturers.
using ChangeLogFile = PersLibrary;

TEST_F(ChangeLogFile, AnEditedUserNameOrNoteAloneIsSaved) {
    CPersManufacturer* maker = LoadModels(
        R"(<model label="m"><changelogs><change username="ann" notes="first" date="2024-03-05"/></changelogs></model>)");
    const struct {
        int command;
        const char* text;
        const char* written;
    } edits[] = {
        {49, "carl", R"(username="carl")"},
        {164, "second thoughts", R"(notes="second thoughts")"},
    };
    // Both rounds use the same manufacturer, one after the other. Each save has to clear its
    // modified flag, so the second edit must mark it afresh or SaveIfModified would leave the
    // notes out of the file.
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.text);
        CCmdItem item(TCmdRecepient::PersChange, static_cast<TCmdCommand>(edit.command));
        // This item enters at the manager, one level higher than in the tests above, so the
        // manufacturer's index is needed too.
        item.SetIndex(maker->GetIndex());
        item.SetIndexSub(0);
        item.SetIndexSubSub(0);
        item.SetArgument1(CArg(edit.text));
        m_manager->Receive(item);
        EXPECT_TRUE(m_manager->GetModified());
        EXPECT_TRUE(m_manager->SaveIfModified());
        EXPECT_FALSE(maker->GetModified());
        EXPECT_NE(ReadFile(User() / "Test.xml").find(edit.written), std::string::npos);
    }
}

} // namespace
