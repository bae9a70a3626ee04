/*
 * Follows programmer values from a stream to the fixture's output byte, together with the messages
 * sent on the way. A value is put into the stream of a fixture, the programmer's clock carries it
 * into the fixture's pipes, and reading the channel gives the resulting byte. Removal and blind
 * work the other way and empty the pipes without waiting for a clock. Several tests call Reports()
 * and drop its result, so that the next call returns only what the step under test has sent.
 */
#include "engine/programmer/ProgrammerStream.h"

#include "engine/core/ProgrammerTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One wash on universe 0, channel 1 serves every test, so Channel(0, 1) is its dimmer, from 0 for
// dark to 255 for full.
class ProgrammerStreamTest : public ProgrammerTest {
protected:
    void SetUp() override {
        ProgrammerTest::SetUp();
        m_wash = AddWash(0, 1);
        // Drops the messages caused by adding the wash, so they don't count in a test.
        Reports();
    }
    // Asks the fixture's pipe, not the programmer: a value can be held in a stream while this is
    // still false, as during blind or before the next clock.
    bool HasProgrammer(TAttribute attribute) const { return m_wash->GetPipe(attribute)->GetHasProgrammer(); }
    // One engine cycle in its order: the playbacks, the programmer, the
    // fixtures; the dimmer byte.
    unsigned Cycle(CCuelist* list) {
        list->DoOutputTargets(1.0f, 0.0f);
        Programmer().OnClock(0.025f);
        return Channel(0, 1);
    }

    CFixture* m_wash = nullptr;
};

// The bytes are the dimmer values times 255: 0.2 gives 51, 0.1 gives 25.5 and 0.3 gives 76.5. The
// tolerance of 1 leaves the rounding open.
TEST_F(ProgrammerStreamTest, ProgrammerBeatsAPlaybackUntilBlind) {
    CCuelist* list = AddCuelist();
    CCue* cue = list->AddCue(0, false, true);
    Set(cue, m_wash, atDimmer, CArg(0.2f));
    Times(cue, 0.0, 0.0, 0.0);
    list->SetPrecedence(prHtp);
    list->Jump(0, false);
    // Cycle() outputs the cuelist but doesn't run its cue, so the cue is run here once. Its times
    // are all zero, so it stands at its target of 0.2 after this one step.
    cue->Run(0.025, 1.0f);
    EXPECT_NEAR(Cycle(list), 51u, 1);

    // Lower than the playback, and still it wins, cycle after cycle.
    Programmer().GetOrAdd(m_wash)->Add(atDimmer, CArg(0.1f));
    // With highest-takes-precedence among equals, 0.2 would beat 0.1 and the byte would stay at
    // 51. Three rounds show that the playback doesn't win the pipe back when it outputs again.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Cycle(list), 25u, 1);
    }

    Dashboard().SetOn(dpbBlind, true);
    EXPECT_TRUE(Programmer().GetBlind());
    EXPECT_FALSE(HasProgrammer(atDimmer)) << "blind leaves the pipes at once";
    EXPECT_NEAR(Cycle(list), 51u, 1);
    // New values made while blind stay out too, and can still be edited.
    Programmer().GetOrAdd(m_wash)->Add(atZoom, CArg(0.5f));
    // The stream outlives blind, so GetItem still finds it. This edit replaces the 0.1 and shows
    // up only once blind ends.
    Programmer().GetItem(m_wash)->Add(atDimmer, CArg(0.3f));
    EXPECT_NEAR(Cycle(list), 51u, 1);
    EXPECT_FALSE(HasProgrammer(atZoom));

    Dashboard().Clear(dpbBlind);
    EXPECT_FALSE(Programmer().GetBlind());
    EXPECT_FALSE(HasProgrammer(atDimmer)) << "back only with the next clock";
    // 76 comes from the 0.3 set during blind; the older 0.1 would give 25.
    EXPECT_NEAR(Cycle(list), 76u, 1);
    EXPECT_TRUE(HasProgrammer(atZoom));
}

