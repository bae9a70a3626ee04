/*
 * Holds the levels and output settings of one DMX universe and carries them to the linked device,
 * the network senders and the GUI mirror. Channel writes only mark the level block; OnClock then
 * publishes the marked levels under a lock and hands the buffer to the device. Setters store a
 * value, report it and, where it affects network output, flag the senders' record. The engine
 * thread owns everything except the published copy and its dirty flag, which share m_lock. The
 * device pointer is looked up again whenever the connection or master setting is applied.
 */
#include "engine/universe/Universe.h"

#include "base/Tvar.h"
#include "engine/universe/BaseUniverseManager.h"
#include "engine/universe/UniverseDevice.h"
#include "engine/universe/UniverseDevices.h"
#include "engine/universe/UniverseManager.h"
#include "engine/universe/UniversePatch.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

// The clock flag points at the manager's or at the universe's own, so it is never null and setters
// write through it unchecked.
CUniverse::CUniverse(CUniverseManager* manager, CUniversePatch* fixtures, CUniverseDevices* devices)
    : CEnginePart(manager, TCmdRecepient::Universe), m_manager(manager), m_fixtures(fixtures), m_devices(devices),
      m_clock_due(manager != nullptr ? manager->ClockDueFlag() : &m_own_clock_due),
      m_level_item(TCmdRecepient::Universe, TCmdCommand::Notify) {
    if (m_manager != nullptr) {
        m_label = m_manager->GetDefaultLabel();
    }
    // The code stays the same for every level report; PublishLevels fills in only the index and
    // the levels.
    m_level_item.SetArgument1(CArg(ncLevel));
    Notify(ncAll);
}

CUniverse::~CUniverse() {
    // Ends in RefreshReference, so the device is told to drop the output even if master was
    // already off.
    SetMaster(false);
    Notify(ncRelease);
}

int CUniverse::GetIndex() const {
    if (m_manager == nullptr) {
        return -1;
    }
    // Every changed level reports its number: the last one found is checked
    // first, and the list searched only when the universe has moved.
    if (m_index < 0 || m_manager->GetItem(static_cast<unsigned>(m_index)) != this) {
        // A result of -1 is not trusted next time: the list is searched again until the universe
        // is found in it.
        m_index = m_manager->IndexOf(this);
    }
    return m_index;
}

void CUniverse::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::Universe, TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CUniverse::PublishLevels() {
    if (!m_block.AnyMarked()) {
        return;
    }
    {
        // Held for the copy alone, so senders never wait for the report below.
        std::lock_guard<std::mutex> lock(m_lock);
        std::memcpy(m_published, m_block.GetLevels(), c_channels);
        m_dirty = true;
    }
    m_output_changed = true;
    // The marks travel with the levels, so they may be cleared only after this write.
    m_block.Write(m_level.EditBytes(CLevelBlock::c_size));
    m_block.ClearMarks();
    // Set anew each time, since the universe may have moved in the list since the last report.
    m_level_item.SetIndex(GetIndex());
    m_level_item.SetArgument2(m_level);
    NotifyUpwards(m_level_item);
}

uint16_t CUniverse::DmxFetch(unsigned char* out) {
    // Copy and flag change under one lock; clearing the flag outside it could lose a publication
    // made in between. The caller provides room for 512 bytes.
    std::lock_guard<std::mutex> lock(m_lock);
    std::memcpy(out, m_published, c_channels);
    m_dirty = false;
    return c_channels;
}

uint16_t CUniverse::GetDmxValues(unsigned char* out) {
    // Leaves the dirty flag alone, so a reader here does not hide new levels from DmxFetch.
    std::lock_guard<std::mutex> lock(m_lock);
    std::memcpy(out, m_published, c_channels);
    return c_channels;
}

bool CUniverse::GetDirty() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_dirty;
}

void CUniverse::OnClock(float /*delta*/) {
    PublishLevels();
    // Without a device the flag stays, so the buffer goes out as soon as one
    // is linked.
    if (!m_refresh || m_core == nullptr) {
        return;
    }
    // Sends the live levels without the lock, as only the engine thread writes them. The
    // connection supplies the output number on that device.
    m_core->SetUniverseOut(m_connection.GetUniverse(), m_block.GetLevels());
    m_refresh = false;
}

CUniverseDevice* CUniverse::FindCore() const {
    return m_devices != nullptr ? m_devices->FindUniverseDevice(m_connection.GetIp()) : nullptr;
}

