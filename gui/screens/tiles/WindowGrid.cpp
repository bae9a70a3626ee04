/*
 * Mirrors a dashboard grid proxy as tiles, page buttons and question dialogs, and sends presses
 * back to it. Initialise must run once after construction to create the children. While the window
 * is visible, grid codes reach UpdateObserverDashboard, which refreshes one button or the whole
 * page. A page button press is only reported to the proxy; its lit state changes when the proxy
 * announces it. Derived grids supply the tiles and the meaning of a selection.
 */
#include "gui/screens/tiles/WindowGrid.h"

#include "gui/screens/tiles/Block.h"
#include "gui/screens/tiles/DialogQueryLoad.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "proxy/dashboard/PrxDashboardGrid.h"

namespace {

constexpr TOrientation c_window_grid_side_by_side = 1;
// Room a question leaves to the grid's edges when the grid is narrower.
constexpr unsigned c_window_grid_question_margin = 8;
const CColour8 c_window_grid_universal_pen(0, 0, 255, 255);

// The last two arguments are a size, not the right and bottom edges.
CRect WindowGridRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

} // namespace

// No tiles are made here: a virtual call from a constructor would not reach the derived class's
// CreateBlock.
CWindowGrid::CWindowGrid(CArea2* parent, CProxyLantara* proxy, CPrxDashboardGrid* grid, TQueryObject object,
                         unsigned int pageButtons)
    : CArea2(parent, false, 400u, 300u), m_proxy(proxy), m_grid(grid), m_query_object(object),
      m_page_button_count(std::min(pageButtons, c_max_page_buttons)) {
    m_class_name = "CWindowGrid";
}

CWindowGrid::~CWindowGrid() = default;

void CWindowGrid::Initialise() {
    // Order matters: m_tiles is indexed by button number, and OnChange takes a child's position as
    // its button number. So the tiles come first in button order and the page buttons follow
    // directly.
    for (unsigned i = 0; i < CBaseDashboardGrid::c_blocks; ++i) {
        CBlock* tile = CreateBlock(static_cast<TDashGridButton>(i));
        if (tile != nullptr) {
            m_tiles.push_back(tile);
            AddArea(tile, false);
        }
    }
    for (unsigned k = 0; k < m_page_button_count; ++k) {
        auto* button = new CAreaButtonSoft(this, false);
        button->SetOnDown(this, &CWindowGrid::WrapperDown);
        button->SetOnUp(this, &CWindowGrid::WrapperUp);
        m_page_buttons.push_back(button);
        AddArea(button, false);
    }
}

void CWindowGrid::WrapperDown(void* window, CArea2* button) {
    // Initialise passed a CWindowGrid pointer as the void pointer, so the cast back must name
    // CWindowGrid and not a derived class.
    static_cast<CWindowGrid*>(window)->OnChange(static_cast<CAreaButtonSoft*>(button));
}

void CWindowGrid::WrapperUp(void* window, CArea2* button) {
    static_cast<CWindowGrid*>(window)->OnChange(static_cast<CAreaButtonSoft*>(button));
}

void CWindowGrid::OnChange(CAreaButtonSoft* button) {
    // Serves both press and release; GetDown tells which it was.
    const int index = IndexOf(button);
    if (m_grid != nullptr && index >= 0) {
        m_grid->SetDown(static_cast<TDashGridButton>(index), button->GetDown());
    }
}

// --- layout ---

