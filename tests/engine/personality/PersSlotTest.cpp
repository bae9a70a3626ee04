/*
 * Exercises a wheel slot with its colours, ranges, facet and gobo, through direct calls and
 * through commands. The first group of tests uses wheels of WheelFixture and reads m_top, where
 * change codes and replies are collected. The second group loads colour and gobo libraries from a
 * folder and hands the managers to a wheel, so that tags and colour texts can be resolved. Slots
 * are often built with the quiet argument set to true, so that a later comparison of codes sees
 * just the step under test; otherwise the recorder is cleared first.
 */
#include "engine/personality/PersSlot.h"

#include "PersTestSupport.h"
#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "base/Colour16.h"
#include "engine/personality/ColourItem.h"
#include "engine/personality/ColourManager.h"
#include "engine/personality/Gobo.h"
#include "engine/personality/GoboManager.h"

#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

namespace pers_slot_test {

CColour8 Rgb(unsigned char r, unsigned char g, unsigned char b) {
    return CColour8(r, g, b);
}

// Builds a command addressed to this slot. The path is wheel, slot, child, and the add commands
// read child as the insert position, where -1 appends. The slot needs a wheel, because the wheel's
// index is read here.
CCmdItem SlotItem(const CPersSlot* slot, TCmdCommand command, int child = -1, const CArg& a1 = CArg(),
                  const CArg& a2 = CArg()) {
    return MakeItem(TCmdRecepient::PersModelSlot, command, 2, {slot->GetWheel()->GetIndex(), slot->GetIndex(), child},
                    a1, a2);
}

std::vector<std::string> Labels(const CPersSlot* slot) {
    std::vector<std::string> labels;
    for (unsigned i = 0; i < slot->GetCountColour(); ++i) {
        labels.push_back(slot->GetItemColour(i)->GetLabel());
    }
    return labels;
}

std::vector<TRangeType> Types(const CPersSlot* slot) {
    std::vector<TRangeType> types;
    for (unsigned i = 0; i < slot->GetCountRange(); ++i) {
        types.push_back(slot->GetItemRange(i).GetType());
    }
    return types;
}

class SlotFixture : public WheelFixture {
protected:
    CPersSlot* ColourSlot(const std::string& label, const CColour8& colour) {
        CPersSlot* slot = m_colours->AddSlot(true, -1, false);
        slot->AddColour(colour, label, -1, true);
        return slot;
    }

    CPersWheel* m_colours = Wheel(ptColourFix);
};

// A split drops the slot's own colours and takes the first colour of the slot before and of the
// slot after, wrapping round the wheel. Red is slot 0 of 4, so its neighbours are slot 3, White,
// and slot 1, Green.
TEST_F(SlotFixture, SplitTakesTheNeighboursFirstColours) {
    CPersSlot* red = ColourSlot("Red", Rgb(255, 0, 0));
    red->AddColour(Rgb(1, 1, 1), "Dark", -1, true);
    ColourSlot("Green", Rgb(0, 255, 0));
    CPersSlot* blue = ColourSlot("Blue", Rgb(0, 0, 255));
    ColourSlot("White", Rgb(255, 255, 255));

    red->SplitColour();
    EXPECT_EQ(Labels(red), (std::vector<std::string>{"White", "Green"}));
    EXPECT_EQ(red->GetItemColour(0)->GetColour(), Rgb(255, 255, 255));
    // Two colours leave and two arrive, yet three codes are sent, not four. The recorder is not
    // cleared before, so this also needs the set-up to be silent.
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{3, 3, 3}));
    EXPECT_TRUE(red->GetModified());

    blue->SplitColour();
    EXPECT_EQ(Labels(blue), (std::vector<std::string>{"Green", "White"}));

    // The only slot is its own neighbour and ends without colours.
    CPersWheel* single = Wheel(ptColourFix);
    CPersSlot* only = single->AddSlot(true, -1, false);
    only->AddColour(Rgb(9, 9, 9), "Grey", -1, true);
    only->Receive(MakeItem(TCmdRecepient::PersModelSlot, TCmdCommand::ccSplitColour, 2, {1, 0}));
    EXPECT_EQ(only->GetCountColour(), 0u);
}

