#pragma once

#include "app/EnginePart.h"
#include "base/LevelBlock.h"
#include "engine/universe/BaseUniverse.h"

#include <cstdint>
#include <mutex>

class CUniverseDevice;
class CUniverseDevices;
class CUniverseManager;
class CUniversePatch;
class TiXmlElement;
class TiXmlNode;

// One DMX universe of the show: 512 levels that the patched fixtures write,
// handed each cycle to the linked device output and copied by the Art-Net
// and sACN senders on their own threads; and, for the patch, how many
// fixtures occupy each channel.
class CUniverse : public CEnginePart, public CBaseUniverse {
public:
    static constexpr unsigned c_channels = 512;

    // Labelled with the manager's next default label; announces itself (0).
    CUniverse(CUniverseManager* manager, CUniversePatch* fixtures, CUniverseDevices* devices);
    // Gives up the device output, then announces its release (6).
    ~CUniverse() override;
    CUniverse(const CUniverse&) = delete;
    CUniverse& operator=(const CUniverse&) = delete;

    void Receive(const CCmdItem& item) override;

    // The position in the manager's list; -1 outside it.
    int GetIndex() const;
    void Notify(unsigned code);

    // Engine thread. Position 0..511; anything else is ignored. A changed
    // level is stored and marked, nothing more: the cycle's changes are
    // reported and published together by OnClock. Inline: every DMX byte
    // of a cycle comes here.
    void SetChannel(unsigned i, unsigned char value) {
        if (i < c_channels && m_block.GetLevels()[i] != value) {
            m_block.Set(i, value);
            m_refresh = true;
            *m_clock_due = true;
        }
    }
    unsigned char GetChannel(unsigned i) const { return m_block.GetLevel(i); }
    // Engine thread only, the levels' one writer: no lock needed.
    const unsigned char* GetLevels() const { return m_block.GetLevels(); }
    // Sender threads: a copy of the levels as the last clock published them,
    // always one whole cycle's. DmxFetch also marks them fetched; a
    // publication made meanwhile is either in the copy or keeps the dirty
    // flag set.
    uint16_t DmxFetch(unsigned char* out);
    uint16_t GetDmxValues(unsigned char* out);
    bool GetDirty() const;
    bool GetRefresh() const { return m_refresh; }
    // The whole buffer goes to the linked device on the next clock.
    void Refresh() {
        m_refresh = true;
        *m_clock_due = true;
    }
    // Once per cycle, after every writer: when levels changed, one report of
    // them all (notify 1200 with the levels and marks as a level block's
    // bytes in argument 2) and one publication for the senders; then the
    // buffer to the linked device.
    void OnClock(float delta);
    // Engine thread: the levels or the output settings changed since the
    // universe manager last took them for its output record (a new universe
    // counts as changed); the call clears the flag.
    bool TakeOutputChanged() {
        const bool changed = m_output_changed;
        m_output_changed = false;
        return changed;
    }

    // Device link.
    void SetConnection(const CConnection& connection, bool silent);
    void SetMaster(bool master);
    void RefreshReference();
    void ReleaseReference() {
        m_core = nullptr;
        *m_clock_due = true;
    }
    CUniverseDevice* GetCore() const { return m_core; }

    void SetLabel(const std::string& label);
    void SetArtNetEnabled(bool enabled);
    void SetArtNetSubUni(unsigned char sub);
    void SetsAcnEnabled(bool enabled);
    void SetsAcnUniverse(unsigned universe);
    void SetValidSubnet(bool valid);
    void SetArtNetIP(const CIpAddress& address);

    bool GetModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    // Patch occupancy: per channel the number of patched fixtures on it; the
    // reply to 533 carries it as 512 bytes, channel 0 first.
    void RefreshOccupied();
    const unsigned char* GetOccupied() const { return m_occupied; }
    unsigned GetCountFixtures() const;
    unsigned GetFixtureSpace() const;
    // Levels and occupancy back to 0.
    void Clear();

    void Save(TiXmlElement* element) const;
    // Settings only: nothing is reported and the modified flag stays.
    void Load(TiXmlNode* node);

private:
    // The device at the connection's address, or null.
    CUniverseDevice* FindCore() const;
    void PublishLevels();
    // The output settings changed: the senders' record and the next clock.
    void OutputChanged() {
        m_output_changed = true;
        *m_clock_due = true;
    }

    CUniverseManager* m_manager;
    CUniversePatch* m_fixtures;
    CUniverseDevices* m_devices;

    // The levels and the marks of the cycle's changes; engine thread only.
    CLevelBlock m_block;
    unsigned char m_occupied[c_channels] = {};
    CUniverseDevice* m_core = nullptr;
    bool m_modified = false;
    // Guards the senders' copy and the dirty flag together.
    mutable std::mutex m_lock;
    unsigned char m_published[c_channels] = {};
    bool m_dirty = false;
    bool m_refresh = true;
    bool m_output_changed = true;
    // Raised with every change the next clock acts on: the manager's flag,
    // or the universe's own without a manager.
    bool m_own_clock_due = true;
    bool* m_clock_due;
    // Reused for every level report, so that its byte block keeps its pixels.
    CCmdItem m_level_item;
    CArg m_level;
    mutable int m_index = -1;
};
