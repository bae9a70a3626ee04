#pragma once

#include "base/Attribute.h"
#include "gui/toolkit/AreaGridSmart.h"

#include <map>
#include <utility>

class CArg;
class CPrxFixtureSub;
class CPrxGoboManager;
class CPrxPersonality;

// The grid of attribute values: column 0 names the row's object, every
// further column shows one attribute, its caption the attribute's glyph and
// each cell a small picture of the row's value (or its palette number). It
// holds no show data: every paint asks the owner through two callbacks.
// GUI thread only.
class CAreaGridAttribute : public CAreaGridSmart<CPrxFixtureSub> {
public:
    using TOnGetAttribute = void (*)(void* user, CArea2* grid, unsigned column, TAttribute& attribute);
    using TOnGetArgument = void (*)(void* user, CArea2* grid, unsigned column, unsigned row, TAttribute& attribute,
                                    CArg& value, bool& selected, CPrxPersonality& personality, int& palette);
    // Width and height unit of the attribute icons; doubled on a retina
    // display (IconSize).
    static constexpr unsigned c_icon_size = 35;
    // Below this width the column widths are left as they are.
    static constexpr unsigned c_wide_above = 500;
    // Narrow value pictures (levels) are this wide.
    static constexpr int c_narrow_width = 20;

    // `gobos` (not owned, may be null) draws gobo values; `outline` frames
    // the cells of the selection rectangle.
    CAreaGridAttribute(CArea2* parent, CPrxGoboManager* gobos, bool outline);
    ~CAreaGridAttribute() override;

    static unsigned IconSize();

    void SetOnGetAttribute(void* user, TOnGetAttribute callback);
    void SetOnGetArgument(void* user, TOnGetArgument callback);

    // Clamped to 1 to 32; a new count recomputes the widths and repaints.
    void SetColumns(unsigned columns) override;
    // Only on a grid wider than 500: icon-wide attribute columns, the label
    // column takes the rest.
    void SetWidths();
    // The palette number in green, centred.
    void DrawPalette(COrvelImage& image, int palette) const;
    // The attribute cell of that column and row.
    void CreateIconCell(unsigned column, unsigned row, CBaseImage& image);

    void OnResize() override;
    void CreateCell(unsigned column, unsigned row, CBaseImage& image) override;
    void PaintCaption(CTexture& target) override;

private:
    // Levels draw as a bar, narrower than the cell.
    static bool IsNarrow(TAttribute attribute);

    // The caption's glyph box of an attribute at that size, built once.
    const COrvelImage& CaptionBox(TAttribute attribute, int square);

    CPrxGoboManager* m_gobos;
    std::map<std::pair<int, int>, COrvelImage> m_caption_boxes;
    // Scratch picture of the cell being drawn, kept between cells of one size.
    COrvelImage m_inner;
    void* m_user_attribute = nullptr;
    TOnGetAttribute m_on_attribute = nullptr;
    void* m_user_argument = nullptr;
    TOnGetArgument m_on_argument = nullptr;
};
