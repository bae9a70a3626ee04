/*
 * Builds the buttons a recording question offers for its kind and turns a press into a reply to
 * the dashboard grid. The constructor makes the buttons and picks the default, Keys ties keyboard
 * keys to those same buttons, and OnChange finds the sender in a table and sends its reply. Append
 * and Insert stay null for kinds that do not offer them, so layout, keys and answers test for
 * null.
 */
#include "gui/screens/tiles/DialogQuery.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/dashboard/PrxDashboardGrid.h"

#include <algorithm>

namespace {

constexpr int c_query_gap = 8;
constexpr int c_query_column_gap = 4;
constexpr TOrientation c_query_stacked = 0;
constexpr CColour8 c_query_default_pen = CColour8(255, 255, 255, 255);
constexpr int c_query_key_insert = 0x40000049;

CAreaButtonSoft* QueryButton(CDialogQuery* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogQuery::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogQuery::CDialogQuery(CArea2* parent, CProxyLantara* root, CPrxDashboardGrid* grid, TQueryObject kind)
    : CDialogQueryCues(parent, root, grid, "CDialogQuery", "Record Method"), m_kind(kind) {
    if (kind == qoFixture) {
        m_insert = QueryButton(this, "Insert");
        m_append = QueryButton(this, "Append");
        AddCueGrid();
    }
    m_replace = QueryButton(this, "Replace");
    m_merge = QueryButton(this, "Merge");
    m_cancel = QueryButton(this, "Cancel");
    // Append is the default for fixtures, Replace for groups and palettes. Another kind has none,
    // and Keys then lists the return key with a null button.
    m_default = kind == qoFixture ? m_append : kind == qoGroup || kind == qoPalette ? m_replace : nullptr;
    if (m_default != nullptr) {
        m_default->SetColourPen(c_query_default_pen);
    }
    Follow();
    OnResize();
}

CDialogQuery::~CDialogQuery() = default;

void CDialogQuery::OnChange(CArea2* sender) {
    struct SAnswer {
        CAreaButtonSoft* button;
        TQueryReply reply;
        bool row;
    };
    const SAnswer answers[] = {
        {m_append, qrAppend, false}, {m_insert, qrInsert, false}, {m_replace, qrReplace, true},
        {m_merge, qrMerge, false},   {m_cancel, qrCancel, false},
    };
    for (const SAnswer& answer : answers) {
        // The null test keeps a null sender from matching a button this kind lacks. Only Replace
        // sends m_row; the others send -1.
        if (answer.button != nullptr && answer.button == sender) {
            if (m_grid != nullptr) {
                m_grid->ReplyQueryRecord(answer.reply, answer.row ? m_row : -1);
            }
            return;
        }
    }
}

std::vector<CDialogQueryCues::SQueryKey> CDialogQuery::Keys() const {
    std::vector<SQueryKey> keys = {
        {c_key_return, m_default}, {c_key_escape, m_cancel}, {'c', m_cancel}, {'r', m_replace}, {'m', m_merge}};
    if (m_insert != nullptr) {
        keys.push_back({'i', m_insert});
        keys.push_back({c_query_key_insert, m_insert});
    }
    if (m_append != nullptr) {
        keys.push_back({'a', m_append});
    }
    return keys;
}

void CDialogQuery::OnResize() {
    // Cancel is the last button made, so once it is set the others of this kind exist too; a
    // resize before that is ignored.
    if (m_cancel == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    m_caption->SetHeight(m_height);
    Place(m_caption, 0, 0);
    const int left = static_cast<int>(m_caption->GetWidth()) + c_query_gap;
    CRect content;
    content.Init(left, c_query_gap, std::max(0, w - c_query_gap - left), std::max(0, h - 2 * c_query_gap));
    std::vector<CArea2*> stack;
    for (CArea2* button :
         {static_cast<CArea2*>(m_append), static_cast<CArea2*>(m_insert), static_cast<CArea2*>(m_replace),
          static_cast<CArea2*>(m_merge), static_cast<CArea2*>(m_cancel)}) {
        if (button != nullptr) {
            stack.push_back(button);
        }
    }
    // Has to run before the cue grid is placed, which takes its top from Insert and its bottom
    // from Cancel. Append is not narrowed afterwards and keeps the width it gets here.
    ArrangeControls(stack, content, c_query_gap, c_query_stacked);
    if (m_cues != nullptr) {
        // The rectangles in the dialog's coordinates.
        const int insert_left = m_insert->GetLeft();
        const int insert_top = m_insert->GetTop();
        const int insert_width = static_cast<int>(m_insert->GetWidth());
        // Splits Insert's width into two columns. With Insert at 38 and 354 wide, (354 - 4) / 2 +
        // 4 = 179, so the grid starts at 217 and is 175 wide; the buttons, cut to 175, end at 213,
        // 4 pixels before it.
        const int grid_left = insert_left + (insert_width - c_query_column_gap) / 2 + c_query_column_gap;
        const int bottom = m_cancel->GetTop() + static_cast<int>(m_cancel->GetHeight());
        CRect grid;
        // Held at 0 or more because the width is cast to unsigned for the buttons below, where a
        // negative one would turn huge.
        grid.Init(grid_left, insert_top, std::max(0, insert_left + insert_width - grid_left),
                  std::max(0, bottom - insert_top));
        m_cues->SetRect(grid);
        for (CArea2* button : {static_cast<CArea2*>(m_insert), static_cast<CArea2*>(m_replace),
                               static_cast<CArea2*>(m_merge), static_cast<CArea2*>(m_cancel)}) {
            button->SetWidth(static_cast<unsigned>(grid.GetWidth()));
        }
    }
    CDialog::OnResize();
}
