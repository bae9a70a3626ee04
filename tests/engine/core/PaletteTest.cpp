/*
 * Checks the palette bank of a running test engine: 256 fixed slots, each holding labelled
 * streams, which in turn hold one change per attribute. The first tests work on the bank directly
 * and cover limits, saving, the modified flag and the messages sent out. The binding tests then
 * tie streams to fixtures through their labels, and the PaletteRecord tests move values from the
 * programmer into palettes. Reports() is called before many of the steps under test so that
 * messages from the preparation are not counted with theirs.
 */
#include "engine/programmer/Palette.h"

#include "engine/core/PaletteTestSupport.h"
#include "engine/dashboard/DashboardPalette.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <algorithm>

namespace {

using Attrs = std::vector<TAttribute>;

TEST_F(PaletteTest, TheBankHas256EmptyPalettes) {
    ASSERT_EQ(Palettes().GetCount(), 256u);
    for (unsigned i = 0; i < Palettes().GetCount(); ++i) {
        EXPECT_EQ(Slot(i).GetLabel(), "Palette");
        EXPECT_TRUE(Slot(i).Empty());
        EXPECT_EQ(Slot(i).GetIndex(), static_cast<int>(i));
    }
    // Valid indices end at 255, and one past the end gives null instead of a slot. The lookup by
    // label ignores case and takes the first match, here slot 0 of 256 equal labels.
    EXPECT_EQ(Palettes().GetItem(256u), nullptr);
    EXPECT_EQ(Palettes().GetItem("PALETTE"), &Slot(0));
    EXPECT_FALSE(Palettes().GetModified());
    TiXmlElement section("palettes");
    Palettes().Save(&section);
    EXPECT_EQ(section.FirstChild(), nullptr);
}

TEST_F(PaletteTest, OnlyAPaletteWithoutStreamsAndWithTheDefaultOrNoLabelIsEmpty) {
    // The default label is compared with its case, so "palette" counts as a name the user gave and
    // keeps the slot from being empty. A blank label counts like the default one.
    struct SCase {
        const char* label;
        bool stream;
        bool empty;
    } const cases[] = {
        {"Palette", false, true}, {"", false, true},         {"Palette", true, false},
        {"Wash", false, false},   {"palette", false, false}, {"", true, false},
    };
    unsigned index = 0;
    for (const SCase& c : cases) {
        CPalette& palette = Slot(index++);
        palette.SetLabel(c.label);
        if (c.stream) {
            palette.Add("Somewhere", -1, true);
        }
        EXPECT_EQ(palette.Empty(), c.empty) << c.label << " " << c.stream;
    }
    // Exactly the palettes that are not empty are written, streams or not.
    TiXmlElement section("palettes");
    Palettes().Save(&section);
    std::vector<std::string> written;
    for (TiXmlElement* e = section.FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        written.push_back(std::string(e->Attribute("index")) + ":" + e->Attribute("label"));
    }
    // Slots 0 and 1 have no stream and no label of their own, so they are left out, as are the
    // untouched slots from 6 on. The index attribute keeps the rest in place; slot 5 is written
    // for its stream although its label is blank.
    EXPECT_EQ(written, (std::vector<std::string>{"2:Palette", "3:Wash", "4:palette", "5:"}));
}

TEST_F(PaletteTest, AddingStreamsByPositionAndUpToTheLimit) {
    CPalette& palette = Slot(0);
    for (const char* label : {"a", "b", "c"}) {
        palette.Add(label, -1, true);
    }
    // Starting from a, b, c: position 0 goes in front and 1 right behind it, which makes five
    // streams. 99 lies past the end and -4 is negative, so both append, at 5 and then at 6.
    struct SCase {
        int position;
        unsigned expected;
    } const cases[] = {{0, 0}, {1, 1}, {99, 5}, {-4, 6}};
    for (const SCase& c : cases) {
        CPaletteStream* stream = palette.Add("new", c.position, false);
        EXPECT_EQ(palette.IndexOf(stream), static_cast<int>(c.expected)) << c.position;
    }
    EXPECT_TRUE(palette.GetModified());
    while (palette.GetCount() < 256u) {
        ASSERT_NE(palette.Add("more", -1, true), nullptr);
    }
    // Position 1 would be valid, but a full palette refuses the stream with null, so callers have
    // to check the result.
    EXPECT_EQ(palette.Add("too many", 1, false), nullptr);
    EXPECT_EQ(palette.GetCount(), 256u);
}

TEST_F(PaletteTest, AStreamKeepsOneChangeAndReportsAValueOnce) {
    CPaletteStream* stream = Slot(4).Add("x", -1, true);
    CPaletteChange* dimmer = stream->Add(atDimmer, false);
    // Adding an attribute the stream already has returns the existing change, so pointers to it
    // stay good and the count stays at 1.
    EXPECT_EQ(stream->Add(atDimmer, false), dimmer);
    EXPECT_EQ(stream->GetCount(), 1u);
    EXPECT_EQ(dimmer->GetPaletteIndex(), 4);
    Reports();
    // The second call sets an equal value and must stay silent: two calls, one code in the
    // reports.
    dimmer->SetArgument(CArg(0.4f));
    dimmer->SetArgument(CArg(0.4f));
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::PaletteChange), (std::vector<unsigned>{56}));
    // The limit of the changes that stand for all attributes.
    while (stream->GetCount() < 256u) {
        // These changes are not merged with one another as equal attributes are; each call adds
        // one until 256 is reached. They read back as atParked.
        ASSERT_NE(stream->Add(true), nullptr);
    }
    EXPECT_EQ(stream->Add(false), nullptr);
    EXPECT_EQ(stream->GetItem(255u)->GetAttribute(), atParked);
}

