/*
 * Exercises the palette bank in two ways: through command items, as a remote client would send
 * them, and through the XML of a show file. Commands address their target by up to three nested
 * indices, and the tests compare either the replies or the state of the bank afterwards. The file
 * tests pass their XML through a real file on disk before loading it, so parsing, saving and
 * loading all take part. The bank's modified flag ties both halves together: edits raise it and
 * loading clears it.
 */
#include "engine/programmer/PaletteManager.h"

#include "engine/core/PaletteTestSupport.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <cstdlib>
#include <sstream>

namespace {

using Attrs = std::vector<TAttribute>;

// Indices run from the outside in: 2, 0, 1 is the second change of the first stream of palette 2.
// A level that is not addressed stays at -1, which is also an invalid index where that level is
// needed.
CCmdItem PaletteItem(TCmdRecepient recipient, TCmdCommand command, int palette = -1, int stream = -1, int change = -1) {
    CCmdItem item(recipient, command);
    item.SetIndex(palette);
    item.SetIndexSub(stream);
    item.SetIndexSubSub(change);
    return item;
}

// ---------------------------------------------------------------- commands

TEST_F(PaletteTest, EveryLevelAnswersItsGetCommands) {
    Slot(2).SetLabel("Look");
    CPaletteStream* stream = Stream(2, "A", {atDimmer, atZoom});
    Stream(2, "B", {});
    stream->GetItem(1u)->SetArgument(CArg(0.75f));
    struct SCase {
        CCmdItem item;
        CArg expected;
    } const cases[] = {
        {PaletteItem(TCmdRecepient::PaletteManager, TCmdCommand::GetCount), CArg(256u)},
        {PaletteItem(TCmdRecepient::Palette, TCmdCommand::GetCount, 2), CArg(2u)},
        {PaletteItem(TCmdRecepient::Palette, TCmdCommand::GetLabel, 2), CArg("Look")},
        {PaletteItem(TCmdRecepient::PaletteStream, TCmdCommand::GetCount, 2, 0), CArg(2u)},
        {PaletteItem(TCmdRecepient::PaletteStream, TCmdCommand::GetLabel, 2, 1), CArg("B")},
        {PaletteItem(TCmdRecepient::PaletteChange, TCmdCommand::GetAttribute, 2, 0, 1),
         CArg(static_cast<unsigned>(atZoom))},
        {PaletteItem(TCmdRecepient::PaletteChange, TCmdCommand::GetArgument, 2, 0, 1), CArg(0.75f)},
    };
    // A reply repeats the command and the innermost index of its request, so a client can match
    // the two. The bank counts its 256 fixed slots, used or not, while a palette counts its
    // streams.
    for (const SCase& c : cases) {
        const std::vector<CCmdItem> replies = Command(c.item);
        ASSERT_EQ(replies.size(), 1u) << c.item.Marshal();
        EXPECT_EQ(replies[0].GetCommand(), c.item.GetCommand());
        EXPECT_EQ(replies[0].GetIndexSubSub(), c.item.GetIndexSubSub());
        EXPECT_TRUE(replies[0].GetArgument1() == c.expected) << c.item.Marshal();
    }
}

TEST_F(PaletteTest, CommandsOutOfRangeAreDroppedWithoutAReply) {
    Stream(0, "A", {atDimmer});
    // Palette 0 holds one stream with one change, so index 1 is the first one past the end on both
    // levels. The case with stream 5 has a valid change index: the outer levels need checking too.
    const CCmdItem cases[] = {
        PaletteItem(TCmdRecepient::Palette, TCmdCommand::GetCount, 256),
        PaletteItem(TCmdRecepient::Palette, TCmdCommand::GetCount, -1),
        PaletteItem(TCmdRecepient::PaletteStream, TCmdCommand::GetCount, 0, 1),
        PaletteItem(TCmdRecepient::PaletteStream, TCmdCommand::GetCount, 0, -1),
        PaletteItem(TCmdRecepient::PaletteChange, TCmdCommand::GetArgument, 0, 0, 1),
        PaletteItem(TCmdRecepient::PaletteChange, TCmdCommand::GetArgument, 0, 5, 0),
        PaletteItem(TCmdRecepient::PaletteChange, TCmdCommand::GetArgument, 0, 0, -3),
    };
    for (const CCmdItem& item : cases) {
        EXPECT_TRUE(Command(item).empty()) << item.Marshal();
    }
}

TEST_F(PaletteTest, PaletteCommandsEditItsStreams) {
    CPalette& palette = Slot(1);
    for (const char* label : {"Front", "Back", "Side"}) {
        palette.Add(label, -1, true);
    }
    // The second index is the insert position here, not an existing stream: the order becomes
    // Front, Middle, Back, Side.
    CCmdItem add = PaletteItem(TCmdRecepient::Palette, TCmdCommand::Add, 1, 1);
    add.SetArgument1(CArg("Middle"));
    Command(add);
    EXPECT_EQ(palette.GetItem(1u)->GetLabel(), "Middle");

    // The cases build on each other, so their order matters. Text matches a label regardless of
    // case and removes Back; an unsigned number is a position and 0 removes Front. Index 7 is past
    // the end, and the float 0.0 is not taken as a position, so neither removes anything.
    struct SCase {
        CArg argument;
        unsigned count;
    } const removes[] = {
        {CArg("bACK"), 3}, {CArg(7u), 3}, {CArg(0.0f), 3}, {CArg(0u), 2}, {CArg("nowhere"), 2},
    };
    for (const SCase& c : removes) {
        CCmdItem remove = PaletteItem(TCmdRecepient::Palette, TCmdCommand::Remove, 1);
        remove.SetArgument1(c.argument);
        Command(remove);
        EXPECT_EQ(palette.GetCount(), c.count) << c.argument.SaveToString();
    }
    EXPECT_EQ(palette.GetItem(0u)->GetLabel(), "Middle");

    // An attribute command on a palette reaches its streams: both Middle and Side gain the iris.
    CCmdItem attribute = PaletteItem(TCmdRecepient::Palette, TCmdCommand::AddAttribute, 1);
    attribute.SetArgument1(CArg(static_cast<unsigned>(atIris)));
    Command(attribute);
    EXPECT_NE(palette.GetItem(0u)->GetItemByAttribute(atIris), nullptr);
    EXPECT_NE(palette.GetItem(1u)->GetItemByAttribute(atIris), nullptr);
    attribute.SetCommand(TCmdCommand::RemoveAttribute);
    Command(attribute);
    EXPECT_EQ(palette.GetItem(1u)->GetCount(), 0u);

    CCmdItem label = PaletteItem(TCmdRecepient::Palette, TCmdCommand::SetLabel, 1);
    label.SetArgument1(CArg("Sunset"));
    Command(label);
    EXPECT_EQ(palette.GetLabel(), "Sunset");
    Command(PaletteItem(TCmdRecepient::Palette, TCmdCommand::Clear, 1));
    EXPECT_EQ(palette.GetCount(), 0u);
    // The reference to the palette is used again after New, so the slot object has to survive the
    // emptying of the bank.
    Command(PaletteItem(TCmdRecepient::PaletteManager, TCmdCommand::New));
    EXPECT_TRUE(palette.Empty());
}

TEST_F(PaletteTest, StreamAndChangeCommandsEditTheirValues) {
    CPaletteStream* stream = Slot(0).Add("A", -1, true);
    CCmdItem add = PaletteItem(TCmdRecepient::PaletteStream, TCmdCommand::Add, 0, 0);
    add.SetArgument1(CArg(static_cast<unsigned>(atColourRgb)));
    add.SetArgument2(CArg(CColour16(0.10f, 0.20f, 0.30f)));
    Command(add);
    // Adding an attribute the stream already has replaces its value instead of making a second
    // change. The 999 sent next is no attribute and is dropped, so three commands leave one
    // change.
    add.SetArgument2(CArg(CColour16(0.40f, 0.50f, 0.60f)));
    Command(add);
    add.SetArgument1(CArg(999u));
    Command(add);
    ASSERT_EQ(stream->GetCount(), 1u);
    EXPECT_TRUE(stream->GetItem(0u)->GetArgument().GetColour() == CColour16(0.40f, 0.50f, 0.60f));

    CCmdItem set = PaletteItem(TCmdRecepient::PaletteChange, TCmdCommand::ccSetArgument, 0, 0, 0);
    set.SetArgument1(CArg(CColour16(0.7f, 0.8f, 0.9f)));
    Command(set);
    EXPECT_TRUE(stream->GetItem(0u)->GetArgument().GetColour() == CColour16(0.7f, 0.8f, 0.9f));

    CCmdItem remove = PaletteItem(TCmdRecepient::PaletteStream, TCmdCommand::Remove, 0, 0);
    // Text is not converted to a number: "0" removes nothing, while the unsigned 0 removes the
    // first change.
    remove.SetArgument1(CArg("0"));
    Command(remove);
    EXPECT_EQ(stream->GetCount(), 1u);
    remove.SetArgument1(CArg(0u));
    Command(remove);
    EXPECT_EQ(stream->GetCount(), 0u);
}

TEST_F(PaletteTest, StreamLabelCommandAnswersTheStoredLabelWhileSavingUsesTheFixture) {
    CFixture* dim = Add("Dim1");
    dim->SetLabel("Front", true);
    CPaletteStream* stream = Stream(0, "Front", {atDimmer});
    // The rename has to follow the stream's creation, so that the label stored in the stream and
    // the fixture's current one differ. Saving writes the current one, which keeps the show file
    // in step with the fixture's name.
    dim->SetLabel("Renamed", true);
    const std::vector<CCmdItem> replies =
        Command(PaletteItem(TCmdRecepient::PaletteStream, TCmdCommand::GetLabel, 0, 0));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetArgument1().GetString(), "Front");
    TiXmlElement element("stream");
    stream->Save(&element);
    EXPECT_STREQ(element.Attribute("fixture"), "Renamed");
}

