/*
 * Edits the incoming UDP and OSC ports and two lists of output addresses, beside a read-only list
 * of local addresses. The two output lists share one set of methods: FindList turns the area that
 * sent an event into a list index, and RowOf supplies the option methods for it. Clicks on buttons
 * reach OnChange, which opens a dialog or calls the options, and a dialog's result comes back
 * through OnClose. Ports and entries are written to the proxies, whose notifications refresh
 * fields and grids, while the selected row is kept by the page alone.
 */
#include "gui/screens/options/WindowOptionsCommOsc.h"

#include "app/App.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/dialogs/DialogIp.h"
#include "gui/toolkit/dialogs/DialogNumber.h"
#include "proxy/ProxyLantara.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/network/PrxOscManager.h"
#include "proxy/network/PrxUdpManager.h"

#include <algorithm>
#include <cstdio>

// What differs between the two output lists, as data, so that the methods need no branch per list.
// The getters are members of CBaseOptions and the setters of CPrxOptions; both are called through
// m_options.
struct CWindowOptionsCommOsc::SListRow {
    const char* caption;
    // The notification code that tells UpdateObserverOptions that this list has changed.
    unsigned code;
    // Whether entries the server cannot send to are drawn red.
    bool marks_errors;
    unsigned (CBaseOptions::*count)() const;
    CIpAddress (CBaseOptions::*entry)(unsigned) const;
    // The state of the "Forward" box, which applies to the list as a whole and not to a single
    // entry.
    bool (CBaseOptions::*forwarding)() const;
    void (CPrxOptions::*add)();
    void (CPrxOptions::*remove)(unsigned);
    void (CPrxOptions::*set_entry)(unsigned, const CIpAddress&);
    void (CPrxOptions::*set_forwarding)(bool);
};

namespace {

const char* const c_comm_osc_glyph_page = "display";
constexpr TLogLevel c_comm_osc_log_level = 2;

} // namespace

const CWindowOptionsCommOsc::SListRow& CWindowOptionsCommOsc::RowOf(TList list) {
    // The rows must stand in the order of TList, because the value is used as the index without a
    // check. The casts pick between overloads of one name: GetForwardOsc with an index returns an
    // entry, without one it returns the forwarding switch.
    static const SListRow c_rows[] = {
        {"Output IP OSC", ncForwardOsc, true, &CBaseOptions::GetCountForwardOsc,
         static_cast<CIpAddress (CBaseOptions::*)(unsigned) const>(&CBaseOptions::GetForwardOsc),
         static_cast<bool (CBaseOptions::*)() const>(&CBaseOptions::GetForwardOsc), &CPrxOptions::AddForwardOsc,
         &CPrxOptions::RemoveForwardOsc, &CPrxOptions::SetOutputIpOsc, &CPrxOptions::SetForwardOsc},
        {"Output IP UDP", ncForwardUdp, false, &CBaseOptions::GetCountForwardUdp,
         static_cast<CIpAddress (CBaseOptions::*)(unsigned) const>(&CBaseOptions::GetForwardUdp),
         static_cast<bool (CBaseOptions::*)() const>(&CBaseOptions::GetForwardUdp), &CPrxOptions::AddForwardUdp,
         &CPrxOptions::RemoveForwardUdp, &CPrxOptions::SetOutputIpUdp, &CPrxOptions::SetForwardUdp},
    };
    return c_rows[list];
}

namespace {

// All buttons of the page share OnChange as their handler, so a new button also needs a branch
// there or a place in FindList.
CAreaButtonSoft* CommOscButton(CWindowOptionsCommOsc* page) {
    auto* button = new CAreaButtonSoft(page, false);
    button->SetOnClick(page, AreaCallback<&CWindowOptionsCommOsc::OnChange>);
    page->AddArea(button, false);
    return button;
}

CAreaButtonSoft* CommOscGlyphButton(CWindowOptionsCommOsc* page, const char* glyph) {
    CAreaButtonSoft* button = CommOscButton(page);
    button->SetIcon(CToolkitPages::i_glyph_man.Get(c_comm_osc_glyph_page, glyph, CWindowOptionsCommOsc::c_glyph_size));
    return button;
}

// A grid that is not editable gets no click handlers, so its rows can be neither selected nor
// opened. Captions and cells come from the same two methods for all three grids.
CAreaGrid* CommOscGrid(CWindowOptionsCommOsc* page, bool editable) {
    auto* grid = new CAreaGrid(page, true, false);
    grid->SetOnGetCaption(page, AreaCallback<&CWindowOptionsCommOsc::OnGetCaption>);
    grid->SetOnGetCell(page, AreaCallback<&CWindowOptionsCommOsc::OnGetCell>);
    if (editable) {
        grid->SetOnClick(page, AreaCallback<&CWindowOptionsCommOsc::OnClick>);
        grid->SetOnDblClick(page, AreaCallback<&CWindowOptionsCommOsc::OnDblClick>);
    }
    grid->SetColumns(1);
    page->AddArea(grid, false);
    return grid;
}

CAreaEditField* CommOscField(CWindowOptionsCommOsc* page) {
    auto* field = new CAreaEditField(page, false, true);
    field->SetLabelWidth(CWindowOptionsCommOsc::c_label_width);
    page->AddArea(field, false);
    return field;
}

// Negative sizes become 0 here, so OnResize can pass plain differences even when the page is
// smaller than its contents.
void CommOscPlace(CArea2* area, int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, std::max(0, width), std::max(0, height));
    area->SetRect(rect);
}

} // namespace