TEST_F(PaletteTest, AGoboValueIsItsTagOnlyWhenItCarriesOne) {
    CPaletteStream* stream = Slot(0).Add("x", -1, true);
    // This argument carries both the number 3 and a tag. On a gobo attribute the tag wins and the
    // value becomes a string; on atDimmer the same argument stays the number 3. A gobo value
    // without a tag keeps its number.
    CArg tagged(3u);
    tagged.SetString("SHP_STAR");
    struct SCase {
        TAttribute attribute;
        CArg value;
        TArgumentType type;
    } const cases[] = {
        {atGobo2, tagged, arString},    {atGobo1, CArg(3u), arUnsigned}, {atGobo3, CArg("SHP_DOTS"), arString},
        {atDimmer, tagged, arUnsigned}, {atZoom, CArg(0.5f), arFloat},
    };
    for (const SCase& c : cases) {
        CPaletteChange* change = stream->Add(c.attribute, true);
        change->SetArgument(c.value);
        EXPECT_EQ(change->GetArgument().GetType(), c.type) << c.attribute;
    }
    EXPECT_EQ(stream->GetItemByAttribute(atGobo1)->GetArgument().GetUnsigned(), 3u);
    EXPECT_EQ(stream->GetItemByAttribute(atGobo2)->GetArgument().GetString(), "SHP_STAR");
    // Setting the same tagged value again is no change.
    Reports();
    stream->GetItemByAttribute(atGobo2)->SetArgument(tagged);
    EXPECT_TRUE(Codes(Reports(), TCmdRecepient::PaletteChange).empty());
}

TEST_F(PaletteTest, ClearingMarksModifiedAndNewRestoresTheSlot) {
    CPalette& palette = Slot(1);
    palette.SetLabel("Blue");
    Stream(1, "x", {atDimmer, atZoom});
    // Resetting the flag on the bank resets it on its palettes too. Without this before each step,
    // the flag left by the previous one would hide whether the next step sets it.
    Palettes().SetModified(false);
    palette.GetItem(0u)->Clear();
    EXPECT_TRUE(palette.GetModified());
    Palettes().SetModified(false);
    palette.Clear();
    EXPECT_TRUE(palette.GetModified());
    Palettes().SetModified(false);
    // The palette is already cleared, so this second call changes nothing and must not mark it
    // modified.
    palette.Clear();
    EXPECT_FALSE(palette.GetModified());

    Stream(1, "x", {atDimmer});
    Reports();
    Palettes().New();
    EXPECT_TRUE(palette.Empty());
    EXPECT_EQ(palette.GetLabel(), "Palette");
    // Resetting the bank goes over 256 slots but yields just these two palette codes, so slots
    // that were blank already do not flood the listeners.
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::Palette), (std::vector<unsigned>{1100, 3}));
}

