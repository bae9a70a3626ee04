/*
 * Holds the GUI's copy of one universe and translates between it and engine items. Levels and
 * occupancy arrive through TakeOwn and are stored here; settings replies fall through to the
 * shared rows. Setters leave the copy alone and send a macro by way of the manager, so a getter
 * shows the old value until the reply. Single levels and blocks end in SetChannel, except that a
 * block with no observers listening is stored in one go.
 */
#include "proxy/network/PrxUniverse.h"

#include "app/CmdMacro.h"
#include "proxy/clipboard/PrxClipUniverse.h"
#include "proxy/network/PrxUniverseManager.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>

CPrxUniverse::CPrxUniverse(CPrxUniverseManager* manager) : m_manager(manager) {}

// The base tells the observers 6.
CPrxUniverse::~CPrxUniverse() = default;

int CPrxUniverse::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

void CPrxUniverse::Send(const CCmdMacro& macro) {
    if (m_manager != nullptr) {
        m_manager->Send(macro);
    }
}

// The range check here covers channels taken straight from items. An equal level is told too:
// channel 5 gives ncLevel + 5 whether or not its value changed.
void CPrxUniverse::SetChannel(unsigned channel, unsigned char level) {
    if (channel >= c_channels) {
        return;
    }
    m_levels[channel] = level;
    Notify(ncLevel + channel);
}

bool CPrxUniverse::TakeOwn(const CCmdItem& item) {
    // Returning true drops a foreign item; false would let the settings rows read its command as
    // one of theirs.
    if (item.GetRecepient() != TCmdRecepient::Universe) {
        return true;
    }
    const TCmdCommand command = item.GetCommand();
    // Incoming reports use ncLevel itself and put the channel in the sub-index or the block. The
    // sum ncLevel + channel is only what observers are told.
    if (command == TCmdCommand::Notify && item.GetArgument1().GetUnsigned() == ncLevel) {
        TakeLevel(item);
    } else if (command == TCmdCommand::GetChannelOut) {
        TakeSingleLevel(item.GetIndexSub(), item.GetArgument1());
    } else if (command == TCmdCommand::ccGetImage) {
        TakeOccupancy(item.GetArgument1());
    } else {
        return false;
    }
    return true;
}

void CPrxUniverse::TakeLevel(const CCmdItem& report) {
    if (report.GetArgument2().GetType() == arBytes) {
        TakeBlock(report.GetArgument2());
        return;
    }
    TakeSingleLevel(report.GetIndexSub(), report.GetArgument2());
}

void CPrxUniverse::TakeSingleLevel(int channel, const CArg& level) {
    // Any other kind would read as level 0.
    if (level.GetType() != arUnsigned) {
        return;
    }
    // A negative sub-index becomes a channel far above the last one.
    SetChannel(static_cast<unsigned>(channel), static_cast<unsigned char>(level.GetUnsigned()));
}

void CPrxUniverse::TakeBlock(const CArg& value) {
    const std::span<const unsigned char> bytes = value.GetBytes();
    if (m_observers.empty()) {
        // Nobody to tell: a cycle of a whole universe stores its levels and
        // marks the digest once instead of once a channel.
        bool stored = false;
        if (CLevelBlock::StoreMarked(bytes, m_levels, stored) && stored) {
            // This path bypasses SetChannel and its Notify, so the digest must be marked here or
            // it would still describe the old levels.
            InvalidateDigest();
        }
        return;
    }
    if (m_block.Read(bytes)) {
        // Channels are stored and told one at a time, so an observer reacting to one may still
        // read old levels for marked channels yet to come.
        m_block.ForEachMarked([this](unsigned channel) { SetChannel(channel, m_block.GetLevel(channel)); });
    }
}

void CPrxUniverse::TakeOccupancy(const CArg& value) {
    const std::span<const unsigned char> counts = value.GetBytes();
    // The copy below has a fixed length, so a shorter reply would be read past its end.
    if (counts.size() == c_channels) {
        std::memcpy(m_occupied, counts.data(), c_channels);
    }
}

