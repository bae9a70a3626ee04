/*
 * Shows OSC traffic in two grids that this class creates and removes itself, each with a caption
 * bar. ShowSide is the one place where a side appears or goes; a null grid pointer marks a hidden
 * side for the layout, clearing and GetSideGrid alike. The grids hold no text: their callbacks
 * lead through the static wrappers to the base's handlers, and GetCount and GetText here read the
 * manager mirror.
 */
#include "gui/screens/monitor/ViewMonitorOsc.h"

#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "proxy/ProxyLantara.h"
#include "proxy/network/PrxOscManager.h"

#include <algorithm>

#include <iterator>

namespace {

constexpr CViewMonitorMessages::SColumn c_osc_columns[] = {
    {"Time", nullptr, true, 60},
    {"IP", nullptr, false, 140},
    {"URI", nullptr, false, 300},
    {"Type", nullptr, true, 100},
    {"ARG", nullptr, false, CViewMonitorMessages::c_rest_width},
};
// Referenced by the base for the monitor's whole life, hence static. The count 5 must follow the
// table, whose order c_texts in GetText repeats.
constexpr CViewMonitorMessages::SLayout c_osc_layout = {c_osc_columns, 5, "OSC Monitor (In)", "OSC Monitor (Out)"};

CPrxOscManager* OscOf(CProxyLantara* proxy) {
    return proxy != nullptr ? proxy->GetOscManager() : nullptr;
}

// Floors width and height at 0, since the subtractions in LayOutSides go negative in a small
// window.
CRect FlooredOsc(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, std::max(width, 0), std::max(height, 0));
    return rect;
}

} // namespace

CViewMonitorOsc::CViewMonitorOsc(CArea2* parent, CProxyLantara* proxy)
    : CViewMonitorMessages(parent, proxy, OscOf(proxy), c_osc_layout) {
    m_class_name = "CViewMonitorOsc";
}

CViewMonitorOsc::~CViewMonitorOsc() = default;

CPrxOscManager* CViewMonitorOsc::Manager() const {
    return m_manager != nullptr ? static_cast<CPrxOscManager*>(m_manager) : nullptr;
}

// Gives the base this monitor's own grids, so its recounts and repaints reach them.
CAreaGrid* CViewMonitorOsc::GetSideGrid(bool input) const {
    return input ? m_input : m_output;
}

void CViewMonitorOsc::ShowInput(bool show) {
    ShowSide(true, show);
}

void CViewMonitorOsc::ShowOutput(bool show) {
    ShowSide(false, show);
}

void CViewMonitorOsc::ShowSide(bool input, bool show) {
    // References to the members, not copies: the assignments below change m_input or m_output and
    // the matching bar directly.
    CAreaGridSmart<COscItem>*& grid = input ? m_input : m_output;
    CAreaCaptionBar*& bar = input ? m_input_bar : m_output_bar;
    // Already in the wanted state: a second show must not create another grid over the first, nor
    // a second hide remove a null one.
    if (show == (grid != nullptr)) {
        return;
    }
    if (show) {
        grid = new CAreaGridSmart<COscItem>(this, true, false);
        grid->SetOnGetCaption(this, &CViewMonitorOsc::WrapperGetCaption);
        grid->SetOnGetCell(this, &CViewMonitorOsc::WrapperGetCell);
        bar = new CAreaCaptionBar(this, false);
        SetUpSide(grid, bar, input);
        AddArea(grid, false);
        AddArea(bar, false);
        UpdateControls();
    } else {
        // Removed while the pointers still name the areas; the nulls afterwards mark the side as
        // hidden.
        RemoveArea(grid);
        RemoveArea(bar);
        grid = nullptr;
        bar = nullptr;
    }
    // Both directions end here, because the other side's height depends on whether this one is
    // shown.
    Invalidate();
    OnResize();
}

void CViewMonitorOsc::FlushHistory() {
    CPrxOscManager* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    // Each list is cleared by itself, so a hidden side keeps its entries and has them when shown
    // again.
    if (m_input != nullptr) {
        manager->FlushMonitorIn();
    }
    if (m_output != nullptr) {
        manager->FlushMonitorOut();
    }
}

int CViewMonitorOsc::GetOrientation() const {
    return 0;
}

// The grid hands back the pointer registered in ShowSide, which must be a CViewMonitorOsc for this
// cast to hold.
void CViewMonitorOsc::WrapperGetCaption(void* user, CArea2* grid, unsigned column, std::string& text) {
    static_cast<CViewMonitorOsc*>(user)->OnGetCaption(grid, column, text);
}

void CViewMonitorOsc::WrapperGetCell(void* user, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                     CColour8& colour, bool& selected, std::vector<COrvelImage>& images) {
    static_cast<CViewMonitorOsc*>(user)->OnGetCell(grid, column, row, text, colour, selected, images);
}

unsigned CViewMonitorOsc::GetCount(bool input) const {
    const CPrxOscManager* manager = Manager();
    if (manager == nullptr) {
        return 0;
    }
    return input ? manager->GetCountMonitorIn() : manager->GetCountMonitorOut();
}

std::string CViewMonitorOsc::GetText(bool input, unsigned column, unsigned row) const {
    const CPrxOscManager* manager = Manager();
    // The list may have shrunk since the grid got its row count, so a row past the end yields
    // empty text instead of a read beyond the list.
    if (manager == nullptr || row >= GetCount(input)) {
        return {};
    }
    const COscItem item = input ? manager->GetItemMonitorIn(row) : manager->GetItemMonitorOut(row);
    using TText = std::string (*)(const COscItem&);
    // Indexed by column, in the order of c_osc_columns; a column past the table gives an empty
    // string.
    static constexpr TText c_texts[] = {
        [](const COscItem& i) { return i.GetTime().GetLabel24(true, true, false); },
        [](const COscItem& i) { return i.GetIp().GetString(); },
        [](const COscItem& i) { return i.GetUri(); },
        [](const COscItem& i) { return CArg::TypeToString(i.GetArgument().GetType()); },
        [](const COscItem& i) { return i.GetArgument().SaveToString(); },
    };
    return column < std::size(c_texts) ? c_texts[column](item) : std::string();
}

void CViewMonitorOsc::LayOutSides() {
    // Signed before any subtraction, so a window narrower than the bar gives a negative width to
    // floor rather than a huge unsigned one.
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int b = static_cast<int>(m_width < c_bar_wide_from ? c_bar_narrow : c_bar_wide);
    const int grid_width = w - 2 * c_gap - b;
    if (m_input != nullptr && m_output != nullptr) {
        // With a gap of 4, a height of 305 gives rows of 150 and a lower top of 155: measuring
        // from the bottom edge puts the odd pixel into the gap.
        const int row = std::max((h - c_gap) / 2, 0);
        const int lower = std::max(h - row, 0);
        m_input_bar->SetRect(FlooredOsc(c_gap, 0, b, row));
        m_input->SetRect(FlooredOsc(c_gap + b, 0, grid_width, row));
        m_output_bar->SetRect(FlooredOsc(c_gap, lower, b, row));
        m_output->SetRect(FlooredOsc(c_gap + b, lower, grid_width, row));
        return;
    }
    // At most one side is shown here and it takes the full height; with both hidden, grid is null
    // and nothing is placed.
    CAreaCaptionBar* bar = m_input != nullptr ? m_input_bar : m_output_bar;
    CAreaGrid* grid = m_input != nullptr ? m_input : m_output;
    if (grid != nullptr) {
        bar->SetRect(FlooredOsc(c_gap, 0, b, h));
        grid->SetRect(FlooredOsc(c_gap + b, 0, grid_width, h));
    }
}
