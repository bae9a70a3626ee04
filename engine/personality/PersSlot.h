#pragma once

#include "app/Arg.h"
#include "app/EnginePart.h"
#include "base/Attribute.h"
#include "base/Colour8.h"
#include "base/DmxRange.h"
#include "base/OwningList.h"

#include <set>
#include <string>
#include <vector>

class CCmdItem;
class CColourManager;
class CGobo;
class CGoboManager;
class CPersRange;
class CPersSlotColour;
class CPersWheel;
class TiXmlElement;
class TiXmlNode;

// One position of a personality wheel: a colour (or split colour), a gobo or
// a prism facet count, with the DMX ranges that select it.
class CPersSlot : public CEnginePart {
public:
    static constexpr unsigned c_max_colours = 8;

    // A slot without a wheel is a stand-alone copy.
    CPersSlot(CPersWheel* wheel, CGoboManager* gobo_manager, CColourManager* colour_manager, TCmdRecepient kind,
              TPart part);
    ~CPersSlot() override;
    CPersSlot(const CPersSlot&) = delete;
    // Takes content, colours and ranges of the source; wheel, kind and the
    // modified flag stay.
    CPersSlot& operator=(const CPersSlot& other);
    void Copy(const CPersSlot& other);

    void Receive(const CCmdItem& item) override;
    CDigest CalculateDigest() const override;

    CPersWheel* GetWheel() const { return m_wheel; }
    TPart GetPart() const { return m_part; }
    CColourManager* GetColourManager() const { return m_colour_manager; }
    CGoboManager* GetGoboManager() const { return m_gobo_manager; }

    // Ranges.
    unsigned GetCountRange() const { return m_ranges.GetCount(); }
    CPersRange* GetItem(unsigned index) const;
    // A default, invalid range when out of range.
    CDmxRange GetItemRange(unsigned index) const;
    int IndexOf(const CPersRange* range) const;
    unsigned GetCount(TRangeType type) const;
    // The n-th range of that type, or a default, invalid range.
    CDmxRange GetItem(TRangeType type, unsigned n) const;
    // Idle and Reserved ranges do not use their offset.
    bool IsOffsetUsed(unsigned offset) const;
    void SetOffsetAllRanges(unsigned offset);
    // A negative index or one at or past the end appends.
    CPersRange* AddRange(const CDmxRange& range, int index, bool silent);
    CPersRange* AddRange(TRangeType type, int index, bool silent);
    void AddRange(const std::vector<CDmxRange>& ranges, bool silent);
    void RemoveRange(const CPersRange* range, bool silent);
    // Deletes every range; true when there was any.
    bool ClearRanges();

    // Colours; a ninth is dropped.
    unsigned GetCountColour() const { return m_colours.GetCount(); }
    CPersSlotColour* GetItemColour(unsigned index) const;
    int IndexOf(const CPersSlotColour* colour) const;
    CPersSlotColour* AddColour(const CColour8& colour, const std::string& label, int index, bool silent);
    void RemoveColour(const CPersSlotColour* colour, bool silent);
    // Replaces the colours by the first colours of the neighbouring slots, the
    // wheel taken as a circle.
    void SplitColour();

    // Content.
    CGobo* GetGobo() const { return m_gobo; }
    void SetGobo(CGobo* gobo, bool silent);
    unsigned GetFacet() const { return m_facet; }
    void SetFacet(unsigned facet, bool silent);
    bool GetRotating() const { return m_rotating; }
    void SetRotating(bool rotating) { m_rotating = rotating; }
    // Colours of a Colour Fix slot (at most four), the facet count of a Prism
    // slot, an empty Colour for any other.
    CArg GetArgument() const;
    void SetArgument(const CArg& arg, bool silent);

    // Channel count: highest range offset plus one, 1 without ranges.
    void InvalidateCountChannel();
    void CalculateCountChannel();
    unsigned GetCountChannel();

    // Position in the wheel, -1 when not in one.
    int GetIndex() const;
    // Writes the wheel's path and the own position; returns the next level.
    unsigned SetIndex(CCmdItem& item) const;
    bool GetModified() const;
    void SetModified(bool modified);
    void Notify(unsigned code);

    // The "slot" element of a personality file; reading announces nothing.
    void Load(TiXmlNode* node);
    void Save(TiXmlElement* parent) const;

    // Content only: gobo, facet count, part and rotation.
    bool operator==(const CPersSlot& other) const;

    // Kinds of this slot's children and the index level that holds their
    // position in the slot.
    TCmdRecepient GetRecepientRange() const;
    TCmdRecepient GetRecepientColour() const;
    unsigned GetChildLevel() const;

private:
    void Process(const CCmdItem& item);
    void DeleteColours();
    void DeleteRanges();

    bool m_count_stale = true;
    unsigned m_highest_offset = 0;
    COwningList<CPersRange, olgNamed> m_ranges;
    COwningList<CPersSlotColour, olgNamed> m_colours;
    std::set<unsigned> m_offsets;
    CColourManager* m_colour_manager;
    CGobo* m_gobo = nullptr;
    CGoboManager* m_gobo_manager;
    unsigned m_facet = 1;
    bool m_rotating = true;
    bool m_modified = false;
    TPart m_part;
    CPersWheel* m_wheel;
};
