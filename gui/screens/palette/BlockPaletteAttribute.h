#pragma once

#include "app/Arg.h"
#include "base/Attribute.h"
#include "gui/toolkit/Area2.h"

#include <memory>

class CProxyLantara;
class CPrxGoboManager;
class CPrxPalette;
class CPrxPaletteChange;
class CPrxPaletteStream;
template <class T> class CSubjectList;

// One attribute of a palette inside its palette tile: the attribute's icon
// at the top left and a picture of the palette's value at the bottom right.
// It observes the palette, its streams and the changes of its attribute,
// and draws again only when the shown value changes. GUI thread only.
class CBlockPaletteAttribute : public CArea2 {
public:
    static constexpr unsigned c_size = 50;
    static constexpr CColour8 c_value_pen = CColour8(208, 208, 208, 255);

    CBlockPaletteAttribute(CArea2* parent, CProxyLantara* proxy);
    ~CBlockPaletteAttribute() override;

    void SetPalette(CPrxPalette* palette);
    CPrxPalette* GetPalette() const { return m_palette; }
    void Set(TAttribute attribute);
    TAttribute GetAttribute() const { return m_attribute; }
    const COrvelImage& GetIcon() const { return m_icon; }
    const COrvelImage& GetValuePicture() const { return m_value; }
    // How often a value was drawn, for the tests of the drawing budget.
    unsigned GetDrawCount() const { return m_draws; }

    // Draws the palette's value again when it changed.
    void UpdateControls();
    void DrawValue(COrvelImage& picture);
    void UpdateObserverPalette(unsigned code);
    void UpdateObserverStream(CPrxPaletteStream* stream, unsigned code);
    void UpdateObserverChange(CPrxPaletteChange* change, unsigned code);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnPaint(CTexture& target) override;
    void OnMouseMove(const CPoint& point) override;
    void OnResize() override;

private:
    void MakeIcon();
    void RebuildChanges();

    COrvelImage m_icon;
    COrvelImage m_value;
    // Not owned; the root proxy outlives the console.
    CPrxGoboManager* m_gobos;
    // None yet: the value past the last attribute.
    TAttribute m_attribute = atParked;
    CPrxPalette* m_palette = nullptr;
    CArg m_last;
    std::unique_ptr<CSubjectList<CPrxPaletteStream>> m_streams;
    std::unique_ptr<CSubjectList<CPrxPaletteChange>> m_changes;
    unsigned m_draws = 0;
};