void CUniverse::RefreshReference() {
    // The lookup uses the current connection, so m_connection must be up to date before this is
    // called. The device then learns whether this universe masters the output.
    m_core = FindCore();
    *m_clock_due = true;
    if (m_core != nullptr) {
        m_core->SetEnableMaster(m_connection.GetUniverse(), m_master);
    }
}

void CUniverse::SetConnection(const CConnection& connection, bool silent) {
    // The old output is released even when nothing changes, then taken again.
    m_core = FindCore();
    *m_clock_due = true;
    // Must happen before m_connection is overwritten, because both the device and the output
    // number come from the old value. Moving from output 0 to 1 of one device turns 0 off here and
    // RefreshReference then applies the master setting to 1.
    if (m_core != nullptr) {
        m_core->SetEnableMaster(m_connection.GetUniverse(), false);
    }
    if (connection != m_connection) {
        m_connection = connection;
        // Load passes silent, so reading a show neither reports the connection nor marks it
        // modified.
        if (!silent) {
            UpdateProxy(GetIndex(), TCmdCommand::ccGetConnection, CArg(m_connection));
            m_modified = true;
        }
    }
    RefreshReference();
}

void CUniverse::SetMaster(bool master) {
    if (master != m_master) {
        m_master = master;
        UpdateProxy(GetIndex(), TCmdCommand::ccGetMaster, CArg(m_master));
        m_modified = true;
    }
    // Runs even for an unchanged value, so setting the same master state again repeats it to the
    // device.
    RefreshReference();
}

void CUniverse::SetLabel(const std::string& label) {
    if (label == m_label) {
        return;
    }
    m_label = label;
    UpdateProxy(GetIndex(), TCmdCommand::GetLabel, CArg(m_label));
    m_modified = true;
}

void CUniverse::SetArtNetEnabled(bool enabled) {
    if (enabled == m_artnet_enabled) {
        return;
    }
    m_artnet_enabled = enabled;
    OutputChanged();
    UpdateProxy(GetIndex(), TCmdCommand::ccGetEnableArtNet, CArg(m_artnet_enabled));
    m_modified = true;
    // Told last, so that the manager sees the new setting when it looks at this universe.
    if (m_manager != nullptr) {
        m_manager->ArtNetChanged();
    }
}

void CUniverse::SetArtNetSubUni(unsigned char sub) {
    if (sub == m_artnet_sub_uni) {
        return;
    }
    m_artnet_sub_uni = sub;
    OutputChanged();
    UpdateProxy(GetIndex(), TCmdCommand::ccGetSubnet, CArg(static_cast<unsigned>(m_artnet_sub_uni)));
    m_modified = true;
    if (m_manager != nullptr) {
        // Validity depends on the other universes too, so the manager works it out, after the new
        // value is stored.
        m_manager->UpdateValidSubnet();
    }
}

void CUniverse::SetsAcnEnabled(bool enabled) {
    if (enabled == m_sacn_enabled) {
        return;
    }
    m_sacn_enabled = enabled;
    OutputChanged();
    UpdateProxy(GetIndex(), TCmdCommand::ccGetEnabled, CArg(m_sacn_enabled));
    m_modified = true;
}

void CUniverse::SetsAcnUniverse(unsigned universe) {
    if (universe == m_sacn_universe) {
        return;
    }
    m_sacn_universe = universe;
    OutputChanged();
    UpdateProxy(GetIndex(), TCmdCommand::ccGetsAcnUniverse, CArg(m_sacn_universe));
    m_modified = true;
}

void CUniverse::SetValidSubnet(bool valid) {
    if (valid == m_valid_subnet) {
        return;
    }
    // Derived rather than set by the user, and Save does not write it, so the modified flag stays
    // untouched.
    m_valid_subnet = valid;
    UpdateProxy(GetIndex(), TCmdCommand::ccGetValidSubnet, CArg(m_valid_subnet));
}

void CUniverse::SetArtNetIP(const CIpAddress& address) {
    if (address == m_artnet_ip) {
        return;
    }
    m_artnet_ip = address;
    OutputChanged();
    // Sends only the change code; the mirror table ties it to the request that fetches the
    // address.
    Notify(ncArtNetIp);
    m_modified = true;
    if (m_manager != nullptr) {
        m_manager->ArtNetChanged();
    }
}

