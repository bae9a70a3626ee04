/*
 * Feeds command items by hand to a universe mirror and checks, for each test's items, which notice
 * codes its observer heard and which levels the mirror then returns. An item carries either one
 * channel's level or a block of levels, and both must end in one notice per accepted channel,
 * coded as ncLevel plus the channel number.
 */
#include "MirrorTestSupport.h"

#include "base/LevelBlock.h"
#include "base/OrvelImage.h"
#include "proxy/PrxUniverse.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A sub index of 0 or more names one channel, with its level as the value; -1 goes with a whole
// block.
CCmdItem LevelItem(int sub, const CArg& value) {
    CCmdItem item(TCmdRecepient::Universe, TCmdCommand::Notify);
    item.SetIndex(0);
    item.SetIndexSub(sub);
    item.SetArgument1(CArg(static_cast<unsigned>(ncLevel)));
    item.SetArgument2(value);
    return item;
}

CArg BlockOf(const CLevelBlock& block) {
    COrvelImage image;
    block.ToImage(image);
    return CArg(image);
}

class PrxUniverseLevels : public testing::Test {
protected:
    PrxUniverseLevels() { m_mirror.Attach(&m_observer); }
    // Detaches while both members still exist; m_observer is declared last and so is destroyed
    // before m_mirror.
    ~PrxUniverseLevels() override { m_mirror.Detach(&m_observer); }

    CPrxUniverse m_mirror;
    CRecordingObserver m_observer;
};

// A cycle's block stores and tells exactly the marked channels, in rising
// order, as single reports would; unmarked levels in the block are not
// taken.
TEST_F(PrxUniverseLevels, ABlockIsUnpackedIntoTheMarkedChannels) {
    CLevelBlock block;
    block.Set(511, 200);
    block.Set(0, 1);
    // Level 0 equals what a fresh mirror returns, yet ncLevel + 64 is expected: the mark decides,
    // not a change of level.
    block.Set(64, 0);
    block.GetLevels()[5] = 99;
    m_mirror.Receive(LevelItem(-1, BlockOf(block)));
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{ncLevel + 0, ncLevel + 64, ncLevel + 511}));
    EXPECT_EQ(m_mirror.GetChannel(0), 1);
    EXPECT_EQ(m_mirror.GetChannel(511), 200);
    EXPECT_EQ(m_mirror.GetChannel(5), 0);
}

TEST_F(PrxUniverseLevels, SingleLevelsAndTheirLimits) {
    struct SCase {
        CCmdItem item;
        std::vector<unsigned> codes;
        unsigned channel;
        unsigned char level;
    };
    // This command carries its level in the first argument, where a Notify item has the notice
    // code.
    CCmdItem out(TCmdRecepient::Universe, TCmdCommand::GetChannelOut);
    out.SetIndexSub(17);
    out.SetArgument1(CArg(33u));
    CCmdItem out_beyond = out;
    out_beyond.SetIndexSub(512);
    CCmdItem other_code = LevelItem(3, CArg(5u));
    other_code.SetArgument1(CArg(static_cast<unsigned>(ncOccupied)));
    const std::vector<SCase> cases = {
        {LevelItem(3, CArg(5u)), {ncLevel + 3}, 3, 5},
        {out, {ncLevel + 17}, 17, 33},
        {LevelItem(512, CArg(5u)), {}, 512, 0},
        {LevelItem(-1, CArg(5u)), {}, 0, 0},
        {out_beyond, {}, 512, 0},
        {other_code, {}, 3, 0},
        // A block of the wrong size is ignored.
        {LevelItem(-1, CArg(COrvelImage(128, 1, CColour8(0xFFFFFFFFu)))), {}, 0, 0},
    };
    // A fresh mirror per case keeps the first case's level 5 on channel 3 from reaching the
    // ncOccupied case, which expects 0.
    for (const SCase& c : cases) {
        CPrxUniverse mirror;
        CRecordingObserver observer;
        mirror.Attach(&observer);
        mirror.Receive(c.item);
        EXPECT_EQ(observer.TakeCodes(), c.codes);
        EXPECT_EQ(mirror.GetChannel(c.channel), c.level);
        mirror.Detach(&observer);
    }
}

} // namespace