// ---------------------------------------------------------------- show file

class PaletteFile : public PaletteTest {
protected:
    // The text as a show file on disk, read back into the bank.
    void Read(const std::string& section) {
        // A failed ASSERT leaves only this helper, not the test that called it, so later checks
        // still run on whatever the bank holds.
        const std::string path = std::string(std::getenv("HOME")) + "/palettes.xml";
        TiXmlDocument written;
        written.Parse(("<show>" + section + "</show>").c_str());
        ASSERT_FALSE(written.Error()) << written.ErrorDesc();
        ASSERT_TRUE(written.SaveFile(path));
        TiXmlDocument read;
        ASSERT_TRUE(read.LoadFile(path));
        Palettes().Load(read.FirstChildElement("show")->FirstChildElement("palettes"));
    }
    // The bank written to disk and read back.
    void RoundTrip() {
        // The bank is not emptied between saving and reading, so loading has to replace its
        // content rather than add to it.
        TiXmlElement section("palettes");
        Palettes().Save(&section);
        std::ostringstream text;
        text << section;
        Read(text.str());
    }
};

TEST_F(PaletteFile, LabelsAreMadeUniqueAndIndicesChecked) {
    Read(R"(<palettes>
        <palette label="L" index="0"/>
        <palette label="l" index="1"/>
        <palette label="L" index="2"/>
        <palette label="" index="4"/>
        <palette label="PALETTE" index="+3"/>
        <palette label="Big" index="256"/>
        <palette label="Minus" index="-1"/>
        <palette label="None"/>
        <palette label="Letters" index="x7"/>
        <palette label="Tail" index="7x"/>
        <palette label="Blank" index=""/>
        <other label="Odd" index="9"><deep><deeper/></deep></other>
        </palettes>)");
    // Labels are compared regardless of case: "l" clashes with "L", and the second "L" then finds
    // "L - Copy" taken as well and gets a number. "PALETTE" clashes with the default label of
    // unused slots. The index "+3" is accepted, but "x7" and "7x" are not read as 7, so slot 7
    // keeps its default. The element's name does not matter, which is why "other" fills slot 9.
    const std::vector<std::string> expected = {"L",       "l - Copy", "L - Copy (2)", "PALETTE - Copy", "01",
                                               "Palette", "Palette",  "Palette",      "Palette",        "Odd"};
    for (unsigned i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Slot(i).GetLabel(), expected[i]) << i;
    }
    // The nested element became a stream of an unbound fixture.
    EXPECT_EQ(Slot(9).GetCount(), 1u);
    for (unsigned i = 10; i < 256; ++i) {
        ASSERT_TRUE(Slot(i).Empty()) << i;
    }
    EXPECT_FALSE(Palettes().GetModified());
}

