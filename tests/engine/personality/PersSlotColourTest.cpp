/*
 * Checks how one colour inside a wheel slot answers requests, takes changes and reports them. The
 * fixture builds a colour wheel whose slot holds two colours, and Send hands commands to the
 * wheel, which has to route them down to the second colour. Answers and change codes both end up
 * in the recorder m_top, which is cleared before a step is measured.
 */
#include "engine/personality/PersSlotColour.h"

#include "PersTestSupport.h"
#include "base/Colour16.h"

#include <vector>

namespace {

class ColourFixture : public WheelFixture {
protected:
    void SetUp() override {
        CPersWheel* wheel = Wheel(ptColourFix);
        m_slot = wheel->AddSlot(true, -1, false);
        m_slot->AddColour(CColour8(0x0000FFu), "Red", -1, true);
        m_colour = m_slot->AddColour(CColour8(0x00FF00u), "Green", -1, true);
    }
    void Send(TCmdCommand command, const CArg& a1 = CArg(), const CArg& a2 = CArg()) {
        // Without this, codes from earlier sends would be counted again. The path {0, 0, 1} names
        // wheel 0, slot 0, colour 1, which is Green.
        m_top.Clear();
        m_slot->GetWheel()->Receive(MakeItem(TCmdRecepient::PersModelSlotColour, command, 2, {0, 0, 1}, a1, a2));
    }

    CPersSlot* m_slot = nullptr;
    CPersSlotColour* m_colour = nullptr;
};

// Each request already carries the value it asks for, and the colour still replies; a slot asked
// for its facet stays silent in that case.
TEST_F(ColourFixture, RequestsAlwaysAnswer) {
    const CColour8 green(0x00FF00u);
    const struct {
        TCmdCommand command;
        CArg a1;
        CArg a2;
    } cases[] = {
        {TCmdCommand::GetLabel, CArg("Green"), CArg()},
        {TCmdCommand::GetColour, CArg(green), CArg()},
        {TCmdCommand::GetValue, CArg(green), CArg("Green")},
        {TCmdCommand::ccDigest, CArg(m_colour->GetDigest()), CArg()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        Send(c.command, c.a1, c.a2);
        const std::vector<CCmdItem> replies = m_top.Replies();
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].GetRecepient(), TCmdRecepient::PersModelSlotColour);
        EXPECT_EQ(replies[0].GetIndexSubSubSubSub(), 1);
        EXPECT_EQ(replies[0].GetArgument1(), c.a1);
        EXPECT_EQ(replies[0].GetArgument2(), c.a2);
    }
}

TEST_F(ColourFixture, SetChangesColourThenLabel) {
    const CColour8 blue(0xFF0000u);
    const struct {
        CArg colour;
        CArg label;
        std::vector<unsigned> codes;
        CColour8 stored;
        const char* stored_label;
    } cases[] = {
        {CArg(CColour16(blue)), CArg("Blue"), {517, 1100}, blue, "Blue"},
        {CArg(blue), CArg("Blue"), {}, blue, "Blue"},
        {CArg(blue), CArg("Navy"), {1100}, blue, "Navy"},
        {CArg(CColour8(0x00FF00u)), CArg(), {517}, CColour8(0x00FF00u), "Navy"},
        {CArg(3u), CArg("Other"), {}, CColour8(0x00FF00u), "Navy"},
    };
    // The rows build on one another. Row one arrives as a CColour16 and is stored as a CColour8;
    // row two repeats it and reports nothing; row four has an empty label argument, so Navy stays;
    // row five has no colour, so its label is dropped too.
    for (const auto& c : cases) {
        Send(TCmdCommand::Set, c.colour, c.label);
        EXPECT_EQ(m_top.Codes(), c.codes);
        EXPECT_EQ(m_colour->GetColour(), c.stored);
        EXPECT_EQ(m_colour->GetLabel(), c.stored_label);
    }
    EXPECT_TRUE(m_colour->GetModified());
    EXPECT_TRUE(m_slot->GetModified());
}

TEST_F(ColourFixture, QuietFlagDoesNotSilenceSetters) {
    m_top.Clear();
    m_colour->SetColour(CColour8(0x123456u), true);
    m_colour->SetLabel("x", true);
    m_colour->SetLabel("x", true);
    // Passing true does not suppress the reports; the second SetLabel adds no code because the
    // text is unchanged.
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{517, 1100}));
    EXPECT_EQ(m_colour->GetIndex(), 1);
    EXPECT_TRUE(*m_colour != *m_slot->GetItemColour(0));
    // Equal although this colour has no slot and therefore index -1; colour and label match.
    CPersSlotColour same(nullptr, TCmdRecepient::PersModelSlotColour, CColour8(0x123456u), "x");
    EXPECT_TRUE(same == *m_colour);
    EXPECT_EQ(same.GetIndex(), -1);
    CPersSlotColour plain(nullptr, TCmdRecepient::PersModelSlotColour);
    EXPECT_EQ(plain.GetColour(), CColour8());
    EXPECT_EQ(plain.GetLabel(), "");
}

} // namespace