void CUniverse::RefreshOccupied() {
    if (m_fixtures == nullptr) {
        return;
    }
    unsigned char counts[c_channels] = {};
    const int index = GetIndex();
    // Outside the manager's list the counts stay zero, which clears any occupancy left from
    // before.
    if (index >= 0) {
        m_fixtures->CountOccupied(static_cast<unsigned>(index), counts);
    }
    // The image is announced only when a count differs, sparing the mirror a needless 512-byte
    // request.
    if (std::memcmp(counts, m_occupied, c_channels) != 0) {
        std::memcpy(m_occupied, counts, c_channels);
        Notify(ncImage);
    }
}

unsigned CUniverse::GetCountFixtures() const {
    const int index = GetIndex();
    if (m_fixtures == nullptr || index < 0) {
        return 0;
    }
    return m_fixtures->CountInUniverse(static_cast<unsigned>(index));
}

unsigned CUniverse::GetFixtureSpace() const {
    const unsigned count = GetCountFixtures();
    // With 500 fixtures 12 places are left; at 512 or more the result is 0 instead of a wrapped
    // unsigned value.
    return count < CBaseUniverseManager::c_max_fixtures ? CBaseUniverseManager::c_max_fixtures - count : 0;
}

void CUniverse::Clear() {
    // Changes marked earlier in the cycle are still reported, as zeros.
    std::memset(m_block.GetLevels(), 0, c_channels);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        std::memset(m_published, 0, c_channels);
        // The zeros must reach the senders and the device like any change.
        m_dirty = true;
    }
    // The zeros bypass SetChannel, so the device refresh is requested by hand; OutputChanged then
    // raises the clock flag.
    m_refresh = true;
    OutputChanged();
    std::memset(m_occupied, 0, c_channels);
    Notify(ncAll);
}

void CUniverse::Receive(const CCmdItem& item) {
    CCmdMacro answers;
    CCmdItem reply;
    // Plain reads of shared settings are settled by the table; the switch handles changes and the
    // requests that need their own code.
    if (MirrorTable().Answer(*this, item, reply)) {
        answers.Add(reply);
        Send(answers);
        return;
    }
    auto answer = [&](const CArg& value) {
        CCmdItem reply = item;
        reply.SetArgument1(value);
        answers.Add(reply);
    };
    switch (item.GetCommand()) {
    case TCmdCommand::SetLabel:
        SetLabel(item.GetArgument1().GetString());
        break;
    case TCmdCommand::Increment: {
        const float step = item.GetArgument1();
        // An infinite or NaN step would make fmod return NaN, whose conversion to int is
        // undefined.
        if (!std::isfinite(step)) {
            break;
        }
        // A negative sub-index becomes a position far above the last one.
        const unsigned i = static_cast<unsigned>(item.GetIndexSub());
        // fmod is exact, so any size of step wraps like the integer sum.
        const int whole = static_cast<int>(std::fmod(std::trunc(static_cast<double>(step)), 256.0));
        // The remainder lies between -255 and 255, so adding 256 keeps the sum positive. Level 250
        // plus 10 gives 516 % 256 = 4; level 10 with step -300 has remainder -44 and gives 222.
        const int level = (static_cast<int>(GetChannel(i)) + whole + 256) % 256;
        SetChannel(i, static_cast<unsigned char>(level));
        break;
    }
    case TCmdCommand::GetValue:
        // One reply per channel, each under the GetChannelOut command with the channel as
        // sub-index, all sent together in one macro.
        for (unsigned i = 0; i < c_channels; ++i) {
            CCmdItem reply = item;
            reply.SetCommand(TCmdCommand::GetChannelOut);
            reply.SetIndexSub(static_cast<int>(i));
            reply.SetArgument1(CArg(static_cast<unsigned>(m_block.GetLevel(i))));
            answers.Add(reply);
        }
        break;
    case TCmdCommand::ccSetConnection:
        SetConnection(static_cast<CConnection>(item.GetArgument1()), false);
        break;
    case TCmdCommand::ccSetEnableArtNet:
        SetArtNetEnabled(static_cast<bool>(item.GetArgument1()));
        break;
    case TCmdCommand::ccSetMaster:
        SetMaster(static_cast<bool>(item.GetArgument1()));
        break;
    case TCmdCommand::ccSetIp:
        SetArtNetIP(item.GetArgument1().GetIp());
        break;
    case TCmdCommand::ccSetSubnet:
        // Only the low byte counts: 0x112 sets 0x12.
        SetArtNetSubUni(static_cast<unsigned char>(item.GetArgument1().GetUnsigned() & 0xFFu));
        break;
    case TCmdCommand::ccSetEnabled:
        SetsAcnEnabled(static_cast<bool>(item.GetArgument1()));
        break;
    case TCmdCommand::ccGetImage:
        // The table's image row names no member, so the occupancy bytes are answered here.
        answer(CArg(std::span<const unsigned char>(m_occupied)));
        break;
    case TCmdCommand::ccSetsAcnUniverse:
        SetsAcnUniverse(item.GetArgument1().GetUnsigned());
        break;
    default:
        break;
    }
    if (answers.GetCount() > 0) {
        Send(answers);
    }
}

