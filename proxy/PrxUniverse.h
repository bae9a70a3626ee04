#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/LevelBlock.h"

// The GUI-side mirror of one DMX universe's levels, for the output monitor:
// a level per channel, each change told with 1200 + channel. The engine
// reports a cycle's changes of a universe as one level block; the mirror
// stores and tells every marked channel, as it does for a single level.
// GUI thread only.
class CPrxUniverse : public CSubject {
public:
    static constexpr unsigned c_channels = CLevelBlock::c_channels;

    CPrxUniverse() = default;
    // Tells the observers 6 (release).
    ~CPrxUniverse() override;
    CPrxUniverse(const CPrxUniverse&) = delete;
    CPrxUniverse& operator=(const CPrxUniverse&) = delete;

    // Level reports (notify 1200: a level block in argument 2, or one
    // channel in the sub-index with its level in argument 2) and single
    // levels (134: the channel in the sub-index, the level in argument 1).
    // Anything else, a block of the wrong size and channels above 511 are
    // ignored.
    void Receive(const CCmdItem& item);

    // The level of channel 0..511; 0 beyond.
    unsigned char GetChannel(unsigned channel) const { return channel < c_channels ? m_levels[channel] : 0; }
    // Local only: stores the level and tells 1200 + channel.
    void SetChannel(unsigned channel, unsigned char level);

private:
    void TakeBlock(const CArg& value);

    unsigned char m_levels[c_channels] = {};
    // Reused for every block, so that unpacking allocates nothing.
    CLevelBlock m_block;
};
