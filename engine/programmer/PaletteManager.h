#pragma once

#include "app/EnginePart.h"

#include <vector>

class CEngine;
class CFixtureSub;
class CPalette;
class TiXmlElement;
class TiXmlNode;

// The fixed bank of palettes.
class CPaletteManager : public CEnginePart {
public:
    static constexpr int c_max_items = 256;

    explicit CPaletteManager(CEngine* engine);
    ~CPaletteManager() override;
    CPaletteManager(const CPaletteManager&) = delete;
    CPaletteManager& operator=(const CPaletteManager&) = delete;

    void Receive(const CCmdItem& item) override;
    // Fills the bank.
    void SetManagers();
    void ClearManagers();
    void Refresh(const CFixtureSub* sub);
    void ReleaseFixture(const CFixtureSub* sub);
    void Load(TiXmlNode* section);
    void Save(TiXmlElement* section);
    void New();
    bool GetModified() const;

    unsigned GetCount() const { return static_cast<unsigned>(m_palettes.size()); }
    CPalette* GetItem(unsigned index) const;
    int IndexOf(const CPalette* palette) const;

private:
    CEngine* m_engine;
    std::vector<CPalette*> m_palettes;
};
