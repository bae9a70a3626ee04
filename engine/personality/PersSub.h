#pragma once

#include "app/EnginePart.h"
#include "base/Attribute.h"

#include <set>
#include <vector>

class CArg;
class CCmdItem;
class CColourManager;
class CGoboManager;
class CPersManufacturer;
class CPersMode;
class CPersWheel;

// One independently addressed cell of a fixture type: an ordered list of
// wheels, each serving one attribute group. Models and modes are sub-fixtures
// too and hold the wheels of their main cell.
class CPersSub : public CEnginePart {
public:
    static constexpr unsigned c_max_custom = 8;

    CPersSub(CPersMode* mode, CColourManager* colour_manager, CGoboManager* gobo_manager,
             CPersManufacturer* manufacturer, TCmdRecepient kind);
    ~CPersSub() override;
    CPersSub(const CPersSub&) = delete;
    CPersSub& operator=(const CPersSub&) = delete;

    void Receive(const CCmdItem& item) override;
    using CEnginePart::UpdateProxy;
    void UpdateProxy(TCmdCommand command, const CArg& arg) override;
    CDigest CalculateDigest() const override;
    virtual bool GetModified() const;
    virtual void SetModified(bool modified);
    // Writes the path of the owners and the own index; returns the next level.
    virtual unsigned SetIndex(CCmdItem& item) const;
    virtual void InvalidateCountChannel();
    virtual void Notify(unsigned code);
    virtual void CalculateCountChannel();

    CPersMode* GetMode() const { return m_mode; }
    CPersManufacturer* GetManufacturer() const { return m_manufacturer; }
    CColourManager* GetColourManager() const { return m_colour_manager; }
    CGoboManager* GetGoboManager() const { return m_gobo_manager; }

    unsigned GetCountWheel() const { return static_cast<unsigned>(m_wheels.size()); }
    unsigned GetCountWheel(TPart part) const;
    CPersWheel* GetItemWheel(unsigned index) const;
    // The n-th wheel of that part in list order.
    CPersWheel* GetItemWheelPart(TPart part, int n) const;
    int IndexOf(const CPersWheel* wheel) const;
    // The kind this sub-fixture gives its wheels.
    TCmdRecepient GetRecepientWheel() const;

    // For the loader: a new wheel for parts that may repeat, otherwise the
    // wheel of that part, made when missing. No limits, nothing announced.
    CPersWheel* AcquireWheel(TPart part);

    // The largest channel count of the wheels.
    unsigned GetCountChannel();

private:
    bool m_modified = false;
    CColourManager* m_colour_manager;
    CGoboManager* m_gobo_manager;
    CPersManufacturer* m_manufacturer;
    std::vector<CPersWheel*> m_wheels;
    std::set<unsigned> m_channel_counts;
    bool m_count_channel_stale = true;
    unsigned m_count_channel = 0;
    CPersMode* m_mode;
};
