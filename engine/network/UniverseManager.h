#pragma once

#include "app/EnginePart.h"

class CEngine;
class CConnection;
class CCore;
class TiXmlElement;
class TiXmlNode;

// The DMX universes.
class CUniverseManager : public CEnginePart {
public:
    explicit CUniverseManager(CEngine* engine);
    ~CUniverseManager() override;
    CUniverseManager(const CUniverseManager&) = delete;
    CUniverseManager& operator=(const CUniverseManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void OnClock(float delta);
    void Load(TiXmlNode* section);
    void Save(TiXmlElement* section);
    void Clear();
    bool GetModified() const;
    void AddDefaults();
    int IndexOf(const CConnection& connection) const;
    void RefreshReferences();
    void ReleaseReference(const CCore* device);
};
