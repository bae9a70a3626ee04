#pragma once

#include "app/EnginePart.h"
#include "base/Attribute.h"
#include "base/OwningList.h"
#include "engine/programmer/BasePalette.h"

#include <string>
#include <unordered_set>
#include <vector>

class CArg;
class CFixtureSub;
class CPaletteManager;
class CPaletteStream;
class TiXmlElement;
class TiXmlNode;
struct SProgrammerContext;

// A named set of attribute values, one stream per fixture sub.
class CPalette : public CEnginePart, public CBasePalette {
public:
    // The label of an unused palette.
    static constexpr const char* c_default_label = "Palette";

    // The programmer, the palette selection and the grid are the context's.
    CPalette(CPaletteManager* manager, const SProgrammerContext* context, const std::string& label);
    ~CPalette() override;
    CPalette(const CPalette&) = delete;
    CPalette& operator=(const CPalette&) = delete;

    void Receive(const CCmdItem& item) override;
    void Process(const CCmdItem& item);

    // -1 without a manager.
    int GetIndex() const;
    const std::string& GetLabel() const { return m_label; }
    void SetLabel(const std::string& label);
    unsigned GetCount() const { return m_streams.GetCount(); }
    CPaletteStream* GetItem(unsigned index) const;
    // The first stream of that label, ignoring case.
    CPaletteStream* GetItem(const std::string& label) const;
    // The stream bound to the fixture sub, or null.
    CPaletteStream* GetItem(const CFixtureSub* sub) const;
    // Told by a stream whose fixture sub changed.
    void UpdateBinding(const CPaletteStream* stream);
    // The fixture sub's stream, else the first stream.
    CPaletteStream* GetBestItem(const CFixtureSub* sub) const;
    // The stream at the index, else the first stream.
    CPaletteStream* GetBestItem(unsigned index) const;
    int IndexOf(const CPaletteStream* stream) const;
    // The bound fixture sub of every stream, null for an unbound one.
    std::vector<CFixtureSub*> GetListFixtures() const;
    // An unused slot: no streams and the default or an empty label.
    bool Empty() const;

    // Back to an unused slot.
    void New();
    void Clear();
    // Appended when the position is outside 0 to count - 1; null at the limit.
    CPaletteStream* Add(const std::string& label, int position, bool quiet);
    void Remove(const CPaletteStream* stream);
    // Merge-records the programmer.
    void Add();
    // Replace-records the programmer.
    void Set();
    // Removes what the programmer holds.
    void Knockout();
    // Links the selected fixture subs in the programmer to this palette.
    void Load();
    void SetParameter(TAttribute attribute, const CArg& value);
    void ReleaseFixture(const CFixtureSub* sub);
    void ReleaseFixture(const std::unordered_set<const CFixtureSub*>& subs);
    void Refresh(const CFixtureSub* sub);

    bool GetModified() const;
    void SetModified(bool modified);

    // Fills a "palette" element.
    void Save(TiXmlElement* element);
    void Load(TiXmlNode* node);
    void Notify(unsigned code);

private:
    CPaletteManager* m_manager;
    const SProgrammerContext* m_context;
    COwningList<CPaletteStream, olgNamed> m_streams;
    // The bound fixture sub of each stream, side by side: changes look up
    // their stream every cycle, and one flat list keeps that search in cache.
    // An entry goes after its stream, which may still rebind while it goes.
    std::vector<const CFixtureSub*> m_subs;
    bool m_modified = false;
};