TEST_F(ProgrammerStreamTest, DestroyedChangesLeaveThePipesAndReport) {
    CProgrammerStream* stream = Programmer().GetOrAdd(m_wash);
    stream->Add(atDimmer, CArg(0.4f));
    stream->Add(atZoom, CArg(0.6f));
    Programmer().OnClock(0.025f);
    ASSERT_TRUE(HasProgrammer(atDimmer));
    Reports();

    // Zoom is still in the stream, so the stream must not be flagged for deletion, and only the
    // dimmer's pipe is emptied.
    stream->Remove(atDimmer);
    EXPECT_FALSE(HasProgrammer(atDimmer));
    EXPECT_TRUE(HasProgrammer(atZoom));
    EXPECT_FALSE(stream->GetDeleteMe());
    const std::vector<CCmdItem> items = Reports();
    EXPECT_EQ(Codes(items, TCmdRecepient::ProgrammerChange), std::vector<unsigned>{6});
    // A removal of an attribute it does not hold changes nothing.
    stream->Remove(atFocus);
    EXPECT_EQ(stream->GetCount(), 1u);
    EXPECT_FALSE(stream->GetDeleteMe());

    // Without the programmer's clock in between, the fixture goes back to
    // its default at once.
    EXPECT_EQ(Channel(0, 1), 0u);

    // The stream going reports before its changes.
    Reports();
    // No clock follows, so the pipe has to be empty as soon as the call returns. The stream
    // pointer is not used after this.
    Programmer().Remove(stream);
    EXPECT_FALSE(HasProgrammer(atZoom));
    std::vector<TCmdRecepient> order;
    for (const CCmdItem& item : Reports()) {
        // The recipient is not filtered, so a further notification with this code from anyone else
        // would fail the comparison below as well.
        if (item.GetCommand() == TCmdCommand::Notify && item.GetArgument1() == CArg(6u)) {
            order.push_back(item.GetRecepient());
        }
    }
    EXPECT_EQ(order, (std::vector<TCmdRecepient>{TCmdRecepient::ProgrammerStream, TCmdRecepient::ProgrammerChange}));
}

TEST_F(ProgrammerStreamTest, ALostEntryReturnsWithTheNextClock) {
    // The change stays in the programmer throughout; only its entry in the fixture's pipe gets
    // lost. Each clock therefore has to check for the entry and put it back, not just on the first
    // one.
    CProgrammerChange* change = Programmer().GetOrAdd(m_wash)->Add(atDimmer, CArg(0.6f));
    Programmer().OnClock(0.025f);
    EXPECT_NEAR(Channel(0, 1), 153u, 1);
    // Taken out behind the programmer's back, and the lists built anew.
    m_wash->ClearPipe(change, atDimmer);
    Programmer().OnClock(0.025f);
    EXPECT_TRUE(HasProgrammer(atDimmer));
    m_wash->Unload();
    m_wash->Load();
    // Proves that the reload really lost the entry; otherwise the check after the next clock would
    // show nothing.
    ASSERT_FALSE(HasProgrammer(atDimmer));
    Programmer().OnClock(0.025f);
    EXPECT_TRUE(HasProgrammer(atDimmer));
    EXPECT_NEAR(Channel(0, 1), 153u, 1);
}

TEST_F(ProgrammerStreamTest, ValuesReportOnlyWhenTheyChange) {
    CProgrammerStream* stream = Programmer().GetOrAdd(m_wash);
    // Lets the dashboard do its pending refresh now, so that the dirty flag tested further down
    // comes from the values added here.
    Dashboard().OnClock(0.0f);
    Reports();
    CProgrammerChange* change = stream->Add(atDimmer, CArg(0.4f));
    // Adding an attribute the stream already holds gives back the same change, and the equal value
    // sends no second report: one for both calls.
    EXPECT_EQ(stream->Add(atDimmer, CArg(0.4f)), change);
    EXPECT_EQ(Reports(TCmdRecepient::ProgrammerChange, TCmdCommand::GetValue).size(), 1u);
    // A value of another type is another value.
    stream->Add(atDimmer, CArg(0.0f));
    Reports();
    stream->Add(atDimmer, CArg(0u));
    const std::vector<CCmdItem> values = Reports(TCmdRecepient::ProgrammerChange, TCmdCommand::GetValue);
    ASSERT_EQ(values.size(), 1u);
    // The index is the stream's position in the programmer and the sub index the change's position
    // in the stream, not the attribute.
    EXPECT_EQ(values[0].GetIndex(), 0);
    EXPECT_EQ(values[0].GetIndexSub(), 0);
    // The dashboard refreshes at its next clock: the selected sub's dimmer
    // lights the Beam page button.
    EXPECT_TRUE(Dashboard().GetProgrammerDirty());
    Selection().Set(m_wash);
    Dashboard().OnClock(0.0f);
    const std::vector<unsigned> codes = Codes(Reports(), TCmdRecepient::DashboardProgrammer);
    // Searched for rather than compared as a whole, because other buttons may report in the same
    // refresh.
    EXPECT_NE(std::find(codes.begin(), codes.end(), ncGridActiveBase + static_cast<unsigned>(dpbPageBeam)),
              codes.end());
}

