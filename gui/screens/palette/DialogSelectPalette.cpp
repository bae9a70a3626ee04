/*
 * Lets the user pick one palette from a grid of the palettes that have content. The grid asks for
 * its texts and glyphs through callbacks, and PaletteAt and RowOf translate between a grid row and
 * a palette. Set and the mouse handlers change the shared pick, which decides whether "Ok" is
 * enabled and which row is shown as selected. Notices from the manager and from the observed
 * palettes refresh the rows and drop a pick that is released. The opener reads the result with Get
 * after the dialog ends.
 */
#include "gui/screens/palette/DialogSelectPalette.h"

#include "app/App.h"
#include "base/Attribute.h"
#include "gui/screens/common/ListParts.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteManager.h"

#include <algorithm>
#include <array>

namespace {

constexpr int c_palette_gap = 4;
constexpr int c_palette_button_width = 100;
constexpr TOrientation c_palette_stacked = 0;
// "Ok" and "Cancel" take the last two of six cells.
constexpr unsigned c_palette_cells = 6;
constexpr unsigned c_select_palette_glyph_size = 32;

struct SPaletteColumn {
    const char* caption;
    // 0: what the fixed columns leave of the grid's width.
    unsigned width;
};
// Indexed by TPaletteColumn, so the entries have to stay in the order of that enum.
constexpr std::array<SPaletteColumn, CDialogSelectPalette::pcCount> c_palette_columns = {{
    {"Index", 50},
    {"Palettes", 0},
    {"Attributes", 200},
    {"Targets", 200},
}};
// The three fixed columns add up to 50 + 200 + 200 = 450; the other 10 are kept free as well.
constexpr unsigned c_palette_fixed_width = 460;

// Both buttons report to the dialog's OnChange, which tells them apart by pointer.
CAreaButtonSoft* PaletteButton(CDialogSelectPalette* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogSelectPalette::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogSelectPalette::CDialogSelectPalette(CArea2* owner, CProxyLantara* root)
    : CDialog(owner, c_width, c_height), m_palettes(root == nullptr ? nullptr : root->GetPaletteManager()),
      m_fixtures(root == nullptr ? nullptr : root->GetFixtureManager()),
      m_observed(std::make_unique<CSubjectList<CPrxPalette>>()) {
    m_class_name = "CDialogSelectPalette";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Select Palette", true, true, true);
    AddArea(m_caption, false);
    m_grid = new CAreaGrid(this, true, false);
    m_grid->SetOnGetCaption(this, AreaCallback<&CDialogSelectPalette::OnGetCaption>);
    m_grid->SetOnGetCell(this, AreaCallback<&CDialogSelectPalette::OnGetCell>);
    m_grid->SetOnClick(this, AreaCallback<&CDialogSelectPalette::OnSelect>);
    m_grid->SetOnDblClick(this, AreaCallback<&CDialogSelectPalette::OnDblClick>);
    m_grid->SetColumns(pcCount);
    m_grid->SetAutoWidth(false);
    AddArea(m_grid, false);
    m_cancel = PaletteButton(this, "Cancel");
    // Made last of the controls: OnResize takes a set m_ok as the sign that the caption, the grid
    // and "Cancel" exist too.
    m_ok = PaletteButton(this, "Ok");
    if (m_palettes != nullptr) {
        AddSubject(m_palettes);
        // Observing the manager alone would not report a label or content edit of a single
        // palette, so the palettes are observed as well.
        m_palettes->SubjectListBuild(this, m_observed.get());
    }
    UpdateControls();
    OnResize();
}

CDialogSelectPalette::~CDialogSelectPalette() {
    // The palettes may outlive the dialog, so they must stop calling it before it is gone.
    m_observed->Restart(this);
}

CPrxPalette* CDialogSelectPalette::PaletteAt(unsigned row) const {
    return m_palettes == nullptr ? nullptr : m_palettes->GetItemWithContent(row);
}

// Rows count palettes with content, not bank positions: with content at indices 0, 3 and 7, the
// palette at index 7 is in row 2. The search is linear, and null or a palette without content
// gives -1.
int CDialogSelectPalette::RowOf(const CPrxPalette* palette) const {
    if (palette == nullptr || m_palettes == nullptr) {
        return -1;
    }
    const unsigned count = m_palettes->GetCountWithContent();
    for (unsigned row = 0; row < count; ++row) {
        if (m_palettes->GetItemWithContent(row) == palette) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

void CDialogSelectPalette::Set(CPrxPalette* palette) {
    if (palette == m_picked) {
        return;
    }
    m_picked = palette;
    // A palette without content has no row to scroll to, but it still becomes the pick.
    if (const int row = RowOf(palette); row >= 0) {
        m_grid->Goto(static_cast<unsigned>(row), false);
    }
    UpdateControls();
    m_grid->Invalidate();
}

void CDialogSelectPalette::UpdateControls() {
    const unsigned rows = m_palettes == nullptr ? 0u : m_palettes->GetCountWithContent();
    // The grid takes at most c_max_rows rows; palettes beyond that are not listed.
    m_grid->SetRows(std::min(rows, CAreaGrid::c_max_rows));
    m_ok->SetEnabled(m_picked != nullptr);
}

void CDialogSelectPalette::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (subject == m_palettes) {
        UpdateObserverManager(code);
    } else if (const auto found = m_observed->GetSubjects().find(subject); found != m_observed->GetSubjects().end()) {
        UpdateObserverPalette(*found, code);
    }
}

void CDialogSelectPalette::UpdateObserverManager(unsigned code) {
    if (code == ncModified || code == ncRelease) {
        return;
    }
    // Built again so that palettes new to the bank are observed and can report their own edits and
    // release.
    m_palettes->SubjectListBuild(this, m_observed.get());
    UpdateControls();
    m_grid->Invalidate();
}

void CDialogSelectPalette::UpdateObserverPalette(CPrxPalette* palette, unsigned code) {
    if (code == ncModified) {
        return;
    }
    if (code == ncRelease) {
        // From here on the pointer is compared but no longer read, as the palette is going away.
        m_observed->Remove(this, palette);
        // The opener would read the gone mirror as the result.
        if (palette == m_picked) {
            m_picked = nullptr;
            UpdateControls();
        }
        m_grid->Invalidate();
        return;
    }
    // Gaining or losing content moves the rows below it.
    UpdateControls();
    // A palette that has just lost its content has no row any more, so the whole grid is drawn
    // again instead.
    if (const int row = RowOf(palette); row >= 0) {
        m_grid->InvalidateRow(static_cast<unsigned>(row));
    } else {
        m_grid->Invalidate();
    }
}

void CDialogSelectPalette::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) {
    (void)grid;
    if (column < pcCount) {
        caption = CApp::Translate(c_palette_columns[column].caption, true);
    }
}

void CDialogSelectPalette::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                                     bool& selected, std::vector<COrvelImage>& icons) {
    (void)grid;
    CPrxPalette* palette = PaletteAt(row);
    // The cell stays as the grid handed it in when no palette belongs to the row.
    if (palette == nullptr) {
        return;
    }
    selected = palette == m_picked;
    // A selected row swaps to the dialog's fill colour for its text; the others use the pen
    // colour.
    colour = selected ? m_colour_brush : m_colour_pen;
    switch (column) {
    case pcIndex:
        // The stored index starts at 0 and the shown one at 1, so index 4 reads "5".
        text = std::to_string(palette->GetIndex() + 1);
        break;
    case pcLabel:
        text = palette->GetLabel();
        break;
    case pcAttributes:
        for (unsigned i = 0, count = palette->GetCountAttribute(); i < count; ++i) {
            // Glyph returns a reference into the dialog's glyph store; push_back puts a copy in
            // the cell and leaves the stored one in place.
            icons.push_back(Glyph("attribute", AttributeToString(palette->GetItemAttribute(i))));
        }
        break;
    case pcTargets:
        for (unsigned i = 0, count = palette->GetCountFixture(); i < count && m_fixtures != nullptr; ++i) {
            // A fixture the manager can't find adds no glyph, so the cell may show fewer glyphs
            // than the palette has fixtures.
            if (const CPrxFixtureSub* sub = m_fixtures->GetItemAll(palette->GetItemFixture(i)); sub != nullptr) {
                icons.push_back(Glyph("class", FixtureClassToString(sub->GetPersonality().GetClass())));
            }
        }
        break;
    default:
        break;
    }
}

const COrvelImage& CDialogSelectPalette::Glyph(const std::string& page, const std::string& name) {
    return CListParts::RowGlyph(m_glyphs, page, name, m_grid->GetRowHeight(), c_select_palette_glyph_size);
}

void CDialogSelectPalette::OnSelect(CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    // A row that holds no palette clears the pick, and UpdateControls then disables "Ok".
    m_picked = PaletteAt(row);
    UpdateControls();
    m_grid->Invalidate();
}

void CDialogSelectPalette::OnDblClick(CArea2* grid, unsigned column, unsigned row) {
    // Picks first, so that the result is in place when the dialog ends. A double click on a row
    // without a palette still ends with mrOk while Get returns null.
    OnSelect(grid, column, row);
    m_modal_result = mrOk;
}

void CDialogSelectPalette::OnChange(CArea2* sender) {
    EndOn(sender, m_ok, m_cancel);
}

void CDialogSelectPalette::OnKeyDown(int key, bool& handled) {
    PressForKey(key, m_ok, m_cancel);
    handled = true;
}

void CDialogSelectPalette::OnKeyUp(int key, bool& handled) {
    // ClickForKey stands on the left of the "or" so that it runs even when the key was already
    // handled. An earlier true is kept.
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogSelectPalette::OnResize() {
    // A resize can come before the buttons exist, and there is nothing to arrange then.
    if (m_ok == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    CRect column;
    // The buttons stand in a strip at the right edge: at a width of 700 it covers x from 600 to
    // 700.
    column.Init(w - c_palette_button_width, 0, c_palette_button_width, h);
    ArrangeCaptionAndColumn(m_caption, column, c_palette_cells, {m_ok, m_cancel}, c_palette_gap, c_palette_stacked);
    const int left = static_cast<int>(m_caption->GetWidth()) + c_palette_gap;
    CRect grid;
    // The grid fills the space between the caption and the buttons, with a gap on both sides. In a
    // very narrow dialog the width stops at 0 instead of turning negative.
    grid.Init(left, m_caption->GetTop(), std::max(0, m_ok->GetLeft() - c_palette_gap - left), h);
    m_grid->SetRect(grid);
    for (unsigned i = 0; i < pcCount; ++i) {
        const unsigned width = c_palette_columns[i].width;
        // A column of width 0 gets the remainder: a grid 560 wide leaves 560 - 460 = 100 for the
        // labels. The comparison comes before the subtraction because the widths are unsigned, and
        // a grid narrower than 460 would wrap to a huge width.
        m_grid->SetCustomWidth(
            i, width != 0
                   ? width
                   : (m_grid->GetWidth() > c_palette_fixed_width ? m_grid->GetWidth() - c_palette_fixed_width : 0u));
    }
    CDialog::OnResize();
}
