/*
 * Draws a grid whose first column is left to the base class and whose other columns show small
 * attribute pictures. For each icon cell the owner's argument callback supplies attribute, value,
 * selection, personality and palette, and CreateIconCell composes the picture in the shared
 * scratch image m_inner before copying it into the cell. Captions ask the attribute callback and
 * take their glyphs from a cache. Column widths derive from IconSize and are worked out again
 * whenever the column count or the grid's size changes.
 */
#include "gui/screens/cue/AreaGridAttribute.h"

#include "app/App.h"
#include "app/Arg.h"
#include "gui/screens/programmer/AttributePreview.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/personality/PrxPersonality.h"

#include <algorithm>
#include <string>

namespace {

constexpr unsigned c_grid_attribute_glyph_size = 32;
constexpr int c_grid_attribute_margin = 2;
constexpr unsigned c_grid_attribute_palette_font = 12;
constexpr const char* c_grid_attribute_palette_face = "Arial";
constexpr TAlignment c_grid_attribute_left = 0;
constexpr TAlignment c_grid_attribute_centred = 2;
constexpr CColour8 c_grid_attribute_black = CColour8(0, 0, 0, 255);
constexpr CColour8 c_grid_attribute_green = CColour8(0, 255, 0, 255);

} // namespace

CAreaGridAttribute::CAreaGridAttribute(CArea2* parent, CPrxGoboManager* gobos, bool outline)
    : CAreaGridSmart<CPrxFixtureSub>(parent, true, outline), m_gobos(gobos) {
    m_class_name = "CAreaGridAttribute";
    SetAutoWidth(false);
}

CAreaGridAttribute::~CAreaGridAttribute() = default;

// Gives 35, or 70 on a retina display. Widths and caption boxes both start from this value, so
// they scale together.
unsigned CAreaGridAttribute::IconSize() {
    return CApp::GetRetina() ? 2 * c_icon_size : c_icon_size;
}

void CAreaGridAttribute::SetOnGetAttribute(void* user, TOnGetAttribute callback) {
    m_user_attribute = user;
    m_on_attribute = callback;
}

// Until a callback is set, CreateIconCell returns before it even fills the background. `user` is
// handed back as the callback's first argument.
void CAreaGridAttribute::SetOnGetArgument(void* user, TOnGetArgument callback) {
    m_user_argument = user;
    m_on_argument = callback;
}

void CAreaGridAttribute::SetColumns(unsigned columns) {
    // The lower bound of 1 also keeps m_columns - 1 in SetWidths from wrapping around below zero.
    columns = std::clamp(columns, 1u, c_max_columns);
    if (columns == m_columns) {
        return;
    }
    CAreaGridSmart<CPrxFixtureSub>::SetColumns(columns);
    // Works from m_columns, so it has to run after the base class has been given the new count.
    SetWidths();
    Invalidate();
}

// Example with 800 pixels, 5 columns and icon size 35: the attribute columns take 34 * 4 = 136,
// `taken` is 35 + 136 + 4 = 175, and column 0 gets 625. A grid of exactly 500 is still left alone.
void CAreaGridAttribute::SetWidths() {
    if (m_width <= c_wide_above) {
        return;
    }
    const unsigned icon = IconSize();
    const unsigned attributes = (icon - 1) * (m_columns - 1);
    const unsigned taken = icon + attributes + 4;
    // The comparison guards the unsigned subtraction. With 32 columns at icon size 70, `taken` is
    // 70 + 2139 + 4 = 2213, so a narrower grid gives column 0 a width of 0 instead of a huge one.
    SetCustomWidth(0, m_width > taken ? m_width - taken : 0u);
    for (unsigned column = 1; column < m_columns; ++column) {
        SetCustomWidth(column, icon - 1);
    }
}

void CAreaGridAttribute::OnResize() {
    CAreaGridSmart<CPrxFixtureSub>::OnResize();
    SetWidths();
}

// Decides only how wide the picture is; how the value is drawn is left to DrawAttribute.
// Attributes not listed fill the cell's inner width.
bool CAreaGridAttribute::IsNarrow(TAttribute attribute) {
    static constexpr TAttribute narrow[] = {atSpeed,
                                            atDimmer,
                                            atIris,
                                            atFocus,
                                            atZoom,
                                            atFrost,
                                            atStrobeLinear,
                                            atStrobePulse,
                                            static_cast<TAttribute>(13),
                                            static_cast<TAttribute>(20),
                                            static_cast<TAttribute>(21),
                                            static_cast<TAttribute>(22),
                                            static_cast<TAttribute>(23),
                                            static_cast<TAttribute>(24),
                                            static_cast<TAttribute>(25),
                                            static_cast<TAttribute>(26),
                                            static_cast<TAttribute>(28),
                                            static_cast<TAttribute>(30),
                                            static_cast<TAttribute>(32),
                                            static_cast<TAttribute>(33),
                                            static_cast<TAttribute>(34),
                                            static_cast<TAttribute>(39),
                                            static_cast<TAttribute>(40),
                                            static_cast<TAttribute>(45)};
    return std::find(std::begin(narrow), std::end(narrow), attribute) != std::end(narrow);
}

void CAreaGridAttribute::DrawPalette(COrvelImage& image, int palette) const {
    const std::string text = std::to_string(palette);
    const CPoint centre(static_cast<int>(image.GetWidth()) / 2, static_cast<int>(image.GetHeight()) / 2);
    // Covers the black that CreateIconCell put into the scratch image. The brush colour is used
    // for selected cells too, so there the selection colour shows only around the picture.
    image.Fill(m_colour_brush, false);
    RenderTextToImage(image, text, c_grid_attribute_green, c_grid_attribute_palette_face, c_grid_attribute_palette_font,
                      centre, c_grid_attribute_centred, c_grid_attribute_centred);
    RenderTextToImage(image, text, c_grid_attribute_green, centre, c_grid_attribute_centred, c_grid_attribute_centred);
}