CWindowOptionsCommOsc::CWindowOptionsCommOsc(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, 100u, 100u), m_root(root), m_udp(root == nullptr ? nullptr : root->GetUdpManager()),
      m_osc(root == nullptr ? nullptr : root->GetOscManager()),
      m_options(root == nullptr ? nullptr : root->GetOptions()), m_caption(new CAreaCaptionBar(this, false)),
      m_local(nullptr) {
    m_class_name = "CWindowOptionsCommOsc";
    // This fills just the vector, so it can run before the grids exist. UpdateControls later takes
    // the row count from it.
    SetIpAddressList();
    AddArea(m_caption, false);
    m_lists[liOsc].grid = CommOscGrid(this, true);
    m_lists[liUdp].grid = CommOscGrid(this, true);
    m_local = CommOscGrid(this, false);
    m_local->SetHeight(c_local_height);
    m_ports[poUdp].change = CommOscButton(this);
    m_ports[poOsc].change = CommOscButton(this);
    for (SList& list : m_lists) {
        list.forward = new CAreaCheckbox(this, true);
        list.forward->SetOnChange(this, AreaCallback<&CWindowOptionsCommOsc::OnChange>);
        AddArea(list.forward, false);
    }
    m_lists[liUdp].plus = CommOscGlyphButton(this, "plus");
    m_lists[liOsc].plus = CommOscGlyphButton(this, "plus");
    m_lists[liUdp].minus = CommOscGlyphButton(this, "minus");
    m_lists[liOsc].minus = CommOscGlyphButton(this, "minus");
    m_ports[poUdp].field = CommOscField(this);
    // This field has to stay the last child created, since OnResize takes it as the sign that all
    // the others exist.
    m_ports[poOsc].field = CommOscField(this);
}

CWindowOptionsCommOsc::~CWindowOptionsCommOsc() {
    Detach();
}

void CWindowOptionsCommOsc::SetIpAddressList() {
    // Clearing first makes a repeated call replace the addresses instead of appending them. The
    // grid learns of a new count at the next UpdateControls.
    m_local_addresses.clear();
    for (unsigned i = 0; i < CApp::GetCountIpAddress(); ++i) {
        m_local_addresses.push_back(CApp::GetItemIpAddress(i).GetV4());
    }
}

// An entry is in error when its address or port is 0 or the lowest byte of its address is 255.
// With port 8000, 0x0A000007 passes and 0x0A0000FF does not. The result only colours the cell; the
// entry stays in the list.
bool CWindowOptionsCommOsc::IsOscEntryInError(const CIpAddress& entry) {
    return entry.GetIp() == 0 || entry.GetPort() == 0 || (entry.GetIp() & 0xFFu) == 0xFFu;
}

// The area must not be null: a list without an open dialog holds null in its dialog field and
// would match. When nothing matches, the list argument keeps its value.
bool CWindowOptionsCommOsc::FindList(const CArea2* area, TList& list) const {
    for (const TList each : {liOsc, liUdp}) {
        const SList& row = m_lists[each];
        if (area == row.grid || area == row.plus || area == row.minus || area == row.forward || area == row.dialog) {
            list = each;
            return true;
        }
    }
    return false;
}

// Without the manager the port reads as 0.
unsigned CWindowOptionsCommOsc::GetPort(TPort port) const {
    if (port == poUdp) {
        return m_udp != nullptr ? m_udp->GetPort() : 0u;
    }
    return m_osc != nullptr ? m_osc->GetPort() : 0u;
}