void CUniverse::Save(TiXmlElement* element) const {
    if (element == nullptr) {
        return;
    }
    element->SetAttribute("label", m_label.c_str());
    // Written only when off; a new universe starts as master, so a missing attribute reads back as
    // on.
    if (!m_master) {
        element->SetAttribute("master", "false");
    }
    element->SetAttribute("core", m_connection.GetString().c_str());
    element->SetAttribute("artnet", tvar::BoolText(m_artnet_enabled));
    element->SetAttribute("sacn", tvar::BoolText(m_sacn_enabled));
    element->SetAttribute("sacn_universe", std::to_string(m_sacn_universe).c_str());
    // The port only when one is set: such a file reads as before, and a
    // reader that takes four octets alone still finds the address.
    element->SetAttribute("ip", m_artnet_ip.GetStringOptionalPort().c_str());
    element->SetAttribute("sub", std::to_string(static_cast<unsigned>(m_artnet_sub_uni)).c_str());
}

void CUniverse::Load(TiXmlNode* node) {
    const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    // Raised once up front, because the fields below are assigned directly and bypass the setters.
    // Attributes that are absent leave their setting as it is.
    OutputChanged();
    if (const char* text = element->Attribute("label")) {
        m_label = text;
    }
    // Read before the connection, since SetConnection passes m_master on to the device.
    if (const char* text = element->Attribute("master")) {
        m_master = std::strcmp(text, "true") == 0;
    }
    const char* core = element->Attribute("core");
    // The alternative name is consulted only when "core" is missing.
    if (core == nullptr) {
        core = element->Attribute("connection");
    }
    if (core != nullptr) {
        // A text that does not parse leaves no address: no device.
        CConnection connection;
        connection.Parse(core);
        SetConnection(connection, true);
    }
    if (const char* text = element->Attribute("artnet")) {
        // Older files kept the destination here.
        CIpAddress destination;
        // An address here also implies that Art-Net is on; other text is read as the switch, where
        // only "true" enables it.
        if (destination.Parse(text)) {
            m_artnet_enabled = true;
            m_artnet_ip = destination;
        } else {
            m_artnet_enabled = std::strcmp(text, "true") == 0;
        }
    }
    if (const char* text = element->Attribute("sacn")) {
        m_sacn_enabled = std::strcmp(text, "true") == 0;
    }
    if (const char* text = element->Attribute("sacn_universe")) {
        int32_t universe = 0;
        if (tvar::ReadSignedChecked(text, universe)) {
            m_sacn_universe = static_cast<uint32_t>(universe);
        }
    }
    if (const char* text = element->Attribute("ip")) {
        // With a port it sets both; four octets alone keep the port, which
        // older files gave in "artnet".
        CIpAddress destination = m_artnet_ip;
        // Parsed into a copy, so text that fails leaves the address from "artnet" or the previous
        // one in place. This must follow "artnet", whose port a bare address here keeps.
        if (std::strchr(text, ':') != nullptr && destination.Parse(text)) {
            m_artnet_ip = destination;
        } else if (destination.SetV4(text)) {
            m_artnet_ip = destination;
        }
    }
    if (const char* text = element->Attribute("sub")) {
        uint32_t sub = 0;
        if (tvar::ReadUnsignedLimited(text, UINT32_MAX, sub)) {
            // A number beyond one byte becomes 0 instead of being cut: 300 gives 0, not 44. Text
            // that is no number changes nothing.
            m_artnet_sub_uni = sub < 256 ? static_cast<uint8_t>(sub) : 0;
        }
    }
}
