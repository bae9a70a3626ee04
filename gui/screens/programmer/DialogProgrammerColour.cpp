/*
 * Lets the operator take a colour from a library's swatches or mix one on four faders, and tells a
 * bound callback of new colours while the dialog is still open. Buttons, swatches, faders and the
 * scrollbar report to OnChange, which tells them apart by pointer. A library choice only changes
 * m_library_selection, and its notification then refreshes the swatches and controls; a colour
 * goes into m_colour and out through Changed. UpdateControls brings the widgets back in line with
 * m_colour, m_scroll and the selected library. The swatches are made in OnResize, so there are
 * none before the first layout.
 */
#include "gui/screens/programmer/DialogProgrammerColour.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaScrollbar.h"
#include "gui/toolkit/AreaSwatch.h"
#include "proxy/ProxyPersonality.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/personality/PrxColourItem.h"
#include "proxy/personality/PrxColourLibrary.h"
#include "proxy/personality/PrxColourManager.h"

#include <algorithm>

namespace {

constexpr int c_colour_gap = 4;
constexpr int c_colour_button_width = 100;
constexpr int c_colour_scrollbar_width = 40;
constexpr unsigned c_colour_rows_short = 8;
constexpr unsigned c_colour_rows_tall = 12;
// Up to and including this width OnResize places no controls, though it still rebuilds the
// swatches.
constexpr int c_colour_narrowest = 200;
// The faders' tag; the dialog itself never reads it.
constexpr TPossetAttribute c_colour_fader_tag = static_cast<TPossetAttribute>(4);

// Library names are show data and pass translate as false, while the fixed words pass true. The
// buttons share one handler, so a new one also needs its own branch in OnChange, or a place in
// m_buttons.
CAreaButtonSoft* ColourDialogButton(CDialogProgrammerColour* dialog, const std::string& label, bool translate) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, translate, false, false);
    button->SetOnClick(dialog, CDialogProgrammerColour::WrapperChange);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

// The opening library is selected before the dialog observes the selections, so it reaches the
// screen through Load and UpdateControls at the end, not through UpdateObserver. Load has to
// precede UpdateControls, which lights the button of the selected library.
CDialogProgrammerColour::CDialogProgrammerColour(CArea2* parent, CProxyPersonality* root)
    : CDialog(parent, c_width, c_height), m_manager(root->GetColourManager()), m_options(root->GetOptions()),
      m_library_selection(std::make_unique<CSelection<CPrxColourLibrary>>(c_selection_limit)),
      m_colour_selection(std::make_unique<CSelection<CPrxColourItem>>(c_selection_limit)) {
    m_class_name = "CDialogProgrammerColour";
    SetColourBrush(c_colour_dialog);
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Select Colour", true, true, true);
    AddArea(m_caption, false);
    m_ok = ColourDialogButton(this, "Ok", true);
    // Stays off until UpdateControls finds m_colour different from m_initial.
    m_ok->SetEnabled(false);
    m_cancel = ColourDialogButton(this, "Cancel", true);
    m_scrollbar = new CAreaScrollbar(this, false);
    m_scrollbar->SetOnChange(this, WrapperChange);
    AddArea(m_scrollbar, false);
    // The order is fixed: UpdateControls and OnChange address the faders by index as red, green,
    // blue and cold white.
    const CColour8 bars[] = {CColour8(255, 0, 0, 255), CColour8(0, 255, 0, 255), CColour8(0, 0, 255, 255),
                             CColour8(255, 255, 255, 255)};
    for (unsigned i = 0; i < 4; ++i) {
        m_faders[i] = new CAreaFaderSoft(this, c_colour_fader_tag, true, 0);
        m_faders[i]->SetColourBar(bars[i]);
        m_faders[i]->SetOnChange(this, WrapperChange);
        AddArea(m_faders[i], true);
    }
    SelectOpeningLibrary();
    AddSubject(m_manager);
    AddSubject(m_library_selection.get());
    AddSubject(m_colour_selection.get());
    Load();
    UpdateControls();
}

// The selections are members and still exist while this body runs, so they can be unsubscribed
// from and read. In manual mix nothing is stored, and the next dialog opens on the library
// remembered earlier.
CDialogProgrammerColour::~CDialogProgrammerColour() {
    RemoveSubject(m_manager);
    RemoveSubject(m_library_selection.get());
    RemoveSubject(m_colour_selection.get());
    if (const CPrxColourLibrary* library = GetLibrary(); library != nullptr && library->GetIndex() >= 0) {
        m_options->SetTabColour(static_cast<unsigned>(library->GetIndex()));
    }
}