bool CPrxUniverse::IsAddressLegal(unsigned address, unsigned count) const {
    // In 16 bits, as the patch's addresses are: address 0 starts at 65535.
    const unsigned start = static_cast<uint16_t>(address - 1);
    // The sum is made in 64 bits because start 1 plus a count of 4294967295 would wrap to 0 in 32.
    // Address 510 with 4 channels starts at 509 and reaches 513, one too many; with 3 it just
    // fits.
    if (static_cast<uint64_t>(start) + count > c_channels) {
        return false;
    }
    for (unsigned channel = start; channel < start + count; ++channel) {
        // One fixture on a channel is allowed, since the counts are of fixtures already patched.
        // This finds existing overlaps; it does not look for free channels.
        if (m_occupied[channel] > 1) {
            return false;
        }
    }
    return true;
}

// Both directions use the same command and position; the undo differs only in carrying the
// mirrored value, so the setters must call this before any reply changes it.
void CPrxUniverse::SendSet(TCmdCommand command, const CArg& value, const CArg& current) {
    CCmdItem item(TCmdRecepient::Universe, command);
    item.SetIndex(GetIndex());
    CCmdMacro macro;
    item.SetArgument1(value);
    macro.Add(item);
    item.SetArgument1(current);
    macro.AddUndo(item);
    Send(macro);
}

void CPrxUniverse::SetLabel(const std::string& label) {
    if (label != m_label) {
        SendSet(TCmdCommand::SetLabel, CArg(label), CArg(m_label));
    }
}

void CPrxUniverse::SetConnection(const CConnection& connection) {
    if (connection != m_connection) {
        SendSet(TCmdCommand::ccSetConnection, CArg(connection), CArg(m_connection));
    }
}

void CPrxUniverse::SetArtNetEnabled(bool enabled) {
    if (enabled != m_artnet_enabled) {
        SendSet(TCmdCommand::ccSetEnableArtNet, CArg(enabled), CArg(m_artnet_enabled));
    }
}

void CPrxUniverse::SetArtNetIp(const CIpAddress& address) {
    if (address != m_artnet_ip) {
        SendSet(TCmdCommand::ccSetIp, CArg(address), CArg(m_artnet_ip));
    }
}

void CPrxUniverse::SetArtNetSubUni(unsigned net, unsigned universe) {
    // Net 3 with universe 18 gives 48 | 2 = 50. Net 17 gives 272, cut to 16, the same as net 1.
    const unsigned byte = ((net << 4) | (universe & 0x0Fu)) & 0xFFu;
    if (byte != m_artnet_sub_uni) {
        SendSet(TCmdCommand::ccSetSubnet, CArg(byte), CArg(static_cast<unsigned>(m_artnet_sub_uni)));
    }
}

void CPrxUniverse::SetsAcnEnabled(bool enabled) {
    if (enabled != m_sacn_enabled) {
        SendSet(TCmdCommand::ccSetEnabled, CArg(enabled), CArg(m_sacn_enabled));
    }
}

void CPrxUniverse::SetsAcnUniverse(unsigned universe) {
    if (universe != m_sacn_universe) {
        SendSet(TCmdCommand::ccSetsAcnUniverse, CArg(universe), CArg(static_cast<unsigned>(m_sacn_universe)));
    }
}

void CPrxUniverse::SetMaster(bool master) {
    if (master != m_master) {
        SendSet(TCmdCommand::ccSetMaster, CArg(master), CArg(m_master));
    }
}

void CPrxUniverse::Increment(unsigned channel, float delta) {
    if (delta == 0.0f) {
        return;
    }
    CCmdItem item(TCmdRecepient::Universe, TCmdCommand::Increment);
    item.SetIndex(GetIndex());
    // The channel travels in the sub-index, as in the level reports; the mirrored level moves only
    // when the engine reports the result.
    item.SetIndexSub(static_cast<int>(channel));
    item.SetArgument1(CArg(delta));
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxUniverse::AddUndos(CCmdMacro& macro) const {
    AddUndos(macro, GetIndex());
}

// The items come from a temporary clip made of this mirror, so they hold the settings as mirrored
// at the time of the call.
void CPrxUniverse::AddUndos(CCmdMacro& macro, int index) const {
    CPrxClipUniverse(*this).Append(macro, index, true);
}