void CWindowGrid::OnResize() {
    const float share = m_height > c_tall_above ? c_share_tall : c_share_short;
    const int area_width = static_cast<int>(m_width);
    const int area_height = static_cast<int>(static_cast<float>(m_height) * share);
    // Whole division leaves spare pixels, and first_x moves the tiles right by about half of them.
    // A width of 403 over 8 columns, for example, gives cells of 50 and a remainder of 3, so the
    // first tile starts at (3 + 1) / 2 + 1 = 3.
    const int cell_width = area_width / static_cast<int>(CBaseDashboardGrid::c_columns);
    const int cell_height = area_height / static_cast<int>(CBaseDashboardGrid::c_rows);
    // A window narrower than the columns gets zero-sized tiles, not a
    // remainder by zero.
    const int first_x = cell_width > 0 ? (area_width % cell_width + 1) / 2 + 1 : 1;
    // One pixel of each cell stays free as the gap between tiles; the lower limit keeps a zero
    // cell from giving a size of -1.
    const int tile_width = std::max(cell_width - 1, 0);
    const int tile_height = std::max(cell_height - 1, 0);
    int bottom = 0;
    for (unsigned i = 0; i < m_tiles.size(); ++i) {
        const CPoint cell = CellOf(static_cast<int>(i));
        const CRect rect =
            WindowGridRect(first_x + cell.GetX() * cell_width, 1 + cell.GetY() * cell_height, tile_width, tile_height);
        m_tiles[i]->SetRect(rect);
        bottom = rect.GetBottom();
    }
    std::vector<CArea2*> buttons(m_page_buttons.begin(), m_page_buttons.end());
    // Tiles are placed row by row, so the last one marks the bottom of the block. The page buttons
    // get the height left below it, or zero if there is none.
    const int top = bottom + 1;
    ArrangeControls(buttons, WindowGridRect(0, top, area_width, std::max(static_cast<int>(m_height) - top, 0)), 0,
                    c_window_grid_side_by_side);
    if (CArea2* question = GetPopup(); question != nullptr) {
        FitQuestion(question);
    }
    // Whether a page label fits depends on the width just given.
    for (unsigned k = 0; k < m_page_buttons.size(); ++k) {
        UpdateLabel(static_cast<TDashGridButton>(dgbPageFirst + k));
    }
}

// --- the grid mirror ---

void CWindowGrid::OnVisible() {
    if (m_grid == nullptr) {
        return;
    }
    if (m_visible) {
        // Hiding stops the observing, so showing registers again, at most once, and then reads the
        // whole state.
        if (!IsSubject(m_grid)) {
            AddSubject(m_grid);
        }
        UpdateObserver(m_grid, ncAll);
    } else {
        RemoveSubject(m_grid);
    }
}

void CWindowGrid::UpdateObserverDashboard(unsigned code) {
    if (m_grid == nullptr) {
        return;
    }
    // The ranges are tested from the highest base down, and each test relies on those before it: a
    // label code would also pass the later ones. What remains above a base is the button number,
    // so ncButtonOnBase + 5 concerns button 5.
    if (code >= ncLabel) {
        UpdateLabel(static_cast<TDashGridButton>(code - ncLabel));
    } else if (code >= ncGridActiveBase) {
        UpdateActive(static_cast<TDashGridButton>(code - ncGridActiveBase));
    } else if (code >= ncButtonPressedBase) {
        // The held state shows nowhere here.
    } else if (code >= ncButtonOnBase) {
        UpdateOn(static_cast<TDashGridButton>(code - ncButtonOnBase));
    } else if (code >= ncQuery) {
        UpdateControls();
    } else if (code == ncSelection) {
        UpdateButtonColour();
    } else {
        UpdateButtonColour();
        UpdateControls();
    }
}

void CWindowGrid::UpdateObserverManager(unsigned /*code*/) {
    for (CBlock* tile : m_tiles) {
        // Whatever the manager reported, each tile gets a full update as if it came from the grid.
        tile->UpdateObserver(m_grid, ncAll);
    }
}

void CWindowGrid::UpdateControls() {
    UpdateBlockPage();
    UpdateQuestions();
}

void CWindowGrid::UpdateBlockPage() {
    if (m_grid == nullptr) {
        return;
    }
    // An open question hides the tiles, but the page buttons stay visible.
    const bool shown = !m_grid->GetQueryRecord() && !m_grid->GetQueryLoad();
    for (CBlock* tile : m_tiles) {
        const TDashGridButton button = tile->GetButton();
        tile->SetActive(m_grid->GetActive(button));
        tile->SetOn(m_grid->GetOn(button));
        tile->SetLabel(m_grid->GetLabel(button));
        tile->SetVisible(shown);
    }
    for (unsigned k = 0; k < m_page_buttons.size(); ++k) {
        const auto button = static_cast<TDashGridButton>(dgbPageFirst + k);
        m_page_buttons[k]->SetOn(m_grid->GetOn(button));
        UpdateLabel(button);
    }
}