void CWindowOptionsCommOsc::UpdateControls() {
    // The local addresses do not depend on the options, so their rows are set before the early
    // return.
    m_local->SetRows(static_cast<unsigned>(m_local_addresses.size()));
    if (m_options == nullptr) {
        return;
    }
    for (const TList each : {liOsc, liUdp}) {
        const SListRow& row = RowOf(each);
        SList& list = m_lists[each];
        const unsigned count = (m_options->*row.count)();
        list.grid->SetRows(count);
        // The button depends on there being entries at all, not on one being selected, so
        // ChangeList can be called for a removal without a selection.
        list.minus->SetEnabled(count > 0);
        list.forward->SetOn((m_options->*row.forwarding)());
    }
}

// Runs when the page is shown and when the language changes, which is why the constructor sets no
// label texts.
void CWindowOptionsCommOsc::SetLabels() {
    m_caption->SetLabel("Communication", true, true, true);
    m_ports[poUdp].field->SetLabel("Incoming UDP Port", true, false, true);
    m_ports[poOsc].field->SetLabel("Incoming OSC Port", true, false, true);
    for (SPort& port : m_ports) {
        port.change->SetLabel("Change", true, false, false);
    }
    for (SList& list : m_lists) {
        list.forward->SetLabel("Forward", true, false, true);
    }
    // The grids hold no caption here but ask OnGetCaption for it, so a repaint is what brings the
    // new language into them.
    for (CAreaGrid* grid : {m_local, m_lists[liOsc].grid, m_lists[liUdp].grid}) {
        grid->Invalidate();
    }
}

void CWindowOptionsCommOsc::UpdateObserverUdpManager(unsigned code) {
    if (code == ncAll || code == ncPort) {
        // The field shows the port the manager reports. A number entered in the dialog therefore
        // appears once the manager has notified.
        m_ports[poUdp].field->SetText(std::to_string(GetPort(poUdp)), false, false);
    }
}

void CWindowOptionsCommOsc::UpdateObserverOscManager(unsigned code) {
    if (code == ncAll || code == ncPort) {
        m_ports[poOsc].field->SetText(std::to_string(GetPort(poOsc)), false, false);
    }
}

void CWindowOptionsCommOsc::UpdateObserverOptions(unsigned code) {
    for (const TList each : {liOsc, liUdp}) {
        // A list's own code repaints its grid alone, while UpdateControls refreshes the counts and
        // boxes of both lists.
        if (code == RowOf(each).code) {
            m_lists[each].grid->InvalidateContent();
            UpdateControls();
        }
    }
    if (code == ncAll) {
        UpdateControls();
        for (SList& list : m_lists) {
            list.grid->InvalidateContent();
        }
    }
    // ncAll includes the labels because OnVisible passes it, and this is how they are set when the
    // page is shown.
    if (code == ncAll || code == ncLanguage) {
        SetLabels();
    }
}

void CWindowOptionsCommOsc::UpdateObserver(CSubject* subject, unsigned code) {
    // Null has to be turned away first, because a proxy that was not available is a null member
    // and would compare equal.
    if (subject == nullptr) {
        return;
    }
    if (subject == m_udp) {
        UpdateObserverUdpManager(code);
    } else if (subject == m_osc) {
        UpdateObserverOscManager(code);
    } else if (subject == m_options) {
        UpdateObserverOptions(code);
    }
}

void CWindowOptionsCommOsc::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    if (column != 0) {
        return;
    }
    // The starting value has no meaning; FindList overwrites it whenever it returns true.
    TList list = liOsc;
    if (grid == m_local) {
        caption = CApp::Translate("Local IP Addresses", true);
    } else if (FindList(grid, list)) {
        caption = CApp::Translate(RowOf(list).caption, true);
    }
}

void CWindowOptionsCommOsc::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                                      bool& selected, std::vector<COrvelImage>& icons) const {
    (void)icons;
    if (column != 0) {
        return;
    }
    if (grid == m_local) {
        if (row < m_local_addresses.size()) {
            text = m_local_addresses[row];
        }
        return;
    }
    TList list = liOsc;
    if (m_options == nullptr || !FindList(grid, list)) {
        return;
    }
    const SListRow& kind = RowOf(list);
    // The grid's row count is set separately in UpdateControls, so the row is checked against the
    // current count before an entry is read.
    if (row >= (m_options->*kind.count)()) {
        return;
    }
    const CIpAddress entry = (m_options->*kind.entry)(row);
    text = entry.GetString();
    // A selection of -1 equals no row, so nothing is marked then.
    selected = static_cast<int>(row) == m_lists[list].selected;
    if (kind.marks_errors && IsOscEntryInError(entry)) {
        colour = c_colour_error;
    }
}