TEST_F(SlotFixture, ColoursStopAtEight) {
    CPersSlot* slot = ColourSlot("0", Rgb(0, 0, 0));
    // Each colour goes in at position 0 and pushes the others back, which is why the labels come
    // out from 7 down to 0.
    for (int i = 1; i < 8; ++i) {
        slot->Receive(SlotItem(slot, TCmdCommand::ccAddColour, 0, CArg(Rgb(0, 0, static_cast<unsigned char>(i))),
                               CArg(std::to_string(i))));
    }
    EXPECT_EQ(Labels(slot), (std::vector<std::string>{"7", "6", "5", "4", "3", "2", "1", "0"}));
    slot->SetModified(false);
    m_top.Clear();
    slot->Receive(SlotItem(slot, TCmdCommand::ccAddColour, -1, CArg(Rgb(1, 2, 3)), CArg("9")));
    EXPECT_EQ(slot->AddColour(Rgb(1, 2, 3), "9", -1, false), nullptr);
    EXPECT_EQ(slot->GetCountColour(), 8u);
    EXPECT_TRUE(m_top.items.empty());
    EXPECT_FALSE(slot->GetModified());
    // A colour without a label text, and a request without a colour.
    slot->Receive(SlotItem(slot, TCmdCommand::ccRemoveColour, -1, CArg(7u)));
    slot->Receive(SlotItem(slot, TCmdCommand::ccAddColour, -1, CArg(Rgb(1, 2, 3)), CArg(4u)));
    slot->Receive(SlotItem(slot, TCmdCommand::ccAddColour, -1, CArg(4u), CArg("x")));
    EXPECT_EQ(slot->GetCountColour(), 8u);
    EXPECT_EQ(slot->GetItemColour(7)->GetLabel(), "");
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{3, 3}));
}

TEST_F(SlotFixture, ArgumentByPart) {
    CPersSlot* five = ColourSlot("A", Rgb(10, 0, 0));
    for (unsigned char c = 11; c < 15; ++c) {
        five->AddColour(Rgb(c, 0, 0), "", -1, true);
    }
    const CArg colours = five->GetArgument();
    EXPECT_EQ(colours.GetType(), arColour);
    // A colour argument carries at most four colours here: of the reds 10 to 14 the last is left
    // out, and entry 3 is 13.
    EXPECT_EQ(colours.GetCountColour(), 4u);
    EXPECT_EQ(colours.GetColour(3), CColour16(Rgb(13, 0, 0)));

    // For a prism slot the argument is the facet as a number; a gobo slot without a gobo gives a
    // colour argument with no entries.
    CPersSlot* prism = Wheel(ptPrism)->AddSlot(true, -1, false);
    prism->SetFacet(3, true);
    EXPECT_EQ(prism->GetArgument(), CArg(3u));

    CPersSlot* gobo = Wheel(ptGobo)->AddSlot(true, -1, false);
    const CArg empty = gobo->GetArgument();
    EXPECT_EQ(empty.GetType(), arColour);
    EXPECT_EQ(empty.GetCountColour(), 0u);
}

// The type of the value, not the part of the wheel, decides what is set: a colour argument
// replaces the first colour and a number sets the facet, even on this colour wheel.
TEST_F(SlotFixture, SetArgumentIsTheConverse) {
    CPersSlot* slot = ColourSlot("Red", Rgb(255, 0, 0));
    m_top.Clear();
    CArg value(arColour);
    value.AddColour(CColour16(Rgb(0, 0, 255)));
    slot->SetArgument(value, false);
    EXPECT_EQ(slot->GetItemColour(0)->GetColour(), Rgb(0, 0, 255));
    EXPECT_EQ(slot->GetItemColour(0)->GetLabel(), "");
    // The colour argument brings no label, so Red is emptied as well: 517 for the colour, 1100 for
    // the label, then 56 for the slot.
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{517, 1100, 56}));
    m_top.Clear();
    slot->SetArgument(CArg(6u), false);
    EXPECT_EQ(slot->GetFacet(), 6u);
    slot->SetArgument(CArg(6u), false);
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{56, 56}));
    m_top.Clear();
    slot->SetArgument(CArg(7u), true);
    EXPECT_EQ(slot->GetFacet(), 7u);
    EXPECT_TRUE(m_top.items.empty());
}

