/*
 * Keeps the ordered list of universes and publishes a copy of their output for the network
 * senders. Commands come in through Receive, which runs them on the list or passes them to one
 * universe; each change of the list ends in ListChanged, which wakes the next clock and tells the
 * listener. OnClock then lets the universes work and copies the changed positions into the record
 * table, which GetOutput reads under the same lock. SetManagers has to run before universes are
 * added, as Add hands each new one the patch and the devices held at that moment.
 */
#include "engine/universe/UniverseManager.h"

#include "app/App.h"
#include "app/PartCommands.h"
#include "base/Connection.h"
#include "base/DmxAddress.h"
#include "engine/common/EngineRoot.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseListener.h"

#include <tinyxml.h>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

const char* const c_universe_manager_source = "UniverseManager";

} // namespace

// Only the pointer to the context is kept here, as the context is filled after the parts are made;
// the patch and the devices stay null until SetManagers.
CUniverseManager::CUniverseManager(const SUniverseContext& context)
    : CEnginePart(context.root, TCmdRecepient::UniverseManager), m_context(&context) {}

// The order matters: the release is sent while the list still stands, and the listener is dropped
// last because DeleteAll tells it of the emptied list.
CUniverseManager::~CUniverseManager() {
    Notify(ncRelease);
    DeleteAll();
    m_listener = nullptr;
}

// A negative index is dropped before the cast, which would turn -1 into 4294967295. An index
// without a universe ends at the null test.
void CUniverseManager::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::UniverseManager) {
        Process(item);
    } else if (item.GetRecepient() == TCmdRecepient::Universe && item.GetIndex() >= 0) {
        if (CUniverse* universe = GetItem(static_cast<unsigned>(item.GetIndex()))) {
            universe->Receive(item);
        }
    }
}

void CUniverseManager::Process(const CCmdItem& item) {
    using M = CUniverseManager;
    using I = const CCmdItem&;
    // The table is one compile-time constant for all calls, so its handlers capture nothing and
    // get the manager and the item as arguments.
    static constexpr auto c_commands = PartCommands<M>({
        {TCmdCommand::GetCount, [](M& m, I i) { m.SendReply(i, CArg(m.GetCount())); }},
        {TCmdCommand::Add,
         [](M& m, I i) {
             // The undo of a removal puts the universe back where it stood, so
             // that the fixtures patched to the universes behind it find theirs.
             const int at = i.GetIndex();
             // Add has appended the universe, so it stands at GetCount() - 1. With 5 universes and
             // index 2 the count is now 6 and the new one goes from 5 to 2; with index 5 the test
             // 6 < 6 fails and it stays at the end.
             if (m.Add(false) != nullptr && at >= 0 && static_cast<unsigned>(at) + 1 < m.GetCount()) {
                 m.m_universes.Move(m.GetCount() - 1, static_cast<size_t>(at));
                 // Add told the listener while the universe was still at the end; the positions
                 // have changed since, so it is told again.
                 m.ListChanged();
             }
         }},
        {TCmdCommand::Clear, [](M& m, I) { m.Clear(); }},
        {TCmdCommand::Remove,
         [](M& m, I i) {
             // Labels need not differ: the GUI names the universe by its position.
             if (i.GetArgument().GetType() == arUnsigned) {
                 m.Remove(m.GetItem(i.GetArgument().GetUnsigned()));
             } else {
                 m.Remove(i.GetArgument().GetString());
             }
         }},
        {TCmdCommand::Move,
         [](M& m, I i) {
             const float steps = i.GetArgument();
             const CUniverse* universe = i.GetIndex() >= 0 ? m.GetItem(static_cast<unsigned>(i.GetIndex())) : nullptr;
             // Checked before the conversion, which is undefined for huge values;
             // Move ignores such counts anyway.
             if (steps > -512.0f && steps < 512.0f) {
                 // The cast cuts towards zero: 2.7 moves by 2, and 0.5 becomes 0, which Move
                 // ignores. A NaN fails both comparisons and is dropped too.
                 m.Move(universe, static_cast<int>(steps));
             }
         }},
    });
    RunPartCommand<M>(c_commands, *this, item);
}

void CUniverseManager::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::UniverseManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    SendItem(item);
}

// The manager works with these copies, so a refilled context takes effect here only with another
// call.
void CUniverseManager::SetManagers() {
    m_fixtures = m_context->patch;
    m_devices = m_context->devices;
}

