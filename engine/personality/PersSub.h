#pragma once

#include "app/EnginePart.h"
#include "base/Attribute.h"
#include "base/DmxRange.h"
#include "base/OwningList.h"

#include <set>
#include <vector>

class CArg;
class CCmdItem;
class CColourManager;
class CGoboManager;
class CPersManufacturer;
class CPersMode;
class CPersWheel;
class TiXmlElement;
class TiXmlNode;

// One independently addressed cell of a fixture type: an ordered list of
// wheels, each serving one attribute group. Models and modes are sub-fixtures
// too and hold the wheels of their main cell.
class CPersSub : public CEnginePart {
public:
    static constexpr unsigned c_max_custom = 8;
    // Whether one more wheel of the part fits beside `held` of it; the
    // mirrors judge pastes by the same rule.
    static bool AdmitsWheelBeside(TPart part, unsigned held);

    CPersSub(CPersMode* mode, CColourManager* colour_manager, CGoboManager* gobo_manager,
             CPersManufacturer* manufacturer, TCmdRecepient kind);
    ~CPersSub() override;
    CPersSub(const CPersSub&) = delete;
    // Copies the wheels the part limits admit; the copy counts as an edit.
    CPersSub& operator=(const CPersSub& other);

    void Receive(const CCmdItem& item) override;
    using CEnginePart::UpdateProxy;
    void UpdateProxy(TCmdCommand command, const CArg& arg) override;
    CDigest CalculateDigest() const override;
    // A personality file's element: the "sub" element here, "mode" and
    // "model" for the derived classes. Reading announces nothing.
    virtual void Save(TiXmlElement* element);
    virtual bool GetModified() const;
    virtual void SetModified(bool modified);
    virtual void LoadXml(TiXmlNode* node);
    // Writes the path of the owners and the own index; returns the next level.
    virtual unsigned SetIndex(CCmdItem& item) const;
    virtual void InvalidateCountChannel();
    virtual void Notify(unsigned code);
    // The model this belongs to; a sub-fixture without a mode is its own.
    virtual const CPersSub* GetModelHandle() const;
    virtual void CalculateCountChannel();

    CPersMode* GetMode() const { return m_mode; }
    CPersManufacturer* GetManufacturer() const { return m_manufacturer; }
    CColourManager* GetColourManager() const { return m_colour_manager; }
    CGoboManager* GetGoboManager() const { return m_gobo_manager; }

    unsigned GetCountWheel() const { return m_wheels.GetCount(); }
    unsigned GetCountWheel(TPart part) const;
    CPersWheel* GetItemWheel(unsigned index) const;
    // The n-th wheel of that part in list order.
    CPersWheel* GetItemWheelPart(TPart part, int n) const;
    int IndexOf(const CPersWheel* wheel) const;
    // Position in the owning mode, -1 without one.
    int GetIndex() const;
    // The kind this sub-fixture gives its wheels.
    TCmdRecepient GetRecepientWheel() const;

    // For the loader: a new wheel for parts that may repeat, otherwise the
    // wheel of that part, made when missing. No limits, nothing announced.
    CPersWheel* AcquireWheel(TPart part);

    // The largest channel count of the wheels.
    unsigned GetCountChannel();

    // The wheel serving an attribute: the n-th wheel of its part.
    CPersWheel* GetItemWheelAttribute(TAttribute attribute) const;
    virtual bool SupportsAttribute(TAttribute attribute) const;
    virtual bool SupportsAttributeAndRange(TAttribute attribute, TRangeType type) const;
    // 0 without position, 1 for 8-bit and 2 for 16-bit pan and tilt.
    unsigned GetPositionResolution() const;
    unsigned GetCountColours() const;
    unsigned GetCountGobos() const;
    bool GetSupportsColourMix() const;
    bool GetSupportsColourRgb() const;
    bool GetSupportsColourCmy() const;

    // A negative or too large position appends.
    CPersWheel* AddWheel(TPart part, int position, bool quiet);
    void RemoveWheel(const CPersWheel* wheel, bool quiet);
    virtual void MoveWheel(const CPersWheel* wheel, int steps);
    // One "part" element per wheel, in wheel order.
    void SaveUnits(TiXmlElement* element);
    // A "part" element into the wheel of its part; one whose part is not
    // known is skipped.
    void LoadPart(TiXmlNode* node);

    // Links the wheels that share channels; run once a file has been read.
    void Finalize();

protected:
    virtual void Process(const CCmdItem& item);
    // Whether one more wheel of that part keeps the list within its limits.
    bool AdmitsWheel(TPart part) const;
    // The wheels' part of the initial information: their count, when there
    // are any.
    void AnswerInitialWheels(CCmdItem reply, CCmdMacro& replies) const;

    // Tells the library that an object of this tree goes, before it does.
    void WillDelete(const CEnginePart* object) const;

    // For modes and models, which count their sub-fixtures too.
    bool GetModifiedOwn() const { return m_modified; }
    // False when the count already was stale.
    bool MarkCountChannelStale();
    // Clears the stale mark and gives the largest channel count of the wheels.
    unsigned CountChannelWheels();
    // True when the count changed.
    bool StoreCountChannel(unsigned count);

private:
    bool m_modified = false;
    CColourManager* m_colour_manager;
    CGoboManager* m_gobo_manager;
    CPersManufacturer* m_manufacturer;
    COwningList<CPersWheel, olgNamed> m_wheels;
    std::set<unsigned> m_channel_counts;
    bool m_count_channel_stale = true;
    unsigned m_count_channel = 0;
    CPersMode* m_mode;
};
