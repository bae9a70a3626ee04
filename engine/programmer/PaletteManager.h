#pragma once

#include "app/EnginePart.h"

class CEngine;
class CFixtureSub;
class TiXmlElement;
class TiXmlNode;

// The palette slots.
class CPaletteManager : public CEnginePart {
public:
    explicit CPaletteManager(CEngine* engine);
    ~CPaletteManager() override;
    CPaletteManager(const CPaletteManager&) = delete;
    CPaletteManager& operator=(const CPaletteManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void Refresh(const CFixtureSub* sub);
    void ReleaseFixture(const CFixtureSub* sub);
    void Load(TiXmlNode* section);
    void Save(TiXmlElement* section);
    void New();
    bool GetModified() const;
};
