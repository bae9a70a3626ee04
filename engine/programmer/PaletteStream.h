#pragma once

#include "app/EnginePart.h"
#include "base/Attribute.h"
#include "base/OwningList.h"
#include "engine/programmer/BasePaletteStream.h"

#include <string>
#include <vector>

class CArg;
class CFixtureManager;
class CFixtureSub;
class CPalette;
class CPaletteChange;
class CProgrammerStream;
class TiXmlElement;
class TiXmlNode;
struct SProgrammerContext;

// The values of a palette for one fixture sub, bound to it by label. The
// stored label outlives the fixture, so the stream binds again once a fixture
// sub of that label is patched.
class CPaletteStream : public CEnginePart, public CBasePaletteStream {
public:
    static constexpr int c_max_item = 256;

    // The fixtures are the context's.
    CPaletteStream(CPalette* palette, const SProgrammerContext* context, const std::string& label);
    ~CPaletteStream() override;
    CPaletteStream(const CPaletteStream&) = delete;
    CPaletteStream& operator=(const CPaletteStream&) = delete;

    void Receive(const CCmdItem& item) override;
    void Process(const CCmdItem& item);

    // Position in the palette, -1 when unknown.
    int GetIndex() const;
    CPalette* GetPalette() const { return m_palette; }
    int GetPaletteIndex() const;
    unsigned GetCount() const { return m_changes.GetCount(); }
    CPaletteChange* GetItem(unsigned index) const;
    int IndexOf(const CPaletteChange* change) const;
    CPaletteChange* GetItemByAttribute(TAttribute attribute) const;
    CFixtureSub* GetFixtureSub() const { return m_fixture_sub; }
    // The fixture sub's label when bound, else the stored one.
    std::string GetLabel() const;
    const std::string& GetStoredLabel() const { return m_label; }
    void SetLabel(const std::string& label, bool quiet);
    void SetFixtureSub(CFixtureSub* sub);
    // Binds to the fixture sub of the stored label when unbound.
    void RefreshFixture();
    // Keeps the fixture sub's last label and unbinds.
    void ReleaseFixture();
    // As ReleaseFixture, for the palette that clears the stream's place in
    // its own list of bound subs: it knows the place, the stream would
    // search for it.
    void ReleaseFixtureListed();

    // A change for every attribute, null at the limit.
    CPaletteChange* Add(bool quiet);
    // The attribute's change, or a new one.
    CPaletteChange* Add(TAttribute attribute, bool quiet);
    void Remove(const CPaletteChange* change);
    void Remove(TAttribute attribute);
    void Clear();
    void SetParameter(TAttribute attribute, const CArg& value);
    // Merges the programmer stream's values; other attributes are kept.
    void AddProgrammerStream(const CProgrammerStream* stream);
    // Removes the attributes the programmer stream holds, whatever their
    // values.
    void Knockout(const CProgrammerStream* stream);

    void Notify(unsigned code);
    bool GetModified() const;
    void SetModified(bool modified);

    // Fills a "stream" element.
    void Save(TiXmlElement* element);
    void Load(TiXmlNode* node);

private:
    void Bind(CFixtureSub* sub);

    const SProgrammerContext* m_context;
    CPalette* m_palette;
    CFixtureManager* m_fixtures = nullptr;
    CFixtureSub* m_fixture_sub = nullptr;
    COwningList<CPaletteChange, olgNamed> m_changes;
    bool m_modified = false;
};
