#pragma once

#include "app/EnginePart.h"
#include "base/OwningList.h"

#include <string>
#include <unordered_set>
#include <vector>

class CFixtureSub;
class CPalette;
class TiXmlElement;
class TiXmlNode;
struct SProgrammerContext;

// The fixed bank of palettes: filled once, then only emptied and relabelled.
class CPaletteManager : public CEnginePart {
public:
    static constexpr int c_max_items = 256;

    explicit CPaletteManager(const SProgrammerContext& context);
    ~CPaletteManager() override;
    CPaletteManager(const CPaletteManager&) = delete;
    CPaletteManager& operator=(const CPaletteManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void Process(const CCmdItem& item);
    // Fills the bank.
    void SetManagers();
    void ClearManagers();
    void Refresh(const CFixtureSub* sub);
    void ReleaseFixture(const CFixtureSub* sub);
    // Every palette lets go of the subs in one pass over its streams.
    void ReleaseFixture(const std::unordered_set<const CFixtureSub*>& subs);
    void Load(TiXmlNode* section);
    void Save(TiXmlElement* section);
    void New();
    bool GetModified() const;
    void SetModified(bool modified);

    unsigned GetCount() const { return m_palettes.GetCount(); }
    CPalette* GetItem(unsigned index) const;
    // The first palette of that label, ignoring case.
    CPalette* GetItem(const std::string& label) const;
    int IndexOf(const CPalette* palette) const;
    // Exchanges the labels; the contents stay.
    void Swap(unsigned index1, unsigned index2);
    void Swap(CPalette* palette1, CPalette* palette2);
    // The first of the text, "text - Copy", "text - Copy (2)", ... that no
    // palette bears, ignoring case; for an empty text "01", "02", ...
    std::string MakeUniqueLabel(const std::string& text) const;
    void Notify(unsigned code);

private:
    const SProgrammerContext* m_context;
    COwningList<CPalette, olgNamed> m_palettes;
    bool m_modified = false;
};