TEST_F(ProgrammerStreamTest, PaletteLinksFollowUntilDissolvedOrReleased) {
    CPaletteChange* dimmer = PaletteValue(5, m_wash->GetLabel(), atDimmer, CArg(0.6f));
    CPaletteChange* zoom = PaletteValue(5, m_wash->GetLabel(), atZoom, CArg(0.2f));
    CProgrammerStream* stream = Programmer().GetOrAdd(m_wash);
    // Adding a palette change links to it instead of setting a plain value, so the stream's change
    // knows its palette's index.
    CProgrammerChange* linked = stream->Add(dimmer);
    stream->Add(zoom);
    EXPECT_EQ(linked->GetPaletteIndex(), 5);
    Programmer().OnClock(0.025f);
    EXPECT_NEAR(Channel(0, 1), 153u, 1);

    // The link is read every cycle.
    dimmer->SetArgument(CArg(0.8f));
    Programmer().OnClock(0.025f);
    EXPECT_NEAR(Channel(0, 1), 204u, 1);

    // Linking again to the same change reports nothing.
    Reports();
    EXPECT_EQ(stream->Add(dimmer), linked);
    EXPECT_TRUE(Reports(TCmdRecepient::ProgrammerChange, TCmdCommand::GetValue).empty());

    // Setting the palette's own value dissolves the link without a report
    // and without a change at the fixture.
    linked->SetArgument(CArg(0.8f));
    EXPECT_EQ(linked->GetPalette(), nullptr);
    EXPECT_EQ(linked->GetPaletteIndex(), -1);
    EXPECT_TRUE(Reports(TCmdRecepient::ProgrammerChange, TCmdCommand::GetValue).empty());
    // Tells a dissolved link from a live one: a live one would pull the byte down to 25.
    dimmer->SetArgument(CArg(0.1f));
    Programmer().OnClock(0.025f);
    EXPECT_NEAR(Channel(0, 1), 204u, 1);

    // A palette change going away leaves its value behind.
    Programmer().Release(zoom);
    const CProgrammerChange* released = stream->GetItem(atZoom);
    EXPECT_EQ(released->GetPalette(), nullptr);
    EXPECT_EQ(released->GetPaletteIndex(), -1);
    // The released change keeps the 0.2 it had through the link, so this later edit of the palette
    // must not reach it.
    zoom->SetArgument(CArg(0.9f));
    EXPECT_FLOAT_EQ(static_cast<float>(released->GetArgument()), 0.2f);
}