// Selecting stays within the page and sends nothing to the options, so no notification will follow
// and the grid is repainted here. With three entries a click on row 1 selects 1, and row 3 or
// higher clears the selection to -1.
void CWindowOptionsCommOsc::OnClick(CArea2* grid, unsigned column, unsigned row) {
    (void)column;
    TList list = liOsc;
    if (m_options == nullptr || !FindList(grid, list)) {
        return;
    }
    const bool inside = row < (m_options->*RowOf(list).count)();
    m_lists[list].selected = inside ? static_cast<int>(row) : -1;
    m_lists[list].grid->InvalidateContent();
}

void CWindowOptionsCommOsc::OnDblClick(CArea2* grid, unsigned column, unsigned row) {
    // The single-click handling runs first, so that the dialog opens for the row under this click
    // and not for an earlier selection. A double click below the rows leaves -1, and no dialog
    // opens.
    OnClick(grid, column, row);
    TList list = liOsc;
    if (FindList(grid, list) && m_lists[list].selected >= 0) {
        OpenIpDialog(list);
    }
}

// The caller must have made sure that the options exist and that the selection is a real row,
// since both are used here unchecked.
void CWindowOptionsCommOsc::OpenIpDialog(TList list) {
    SList& row = m_lists[list];
    // One dialog per list at a time. The stored pointer blocks a second one and is also how
    // OnClose recognises the popup.
    if (row.dialog != nullptr) {
        return;
    }
    const SListRow& kind = RowOf(list);
    auto* dialog = new CDialogIp(this, true);
    row.dialog = dialog;
    dialog->SetLabel(kind.caption);
    dialog->Set((m_options->*kind.entry)(static_cast<unsigned>(row.selected)));
    AddPopup(dialog, false);
}

void CWindowOptionsCommOsc::OpenPortDialog(TPort port) {
    SPort& row = m_ports[port];
    // As with the lists, the pointer marks an open dialog, so another click on "Change" does
    // nothing until OnClose has cleared it.
    if (row.dialog != nullptr) {
        return;
    }
    auto* dialog = new CDialogNumber(this);
    row.dialog = dialog;
    dialog->SetLabel("Set Port Number");
    // The servers ignore port 0 and keep 16 bits.
    dialog->SetMin(1);
    dialog->SetMax(c_port_max);
    dialog->Set(GetPort(port));
    AddPopup(dialog, false);
}

void CWindowOptionsCommOsc::OnChange(CArea2* sender) {
    // The port buttons are tested first because they work without the options, which the list
    // controls need.
    for (const TPort port : {poUdp, poOsc}) {
        if (sender == m_ports[port].change) {
            OpenPortDialog(port);
            return;
        }
    }
    TList list = liOsc;
    if (m_options != nullptr && FindList(sender, list)) {
        ChangeList(list, sender);
    }
}

void CWindowOptionsCommOsc::ChangeList(TList list, CArea2* sender) {
    const SListRow& kind = RowOf(list);
    SList& row = m_lists[list];
    // Adding changes nothing on the page directly. The new row appears when the options report the
    // code of this list.
    if (sender == row.plus) {
        (m_options->*kind.add)();
    } else if (sender == row.minus) {
        // With none selected the index is one the settings ignore.
        (m_options->*kind.remove)(static_cast<unsigned>(row.selected));
        // After a removal the old index would stand for another entry or for none, so the
        // selection is dropped.
        row.selected = -1;
        row.grid->InvalidateContent();
    } else if (sender == row.forward) {
        (m_options->*kind.set_forwarding)(row.forward->GetOn());
    }
}

void CWindowOptionsCommOsc::ClosePortDialog(TPort port, bool ok) {
    // The value has to be read before the pointer is cleared. Clearing happens on cancel too, or
    // OpenPortDialog would refuse to open this dialog again.
    const unsigned value = m_ports[port].dialog->Get();
    m_ports[port].dialog = nullptr;
    if (!ok) {
        return;
    }
    // The limit given to the dialog is tested once more, so a larger value is logged and never
    // reaches a manager.
    if (value > c_port_max) {
        CApp::Log("Options", "Port " + std::to_string(value) + " refused: ports end at " + std::to_string(c_port_max),
                  c_comm_osc_log_level);
        return;
    }
    if (port == poUdp && m_udp != nullptr) {
        m_udp->SetPort(value);
    } else if (port == poOsc && m_osc != nullptr) {
        m_osc->SetPort(value);
    }
}