TEST_F(PaletteFile, ChangesAreReadWithinTheLimitAndUnknownNamesBecomeAll) {
    std::string changes;
    // All 300 changes name the same attribute. Reading keeps such duplicates, unlike the Add
    // command, and stops at 256 per stream; the stream after it is still read in full.
    for (int i = 0; i < 300; ++i) {
        changes += R"(<change attribute="Zoom"><argument type="Float">0.5</argument></change>)";
    }
    Read(R"(<palettes><palette label="Big" index="0"><stream fixture="X">)" + changes +
         R"(</stream><stream fixture="Y">
            <change attribute="Nonsense"/>
            <change/>
            <change attribute="dimmer"><argument type="Float">0.25</argument></change>
            <change attribute="Iris"><argument type="NoSuchType">3</argument><unknown><x/></unknown></change>
            <change attribute="Gobo 1"><argument type="Unsigned">4</argument></change>
        </stream></palette></palettes>)");
    ASSERT_EQ(Slot(0).GetCount(), 2u);
    EXPECT_EQ(Slot(0).GetItem(0u)->GetCount(), 256u);
    const CPaletteStream* stream = Slot(0).GetItem(1u);
    // An unknown attribute and a missing one both become atParked instead of being skipped, so the
    // later changes keep their positions. "dimmer" is matched regardless of case, and the iris
    // stays despite its unknown argument type.
    EXPECT_EQ(Attributes(stream), (Attrs{atParked, atParked, atDimmer, atIris, atGobo1}));
    EXPECT_FLOAT_EQ(static_cast<float>(stream->GetItem(2u)->GetArgument()), 0.25f);
    EXPECT_EQ(stream->GetItem(4u)->GetArgument().GetType(), arUnsigned);
    EXPECT_EQ(stream->GetLabel(), "Y");
}

