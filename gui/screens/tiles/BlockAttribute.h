#pragma once

#include "app/Arg.h"
#include "base/Attribute.h"
#include "base/Colour16.h"
#include "gui/toolkit/Area2.h"

class CProxyLantara;
class CPrxCellValues;
class CPrxFixtureSub;
class CPrxGoboManager;

// The small tile of one attribute of one fixture part: its icon and a
// picture of the value. Dimmer, Colour RGB and Colour CMY are drawn together
// as one bar of the dimmer level in the mixed colour. It observes the part
// and draws only when a shown value changed, and repaints only when the
// picture did. GUI thread only.
class CBlockAttribute : public CArea2 {
public:
    static constexpr unsigned c_size = 50;
    // Narrower or lower tiles show no percentage on their bar.
    static constexpr unsigned c_percentage_min_width = 20;
    static constexpr unsigned c_percentage_min_height = 30;
    // The outline of a selected tile, and the brush beneath the value.
    static const CColour8 c_outline;
    static const CColour8 c_brush;
    // The colour of a combined tile whose part has none.
    static const CColour8 c_pen;

    CBlockAttribute(CArea2* parent, CProxyLantara* proxy, TAttribute attribute);
    ~CBlockAttribute() override;

    // Dimmer, Colour RGB and Colour CMY.
    static bool IsCombined(TAttribute attribute);
    // The attributes whose value picture stays wide in the normal layout.
    static bool IsWide(TAttribute attribute);
    // What a combined tile of the part shows: its colour (`pen` without one)
    // and dimmer level; true when the part has a dimmer, whose level a
    // large enough tile writes as a percentage.
    static bool CombinedLook(const CPrxFixtureSub& sub, const CColour8& pen, CColour16& colour, float& level);
    // What of the part makes that look: the colour attribute (60 for the
    // pen) and whether a dimmer gives the level. It changes only with the
    // part's personality or virtual dimmer (32, 33), so a tile told every
    // frame keeps it.
    struct SCombinedSource {
        TAttribute colour = atParked;
        bool dimmer = false;
    };
    static SCombinedSource CombinedSource(const CPrxFixtureSub& sub);
    static bool CombinedLook(const CPrxFixtureSub& sub, const SCombinedSource& source, const CColour8& pen,
                             CColour16& colour, float& level);
    // The same for a part listened to, read from its row of its fixture's
    // values (CPrxFixture::GetCellValues) without the part itself, which
    // answers only for a value not reported.
    static bool CombinedLook(const CPrxCellValues& values, unsigned row, const CPrxFixtureSub& sub,
                             const SCombinedSource& source, const CColour8& pen, CColour16& colour, float& level);
    // That look as a combined tile's value picture, the level written on it
    // when asked.
    static void DrawCombinedLook(COrvelImage& picture, const CColour16& colour, float level, bool percentage);
    // Whether a combined tile of that size writes a dimmer's level.
    static bool ShowsPercentage(bool dimmer, unsigned width, unsigned height) {
        return dimmer && width >= c_percentage_min_width && height >= c_percentage_min_height;
    }

    TAttribute GetAttribute() const { return m_attribute; }
    CPrxFixtureSub* GetFixtureSub() const { return m_sub; }
    // Observes a different part and draws its value.
    void SetFixtureSub(CPrxFixtureSub* sub);
    // Takes effect at the next resize; the parent sets it for its only tile.
    void SetFullScreen(bool full) { m_full_screen = full; }
    bool GetFullScreen() const { return m_full_screen; }
    // The blue outline; a change repaints.
    void SetSelected(bool selected);
    bool GetSelected() const { return m_selected; }
    // The values the tile shows; both unchanged without a part.
    void GetArgument(CArg& value, CArg& second) const;
    // The shown value into the picture; nothing without a part.
    void DrawValue(COrvelImage& picture) const;
    // Draws a changed value first.
    const COrvelImage& GetValuePicture();
    const COrvelImage& GetIconPicture() const { return m_icon; }
    // How often a value picture was drawn, for the tests of the filter.
    unsigned GetDrawCount() const { return m_draws; }

    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Codes of the part: 6 lets it go, relevant attribute codes draw.
    void UpdateObserverFixtureSub(unsigned code);
    void OnPaint(CTexture& target) override;
    void OnMouseMove(const CPoint& point) override;
    void OnResize() override;

private:
    bool IsRelevant(unsigned code) const;
    // A changed value is drawn when the tile paints (or its picture is
    // asked for), so that a part whose dimmer and colour both change in one
    // frame is drawn once: into the spare picture of the value picture's
    // size, which replaces the value picture when it differs.
    void Redraw();
    void DrawCombined(COrvelImage& picture) const;

    COrvelImage m_icon;
    COrvelImage m_value;
    COrvelImage m_spare;
    CPrxFixtureSub* m_sub = nullptr;
    CPrxGoboManager* m_gobos;
    TAttribute m_attribute;
    CArg m_last_value;
    CArg m_last_second;
    bool m_full_screen = false;
    bool m_selected = false;
    // A shown value changed since the value picture was drawn.
    bool m_stale = false;
    unsigned m_draws = 0;
};