void CWindowOptionsCommOsc::OnClose(CArea2* popup, TModalResult result) {
    // A closed dialog's field is null, so a null popup would match one and ClosePortDialog would
    // then read through a null pointer.
    if (popup == nullptr) {
        return;
    }
    const bool ok = result == mrOk;
    for (const TPort port : {poUdp, poOsc}) {
        if (popup == m_ports[port].dialog) {
            ClosePortDialog(port, ok);
            return;
        }
    }
    for (const TList list : {liOsc, liUdp}) {
        SList& row = m_lists[list];
        if (popup != row.dialog) {
            continue;
        }
        // The dialog knows just the address; which entry it replaces comes from the selection of
        // the list. On cancel the entry stays as it was.
        if (ok && m_options != nullptr) {
            (m_options->*RowOf(list).set_entry)(static_cast<unsigned>(row.selected), row.dialog->Get());
        }
        // Cleared after Get has read through it, and on cancel as well, so that the next double
        // click can open a dialog.
        row.dialog = nullptr;
        return;
    }
}

void CWindowOptionsCommOsc::OnKeyDown(int key, bool& handled) {
    (void)key;
    (void)handled;
}

void CWindowOptionsCommOsc::OnResize() {
    if (m_ports[poOsc].field == nullptr) {
        return;
    }
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    const int gap = static_cast<int>(c_gap);
    m_caption->SetHeight(m_height);
    const int inner = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + gap;
    const int button_width = static_cast<int>(m_lists[liOsc].plus->GetWidth());
    // The room is what remains beside the caption bar for the left column and the right-hand list,
    // once the button column and a gap are taken off.
    const int room = width - inner - button_width - gap;
    // Above c_wide_room the lists have a fixed width; up to it the local list and the output lists
    // take half the room each.
    const int list_width = room > static_cast<int>(c_wide_room) ? static_cast<int>(c_list_width) : room / 2;
    CommOscPlace(m_local, inner, 0, list_width, static_cast<int>(m_local->GetHeight()));
    int top = m_local->GetTop() + static_cast<int>(m_local->GetHeight());
    // The port rows are stacked under the local list in the order of m_ports. The "Change" button
    // takes the height of its field so that the two line up.
    for (SPort& port : m_ports) {
        top += gap;
        const int field_height = static_cast<int>(port.field->GetHeight());
        CommOscPlace(port.field, inner, top, static_cast<int>(port.field->GetWidth()), field_height);
        CommOscPlace(port.change, inner + static_cast<int>(port.field->GetWidth()) + gap, top,
                     static_cast<int>(port.change->GetWidth()), field_height);
        top += field_height;
    }
    const int list_left = width - list_width;
    // The second list takes the remaining height down to one gap above the bottom edge. At height
    // 412 the first gets 200 and the second 212 less three gaps.
    const int first_height = (height - 12) / 2;
    CommOscPlace(m_lists[liOsc].grid, list_left, gap, list_width, first_height);
    const int second_top = gap + first_height + gap;
    CommOscPlace(m_lists[liUdp].grid, list_left, second_top, list_width, height - gap - second_top);
    for (SList& list : m_lists) {
        const int left = list_left - gap - button_width;
        // The controls start level with their grid, whose position is read back, so the grids have
        // to be placed before this loop.
        int at = list.grid->GetTop();
        for (CArea2* control :
             {static_cast<CArea2*>(list.plus), static_cast<CArea2*>(list.minus), static_cast<CArea2*>(list.forward)}) {
            // The "Forward" box is given the width of a plus button too, which keeps the column
            // even.
            CommOscPlace(control, left, at, button_width, static_cast<int>(control->GetHeight()));
            at += static_cast<int>(control->GetHeight()) + gap;
        }
    }
}

void CWindowOptionsCommOsc::OnVisible() {
    // All three proxies are required. If one is absent the page observes none and its labels stay
    // unset.
    if (!GetVisible() || m_options == nullptr || m_udp == nullptr || m_osc == nullptr) {
        Detach();
        return;
    }
    AddSubject(m_udp);
    AddSubject(m_osc);
    AddSubject(m_options);
    // Nothing was delivered while the page was hidden, so the handlers are called directly with
    // ncAll to fetch ports, lists and labels.
    UpdateObserverUdpManager(ncAll);
    UpdateObserverOscManager(ncAll);
    UpdateObserverOptions(ncAll);
}

// Called on hiding and from the destructor, so that no proxy keeps notifying a page that has been
// destroyed.
void CWindowOptionsCommOsc::Detach() {
    RemoveSubject(m_udp);
    RemoveSubject(m_osc);
    RemoveSubject(m_options);
}