TEST_F(SlotFixture, RangesKeepTheirInsertionOrder) {
    CPersSlot* slot = ColourSlot("Red", Rgb(255, 0, 0));
    slot->AddRange(rtRotateCw, -1, true);
    slot->AddRange(rtIndexMsb, -1, true);
    slot->AddRange(rtRotateCw, 5, true);
    slot->AddRange(rtShake, 0, true);
    EXPECT_EQ(Types(slot), (std::vector<TRangeType>{rtShake, rtRotateCw, rtIndexMsb, rtRotateCw}));
    EXPECT_EQ(slot->GetCount(rtRotateCw), 2u);
    // The second argument counts within the type, from 0. A missing entry gives a default
    // CDmxRange by value, whereas GetItem by position gives a null pointer.
    EXPECT_EQ(slot->GetItem(rtRotateCw, 1), CDmxRange(rtRotateCw, 0, 0, 255));
    EXPECT_EQ(slot->GetItem(rtRotateCw, 2), CDmxRange());
    EXPECT_EQ(slot->GetItemRange(9), CDmxRange());
    EXPECT_EQ(slot->GetItem(9u), nullptr);

    // By command: a type, a range value, bad values.
    slot->Receive(SlotItem(slot, TCmdCommand::ccAddRange, 1, CArg(38u)));
    slot->Receive(SlotItem(slot, TCmdCommand::ccAddRange, -1, CArg(CDmxRange(rtTilt, 3, 1, 2))));
    slot->Receive(SlotItem(slot, TCmdCommand::ccAddRange, -1, CArg(64u)));
    slot->Receive(SlotItem(slot, TCmdCommand::ccAddRange, -1, CArg(3.0f)));
    EXPECT_EQ(Types(slot), (std::vector<TRangeType>{rtShake, rtPan, rtRotateCw, rtIndexMsb, rtRotateCw, rtTilt}));
    EXPECT_EQ(slot->GetItemRange(1), CDmxRange(rtPan, 0, 0, 255));
    EXPECT_EQ(slot->GetItemRange(5), CDmxRange(rtTilt, 3, 1, 2));
    slot->Receive(SlotItem(slot, TCmdCommand::ccRemoveRange, -1, CArg(1u)));
    slot->Receive(SlotItem(slot, TCmdCommand::ccRemoveRange, -1, CArg(6u)));
    EXPECT_EQ(slot->GetCountRange(), 5u);
    // Two accepted additions and one removal; the refused commands send nothing. The highest
    // offset left is 3, so the slot spans 4 channels.
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{155, 155, 155}));
    EXPECT_EQ(slot->GetCountChannel(), 4u);
}

TEST_F(SlotFixture, OffsetUseAndChannelCount) {
    CPersSlot* slot = ColourSlot("Red", Rgb(255, 0, 0));
    EXPECT_EQ(slot->GetCountChannel(), 1u);
    slot->AddRange(CDmxRange(rtIdle, 4, 0, 255), -1, true);
    slot->AddRange(CDmxRange(rtReserved, 5, 0, 255), -1, true);
    slot->AddRange(CDmxRange(rtOn, 2, 0, 255), -1, true);
    EXPECT_FALSE(slot->IsOffsetUsed(4));
    EXPECT_FALSE(slot->IsOffsetUsed(5));
    EXPECT_TRUE(slot->IsOffsetUsed(2));
    // Idle and reserved ranges do not make an offset used, but they do count for the width: the
    // highest offset is 5, giving 5 + 1 = 6.
    EXPECT_EQ(slot->GetCountChannel(), 6u);
    // An offset past the last channel is cut to 511, so 700 gives a width of 512.
    slot->SetOffsetAllRanges(700);
    EXPECT_EQ(slot->GetCountChannel(), 512u);
    EXPECT_EQ(slot->GetItemRange(0).GetOffset(), 511u);
}

