#pragma once

#include "app/EnginePart.h"
#include "base/OwningList.h"
#include "engine/network/BaseUniverseManager.h"

#include <string>
#include <vector>

class CEngine;
class CConnection;
class CCore;
class CCoreManager;
class CDmxAddress;
class CFixtureManager;
class CUniverse;
class TiXmlElement;
class TiXmlNode;

// The DMX universes.
class CUniverseManager : public CEnginePart, public CBaseUniverseManager {
public:
    explicit CUniverseManager(CEngine* engine);
    ~CUniverseManager() override;
    CUniverseManager(const CUniverseManager&) = delete;
    CUniverseManager& operator=(const CUniverseManager&) = delete;

    // Items for a universe go to the one at the item's index.
    void Receive(const CCmdItem& item) override;
    void SetManagers();
    // Each universe hands its changed levels to its device.
    void OnClock(float delta);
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
    // The universe's number; -1 when it is not in the list.
    int IndexOf(const CUniverse* universe) const;
    int IndexOf(const CConnection& connection) const;

    // Appends a new universe; null when the list is full.
    CUniverse* Add(bool loading);

    // "universe01" to "universe70": the first that no universe is labelled
    // with, ignoring case; universe70 when all are taken.
    std::string GetDefaultLabel() const;
    // A sub-universe is valid when no other universe shares it.
    void UpdateValidSubnet();

    // Channel (address + offset) of the address's universe; nothing when
    // that universe does not exist.
    void SetChannel(const CDmxAddress& address, unsigned short offset, unsigned char value);
    // Universe u, or every universe for -1.
    void RefreshOccupied(int u);

    void RefreshReferences();
    void ReleaseReference(const CCore* device);

private:
    CEngine* m_engine;
    CFixtureManager* m_fixtures = nullptr;
    CCoreManager* m_devices = nullptr;
    void DeleteAll();

    // Owned; the position is the universe's number.
    COwningList<CUniverse, olgNamed> m_universes;
    // The list itself changed; the universes keep their own flags.
    bool m_modified = false;
};
