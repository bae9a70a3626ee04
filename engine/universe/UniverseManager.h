#pragma once

#include "app/EnginePart.h"
#include "base/OwningList.h"
#include "engine/universe/BaseUniverseManager.h"
#include "engine/universe/UniverseContext.h"
#include "engine/universe/UniverseOutput.h"

#include <array>
#include <cstdint>
#include <mutex>

#include <string>
#include <vector>

class CConnection;
class CDmxAddress;
class CUniverse;
class CUniverseDevice;
class CUniverseListener;
class TiXmlElement;
class TiXmlNode;

// The DMX universes.
class CUniverseManager : public CEnginePart, public CBaseUniverseManager {
public:
    // Keeps the context, which the root owns.
    explicit CUniverseManager(const SUniverseContext& context);
    ~CUniverseManager() override;
    CUniverseManager(const CUniverseManager&) = delete;
    CUniverseManager& operator=(const CUniverseManager&) = delete;

    // Items for a universe go to the one at the item's index; the list's own
    // items to Process.
    void Receive(const CCmdItem& item) override;
    // GetCount, Clear, Add (at the item's index when it names a position
    // inside the list, else at the end), Remove (by position, or the first
    // of a label) and Move (index by steps).
    void Process(const CCmdItem& item);
    // Command Notify with the code, to the GUI.
    void Notify(unsigned code);
    void SetManagers();
    // Each universe hands its changed levels to its device; then every
    // position's output record is published for the senders, its levels
    // copied only where they changed or another universe took the position.
    void OnClock(float delta);
    // Engine thread: a universe or the list changed since the last clock,
    // which would otherwise find nothing to do: no levels, no settings, no
    // buffer owed to a linked device.
    bool NeedsClock() const { return m_clock_due; }
    // Engine thread: the number of clocks so far. A sender that built its
    // frames at the same count, with no clock due since, would build the
    // same frames again.
    uint64_t GetClocks() const { return m_clocks; }
    // The flag each universe raises with a change its next clock acts on.
    bool* ClockDueFlag() { return &m_clock_due; }
    // The one listener told of every change of the list, or null; it is told
    // once more when the manager goes.
    void SetListener(CUniverseListener* listener) { m_listener = listener; }
    // Any thread: a copy of the position's published record; false, with
    // nothing copied, beyond the last position or where none was published.
    bool GetOutput(unsigned index, CUniverseOutput& out) const;
    // Every universe hands its whole buffer to its device at the next clock.
    void Refresh();
    // Replaces the list by the section's "universe" elements (at most 70);
    // two default universes when it holds none. Afterwards nothing is
    // modified.
    void Load(TiXmlNode* section);
    // One "universe" element per universe, in list order; afterwards nothing
    // is modified.
    void Save(TiXmlElement* section);
    // Deletes every universe and reports the empty list; the modified flag
    // stays.
    void Clear();
    // The list or any universe changed since the last save or load.
    bool GetModified() const;
    // A false flag clears every universe's flag too.
    void SetModified(bool modified);
    // Fills the list up to the default number of universes.
    void AddDefaults();

    unsigned GetCount() const { return m_universes.GetCount(); }
    CUniverse* GetItem(unsigned index) const { return m_universes.GetItem(index); }
    // The first universe with the label, ignoring case; null when none.
    CUniverse* GetItem(const std::string& label) const;
    // The universe's number; -1 when it is not in the list.
    int IndexOf(const CUniverse* universe) const;
    // The first universe linked to the device output; -1 when none.
    int IndexOf(const CConnection& connection) const;
    // Another universe than `except` is linked to the device output.
    bool InUse(const CConnection& connection, const CUniverse* except) const;
    // Universes linked to the device at this address and port.
    unsigned GetCountByCore(const CIpAddress& address) const;
    unsigned GetCountSubnet(unsigned char subuni) const;

    // Appends a new universe; null when the list is full.
    CUniverse* Add(bool loading);
    // Deletes the first universe with the label, ignoring case; those behind
    // it move up.
    void Remove(const std::string& label);
    // Deletes that universe; those behind it move up. Null does nothing.
    void Remove(const CUniverse* universe);
    // Swaps the universe step by step towards the end (positive) or the
    // front; null, 0 and steps beyond 511 either way do nothing.
    void Move(const CUniverse* universe, int steps);

    // "universe01" to "universe70": the first that no universe is labelled
    // with, ignoring case; universe70 when all are taken.
    std::string GetDefaultLabel() const;
    // A sub-universe is valid when no other universe shares it; the Art-Net
    // clashes are looked for again at the next clock.
    void UpdateValidSubnet();
    // A universe's Art-Net output changed: its clashes are looked for at the
    // next clock, once for all changes of one command macro, whose halfway
    // states would report clashes nobody set up.
    void ArtNetChanged();
    // Logs each new clash of universes that send Art-Net to one address
    // (CBaseUniverse::ArtNetClashesWith) once, with every universe in it; a
    // clash that ends and comes back is logged again.
    void UpdateArtNetClashes();

    // Channel (address + offset) of the address's universe; nothing when
    // that universe does not exist.
    void SetChannel(const CDmxAddress& address, unsigned short offset, unsigned char value);
    // 0 where SetChannel would write nothing.
    unsigned char GetChannel(const CDmxAddress& address, unsigned short offset) const;
    // Universe u, or every universe for -1.
    void RefreshOccupied(int u);

    void RefreshReferences();
    void ReleaseReference(const CUniverseDevice* device);

private:
    const SUniverseContext* m_context;
    CUniversePatch* m_fixtures = nullptr;
    CUniverseDevices* m_devices = nullptr;
    void DeleteAll();
    // The list's order or length changed: the listener hears of it.
    void ListChanged();

    // Owned; the position is the universe's number.
    COwningList<CUniverse, olgNamed> m_universes;
    // The list itself changed; the universes keep their own flags.
    bool m_modified = false;

    // Guards the output table only; nothing else is done while it is held.
    mutable std::mutex m_output_lock;
    std::array<CUniverseOutput, c_max_universes> m_output;
    // Engine thread: the universe whose levels each record holds, and how
    // many records the last clock published (those behind stay absent).
    std::array<const CUniverse*, c_max_universes> m_output_source{};
    unsigned m_output_count = 0;
    CUniverseListener* m_listener = nullptr;
    // The clashing universes logged already; only compared, never read.
    std::vector<const CUniverse*> m_clashes_logged;
    bool m_clashes_due = false;
    bool m_clock_due = true;
    uint64_t m_clocks = 0;
};