void CAreaGridAttribute::CreateCell(unsigned column, unsigned row, CBaseImage& image) {
    if (column == 0) {
        CAreaGridSmart<CPrxFixtureSub>::CreateCell(column, row, image);
        return;
    }
    CreateIconCell(column, row, image);
}

void CAreaGridAttribute::CreateIconCell(unsigned column, unsigned row, CBaseImage& image) {
    if (m_on_argument == nullptr || image.GetWidth() == 0) {
        return;
    }
    // These defaults stand wherever the callback writes nothing. Only a palette above 0 counts as
    // one, so -1 and 0 both lead to the value being drawn.
    TAttribute attribute = atParked;
    CArg value;
    bool selected = false;
    CPrxPersonality personality;
    int palette = -1;
    m_on_argument(m_user_argument, this, column, row, attribute, value, selected, personality, palette);
    const int width = static_cast<int>(image.GetWidth());
    const int height = static_cast<int>(image.GetHeight());
    image.Fill(selected ? GetColourSelected() : m_colour_brush, false);
    // The frame lies one pixel inside the cell and the picture two, so the picture drawn later
    // does not cover it. In a cell 34 wide the frame starts at 1 and is 32 wide, while a full
    // picture starts at 2 and is 30 wide.
    if (m_outline_selection && m_selection.Contains(CPoint(static_cast<int>(column), static_cast<int>(row)))) {
        CRect frame;
        frame.Init(1, 1, width - 2, height - 2);
        image.Rectangle(m_colour_pen, frame);
    }
    const int inner_width = width - 2 * c_grid_attribute_margin;
    const int inner_height = height - 2 * c_grid_attribute_margin;
    if (inner_width <= 0 || inner_height <= 0) {
        return;
    }
    // A palette number always gets the full inner width, even for a level attribute. In a cell 34
    // wide the inner width is 30, so a level is drawn 20 wide and centred at (34 - 20) / 2 = 7.
    const bool narrow =
        palette <= 0 && value.GetType() != arUnknown && IsNarrow(attribute) && inner_width > c_narrow_width;
    const auto picture_width = static_cast<unsigned>(narrow ? c_narrow_width : inner_width);
    // The scratch image is allocated again only when the size changes, as between a narrow and a
    // full picture. Otherwise it must be cleared, or the previous cell's picture would show
    // through. With neither palette nor known value it stays black.
    if (m_inner.GetWidth() != picture_width || m_inner.GetHeight() != static_cast<unsigned>(inner_height)) {
        m_inner = COrvelImage(picture_width, static_cast<unsigned>(inner_height), c_grid_attribute_black);
    } else {
        m_inner.Fill(c_grid_attribute_black, false);
    }
    if (palette > 0) {
        DrawPalette(m_inner, palette);
    } else if (value.GetType() != arUnknown) {
        // A selected cell swaps pen and brush for the drawing.
        const CColour8 first = selected ? m_colour_brush : m_colour_pen;
        const CColour8 second = selected ? m_colour_pen : m_colour_brush;
        DrawAttribute(attribute, value, first, second, personality, m_inner, m_gobos);
    }
    image.Draw(CPoint((width - static_cast<int>(m_inner.GetWidth())) / 2,
                      (height - static_cast<int>(m_inner.GetHeight())) / 2),
               m_inner, false);
}

// The size is part of the key, so a change of IconSize builds new boxes beside the old ones. An
// attribute without a glyph is cached as a plain black box and not looked up again. The returned
// reference stays valid when further boxes are added, because std::map does not move its elements.
const COrvelImage& CAreaGridAttribute::CaptionBox(TAttribute attribute, int square) {
    const std::pair<int, int> key(static_cast<int>(attribute), square);
    auto found = m_caption_boxes.find(key);
    if (found == m_caption_boxes.end()) {
        COrvelImage box(static_cast<unsigned>(square), static_cast<unsigned>(square), c_grid_attribute_black);
        const COrvelImage glyph =
            CToolkitPages::i_glyph_man.Get("attribute", AttributeToString(attribute), c_grid_attribute_glyph_size);
        if (glyph.GetWidth() > 0 && glyph.GetHeight() > 0) {
            box.StretchDraw(glyph, true);
        }
        found = m_caption_boxes.emplace(key, std::move(box)).first;
    }
    return found->second;
}

void CAreaGridAttribute::PaintCaption(CTexture& target) {
    const int icon = static_cast<int>(IconSize());
    // 32 at icon size 35 and 67 at 70.
    const int square = icon - 3;
    for (unsigned column = 0; column < m_columns; ++column) {
        // The horizontal position comes from the cells of row 0, so captions follow the column
        // widths.
        const int x = c_grid_attribute_margin + GetCellRect(column, 0).GetLeft();
        if (column == 0) {
            const std::string caption = GetCaption(0);
            if (!caption.empty()) {
                RenderTextToImage(target, caption, m_colour_font, m_font_size, CPoint(x + 9, icon / 2 + 2),
                                  c_grid_attribute_left, c_grid_attribute_centred);
            }
            continue;
        }
        // Without a callback, every attribute column shows the box for atParked.
        TAttribute attribute = atParked;
        if (m_on_attribute != nullptr) {
            m_on_attribute(m_user_attribute, this, column, attribute);
        }
        if (square <= 0) {
            continue;
        }
        const COrvelImage& box = CaptionBox(attribute, square);
        target.Draw(CPoint(x + 3, 4), box, false);
    }
}