// The remembered library while it exists, else "Standard", else the first;
// manual mix without libraries.
void CDialogProgrammerColour::SelectOpeningLibrary() {
    CPrxColourLibrary* library = nullptr;
    // What is remembered is a plain index, not a name, so it is checked against the present count:
    // with 3 libraries a remembered 5 is passed over and the name is tried.
    if (m_options->GetTabColour() < m_manager->GetCount()) {
        library = m_manager->GetItem(m_options->GetTabColour());
    }
    if (library == nullptr) {
        library = m_manager->GetItem(std::string(c_standard));
    }
    if (library == nullptr) {
        library = m_manager->GetItem(0u);
    }
    m_library_selection->Set(library, true);
}

// Both colours are equal afterwards, so the UpdateControls call moves the faders but cannot enable
// Ok. The callback is not told.
void CDialogProgrammerColour::Set(const CColour16& colour) {
    m_initial = colour;
    m_colour = colour;
    m_edited = false;
    UpdateControls();
}

std::string CDialogProgrammerColour::GetLabel() const {
    const CPrxColourItem* colour = m_colour_selection->GetItem(0);
    return colour != nullptr ? colour->GetLabel() : std::string();
}

// Holds one callback: a second call replaces the first, and a null one stops the reports. The user
// pointer is handed back untouched.
void CDialogProgrammerColour::SetOnChange(void* user, TCallback callback) {
    m_user = user;
    m_callback = callback;
}

// The flag is set before the call, so a callback that asks GetEdited already sees true. m_colour
// must hold the new colour by then, since the callback is given only the dialog.
void CDialogProgrammerColour::Changed() {
    m_edited = true;
    if (m_callback != nullptr) {
        m_callback(m_user, this);
    }
}

// --- library buttons and controls ---

void CDialogProgrammerColour::Load() {
    // Button k stands for library k of the manager, and Manual Mix comes one past the last.
    // OnChange and UpdateControls both count on this: with 3 libraries, button 3 is Manual Mix.
    for (auto it = m_buttons.rbegin(); it != m_buttons.rend(); ++it) {
        RemoveArea(*it);
    }
    m_buttons.clear();
    for (unsigned i = 0; i < m_manager->GetCount(); ++i) {
        m_buttons.push_back(ColourDialogButton(this, m_manager->GetItem(i)->GetLabel(), false));
    }
    m_buttons.push_back(ColourDialogButton(this, "Manual Mix", true));
}

void CDialogProgrammerColour::UpdateControls() {
    const CPrxColourLibrary* library = GetLibrary();
    const int index = library != nullptr ? library->GetIndex() : -1;
    if (library != nullptr) {
        // Rounded up so that a part-filled last row can be reached: 50 colours in 4 columns give
        // (50 + 3) / 4 = 13 rows, one more than a tall dialog shows.
        const unsigned total = (library->GetCount() + c_columns - 1) / c_columns;
        m_scrollbar->Set(total, m_rows, m_scroll);
    }
    for (size_t k = 0; k < m_buttons.size(); ++k) {
        const bool manual = k + 1 == m_buttons.size();
        m_buttons[k]->SetOn(manual ? index == -1 : static_cast<int>(k) == index);
    }
    m_scrollbar->SetVisible(library != nullptr && m_visible);
    for (CAreaFaderSoft* fader : m_faders) {
        fader->SetVisible(library == nullptr && m_visible);
    }
    m_faders[0]->SetLevel(m_colour.GetFloatRed());
    m_faders[1]->SetLevel(m_colour.GetFloatGreen());
    m_faders[2]->SetLevel(m_colour.GetFloatBlue());
    m_faders[3]->SetLevel(m_colour.GetFloatCold());
    // Ok is only ever switched on here. Mixing back to the first colour leaves it enabled.
    if (!(m_colour == m_initial)) {
        m_ok->SetEnabled(true);
    }
}

// --- swatches ---

CPrxColourItem* CDialogProgrammerColour::ColourAt(unsigned swatch) const {
    // Scrolling moves by whole rows: with m_scroll at 2, swatch 5 shows colour 5 + 2 * 4 = 13.
    // Callers must expect null, in manual mix or where the library has run out of colours.
    const CPrxColourLibrary* library = GetLibrary();
    return library != nullptr ? library->GetItem(swatch + m_scroll * c_columns) : nullptr;
}

