/*
 * Fills one input record per universe from the engine's monitor items and tells observers about
 * the universe being watched.
 */
#include "proxy/network/PrxArtNetManager.h"

#include "app/CmdMacro.h"
#include "proxy/Proxy.h"

#include <cstring>
#include <span>

CPrxArtNetManager::CPrxArtNetManager(CProxy* root) : m_root(root) {}

CPrxArtNetManager::~CPrxArtNetManager() {
    Notify(ncRelease);
}

void CPrxArtNetManager::Receive(const CCmdItem& item) {
    if (item.GetCommand() == TCmdCommand::Notify && item.GetArgument1().GetUnsigned() == ncRelease) {
        Notify(ncRelease);
    } else if (item.GetCommand() == TCmdCommand::ccMonitorIn) {
        TakeMonitorItem(item);
    }
}

void CPrxArtNetManager::TakeMonitorItem(const CCmdItem& item) {
    const std::span<const unsigned char> channels = item.GetArgument1().GetBytes();
    // The index is checked before it is narrowed and used on m_input, and the exact size
    // guarantees that the memcpy below has enough bytes to read.
    if (item.GetIndex() < 0 || static_cast<unsigned>(item.GetIndex()) >= c_input_universes ||
        channels.size() != CArtNetInput::c_channels) {
        return;
    }
    const auto universe = static_cast<unsigned short>(item.GetIndex());
    CArtNetInput& record = m_input[universe];
    record.SetSender(static_cast<uint32_t>(item.GetIndexSub()));
    // Only the low 8 bits are kept, so 256 is stored as 0.
    record.sequence = static_cast<uint8_t>(item.GetIndexSubSub());
    std::memcpy(record.channels, channels.data(), CArtNetInput::c_channels);
    record.time = item.GetArgument2().GetTime();
    // Records of other universes are updated without a notice, so their latest data is already
    // there when SetMonitorUniverse switches to them.
    if (universe == m_monitor_universe) {
        Notify(ncMonitorIn);
    }
}

void CPrxArtNetManager::Send(const CCmdMacro& macro) {
    if (m_root != nullptr) {
        m_root->SendToEngine(macro);
    }
}

void CPrxArtNetManager::SetMonitorUniverse(unsigned short universe) {
    if (universe == m_monitor_universe) {
        return;
    }
    m_monitor_universe = universe;
    Notify(ncMonitorUniverse);
}

unsigned char CPrxArtNetManager::GetMonitorChannel(unsigned short channel) const {
    return GetChannel(m_monitor_universe, channel);
}