TEST_F(PaletteTest, NotificationsCarryTheIndicesAndRefreshTheGridButton) {
    CPaletteStream* stream = Stream(9, "x", {atDimmer, atZoom});
    Reports();
    stream->GetItem(1u)->SetArgument(CArg(0.9f));
    Slot(9).SetLabel("Moved");
    std::vector<CCmdItem> items = Reports();
    // The palette grid shows the new label on the palette's block, which
    // also learns of the values added quietly.
    EXPECT_EQ(Codes(items, TCmdRecepient::DashboardPalette),
              (std::vector<unsigned>{ncGridActiveBase + 9, ncLabel + 9}));
    EXPECT_EQ(m_engine->GetDashboardPalette()->GetLabel(TDashGridButton(9)), "Moved");
    // With the grid messages taken out, the two that remain can be checked by position: the value
    // first, then the label, in the order they were set.
    items.erase(
        std::remove_if(items.begin(), items.end(),
                       [](const CCmdItem& item) { return item.GetRecepient() == TCmdRecepient::DashboardPalette; }),
        items.end());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].GetRecepient(), TCmdRecepient::PaletteChange);
    // The three indices lead from the palette to the change: slot 9, its first stream, and the
    // second change in it, which is atZoom.
    EXPECT_EQ(items[0].GetIndex(), 9);
    EXPECT_EQ(items[0].GetIndexSub(), 0);
    EXPECT_EQ(items[0].GetIndexSubSub(), 1);
    EXPECT_EQ(items[1].GetRecepient(), TCmdRecepient::Palette);
    EXPECT_EQ(items[1].GetIndex(), 9);
    EXPECT_EQ(items[1].GetArgument1().GetUnsigned(), 1100u);
}

TEST_F(PaletteTest, SwapExchangesLabelsOnly) {
    Slot(2).SetLabel("Two");
    Stream(2, "x", {atDimmer});
    Slot(5).SetLabel("Five");
    Palettes().Swap(2, 5);
    // The stream stays in slot 2 while the labels trade places, so code that refers to a slot by
    // index still finds the same values there.
    EXPECT_EQ(Slot(2).GetLabel(), "Five");
    EXPECT_EQ(Slot(5).GetLabel(), "Two");
    EXPECT_EQ(Slot(2).GetCount(), 1u);
    EXPECT_EQ(Slot(5).GetCount(), 0u);
    // Swapping a slot with itself, or with an index past the bank, leaves the labels alone.
    Palettes().Swap(2, 2);
    Palettes().Swap(2, 300);
    EXPECT_EQ(Slot(2).GetLabel(), "Five");
}

// ---------------------------------------------------------------- binding

TEST_F(PaletteTest, StreamsKeepTheLabelOfARemovedFixtureAndBindAgain) {
    CFixture* dim = Add("Dim1");
    dim->SetLabel("Front", true);
    CPaletteStream* stream = Stream(0, "Front", {atDimmer});
    ASSERT_EQ(stream->GetFixtureSub(), dim);

    // Removing the fixture clears the pointer in the stream, so nothing dangles, but the label
    // survives. Saving writes that label, which is what lets a stored palette find its fixture
    // later.
    Fixtures().Remove(dim);
    EXPECT_EQ(stream->GetFixtureSub(), nullptr);
    EXPECT_EQ(stream->GetLabel(), "Front");
    TiXmlElement palette("palette");
    Slot(0).Save(&palette);
    EXPECT_STREQ(palette.FirstChildElement("stream")->Attribute("fixture"), "Front");

    CFixture* again = Add("Dim1");
    again->SetLabel("Front", true);
    // The new fixture is a different object with the same label. It gets the label before the list
    // notification goes out, because streams are matched to fixtures by label.
    m_engine->OnNotifyFixtureManager(ncList);
    EXPECT_EQ(stream->GetFixtureSub(), again);
    EXPECT_EQ(Slot(0).GetBestItem(again), stream);
    EXPECT_EQ(Slot(0).GetListFixtures(), (std::vector<CFixtureSub*>{again}));
}