void CWindowGrid::UpdateQuestions() {
    // Needs a grid; UpdateObserverDashboard has returned before this point without one. Each
    // question follows its flag: it opens when the flag is set and no dialog is held, so repeated
    // codes do not open a second one. A dialog closed while its flag is still set opens again at
    // the next update.
    if (m_grid->GetQueryRecord()) {
        m_dragging = false;
        if (m_query_record == nullptr) {
            m_query_record = new CDialogQuery(this, m_proxy, m_grid, m_query_object);
            OpenQuestion(m_query_record);
        }
    } else if (m_query_record != nullptr) {
        CArea2* question = m_query_record;
        // Cleared before the removal, so that an OnClose arriving during it finds no match; the
        // local copy still names the dialog to remove.
        m_query_record = nullptr;
        RemoveQuestion(question);
    }
    if (m_grid->GetQueryLoad()) {
        m_dragging = false;
        if (m_query_load == nullptr) {
            m_query_load = new CDialogQueryLoad(this, m_proxy, m_grid, m_query_object);
            OpenQuestion(m_query_load);
        }
    } else if (m_query_load != nullptr) {
        CArea2* question = m_query_load;
        m_query_load = nullptr;
        RemoveQuestion(question);
    }
}

void CWindowGrid::OpenQuestion(CArea2* question) {
    FitQuestion(question);
    AddPopup(question, false);
}

// With a width of 400 the room is 400 - 16 = 384, and a question of 420 shrinks to that. A grid of
// 16 or less gives no room and leaves the size alone; the test before the subtraction avoids an
// unsigned wrap. The width is never increased again here.
void CWindowGrid::FitQuestion(CArea2* question) const {
    // Three grids side by side on a small screen are narrower than a
    // question: it narrows rather than losing its buttons at the edge.
    const unsigned room = m_width > 2 * c_window_grid_question_margin ? m_width - 2 * c_window_grid_question_margin : 0;
    if (room > 0 && question->GetWidth() > room) {
        question->SetRect(WindowGridRect(question->GetTopLeft().GetX(), question->GetTopLeft().GetY(),
                                         static_cast<int>(room), static_cast<int>(question->GetHeight())));
    }
}

void CWindowGrid::RemoveQuestion(CArea2* question) {
    // A question may be the current popup, or still a child without being that popup. If it is
    // neither, it has already gone and the pointer is not used further.
    if (m_popup == question) {
        ClosePopup();
    } else if (IndexOf(question) >= 0) {
        RemoveArea(question);
    }
}

void CWindowGrid::OnClose(CArea2* popup, TModalResult /*result*/) {
    // Without this a dialog that closed by itself would still count as open, and UpdateQuestions
    // would not create the next one.
    if (popup == m_query_record) {
        m_query_record = nullptr;
        m_dragging = false;
    } else if (popup == m_query_load) {
        m_query_load = nullptr;
    }
}

void CWindowGrid::UpdateLabel(TDashGridButton button) {
    if (m_grid == nullptr) {
        return;
    }
    const std::string& label = m_grid->GetLabel(button);
    if (button < m_tiles.size()) {
        m_tiles[button]->SetLabel(label);
        return;
    }
    // This wraps for a button below dgbPageFirst, so the next line tests the button itself as well
    // as k.
    const unsigned k = button - dgbPageFirst;
    if (button < dgbPageFirst || k >= m_page_buttons.size()) {
        return;
    }
    CAreaButtonSoft* page = m_page_buttons[k];
    // A label that is too wide is cut at its first hyphen: "1-40" becomes "1". Without a hyphen,
    // find returns npos and the whole label stays.
    const std::string shown = page->DoesFit(label) ? label : label.substr(0, label.find('-'));
    page->SetLabel(shown, false, false, false);
}