// Runs on each layout and replaces the whole set, so a swatch pointer taken before a resize is no
// longer in m_swatches. At the default height of 600 it makes 12 * 4 = 48.
void CDialogProgrammerColour::BuildSwatches() {
    m_rows = m_height < c_tall ? c_colour_rows_short : c_colour_rows_tall;
    for (auto it = m_swatches.rbegin(); it != m_swatches.rend(); ++it) {
        RemoveArea(*it);
    }
    m_swatches.clear();
    for (unsigned k = 0; k < m_rows * c_columns; ++k) {
        auto* swatch = new CAreaSwatch(this);
        swatch->SetOnClick(this, WrapperChange);
        swatch->SetOnDblClick(this, AreaCallback<&CDialogProgrammerColour::OnDblClick>);
        AddArea(swatch, true);
        m_swatches.push_back(swatch);
    }
    SetSwatches();
}

void CDialogProgrammerColour::SetSwatches() {
    for (unsigned k = 0; k < m_swatches.size(); ++k) {
        const CPrxColourItem* colour = ColourAt(k);
        // A swatch without a colour keeps its old pen and label and is merely hidden.
        if (colour != nullptr) {
            m_swatches[k]->SetColourPen(colour->GetColour());
            m_swatches[k]->SetLabel(colour->GetLabel());
        }
        m_swatches[k]->SetVisible(colour != nullptr && m_visible);
    }
    Invalidate();
}

void CDialogProgrammerColour::ArrangeSwatches(const CRect& area) {
    const int width = static_cast<int>(area.GetWidth());
    const int height = static_cast<int>(area.GetHeight());
    const int cw = width / static_cast<int>(c_columns);
    const int ch = height / static_cast<int>(m_rows);
    // Besides skipping an area too small for the grid, this keeps the remainders below from
    // dividing by zero.
    if (cw <= 0 || ch <= 0) {
        return;
    }
    // Half of what the division left over goes before the first cell. A width of 403 gives cells
    // of 100 and a remainder of 3, so the grid starts (3 + 1) / 2 + 1 = 3 in; cells are drawn 99
    // wide, which leaves a line between neighbours.
    const int left = area.GetLeft() + (width % cw + 1) / 2 + 1;
    const int top = area.GetTop() + (height % ch + 1) / 2 + 1;
    for (unsigned k = 0; k < m_swatches.size(); ++k) {
        CRect rect;
        rect.Init(left + static_cast<int>(k % c_columns) * cw, top + static_cast<int>(k / c_columns) * ch, cw - 1,
                  ch - 1);
        m_swatches[k]->SetRect(rect);
    }
}

// --- events ---

void CDialogProgrammerColour::WrapperChange(void* self, CArea2* control) {
    static_cast<CDialogProgrammerColour*>(self)->OnChange(control);
}

void CDialogProgrammerColour::OnChange(CArea2* control) {
    if (control == m_ok) {
        m_modal_result = mrOk;
        return;
    }
    if (control == m_cancel) {
        m_modal_result = mrCancel;
        // Put back before the callback runs, because the callback reads the colour through Get.
        m_colour = m_initial;
        // Only what was sent is taken back: an untouched dialog sends nothing.
        if (m_edited && m_callback != nullptr) {
            m_callback(m_user, this);
        }
        return;
    }
    if (control == m_scrollbar) {
        OnScrolled();
        return;
    }
    if (const auto button = std::find(m_buttons.begin(), m_buttons.end(), control); button != m_buttons.end()) {
        const auto k = static_cast<unsigned>(button - m_buttons.begin());
        CPrxColourLibrary* library = k + 1 < m_buttons.size() ? m_manager->GetItem(k) : nullptr;
        // Only the selection changes here; swatches, scrollbar and lit button follow in
        // UpdateObserverSelectionLibrary. Null, from the last button, means manual mix.
        m_library_selection->Set(library, false);
        return;
    }
    if (const auto swatch = std::find(m_swatches.begin(), m_swatches.end(), control); swatch != m_swatches.end()) {
        CPrxColourItem* colour = ColourAt(static_cast<unsigned>(swatch - m_swatches.begin()));
        if (colour == nullptr) {
            return;
        }
        m_colour_selection->Set(colour, false);
        m_colour = colour->GetColour();
        Changed();
        UpdateControls();
        return;
    }
    if (std::find(std::begin(m_faders), std::end(m_faders), control) != std::end(m_faders)) {
        // The four levels are read together whichever fader moved, so m_colour ends up as exactly
        // what the faders show, even if it came from a swatch before.
        m_colour.SetRed(m_faders[0]->GetLevel());
        m_colour.SetGreen(m_faders[1]->GetLevel());
        m_colour.SetBlue(m_faders[2]->GetLevel());
        m_colour.SetCold(m_faders[3]->GetLevel());
        UpdateControls();
        Changed();
    }
}