void CUniverseManager::OnClock(float delta) {
    // What the universes change during this clock wakes the next one.
    m_clock_due = false;
    ++m_clocks;
    if (m_clashes_due) {
        m_clashes_due = false;
        UpdateArtNetClashes();
    }
    // The universes run before the scan below, so levels they change in this clock are published
    // in the same clock.
    for (CUniverse* universe : m_universes) {
        universe->OnClock(delta);
    }
    // Only positions whose universe changed or moved are published; a
    // clock where none did takes no lock.
    const unsigned count = std::min<unsigned>(GetCount(), static_cast<unsigned>(m_output.size()));
    std::bitset<c_max_universes> changed;
    for (unsigned p = 0; p < count; ++p) {
        CUniverse* universe = GetItem(p);
        // TakeOutputChanged stands first so that it is called for each position, moved or not. The
        // second test catches moves: when positions 0 and 1 swap with unchanged levels, both
        // sources differ and both records are written again.
        if (universe->TakeOutputChanged() || m_output_source[p] != universe) {
            changed.set(p);
        }
    }
    // The count is compared as well because removing the last of 4 universes changes none of the
    // other 3 positions, yet record 3 must still be cleared.
    if (changed.none() && count == m_output_count) {
        return;
    }
    // The sources and the count were read above without the lock, since the senders never touch
    // them. The lock is held for the whole update, so that GetOutput copies no half-written
    // record.
    std::lock_guard<std::mutex> lock(m_output_lock);
    // Positions behind the list are cleared once, when it shrinks.
    for (unsigned p = count; p < m_output_count; ++p) {
        m_output[p].present = false;
        // A null source makes the position count as changed once the list grows over it again.
        m_output_source[p] = nullptr;
    }
    m_output_count = count;
    for (unsigned p = 0; p < count; ++p) {
        if (!changed.test(p)) {
            continue;
        }
        CUniverseOutput& out = m_output[p];
        const CUniverse* universe = GetItem(p);
        out.present = true;
        out.artnet_enabled = universe->GetArtNetEnabled();
        out.artnet_destination = universe->GetArtNetIp();
        out.artnet_sub_uni = universe->GetArtNetSubUni();
        out.sacn_enabled = universe->GetsAcnEnabled();
        out.sacn_universe = static_cast<uint16_t>(universe->GetsAcnUniverse());
        // This thread is the levels' only writer, so the universe's own lock
        // is not needed (and no second lock is taken inside this one).
        std::memcpy(out.channels, universe->GetLevels(), CUniverseOutput::c_channels);
        m_output_source[p] = universe;
    }
}

// The table's size is fixed, so the index is tested before the lock; the present flag is written
// by OnClock and has to be read inside it.
bool CUniverseManager::GetOutput(unsigned index, CUniverseOutput& out) const {
    if (index >= m_output.size()) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_output_lock);
    if (!m_output[index].present) {
        return false;
    }
    out = m_output[index];
    return true;
}

void CUniverseManager::Refresh() {
    for (CUniverse* universe : m_universes) {
        universe->Refresh();
    }
}

void CUniverseManager::Load(TiXmlNode* section) {
    if (section == nullptr) {
        return;
    }
    // A null section has left the list as it was; from here on the old universes are gone, even if
    // the section holds none.
    Clear();
    for (TiXmlNode* child = section->FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (m_universes.size() >= static_cast<size_t>(c_max_universes)) {
            break;
        }
        // The element test is needed beside the name: TinyXML gives a comment's text as its value,
        // so a comment reading "universe" would pass the comparison alone.
        if (child->ToElement() == nullptr || std::strcmp(child->Value(), "universe") != 0) {
            continue;
        }
        if (CUniverse* universe = Add(true)) {
            universe->Load(child);
        }
    }
    if (m_universes.empty()) {
        for (int i = 0; i < c_default_universes; ++i) {
            Add(true);
        }
    }
    UpdateProxy(TCmdCommand::GetCount, CArg(GetCount()));
    // Comes after the universes are read, so that flags raised while reading are cleared with the
    // list's own.
    SetModified(false);
    // The labels and sub-universes read replace those the universes were
    // created with.
    UpdateValidSubnet();
}

void CUniverseManager::Save(TiXmlElement* section) {
    if (section == nullptr) {
        return;
    }
    for (const CUniverse* universe : m_universes) {
        auto* element = new TiXmlElement("universe");
        // LinkEndChild makes the section the owner of the element, which is therefore not deleted
        // here; the pointer stays good for the universe to fill.
        section->LinkEndChild(element);
        universe->Save(element);
    }
    SetModified(false);
}

// The destructor calls DeleteAll directly and so reports no count; a caller that keeps the manager
// needs the report made here.
void CUniverseManager::Clear() {
    DeleteAll();
    UpdateProxy(TCmdCommand::GetCount, CArg(0u));
}

void CUniverseManager::DeleteAll() {
    // Each universe still names its index while it goes, so that its release
    // carries its number. The senders read only the published records, so
    // no sender can hold a universe being deleted.
    m_universes.ClearReverse();
    // These pointers now lead to deleted universes. A new universe could be given the same address
    // and would then pass for one already logged.
    m_clashes_logged.clear();
    ListChanged();
}