TEST_F(SlotFixture, ClearRangesLeavesTheWheelRightAndTheEditSaved) {
    CPersSlot* slot = ColourSlot("Red", Rgb(255, 0, 0));
    slot->AddRange(CDmxRange(rtOn, 3, 0, 255), -1, true);
    slot->AddRange(CDmxRange(rtOn, 4, 0, 255), -1, true);
    slot->AddRange(CDmxRange(rtOn, 4, 0, 9), -1, true);
    // Offsets 3, 4 and 4 give the wheel 4 + 1 = 5 channels. Clearing the slot has to make the
    // wheel recount, or it would go on claiming channels that no range uses.
    EXPECT_EQ(m_colours->GetCountChannel(), 5u);
    m_top.Clear();
    slot->Receive(SlotItem(slot, TCmdCommand::ccClearRanges));
    EXPECT_EQ(slot->GetCountRange(), 0u);
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{155}));
    EXPECT_TRUE(slot->GetModified());
    EXPECT_EQ(m_colours->GetCountChannel(), 0u);
    EXPECT_EQ(m_colours->GetCountIdle(), 0u);
    // A clear of nothing changes nothing but is still answered.
    slot->SetModified(false);
    m_top.Clear();
    slot->Receive(SlotItem(slot, TCmdCommand::ccClearRanges));
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{155}));
    EXPECT_FALSE(slot->GetModified());
}

TEST_F(SlotFixture, RequestsAndAnswers) {
    CPersSlot* slot = Wheel(ptPrism)->AddSlot(true, -1, false);
    slot->SetFacet(3, true);
    slot->AddRange(rtOn, -1, true);
    slot->AddColour(Rgb(1, 1, 1), "a", -1, true);
    slot->AddColour(Rgb(2, 2, 2), "b", -1, true);
    struct Case {
        TCmdCommand command;
        CArg arg;
        std::vector<CArg> reply;
    };
    // An empty reply list means that silence is expected. A facet request carries the asker's
    // value: 3u matches and stays unanswered, 4u differs, and 3.0f is a float and so counts as
    // different. The digest is taken while this table is built, so the slot has to be complete by
    // then.
    const Case cases[] = {
        {TCmdCommand::GetCount, CArg(), {CArg(2u)}},
        {TCmdCommand::ccGetPart, CArg(), {CArg(11u)}},
        {TCmdCommand::ccGetCountRange, CArg(), {CArg(1u)}},
        {TCmdCommand::ccGetGobo, CArg(), {CArg("")}},
        {TCmdCommand::ccGetFacet, CArg(3u), {}},
        {TCmdCommand::ccGetFacet, CArg(4u), {CArg(3u)}},
        {TCmdCommand::ccGetFacet, CArg(3.0f), {CArg(3u)}},
        {TCmdCommand::ccGetRotating, CArg(), {CArg(true)}},
        {TCmdCommand::ccDigest, CArg(), {CArg(slot->GetDigest())}},
        {TCmdCommand::GetLabel, CArg(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        m_top.Clear();
        slot->Receive(SlotItem(slot, c.command, -1, c.arg));
        const std::vector<CCmdItem> replies = m_top.Replies();
        ASSERT_EQ(replies.size(), c.reply.size());
        if (!c.reply.empty()) {
            EXPECT_EQ(replies[0].GetArgument1(), c.reply[0]);
            EXPECT_EQ(replies[0].GetIndexSubSubSub(), slot->GetIndex());
        }
        EXPECT_TRUE(m_top.items.empty());
    }
}

TEST_F(SlotFixture, FacetAndGoboEdits) {
    CPersSlot* slot = Wheel(ptGobo)->AddSlot(true, -1, false);
    m_top.Clear();
    slot->Receive(SlotItem(slot, TCmdCommand::ccSetFacet, -1, CArg(5u)));
    // Sending the same facet again is no change and sends no code; the float after it is refused,
    // so 5 stays.
    slot->Receive(SlotItem(slot, TCmdCommand::ccSetFacet, -1, CArg(5u)));
    slot->Receive(SlotItem(slot, TCmdCommand::ccSetFacet, -1, CArg(6.0f)));
    EXPECT_EQ(slot->GetFacet(), 5u);
    // No gobo library: an unknown tag leaves the slot without a gobo.
    slot->Receive(SlotItem(slot, TCmdCommand::ccSetGobo, -1, CArg("STANDARD_OPEN")));
    EXPECT_EQ(slot->GetGobo(), nullptr);
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{56}));
    slot->SetRotating(false);
    EXPECT_FALSE(slot->GetRotating());
    EXPECT_EQ(m_top.Codes().size(), 1u);
}