void CWindowGrid::UpdateOn(TDashGridButton button) {
    // A number that is neither a tile nor an existing page button is ignored.
    if (button < m_tiles.size()) {
        m_tiles[button]->SetOn(m_grid->GetOn(button));
    } else if (button >= dgbPageFirst && button - dgbPageFirst < m_page_buttons.size()) {
        m_page_buttons[button - dgbPageFirst]->SetOn(m_grid->GetOn(button));
    }
}

void CWindowGrid::UpdateActive(TDashGridButton button) {
    // Page buttons have no active state here, so other numbers are dropped.
    if (button < m_tiles.size()) {
        m_tiles[button]->SetActive(m_grid->GetActive(button));
    }
}

void CWindowGrid::UpdateButtonColour() {
    const bool universal = m_grid != nullptr && m_grid->GetUniversalSelection();
    for (CAreaButtonSoft* button : m_page_buttons) {
        // Sets one of the two colours each time, so the normal pen returns when universal
        // selection ends.
        button->SetColourPen(universal ? c_window_grid_universal_pen : m_colour_pen);
    }
}

// --- selection ---

bool CWindowGrid::IsSelected(int /*tile*/) const {
    // The base grid has no selection: a drag over it always counts as selecting, and SetSelected
    // below discards the result.
    return false;
}

void CWindowGrid::SetSelected(int /*tile*/, bool /*selected*/) {}

int CWindowGrid::TileIndexOf(const CArea2* child) const {
    for (unsigned i = 0; i < m_tiles.size(); ++i) {
        if (m_tiles[i] == child) {
            return static_cast<int>(i);
        }
    }
    // Also the answer for null, the window itself and a page button, none of which is in m_tiles.
    return -1;
}

CPoint CWindowGrid::CellOf(int tile) {
    const int columns = static_cast<int>(CBaseDashboardGrid::c_columns);
    // Tiles count along the rows: with 8 columns, tile 10 is column 2 of row 1.
    return CPoint(tile % columns, tile / columns);
}

void CWindowGrid::OnMouseDown(const CPoint& point, TMouseButton /*button*/, bool& handled) {
    handled = true;
    const int tile = TileIndexOf(GetArea(point, false));
    if (tile < 0) {
        return;
    }
    // Kept for OnMouseUp, which may have to release this tile when the pointer has left it.
    m_pressed = m_tiles[static_cast<unsigned>(tile)];
    m_drag_start = CellOf(tile);
    m_drag_current = m_drag_start;
    m_dragging = true;
    // Fixed at the press, so the drag does not flip direction over tiles in a different state.
    m_drag_selects = !IsSelected(tile);
}

void CWindowGrid::OnMouseMove(const CPoint& point) {
    if (!m_dragging || m_grid == nullptr) {
        return;
    }
    const int tile = TileIndexOf(GetArea(point, false));
    // Over a gap or outside the tiles the last cell reached stays the end of the drag.
    if (tile >= 0) {
        m_drag_current = CellOf(tile);
    }
    for (unsigned i = 0; i < m_tiles.size(); ++i) {
        const CPoint cell = CellOf(static_cast<int>(i));
        const bool inside = cell.GetX() >= m_drag_start.GetX() && cell.GetX() <= m_drag_current.GetX() &&
                            cell.GetY() >= m_drag_start.GetY() && cell.GetY() <= m_drag_current.GetY();
        if (inside && m_grid->GetActive(m_tiles[i]->GetButton())) {
            SetSelected(static_cast<int>(i), m_drag_selects);
        }
    }
}

void CWindowGrid::OnMouseUp(const CPoint& point, bool& handled) {
    m_dragging = false;
    handled = true;
    // A release over another tile or a gap reached only that one: without
    // the up the pressed tile stayed down, and its next press did nothing.
    if (m_pressed != nullptr && GetArea(point, false) != m_pressed && IndexOf(m_pressed) >= 0 && m_grid != nullptr) {
        m_grid->SetDown(m_pressed->GetButton(), false);
    }
    // Forgotten at every release, so a later one without a press on a tile sends nothing.
    m_pressed = nullptr;
}
