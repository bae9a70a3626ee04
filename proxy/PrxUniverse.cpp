/*
 * Turns level reports into stored levels and notifications, with both a block and a single level
 * passing through SetChannel, which alone checks the channel range.
 */
#include "proxy/PrxUniverse.h"

CPrxUniverse::~CPrxUniverse() {
    NotifyObservers(ncRelease);
}

void CPrxUniverse::SetChannel(unsigned channel, unsigned char level) {
    if (channel >= c_channels) {
        return;
    }
    m_levels[channel] = level;
    // Told after the store, so that an observer reads the new level; an unchanged level is told
    // too. Channel 5 is told as 1205.
    Notify(ncLevel + channel);
}

void CPrxUniverse::TakeBlock(const CArg& value) {
    if (!m_block.FromImage(value.GetImage())) {
        return;
    }
    m_block.ForEachMarked([this](unsigned channel) { SetChannel(channel, m_block.GetLevel(channel)); });
}

void CPrxUniverse::Receive(const CCmdItem& item) {
    // A negative sub-index becomes a channel far above the last one.
    const auto channel = static_cast<unsigned>(item.GetIndexSub());
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        if (item.GetArgument1().GetUnsigned() != ncLevel) {
            break;
        }
        if (item.GetArgument2().GetType() == arImage) {
            TakeBlock(item.GetArgument2());
        } else {
            // The cast keeps the low eight bits: 256 would be stored as 0.
            SetChannel(channel, static_cast<unsigned char>(item.GetArgument2().GetUnsigned()));
        }
        break;
    case TCmdCommand::GetChannelOut:
        SetChannel(channel, static_cast<unsigned char>(item.GetArgument1().GetUnsigned()));
        break;
    default:
        break;
    }
}