TEST_F(PaletteFile, LongLabelsStayWholeAndUnique) {
    const std::string label(10000, 'x');
    Read(R"(<palettes><palette label=")" + label + R"(" index="0"/><palette label=")" + label +
         R"(" index="1"><stream fixture=")" + label + R"("/></palette></palettes>)");
    EXPECT_EQ(Slot(0).GetLabel(), label);
    // The suffix is added to the full 10000 characters without cutting them. The stream's label is
    // left as it is, although a palette has the same one.
    EXPECT_EQ(Slot(1).GetLabel(), label + " - Copy");
    EXPECT_EQ(Slot(1).GetItem(0u)->GetLabel(), label);
}

TEST_F(PaletteFile, ASavedBankReadsBackTheSameAndClearsTheFlags) {
    Slot(0).SetLabel("Warm");
    CPaletteStream* stream = Stream(0, "A", {atDimmer});
    stream->Add(atGobo2, true)->SetArgument(CArg("SHP_STAR"));
    Stream(0, "B", {atZoom});
    Slot(7).Add("C", -1, true);
    Slot(3).SetLabel("Named only");
    // The flag must be up before the round trip, or finding it down afterwards would prove
    // nothing.
    ASSERT_TRUE(Palettes().GetModified());
    RoundTrip();
    EXPECT_FALSE(Palettes().GetModified());
    EXPECT_EQ(Slot(0).GetLabel(), "Warm");
    ASSERT_EQ(Slot(0).GetCount(), 2u);
    EXPECT_EQ(Attributes(Slot(0).GetItem(0u)), (Attrs{atDimmer, atGobo2}));
    EXPECT_EQ(Slot(0).GetItem(0u)->GetItem(1u)->GetArgument().GetString(), "SHP_STAR");
    EXPECT_EQ(Slot(0).GetItem(1u)->GetLabel(), "B");
    EXPECT_EQ(Slot(3).GetLabel(), "Named only");
    // The default label comes back without a copy suffix although other slots carry it too. Slot 3
    // above shows that a label alone is enough for a palette to be saved.
    EXPECT_EQ(Slot(7).GetLabel(), "Palette");
    EXPECT_EQ(Slot(7).GetCount(), 1u);
}

TEST_F(PaletteFile, AClearedPaletteIsSavedAsCleared) {
    Slot(0).SetLabel("Gone");
    Stream(0, "A", {atDimmer});
    Stream(1, "A", {atDimmer});
    RoundTrip();
    // Cleared by command after the save: the show needs saving again.
    Command(PaletteItem(TCmdRecepient::Palette, TCmdCommand::Clear, 1));
    EXPECT_TRUE(Palettes().GetModified());
    RoundTrip();
    // The stream saved in the first round must not return from the file, and the neighbouring slot
    // must keep its own.
    EXPECT_EQ(Slot(1).GetCount(), 0u);
    EXPECT_EQ(Slot(0).GetCount(), 1u);
}

} // namespace
