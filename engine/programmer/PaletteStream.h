#pragma once

#include "app/EnginePart.h"
#include "base/Attribute.h"

#include <string>
#include <vector>

class CEngine;
class CFixtureManager;
class CFixtureSub;
class CPalette;
class CPaletteChange;

// The values of a palette for one fixture sub, bound to it by label.
class CPaletteStream : public CEnginePart {
public:
    CPaletteStream(CPalette* palette, CEngine* engine, const std::string& label);
    ~CPaletteStream() override;
    CPaletteStream(const CPaletteStream&) = delete;
    CPaletteStream& operator=(const CPaletteStream&) = delete;

    void Receive(const CCmdItem& item) override;

    CPalette* GetPalette() const { return m_palette; }
    int GetPaletteIndex() const;
    // -1 without a palette or once taken out of it.
    int GetIndex() const;
    unsigned GetCount() const { return static_cast<unsigned>(m_changes.size()); }
    CPaletteChange* GetItem(unsigned index) const;
    CPaletteChange* GetItemByAttribute(TAttribute attribute) const;
    int IndexOf(const CPaletteChange* change) const;
    CFixtureSub* GetFixtureSub() const { return m_fixture_sub; }
    // The fixture sub's label when bound, else the stored one.
    std::string GetLabel() const;
    // The attribute's first change, or a new one.
    CPaletteChange* Add(TAttribute attribute, bool quiet);
    // Its own flag, else the first modified change's.
    bool GetModified() const;
    void Notify(unsigned code);
    // Binds to the fixture sub of the stored label again.
    void RefreshFixture();
    void ReleaseFixture() { m_fixture_sub = nullptr; }

private:
    CEngine* m_engine;
    CPalette* m_palette;
    CFixtureManager* m_fixtures = nullptr;
    CFixtureSub* m_fixture_sub = nullptr;
    std::vector<CPaletteChange*> m_changes;
    std::string m_label;
    bool m_modified = false;
};
