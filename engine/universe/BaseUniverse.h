#pragma once

#include "app/MirrorEntries.h"
#include "base/Connection.h"
#include "base/IpAddress.h"

#include <cstdint>
#include <string>

// The settings of a DMX universe that the engine and its GUI mirror share:
// where its levels go (a device output, Art-Net, sACN) and its label.
class CBaseUniverse {
public:
    CBaseUniverse() { m_artnet_ip.SetIp(0xFFFFFFFFu); }

    const std::string& GetLabel() const { return m_label; }
    // The device output the levels are sent to; 0.0.0.0 for none.
    const CConnection& GetConnection() const { return m_connection; }
    const CIpAddress& GetArtNetIp() const { return m_artnet_ip; }
    // Art-Net sub-net in the high nibble, universe in the low one.
    uint8_t GetArtNetSubUni() const { return m_artnet_sub_uni; }
    bool GetArtNetEnabled() const { return m_artnet_enabled; }
    uint32_t GetsAcnUniverse() const { return m_sacn_universe; }
    bool GetsAcnEnabled() const { return m_sacn_enabled; }
    // No other universe has the same Art-Net sub-universe.
    bool GetValidSubnet() const { return m_valid_subnet; }
    // This program masters the linked device's output.
    bool GetMaster() const { return m_master; }
    // Both send Art-Net to one sub-universe that a node could take from
    // both: the same destination, or either a broadcast (its last byte
    // 255). Such a node would flicker between the two universes' levels.
    bool ArtNetClashesWith(const CBaseUniverse& other) const;

    // "Disabled", or the destination and sub-universe: 255.255.255.255 @ 0.1.
    std::string GetArtNetString() const;
    // "Disabled", or "Universe " and the sACN universe.
    std::string GetsAcnString() const;
    // "sub-net.universe" of a sub-universe byte (high and low nibble),
    // preceded by "Sub.Uni " when `prefix` is set.
    static std::string GetArtNetSubUniString(unsigned short sub, bool prefix);

    // The settings the mirror keeps, in the order a code 0 asks for them.
    // Requests carry no arguments. Both switches report with one code, which
    // asks only for the Art-Net one; the sACN universe and the master switch
    // are asked for only on code 0. The occupancy image is the two ends'
    // own: the engine draws it, the mirror counts it.
    static const CMirrorEntries<CBaseUniverse>& MirrorTable() {
        using B = CBaseUniverse;
        using C = TCmdCommand;
        using A = SMirrorEntry<B>::TAsked;
        static constexpr SMirrorEntry<B> c_entries[] = {
            MirrorEntryMember<&B::m_label>(ncLabel, C::GetLabel, C::SetLabel),
            MirrorEntryMember<&B::m_connection>(ncConnection, C::ccGetConnection, C::ccSetConnection),
            MirrorEntryMember<&B::m_sacn_universe>(ncsAcnUniverse, C::ccGetsAcnUniverse, C::ccSetsAcnUniverse,
                                                   A::OnAll),
            MirrorEntryMember<&B::m_sacn_enabled>(ncEnabled, C::ccGetEnabled, C::ccSetEnabled, A::OnAll),
            MirrorEntryMember<&B::m_artnet_enabled>(ncEnabled, C::ccGetEnableArtNet, C::ccSetEnableArtNet),
            MirrorEntryMember<&B::m_artnet_ip>(ncArtNetIp, C::ccGetIp, C::ccSetIp),
            MirrorEntryMember<&B::m_artnet_sub_uni>(ncSubnet, C::ccGetSubnet, C::ccSetSubnet),
            {{ncImage, C::ccGetImage, SMirrorRow::c_no_set, arImage}, 0, A::Always, nullptr, nullptr},
            MirrorEntryMember<&B::m_valid_subnet>(ncValidSubnet, C::ccGetValidSubnet),
            MirrorEntryMember<&B::m_master>(ncMaster, C::ccGetMaster, C::ccSetMaster, A::OnAll),
        };
        static constexpr CMirrorEntries<B> c_table(c_entries, CMirrorEntries<B>::TRequests::Bare);
        return c_table;
    }

protected:
    std::string m_label;
    CConnection m_connection;
    CIpAddress m_artnet_ip;
    uint8_t m_artnet_sub_uni = 0;
    bool m_artnet_enabled = false;
    uint32_t m_sacn_universe = 1;
    bool m_sacn_enabled = false;
    bool m_valid_subnet = false;
    bool m_master = true;
};