TEST_F(SlotFixture, CopyTakesContentColoursAndRanges) {
    CPersSlot* source = ColourSlot("Red", Rgb(255, 0, 0));
    source->AddColour(Rgb(0, 0, 255), "Blue", -1, true);
    source->AddRange(CDmxRange(rtOn, 2, 10, 20), -1, true);
    source->SetFacet(4, true);
    source->SetRotating(false);
    source->SetModified(true);

    // A fixture's colour wheel keeps stand-alone copies.
    CPersSlot copy(nullptr, nullptr, nullptr, TCmdRecepient::PersModeSlot, ptGobo);
    copy.AddRange(rtPan, -1, true);
    copy = *source;
    EXPECT_TRUE(copy == *source);
    EXPECT_EQ(copy.GetPart(), ptColourFix);
    EXPECT_EQ(copy.GetArgument(), source->GetArgument());
    EXPECT_EQ(Labels(&copy), Labels(source));
    // Children take their kind from the slot that receives the copy, not from the source.
    EXPECT_EQ(copy.GetItemColour(1)->GetRecipient(), TCmdRecepient::PersModeSlotColour);
    ASSERT_EQ(copy.GetCountRange(), 1u);
    EXPECT_EQ(copy.GetItemRange(0), CDmxRange(rtOn, 2, 10, 20));
    EXPECT_EQ(copy.GetItem(0u)->GetRecipient(), TCmdRecepient::PersModeSlotRange);
    EXPECT_EQ(copy.GetCountChannel(), 3u);
    EXPECT_FALSE(copy.GetModified());
    EXPECT_EQ(copy.GetDigest(), source->GetDigest());
    EXPECT_EQ(copy.GetIndex(), -1);
    // Without a wheel nothing is reported.
    copy.SetFacet(9, false);
    copy.GetItemColour(0)->SetLabel("x", false);
    copy.GetItem(0u)->SetMin(0);
    // With no wheel there are no neighbours to take from, so a split just empties the colours.
    copy.SplitColour();
    EXPECT_EQ(copy.GetCountColour(), 0u);
    EXPECT_TRUE(copy.GetModified());
    copy.SetRotating(true);
    EXPECT_FALSE(copy == *source);
}

} // namespace pers_slot_test

namespace pers_slot_test {

// Slots with the real colour and gobo libraries, below a resources folder of the test's own.
class SlotLibraries : public CAppEnvironment {
protected:
    // The base set-up goes first because m_platform is used right after it. The paths then point
    // below m_home, where Write puts its files.
    void SetUp() override {
        CAppEnvironment::SetUp();
        m_platform->DeterminePaths(m_home.string(), (m_home / "bin" / "LantaraPro").string(), "LantaraPro");
        // Newer than no copy at all, so the shipped colour files are copied.
        CApp::i_version = CVersion(1, 2, 3);
    }
    // i_version is static and outlives the test, so it is put back here.
    void TearDown() override {
        CApp::i_version = CVersion();
        CAppEnvironment::TearDown();
    }
    void Write(const std::filesystem::path& relative, const std::string& content) const {
        const std::filesystem::path file = m_home / "bin" / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a manager loads it.
        std::ofstream(file, std::ios::binary) << content;
    }
    // Replaces the paths from SetUp, so it has to run before a manager's Load.
    void UseShippedResources() const {
        m_platform->DeterminePaths(m_home.string(), TestDataPath("../../resources/LantaraPro"), "LantaraPro");
    }