TEST_F(PaletteTest, LookupByFixtureFollowsInsertsRemovalsAndRelabelling) {
    std::vector<CFixture*> fixtures;
    for (const char* label : {"A", "B", "C"}) {
        fixtures.push_back(Add("Dim1"));
        fixtures.back()->SetLabel(label, true);
    }
    CPalette& palette = Slot(0);
    CPaletteStream* a = palette.Add("A", -1, true);
    CPaletteStream* c = palette.Add("C", -1, true);
    // Inserting B at position 1 pushes C from 1 to 2, and removing B below pulls it back. The
    // lookup by fixture has to follow both moves, or it would return the wrong stream for C.
    CPaletteStream* b = palette.Add("B", 1, true);
    EXPECT_EQ(palette.GetItem(fixtures[0]), a);
    EXPECT_EQ(palette.GetItem(fixtures[1]), b);
    EXPECT_EQ(palette.GetItem(fixtures[2]), c);
    palette.Remove(b);
    EXPECT_EQ(palette.GetItem(fixtures[1]), nullptr);
    EXPECT_EQ(palette.GetItem(fixtures[2]), c);
    // A new label binds the stream anew: it leaves fixture C and now answers for fixture B, whose
    // own stream was removed above.
    c->SetLabel("B", false);
    EXPECT_EQ(palette.GetItem(fixtures[2]), nullptr);
    EXPECT_EQ(palette.GetItem(fixtures[1]), c);
    c->SetFixtureSub(nullptr);
    EXPECT_EQ(palette.GetItem(fixtures[1]), nullptr);
    // A null sub is a valid key and finds the stream that is bound to nothing. The cast picks the
    // lookup by sub among the overloads of GetItem.
    EXPECT_EQ(palette.GetItem(static_cast<const CFixtureSub*>(nullptr)), c);
}

// ---------------------------------------------------------------- recording

class PaletteRecord : public PaletteTest {
protected:
    // Creates three fixtures labelled A, B and C, so the sub numbers 0, 1 and 2 in the tests below
    // match palette streams with those labels.
    void SetUp() override {
        PaletteTest::SetUp();
        for (const char* label : {"A", "B", "C"}) {
            CFixture* fixture = Add("Dim1");
            fixture->SetLabel(label, true);
            m_subs.push_back(fixture);
        }
    }
    // Puts a value into the programmer. Repeated calls for one sub go to the same programmer
    // stream, so a test can build up several attributes or overwrite one.
    CProgrammerStream* Hold(unsigned sub, TAttribute attribute, float value) {
        CProgrammerStream* stream = Programmer().GetOrAdd(m_subs[sub]);
        stream->Add(attribute, CArg(value));
        return stream;
    }
    // Gives -1 when the palette has no stream for the sub or the stream lacks the attribute. The
    // tests hold values from 0 to 1, so -1 cannot be mistaken for a recorded one.
    float Value(const CPalette& palette, unsigned sub, TAttribute attribute) {
        const CPaletteStream* stream = palette.GetItem(m_subs[sub]);
        const CPaletteChange* change = stream != nullptr ? stream->GetItemByAttribute(attribute) : nullptr;
        return change != nullptr ? static_cast<float>(change->GetArgument()) : -1.0f;
    }
    std::vector<CFixtureSub*> m_subs;
};

TEST_F(PaletteRecord, MergingKeepsOneStreamPerSubAndOneChangePerAttribute) {
    CPalette& palette = Slot(0);
    // This programmer stream has no fixture and must not be recorded, which is why the palette
    // ends with two streams and not three.
    Programmer().Add(nullptr)->Add(atDimmer, CArg(1.0f));
    Hold(0, atDimmer, 0.3f);
    Hold(0, atZoom, 0.4f);
    Hold(1, atDimmer, 0.5f);
    palette.Add();
    // The first recording stored 0.3 for A. Recording again with 0.8 overwrites that change in
    // place, while A's zoom and B's 0.5 stay.
    Hold(0, atDimmer, 0.8f);
    palette.Add();
    ASSERT_EQ(palette.GetCount(), 2u);
    EXPECT_EQ(Attributes(palette.GetItem(m_subs[0])), (Attrs{atDimmer, atZoom}));
    EXPECT_FLOAT_EQ(Value(palette, 0, atDimmer), 0.8f);
    EXPECT_FLOAT_EQ(Value(palette, 1, atDimmer), 0.5f);
    EXPECT_EQ(palette.GetItem(0u)->GetLabel(), "A");
    EXPECT_TRUE(palette.GetModified());
}