// Call this only once the list has its new order, because the listener may read it during the
// call.
void CUniverseManager::ListChanged() {
    m_clock_due = true;
    if (m_listener != nullptr) {
        m_listener->OnUniversesChanged(*this);
    }
}

bool CUniverseManager::GetModified() const {
    return m_modified ||
           std::any_of(m_universes.begin(), m_universes.end(), [](const CUniverse* u) { return u->GetModified(); });
}

void CUniverseManager::SetModified(bool modified) {
    m_modified = modified;
    if (!modified) {
        for (CUniverse* universe : m_universes) {
            universe->SetModified(false);
        }
    }
}

// Unlike the defaults made by Load, these mark the list modified. The break is needed because a
// refused Add leaves the size as it is, and the loop would not end.
void CUniverseManager::AddDefaults() {
    while (m_universes.size() < static_cast<size_t>(c_default_universes)) {
        if (Add(false) == nullptr) {
            break;
        }
    }
}

int CUniverseManager::IndexOf(const CUniverse* universe) const {
    return m_universes.IndexOf(universe);
}

int CUniverseManager::IndexOf(const CConnection& connection) const {
    for (unsigned i = 0; i < GetCount(); ++i) {
        if (m_universes[i]->GetConnection() == connection) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CUniverse* CUniverseManager::GetItem(const std::string& label) const {
    for (CUniverse* universe : m_universes) {
        if (strcasecmp(universe->GetLabel().c_str(), label.c_str()) == 0) {
            return universe;
        }
    }
    return nullptr;
}

bool CUniverseManager::InUse(const CConnection& connection, const CUniverse* except) const {
    return std::any_of(m_universes.begin(), m_universes.end(), [&connection, except](const CUniverse* u) {
        return u != except && u->GetConnection() == connection;
    });
}

unsigned CUniverseManager::GetCountByCore(const CIpAddress& address) const {
    return static_cast<unsigned>(std::count_if(m_universes.begin(), m_universes.end(), [&address](const CUniverse* u) {
        return u->GetConnection().GetIp() == address;
    }));
}

unsigned CUniverseManager::GetCountSubnet(unsigned char subuni) const {
    return static_cast<unsigned>(std::count_if(m_universes.begin(), m_universes.end(), [subuni](const CUniverse* u) {
        return u->GetArtNetSubUni() == subuni;
    }));
}

void CUniverseManager::Remove(const std::string& label) {
    Remove(GetItem(label));
}

void CUniverseManager::Remove(const CUniverse* universe) {
    if (universe == nullptr || m_universes.IndexOf(universe) < 0) {
        return;
    }
    // This deletes the universe, so the pointer must not be followed afterwards. ListChanged comes
    // next, before any other work, so that the listener lets go of it.
    m_universes.Remove(universe);
    ListChanged();
    m_modified = true;
    UpdateProxy(TCmdCommand::GetCount, CArg(GetCount()));
    // A removal can make another universe valid: of two that share sub-universe 3, the one left
    // has it alone.
    UpdateValidSubnet();
}

// A move stops at either end and keeps the steps made so far: from position 1 of 4, 5 steps swap
// to 2 and 3 and then stop. A universe that is not in the list gives -1 and breaks off before the
// first swap.
void CUniverseManager::Move(const CUniverse* universe, int steps) {
    if (universe == nullptr || steps == 0 || steps < -511 || steps > 511) {
        return;
    }
    bool moved = false;
    const int direction = steps > 0 ? 1 : -1;
    for (int n = 0; n < std::abs(steps); ++n) {
        const int at = m_universes.IndexOf(universe);
        const int to = at + direction;
        if (at < 0 || to < 0 || to >= static_cast<int>(GetCount())) {
            break;
        }
        m_universes.Swap(static_cast<size_t>(at), static_cast<size_t>(to));
        moved = true;
    }
    // The order has no bearing on which sub-universes are shared, so UpdateValidSubnet is not
    // needed here. A move blocked at once changes nothing and leaves the modified flag alone.
    if (moved) {
        ListChanged();
        m_modified = true;
        UpdateProxy(TCmdCommand::GetCount, CArg(GetCount()));
    }
}

CUniverse* CUniverseManager::Add(bool loading) {
    if (m_universes.size() >= static_cast<size_t>(c_max_universes)) {
        return nullptr;
    }
    // The universe is constructed before it enters the list, so a look-up made during its
    // construction does not find it there.
    CUniverse* universe = m_universes.Add(std::make_unique<CUniverse>(this, m_fixtures, m_devices));
    ListChanged();
    UpdateProxy(TCmdCommand::GetCount, CArg(GetCount()));
    UpdateValidSubnet();
    if (!loading) {
        m_modified = true;
    }
    return universe;
}

// Gaps are filled first: with "universe01" and "Universe03" taken the result is "universe02". The
// buffer stands outside the loop, so that the last label tried is still there when all are taken.
std::string CUniverseManager::GetDefaultLabel() const {
    char label[24];
    for (int n = 1; n <= c_max_universes; ++n) {
        std::snprintf(label, sizeof label, "universe%02i", n);
        const bool taken = std::any_of(m_universes.begin(), m_universes.end(), [&label](const CUniverse* universe) {
            return strcasecmp(universe->GetLabel().c_str(), label) == 0;
        });
        if (!taken) {
            return label;
        }
    }
    return label;
}

// Each universe is compared with all others, as one change can alter the state of several: with
// sub-universes 0, 0 and 1 the first two are invalid and the third is valid.
void CUniverseManager::UpdateValidSubnet() {
    for (CUniverse* universe : m_universes) {
        const bool shared = std::any_of(m_universes.begin(), m_universes.end(), [universe](const CUniverse* other) {
            return other != universe && other->GetArtNetSubUni() == universe->GetArtNetSubUni();
        });
        universe->SetValidSubnet(!shared);
    }
    ArtNetChanged();
}

void CUniverseManager::ArtNetChanged() {
    m_clashes_due = true;
    m_clock_due = true;
}

void CUniverseManager::UpdateArtNetClashes() {
    const auto clashes = [this](const CUniverse* universe) {
        return std::any_of(m_universes.begin(), m_universes.end(),
                           [universe](const CUniverse* other) { return universe->ArtNetClashesWith(*other); });
    };
    const auto logged = [this](const CUniverse* universe) {
        return std::find(m_clashes_logged.begin(), m_clashes_logged.end(), universe) != m_clashes_logged.end();
    };
    // Ended clashes are dropped first, so that they are logged afresh if they return. IndexOf must
    // stay in front: the entry may point to a deleted universe, and clashes would read it.
    std::erase_if(m_clashes_logged,
                  [this, &clashes](const CUniverse* universe) { return IndexOf(universe) < 0 || !clashes(universe); });
    for (const CUniverse* universe : m_universes) {
        if (logged(universe) || !clashes(universe)) {
            continue;
        }
        std::string numbers;
        for (const CUniverse* other : m_universes) {
            if (other == universe || universe->ArtNetClashesWith(*other)) {
                // The log counts from 1: positions 0 and 3 appear as "1, 4".
                numbers += (numbers.empty() ? "" : ", ") + std::to_string(IndexOf(other) + 1);
                // Marking the whole group gives one line for it instead of one per member. If
                // universe 5 later joins the logged 1 and 2, it starts a new line "1, 2, 5", and
                // the test keeps 1 and 2 from being stored twice.
                if (!logged(other)) {
                    m_clashes_logged.push_back(other);
                }
            }
        }
        CApp::Log(c_universe_manager_source,
                  "Universes " + numbers + " send Art-Net to one address: " + universe->GetArtNetString(), 1);
    }
}

// Addresses count from 1 and the levels from 0: address 10 with offset 2 is index 11. Address 0
// with offset 0 wraps to 4294967295.
void CUniverseManager::SetChannel(const CDmxAddress& address, unsigned short offset, unsigned char value) {
    if (CUniverse* universe = GetItem(address.universe)) {
        // Channel 0 and offsets past the end land outside 0..511 and are dropped.
        universe->SetChannel(static_cast<unsigned>(address.address) + offset - 1u, value);
    }
}

unsigned char CUniverseManager::GetChannel(const CDmxAddress& address, unsigned short offset) const {
    const CUniverse* universe = GetItem(address.universe);
    return universe != nullptr ? universe->GetChannel(static_cast<unsigned>(address.address) + offset - 1u) : 0;
}

// Values below -1 do nothing.
void CUniverseManager::RefreshOccupied(int u) {
    if (u == -1) {
        for (CUniverse* universe : m_universes) {
            universe->RefreshOccupied();
        }
    } else if (u >= 0) {
        if (CUniverse* universe = GetItem(static_cast<unsigned>(u))) {
            universe->RefreshOccupied();
        }
    }
}

void CUniverseManager::RefreshReferences() {
    for (CUniverse* universe : m_universes) {
        universe->RefreshReference();
    }
}

// The walk goes on after a match, as several universes can be linked to outputs of one device. The
// device is only compared by its pointer, not read.
void CUniverseManager::ReleaseReference(const CUniverseDevice* device) {
    for (CUniverse* universe : m_universes) {
        if (universe->GetCore() == device) {
            universe->ReleaseReference();
        }
    }
}