    CTestSub m_sub{TCmdRecepient::PersModel, 2};
};

TEST_F(SlotLibraries, NewGoboSlotsTakeTheDefaultThenTheNumberedGobo) {
    // A gobo's tag is the prefix from library.txt plus the file name without its extension: STD_
    // and OPEN give STD_OPEN, NO_ and 01 give NO_01. The image files are empty, so finding a tag
    // must not depend on their content.
    Write("glyphs/gobo/Standard/library.txt", "\"STD_\"\n\"standard\"\n");
    Write("glyphs/gobo/Standard/OPEN.bmp", "");
    Write("glyphs/gobo/Numbered/library.txt", "\"NO_\"\n\"numbered\"\n");
    Write("glyphs/gobo/Numbered/01.gif", "");
    CGoboManager gobos(SPersonalityContext{});
    gobos.Load();
    // Declared after the manager, so the wheel that was given its address is destroyed first. The
    // wheel is not in the list of m_sub, hence the wheel index -1 in the paths below.
    CPersWheel wheel(&m_sub, ptGobo, TCmdRecepient::PersModelWheel, nullptr, &gobos);

    CPersSlot* first = wheel.AddSlot(false, -1, true);
    CPersSlot* second = wheel.AddSlot(false, -1, true);
    CPersSlot* third = wheel.AddSlot(false, -1, true);
    ASSERT_NE(gobos.GetItemDefault(), nullptr);
    EXPECT_EQ(first->GetGobo(), gobos.GetItemDefault());
    ASSERT_NE(gobos.GetItemGobo("NO_01"), nullptr);
    EXPECT_EQ(second->GetGobo(), gobos.GetItemGobo("NO_01"));
    // Number 01 is the one numbered file on disk, so the third slot finds nothing and stays
    // without a gobo.
    EXPECT_EQ(third->GetGobo(), nullptr);

    // Commands resolve tags through the libraries; an unknown tag clears the link.
    m_sub.recorder.Clear();
    auto item = [&](TCmdCommand command, const CArg& arg = CArg()) {
        return MakeItem(TCmdRecepient::PersModelSlot, command, 2, {-1, wheel.IndexOf(third)}, arg);
    };
    // The tag is found without regard to case, and the answer below returns the stored form
    // STD_OPEN.
    third->Receive(item(TCmdCommand::ccSetGobo, CArg("std_open")));
    EXPECT_EQ(third->GetGobo(), gobos.GetGoboOpen());
    third->Receive(item(TCmdCommand::ccGetGobo));
    ASSERT_EQ(m_sub.recorder.macros.size(), 1u);
    EXPECT_EQ(m_sub.recorder.macros[0].GetItem(0).GetArgument1(), CArg("STD_OPEN"));
    // The slot has a gobo by now, so the unknown tag is a change and brings the second 56. The
    // reply to ccGetGobo lies in macros and does not show up among the codes.
    third->Receive(item(TCmdCommand::ccSetGobo, CArg("NO_99")));
    EXPECT_EQ(third->GetGobo(), nullptr);
    EXPECT_EQ(m_sub.recorder.Codes(), (std::vector<unsigned>{56, 56}));
}

// The shipped Numbered library answers the tags new slots ask for.
TEST_F(SlotLibraries, TheShippedLibrariesGiveOpenThenNumberedGobos) {
    UseShippedResources();
    CGoboManager gobos(SPersonalityContext{});
    gobos.Load();
    CPersWheel wheel(&m_sub, ptGobo, TCmdRecepient::PersModelWheel, nullptr, &gobos);
    CPersSlot* first = wheel.AddSlot(false, -1, true);
    CPersSlot* second = wheel.AddSlot(false, -1, true);
    ASSERT_NE(first->GetGobo(), nullptr);
    EXPECT_EQ(first->GetGobo(), gobos.GetGoboOpen());
    ASSERT_NE(second->GetGobo(), nullptr);
    EXPECT_EQ(second->GetGobo(), gobos.GetItemGobo("NO_01"));
    EXPECT_NE(second->GetGobo(), first->GetGobo());
}

TEST_F(SlotLibraries, SlotColourTextsResolveThroughTheColourLibraries) {
    UseShippedResources();
    CColourManager colours(SPersonalityContext{});
    colours.Load();
    CPersWheel wheel(&m_sub, ptColourFix, TCmdRecepient::PersModelWheel, &colours, nullptr);
    CPersSlot* slot = wheel.AddSlot(true, -1, false);
    // Three ways to resolve a text: a library name, a hex value with red first, and an unknown
    // text, which becomes black. The text itself is kept as the label in all three cases.
    for (const char* text : {"Orange", "#102030", "no such colour"}) {
        slot->AddColour(slot->GetColourManager()->StringToColour(text), text, -1, true);
    }
    EXPECT_EQ(Labels(slot), (std::vector<std::string>{"Orange", "#102030", "no such colour"}));
    EXPECT_EQ(slot->GetItemColour(0)->GetColour(), colours.GetItemColour("orange")->GetColour());
    EXPECT_EQ(slot->GetItemColour(1)->GetColour(), Rgb(0x10, 0x20, 0x30));
    EXPECT_EQ(slot->GetItemColour(2)->GetColour(), CColour8(0, 0, 0, 255));
}

} // namespace pers_slot_test