void CDialogProgrammerColour::OnDblClick(CArea2* control) {
    const auto swatch = std::find(m_swatches.begin(), m_swatches.end(), control);
    if (swatch == m_swatches.end()) {
        return;
    }
    CPrxColourItem* colour = ColourAt(static_cast<unsigned>(swatch - m_swatches.begin()));
    if (colour == nullptr) {
        return;
    }
    m_colour_selection->Set(colour, false);
    UpdateControls();
    Changed();
    m_modal_result = mrOk;
}

void CDialogProgrammerColour::OnScrolled() {
    // The scrollbar's position is the one that counts; m_scroll is a copy that ColourAt works
    // from.
    m_scroll = m_scrollbar->GetScroll();
    SetSwatches();
}

void CDialogProgrammerColour::OnMouseWheel(const CPoint& point, int delta, bool& handled) {
    (void)point;
    handled = true;
    if (!m_enabled) {
        return;
    }
    // One row per event, whatever the size of delta. m_scroll is unsigned, so the check also keeps
    // it from wrapping below 0.
    if (delta > 0) {
        if (m_scrollbar->DecrementPossible()) {
            --m_scroll;
        }
    } else if (m_scrollbar->IncrementPossible()) {
        ++m_scroll;
    }
    // UpdateControls hands the new m_scroll to the scrollbar and OnScrolled reads it back; the
    // other way round the step would be lost. In manual mix the bar is not given the value, so
    // OnScrolled returns m_scroll to the bar's own position.
    UpdateControls();
    OnScrolled();
}

void CDialogProgrammerColour::OnKeyDown(int key, bool& handled) {
    // The call stands first so that it runs even if the key is already handled, and a handled key
    // stays handled.
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogProgrammerColour::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

// --- observers and visibility ---

void CDialogProgrammerColour::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == m_library_selection.get()) {
        UpdateObserverSelectionLibrary(code);
    } else if (subject == m_colour_selection.get()) {
        UpdateObserverSelectionColour(code);
    }
}

void CDialogProgrammerColour::UpdateObserverSelectionLibrary(unsigned code) {
    (void)code;
    SetSwatches();
    // The colour picked belonged to the library shown before, so GetLabel becomes empty again.
    // m_colour itself is kept.
    m_colour_selection->Clear(false);
    UpdateControls();
}

void CDialogProgrammerColour::UpdateObserverSelectionColour(unsigned code) {
    (void)code;
    UpdateControls();
}

void CDialogProgrammerColour::SetVisible(bool visible) {
    // Goes first because SetSwatches below decides by m_visible.
    CDialog::SetVisible(visible);
    const bool manual = GetLibrary() == nullptr;
    for (CAreaFaderSoft* fader : m_faders) {
        fader->SetVisible(visible && manual);
    }
    if (m_scrollbar != nullptr) {
        m_scrollbar->SetVisible(visible && !manual);
    }
    SetSwatches();
}

// --- layout ---

void CDialogProgrammerColour::OnResize() {
    // The fourth fader is the last fixed control the constructor makes, so once it exists the
    // others used below do too.
    if (m_faders[3] == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    m_caption->SetHeight(m_height);
    BuildSwatches();
    if (w > c_colour_narrowest) {
        std::vector<CArea2*> column(m_buttons.begin(), m_buttons.end());
        column.push_back(m_ok);
        column.push_back(m_cancel);
        const int column_left = w - c_colour_button_width - c_colour_gap;
        CRect buttons;
        buttons.Init(column_left, c_colour_gap, c_colour_button_width, std::max(0, h - 2 * c_colour_gap));
        ArrangeControls(column, buttons, 0, 0);
        const int caption_right = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth());
        CRect bar;
        bar.Init(m_cancel->GetLeft() - c_colour_scrollbar_width, c_colour_gap, c_colour_scrollbar_width,
                 std::max(0, h - 2 * c_colour_gap));
        m_scrollbar->SetRect(bar);
        CRect swatches;
        swatches.Init(static_cast<int>(m_caption->GetWidth()), c_colour_gap,
                      std::max(0, bar.GetLeft() - static_cast<int>(m_caption->GetWidth())),
                      std::max(0, h - 2 * c_colour_gap));
        ArrangeSwatches(swatches);
        CRect faders;
        // The faders run up to the button column, across the scrollbar's place: the two are not
        // shown together.
        faders.Init(caption_right + c_colour_gap, c_colour_gap,
                    std::max(0, column_left - c_colour_gap - caption_right - c_colour_gap),
                    std::max(0, h - 2 * c_colour_gap));
        ArrangeControls({m_faders[0], m_faders[1], m_faders[2], m_faders[3]}, faders, c_colour_gap, 1);
    }
    // The scrollbar's page follows the new row count.
    UpdateControls();
    CDialog::OnResize();
}