TEST_F(ProgrammerStreamTest, StreamAndChangeCommands) {
    CProgrammerStream* stream = Programmer().GetOrAdd(m_wash);
    stream->Add(atDimmer, CArg(0.4f));
    // Index 0 addresses the only stream. What the sub index means depends on the recipient: an
    // attribute when adding to a stream, a position when asking for a change.
    auto command = [](TCmdRecepient recipient, TCmdCommand cmd, int sub = -1) {
        return Command(recipient, cmd, 0, sub);
    };

    // Command 20 on an attribute the stream holds overwrites it.
    CCmdItem add = command(TCmdRecepient::ProgrammerStream, TCmdCommand::Add, atDimmer);
    add.SetArgument1(CArg(0.9f));
    Run(add);
    ASSERT_EQ(stream->GetCount(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_wash, atDimmer)), 0.9f);
    // The item keeps its argument, so zoom gets 0.9 too. That is the value the reply table expects
    // from change 1.
    add.SetIndexSub(atZoom);
    Run(add);
    EXPECT_EQ(stream->GetCount(), 2u);

    struct SReply {
        CCmdItem item;
        CArg answer;
    };
    // The expected answers, the digest among them, are taken when the table is built, so nothing
    // may alter the stream before the loop has run.
    const SReply replies[] = {
        {command(TCmdRecepient::ProgrammerStream, TCmdCommand::GetCount), CArg(2u)},
        {command(TCmdRecepient::ProgrammerStream, TCmdCommand::GetFixture), CArg(m_wash->GetLabel())},
        {command(TCmdRecepient::ProgrammerStream, TCmdCommand::ccDigest), CArg(stream->GetDigest())},
        {command(TCmdRecepient::ProgrammerChange, TCmdCommand::GetAttribute, 1), CArg(9u)},
        {command(TCmdRecepient::ProgrammerChange, TCmdCommand::GetValue, 1), CArg(0.9f)},
    };
    for (const SReply& r : replies) {
        SCOPED_TRACE(static_cast<int>(r.item.GetCommand()));
        const std::vector<CCmdItem> items = Run(r.item);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].GetRecepient(), r.item.GetRecepient());
        EXPECT_EQ(items[0].GetIndexSub(), r.item.GetIndexSub());
        EXPECT_EQ(items[0].GetArgument1(), r.answer);
    }

    // Bad addresses and commands answer nothing and change nothing.
    CCmdItem bad[] = {
        command(TCmdRecepient::ProgrammerChange, TCmdCommand::GetValue, 2),
        command(TCmdRecepient::ProgrammerChange, TCmdCommand::GetValue, -1),
        Command(TCmdRecepient::ProgrammerStream, TCmdCommand::GetCount, 1),
        Command(TCmdRecepient::ProgrammerStream, TCmdCommand::GetCount, -3),
        command(TCmdRecepient::ProgrammerStream, TCmdCommand::Add, 61),
        command(TCmdRecepient::ProgrammerStream, TCmdCommand::Remove),
        command(TCmdRecepient::ProgrammerStream, TCmdCommand::ccFlip),
        command(TCmdRecepient::ProgrammerChange, TCmdCommand::Clear, 0),
    };
    // Entry 5 is the Remove command, so the order of the table matters. Its argument is a float
    // here, whereas the Remove that works further down passes the attribute as unsigned.
    bad[5].SetArgument1(CArg(3.0f));
    for (const CCmdItem& item : bad) {
        EXPECT_TRUE(Run(item).empty()) << static_cast<int>(item.GetCommand());
    }
    // Checked after the whole table, so an Add or Remove that took effect without answering is
    // noticed too.
    EXPECT_EQ(stream->GetCount(), 2u);

    // 131 sets a change's value.
    CCmdItem set = command(TCmdRecepient::ProgrammerChange, TCmdCommand::SetValue, 1);
    set.SetArgument1(CArg(0.3f));
    Run(set);
    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_wash, atZoom)), 0.3f);

    // Clearing by command leaves the empty stream without its flag; removing
    // the last attribute sets it.
    Run(command(TCmdRecepient::ProgrammerStream, TCmdCommand::Clear));
    EXPECT_EQ(stream->GetCount(), 0u);
    EXPECT_FALSE(stream->GetDeleteMe());
    stream->Add(atZoom, CArg(0.3f));
    CCmdItem remove = command(TCmdRecepient::ProgrammerStream, TCmdCommand::Remove);
    remove.SetArgument1(CArg(static_cast<unsigned>(atZoom)));
    Run(remove);
    EXPECT_TRUE(stream->GetDeleteMe());
    EXPECT_EQ(Programmer().GetCount(), 1u) << "the stream waits for the next clock";
    Programmer().OnClock(0.025f);
    EXPECT_EQ(Programmer().GetCount(), 0u);

    // A value set before that clock keeps the stream.
    stream = Programmer().GetOrAdd(m_wash);
    // The former stream went with the clock above, hence the freshly fetched pointer. Adding and
    // removing one attribute empties the new stream, which flags it for deletion.
    stream->Add(atZoom, CArg(0.3f));
    stream->Remove(atZoom);
    Programmer().SetAttribute(m_wash, atDimmer, CArg(0.5f));
    EXPECT_FALSE(stream->GetDeleteMe());
    Programmer().OnClock(0.025f);
    // The same pointer shows that the stream itself was kept, not replaced by a new one.
    EXPECT_EQ(Programmer().GetItem(m_wash), stream);
}