TEST_F(PaletteRecord, MergeKeepsWhatTheProgrammerLacksAndReplaceDropsIt) {
    Stream(0, "A", {atFocus});
    Stream(1, "A", {atFocus});
    Stream(1, "C", {atFocus});
    Hold(0, atDimmer, 0.3f);
    // Add without arguments merges the programmer into the palette, so A keeps atFocus and gains
    // atDimmer behind it. Set replaces the contents: A loses atFocus, and the stream for C goes
    // because the programmer holds nothing for it.
    Slot(0).Add();
    Slot(1).Set();
    EXPECT_EQ(Attributes(Slot(0).GetItem(m_subs[0])), (Attrs{atFocus, atDimmer}));
    ASSERT_EQ(Slot(1).GetCount(), 1u);
    EXPECT_EQ(Attributes(Slot(1).GetItem(m_subs[0])), (Attrs{atDimmer}));
}

TEST_F(PaletteRecord, KnockoutRemovesHeldAttributesAndEmptiedStreams) {
    CPalette& palette = Slot(3);
    palette.SetLabel("Look");
    Stream(3, "A", {atDimmer});
    Stream(3, "B", {atDimmer, atZoom});
    Stream(3, "C", {atDimmer});
    // Values do not matter; a sub the programmer lacks is untouched.
    Hold(0, atDimmer, 0.9f);
    Hold(1, atDimmer, 0.9f);
    // A loses its only attribute and its stream goes with it, B keeps atZoom, and C stays whole.
    // The label falls back to the default, yet the palette is not empty because two streams
    // remain.
    palette.Knockout();
    ASSERT_EQ(palette.GetCount(), 2u);
    EXPECT_EQ(palette.GetLabel(), "Palette");
    EXPECT_EQ(Attributes(palette.GetItem(m_subs[1])), (Attrs{atZoom}));
    EXPECT_EQ(Attributes(palette.GetItem(m_subs[2])), (Attrs{atDimmer}));
    EXPECT_FALSE(palette.Empty());
}

TEST_F(PaletteRecord, AFullPaletteStillMergesIntoItsStreams) {
    CPalette& palette = Slot(0);
    Stream(0, "A", {atDimmer});
    while (palette.GetCount() < 256u) {
        palette.Add("elsewhere", -1, true);
    }
    Hold(0, atDimmer, 0.2f);
    Hold(1, atDimmer, 0.7f);
    // A already has a stream, so its value changes from 0.5 to 0.2 without needing room. B would
    // need stream number 257 and is skipped, without stopping the merge.
    palette.Add();
    EXPECT_EQ(palette.GetCount(), 256u);
    EXPECT_FLOAT_EQ(Value(palette, 0, atDimmer), 0.2f);
    EXPECT_EQ(palette.GetItem(m_subs[1]), nullptr);
}

TEST_F(PaletteRecord, AFullStreamSkipsNewAttributes) {
    CPaletteStream* stream = Stream(0, "A", {atDimmer});
    while (stream->GetCount() < 256u) {
        stream->Add(true);
    }
    Hold(0, atDimmer, 0.6f);
    Hold(0, atZoom, 0.6f);
    // The same limit one level down: atDimmer has its change and is updated, while atZoom finds no
    // free place among the 256 and is dropped.
    Slot(0).Add();
    EXPECT_EQ(stream->GetCount(), 256u);
    EXPECT_FLOAT_EQ(Value(Slot(0), 0, atDimmer), 0.6f);
    EXPECT_EQ(stream->GetItemByAttribute(atZoom), nullptr);
}

TEST_F(PaletteRecord, ALinkedProgrammerValueFollowsThePaletteLive) {
    CPaletteChange* zoom = Stream(0, "A", {atZoom})->GetItem(0u);
    // Passing a palette change instead of a value links the programmer to it. The helper had set
    // 0.5, so reading 0.25 below shows that the later edit of the palette came through.
    CProgrammerChange* linked = Programmer().GetOrAdd(m_subs[0])->Add(zoom);
    ASSERT_NE(linked, nullptr);
    zoom->SetArgument(CArg(0.25f));
    EXPECT_FLOAT_EQ(static_cast<float>(linked->GetArgument()), 0.25f);
    // Recording a linked value stores the value, not the link.
    Slot(1).Add();
    EXPECT_FLOAT_EQ(Value(Slot(1), 0, atZoom), 0.25f);
}

} // namespace
