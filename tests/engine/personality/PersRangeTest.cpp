#include "engine/personality/PersRange.h"

#include "PersTestSupport.h"

#include <limits>
#include <vector>

namespace {

class RangeFixture : public WheelFixture {
protected:
    void SetUp() override {
        m_wheel = Wheel(ptGobo);
        m_range = m_wheel->AddRange(CDmxRange(rtIndexMsb, 2, 10, 200), true);
    }
    CCmdItem RangeItem(TCmdCommand command, const CArg& a1 = CArg(), const CArg& a2 = CArg()) {
        return MakeItem(TCmdRecepient::PersModelRange, command, 2, {0, 0}, a1, a2);
    }
    void Send(TCmdCommand command, const CArg& a1 = CArg(), const CArg& a2 = CArg()) {
        m_top.Clear();
        m_wheel->Receive(RangeItem(command, a1, a2));
    }

    CPersWheel* m_wheel = nullptr;
    CPersRange* m_range = nullptr;
};

TEST_F(RangeFixture, GetRequestsAnswerWhenTheMirrorDiffers) {
    struct Case {
        TCmdCommand command;
        CArg a1;
        CArg a2;
        std::vector<CArg> reply; // empty: no reply
    };
    const Case cases[] = {
        {TCmdCommand::ccGetMin, CArg(10u), CArg(), {CArg(10u)}},
        {TCmdCommand::ccGetMax, CArg(), CArg(), {CArg(200u)}},
        {TCmdCommand::ccGetType, CArg(11u), CArg(), {}},
        {TCmdCommand::ccGetType, CArg(12u), CArg(), {CArg(11u)}},
        {TCmdCommand::ccGetType, CArg(11.0f), CArg(), {CArg(11u)}},
        {TCmdCommand::ccGetOffset, CArg(2u), CArg(), {}},
        {TCmdCommand::ccGetOffset, CArg(3u), CArg(), {CArg(2u)}},
        {TCmdCommand::ccGetMinMax, CArg(10u), CArg(200u), {}},
        {TCmdCommand::ccGetMinMax, CArg(10u), CArg(201u), {CArg(10u), CArg(200u)}},
        {TCmdCommand::ccGetMinMax, CArg(10u), CArg(), {CArg(10u), CArg(200u)}},
        {TCmdCommand::ccGetOffsetType, CArg(2u), CArg(11u), {}},
        {TCmdCommand::ccGetOffsetType, CArg(0u), CArg(11u), {CArg(2u), CArg(11u)}},
        {TCmdCommand::ccDigest, CArg(), CArg(), {CArg(m_range->GetDigest())}},
        {TCmdCommand::GetLabel, CArg(), CArg(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        Send(c.command, c.a1, c.a2);
        const std::vector<CCmdItem> replies = m_top.Replies();
        EXPECT_TRUE(m_top.items.empty());
        ASSERT_EQ(replies.size(), c.reply.empty() ? 0u : 1u);
        if (c.reply.empty()) {
            continue;
        }
        EXPECT_EQ(replies[0].GetRecepient(), TCmdRecepient::PersModelRange);
        EXPECT_EQ(replies[0].GetIndexSubSubSub(), 0);
        EXPECT_EQ(replies[0].GetArgument1(), c.reply[0]);
        EXPECT_EQ(replies[0].GetArgument2(), c.reply.size() > 1 ? c.reply[1] : CArg());
    }
}

TEST_F(RangeFixture, SettersStoreMarkAndNotify) {
    struct Case {
        const char* name;
        TCmdCommand command;
        CArg a1;
        CArg a2;
        std::vector<unsigned> codes;
        unsigned offset;
        unsigned char min;
        unsigned char max;
    };
    const Case cases[] = {
        {"offset clamps", TCmdCommand::ccSetOffset, CArg(600u), CArg(), {156}, 511, 10, 200},
        {"offset unchanged", TCmdCommand::ccSetOffset, CArg(511u), CArg(), {}, 511, 10, 200},
        {"offset float", TCmdCommand::ccSetOffset, CArg(3.0f), CArg(), {}, 511, 10, 200},
        {"min", TCmdCommand::ccSetMin, CArg(20u), CArg(), {158}, 511, 20, 200},
        {"min clamps", TCmdCommand::ccSetMin, CArg(300u), CArg(), {158}, 511, 255, 200},
        {"min of text", TCmdCommand::ccSetMin, CArg("5"), CArg(), {}, 511, 255, 200},
        {"max", TCmdCommand::ccSetMax, CArg(0u), CArg(), {157}, 511, 255, 0},
        {"both", TCmdCommand::ccSetMinMax, CArg(1u), CArg(2u), {158, 157}, 511, 1, 2},
        {"both without max", TCmdCommand::ccSetMinMax, CArg(3u), CArg(), {}, 511, 1, 2},
        {"flip", TCmdCommand::ccFlip, CArg(), CArg(), {158, 157}, 511, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_range->SetModified(false);
        Send(c.command, c.a1, c.a2);
        EXPECT_EQ(m_top.Codes(), c.codes);
        EXPECT_TRUE(m_top.macros.empty());
        EXPECT_EQ(m_range->GetOffset(), c.offset);
        EXPECT_EQ(m_range->GetMin(), c.min);
        EXPECT_EQ(m_range->GetMax(), c.max);
        EXPECT_EQ(m_range->GetModified(), !c.codes.empty());
        for (const CCmdItem& item : m_top.items) {
            EXPECT_EQ(item.GetRecepient(), TCmdRecepient::PersModelRange);
            EXPECT_EQ(item.GetIndexSubSubSub(), 0);
        }
    }
    EXPECT_EQ(m_wheel->GetCountChannel(), 512u);
}

TEST_F(RangeFixture, FlipAndType) {
    CPersRange* flat = m_wheel->AddRange(CDmxRange(rtRotateCw, 0, 40, 40), true);
    m_top.Clear();
    flat->Flip();
    EXPECT_TRUE(m_top.items.empty());
    CPersRange* full = m_wheel->AddRange(CDmxRange(rtRotateCcw, 0, 0, 255), true);
    full->Flip();
    EXPECT_EQ(full->GetDmxRange(), CDmxRange(rtRotateCcw, 0, 255, 0));
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{158, 157}));
    m_top.Clear();
    full->SetType(rtRotateCcw);
    full->SetType(rtRotateCw);
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{22}));
    EXPECT_EQ(m_wheel->GetCountRange(rtRotateCw), 2u);
}

TEST_F(RangeFixture, SilentOffsetStillMovesTheLayout) {
    EXPECT_EQ(m_wheel->GetCountChannel(), 3u);
    const CDigest digest = m_wheel->GetDigest();
    m_top.Clear();
    m_range->SetOffset(7, true);
    EXPECT_TRUE(m_top.items.empty());
    EXPECT_FALSE(m_range->GetModified());
    EXPECT_EQ(m_wheel->GetCountChannel(), 8u);
    EXPECT_NE(m_wheel->GetDigest(), digest);
}

TEST(PersRange, OffsetsBeyondTheFootprintAreClamped) {
    CPersRange range(static_cast<CPersWheel*>(nullptr), TCmdRecepient::PersModelRange, CDmxRange(rtOn, 100000, 1, 2));
    EXPECT_EQ(range.GetOffset(), 511u);
    EXPECT_EQ(range.GetIndex(), -1);
    EXPECT_TRUE(range.GetDmxRange().GetValid());
    range.SetMin(3);
    EXPECT_TRUE(range.GetModified());
}

} // namespace