TEST_F(ProgrammerStreamTest, AStreamWithoutASubHoldsValuesOnly) {
    // Without a fixture there is no pipe to write to, so the clock leaves the wash dark although
    // the stream holds a full dimmer.
    CProgrammerStream* stream = Programmer().Add(nullptr);
    stream->Add(atDimmer, CArg(1.0f));
    Programmer().OnClock(0.025f);
    EXPECT_EQ(stream->GetLabel(), "");
    EXPECT_EQ(Channel(0, 1), 0u);
    // Moving it to a sub takes its values there from the next clock on.
    stream->SetFixtureSub(m_wash);
    EXPECT_EQ(Programmer().GetItem(m_wash), stream);
    EXPECT_EQ(Programmer().GetItem(static_cast<const CFixtureSub*>(nullptr)), nullptr);
    Programmer().OnClock(0.025f);
    EXPECT_EQ(Channel(0, 1), 255u);
    // Taking the fixture away clears its pipe at once, while giving it one took effect with the
    // clock.
    stream->SetFixtureSub(nullptr);
    EXPECT_FALSE(HasProgrammer(atDimmer));
}

TEST_F(ProgrammerStreamTest, PalettesAreFilledInPlace) {
    CPalette* palette = Palettes().GetItem(6);
    palette->Add("A", -1, true);
    palette->Add("B", 0, true);
    palette->Add("C", 99, true);
    palette->Add("D", 1, true);
    std::vector<std::string> labels;
    for (unsigned i = 0; i < palette->GetCount(); ++i) {
        labels.push_back(palette->GetItem(i)->GetLabel());
    }
    // Positions -1 and 99 both append, others insert: A, then B A, then B A C, and D at 1 gives B
    // D A C.
    EXPECT_EQ(labels, (std::vector<std::string>{"B", "D", "A", "C"}));
    EXPECT_TRUE(palette->GetModified());
    EXPECT_TRUE(Codes(Reports(), TCmdRecepient::Palette).empty()) << "quiet";
    // With false as its last argument the same call does report, with a single notification.
    palette->Add("E", 2, false);
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::Palette), std::vector<unsigned>{3});

    CPaletteStream* stream = palette->GetItem(0u);
    CPaletteChange* gobo = stream->Add(atGobo2, false);
    // The second call finds the attribute and returns the change it holds, so the count stays 1
    // and only the first call notifies.
    EXPECT_EQ(stream->Add(atGobo2, false), gobo);
    EXPECT_EQ(stream->GetCount(), 1u);
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::PaletteStream), std::vector<unsigned>{3});
    CArg tagged(2u);
    tagged.SetString("SHP_STAR");
    gobo->SetArgument(tagged);
    EXPECT_EQ(gobo->GetArgument().GetType(), arString) << "a tagged gobo value is its name";
    // Hands the change its own value back. One report for both calls means that the first one sent
    // it.
    gobo->SetArgument(gobo->GetArgument());
    const std::vector<CCmdItem> items = Reports(TCmdRecepient::PaletteChange, TCmdCommand::Notify);
    ASSERT_EQ(items.size(), 1u) << "the same value again reports nothing";
    EXPECT_EQ(items[0].GetArgument1(), CArg(56u));
    // The address goes from outside in: palette 6, its stream 0 and that stream's change 0. E went
    // in at position 2, so B is still stream 0.
    EXPECT_EQ(items[0].GetIndex(), 6);
    EXPECT_EQ(items[0].GetIndexSub(), 0);
    EXPECT_EQ(items[0].GetIndexSubSub(), 0);
}

} // namespace
