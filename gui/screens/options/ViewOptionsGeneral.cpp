/*
 * Shows the general options and turns clicks into calls on the options, the clock and the language
 * manager. The two lists hold no data of their own: the grids ask OnGetCell for every cell, so a
 * repaint is enough to show a changed selection. Fields and check boxes are filled by
 * UpdateControls. Clicks on buttons and boxes meet in OnChange, which tells the sender by its
 * pointer; a place is edited in a string dialog opened by OpenDialog and applied in OnClose. The
 * view is attached to the options and the clock while visible, so OnVisible refreshes everything
 * after attaching. Either pointer may be null, and the methods test for that.
 */
#include "gui/screens/options/ViewOptionsGeneral.h"

#include "app/App.h"
#include "app/Language.h"
#include "app/LanguageManager.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/dialogs/DialogString.h"
#include "proxy/ProxyLantara.h"
#include "proxy/core/PrxAstronomicClock.h"
#include "proxy/core/PrxOptions.h"

#include <algorithm>
#include <cstdio>

// The index is the row of the size list: OnGetCell draws from it and OnSelect applies from it, so
// reordering here moves both together. The entry count must stay equal to c_sizes, since missing
// entries would silently become value 0.
const std::array<TScreenSize, CViewOptionsGeneral::c_sizes> CViewOptionsGeneral::c_offered_sizes = {
    ssXga, ssWxga, ssSxga, ssWxgaTv, ssHdPlus, ssFullHd, ssWuxga, ssQuadHd, ssFullScreen};

namespace {

const char* const c_general_glyph_page = "language";
// The room a label keeps beside its text when it shrinks or wraps.
constexpr unsigned c_general_label_margin = 8;

// The string dialog's caption per value it edits, in the order of TLocation.
const char* const c_general_dialog_captions[] = {"Set Latitude", "Set Longitude", "Set UTC"};

// Runs from the constructor's initialiser list, before the view's later members are set, so it may
// only wire callbacks and add the grid. Both lists share the same three handlers, which compare
// the grid pointer with m_languages and m_sizes.
CAreaGrid* GeneralList(CViewOptionsGeneral* view) {
    auto* grid = new CAreaGrid(view, true, false);
    grid->SetOnGetCaption(view, AreaCallback<&CViewOptionsGeneral::OnGetCaption>);
    grid->SetOnGetCell(view, AreaCallback<&CViewOptionsGeneral::OnGetCell>);
    grid->SetOnClick(view, AreaCallback<&CViewOptionsGeneral::OnSelect>);
    grid->SetColumns(1);
    view->AddArea(grid, false);
    return grid;
}

CAreaEditField* GeneralField(CViewOptionsGeneral* view) {
    auto* field = new CAreaEditField(view, false, true);
    view->AddArea(field, false);
    return field;
}

// Every box reports to the same OnChange, which reads the box's new state back with GetOn.
CAreaCheckbox* GeneralBox(CViewOptionsGeneral* view) {
    auto* box = new CAreaCheckbox(view, true);
    box->SetOnChange(view, AreaCallback<&CViewOptionsGeneral::OnChange>);
    view->AddArea(box, false);
    return box;
}

// Moves the left edge and keeps the right one.
void GeneralIndent(CArea2* area, int left) {
    // The right edge is taken before the rectangle changes. An area at 100 that is 200 wide, moved
    // to 150, becomes 150 wide; moved to 350, past its right edge at 300, it gets width 0 instead
    // of a negative one.
    const int right = area->GetLeft() + static_cast<int>(area->GetWidth());
    CRect rect;
    rect.Init(left, area->GetTop(), std::max(0, right - left), static_cast<int>(area->GetHeight()));
    area->SetRect(rect);
}

// Shrunk to one line; a text too long for one line even at the smallest
// size is wrapped into the row's height instead of being cut.
void GeneralFitBox(CAreaCheckbox* box) {
    // Wrapping is switched off first, so that the shrinking and the measuring below work on a
    // single line even if an earlier layout had wrapped the text.
    CAreaLabel* label = box->GetLabelArea();
    label->SetMultiline(false);
    box->SetLabel(box->GetLabel(), false, false, true);
    unsigned width = 0;
    unsigned height = 0;
    label->GetTextSize(label->GetLabel(), width, height);
    // With the margin of 8, a text 92 wide still fits a label of 100 on one line, while one of 93
    // is wrapped.
    label->SetMultiline(width + c_general_label_margin > label->GetWidth());
    label->Invalidate();
}

} // namespace

// A null root leaves both the options and the clock null, and the view then stays empty. The
// constructor creates and wires the controls but sets no labels; those come with the first
// OnVisible.
CViewOptionsGeneral::CViewOptionsGeneral(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, 100u, 100u), m_root(root), m_options(root == nullptr ? nullptr : root->GetOptions()),
      m_clock(root == nullptr ? nullptr : root->GetAstronomicClock()), m_languages(GeneralList(this)),
      m_sizes(GeneralList(this)), m_sunrise(nullptr), m_sunset(nullptr), m_sounds(nullptr), m_updates(nullptr),
      m_auto_save(nullptr) {
    m_class_name = "CViewOptionsGeneral";
    for (CAreaEditField*& field : m_location) {
        field = GeneralField(this);
    }
    m_sunrise = GeneralField(this);
    m_sunset = GeneralField(this);
    m_sunrise->SetOnClick(this, AreaCallback<&CViewOptionsGeneral::OnChange>);
    m_sunset->SetOnClick(this, AreaCallback<&CViewOptionsGeneral::OnChange>);
    for (CAreaButtonSoft*& button : m_change) {
        button = new CAreaButtonSoft(this, false);
        button->SetOnClick(this, AreaCallback<&CViewOptionsGeneral::OnChange>);
        AddArea(button, false);
    }
    m_sounds = GeneralBox(this);
    m_updates = GeneralBox(this);
    m_auto_save = GeneralBox(this);
    if (const CLanguageManager* languages = CApp::GetLanguageManager()) {
        const int row = languages->IndexOf(languages->GetItem(languages->GetSelected()));
        // IndexOf can give a negative row, which must not reach the cast: -1 would become the
        // largest unsigned number.
        if (row >= 0) {
            m_languages->Goto(static_cast<unsigned>(row), false);
        }
    }
}

// Neither the options nor the clock may keep a destroyed view among its observers.
CViewOptionsGeneral::~CViewOptionsGeneral() {
    Detach();
}

// Needs a clock; both callers test m_clock first. The offset carries its sign, so 2 gives "+2" and
// 0 gives "+0", which CLocationText reads back. Degrees are rounded to two decimals: 52.516 gives
// "52.52".
std::string CViewOptionsGeneral::LocationText(TLocation location) const {
    char text[64];
    if (location == loUtc) {
        std::snprintf(text, sizeof text, "%+i", m_clock->GetUtc());
    } else {
        const float degrees = location == loLatitude ? m_clock->GetLatitude() : m_clock->GetLongitude();
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(degrees));
    }
    return text;
}

// Each source is tested on its own, so a missing clock still leaves the lists and the switches up
// to date.
void CViewOptionsGeneral::UpdateControls() {
    if (const CLanguageManager* languages = CApp::GetLanguageManager()) {
        m_languages->SetRows(languages->GetCount());
    }
    m_sizes->SetRows(c_sizes);
    if (m_clock != nullptr) {
        for (const TLocation location : {loLatitude, loLongitude, loUtc}) {
            m_location[location]->SetText(LocationText(location), false, false);
        }
        m_sunrise->SetText(m_clock->GetSunrise().GetLabel24(true, false, false), false, false);
        m_sunset->SetText(m_clock->GetSunset().GetLabel24(true, false, false), false, false);
    }
    if (m_options != nullptr) {
        m_sounds->SetOn(m_options->GetAudioOutEnabled());
        m_updates->SetOn(m_options->GetCheckUpdates());
        m_auto_save->SetOn(m_options->GetAutoSave());
    }
}

// The labels are shrunk to fit: the narrowed column of a small window, or a
// long translation, leaves them less room than their text needs.
void CViewOptionsGeneral::SetLabels() {
    m_location[loLatitude]->SetLabel("Latitude", true, false, true);
    m_location[loLongitude]->SetLabel("Longitude", true, false, true);
    m_location[loUtc]->SetLabel("UTC", false, false, true);
    m_sunrise->SetLabel("Sunrise", true, false, true);
    m_sunset->SetLabel("Sunset", true, false, true);
    for (CAreaButtonSoft* button : m_change) {
        button->SetLabel("Change", true, false, false);
    }
    m_sounds->SetLabel("Enable sounds", true, false, false);
    m_updates->SetLabel("Check for program updates", true, false, false);
    m_auto_save->SetLabel("Auto save", true, false, false);
    // Comes after the labels are set, because GeneralFitBox reads the text back from the box and
    // decides there between one line and several.
    for (CAreaCheckbox* box : {m_sounds, m_updates, m_auto_save}) {
        GeneralFitBox(box);
    }
}

// Shrinking measures the width a label has when it is set, so a new layout
// fits the texts already shown again; they stay untranslated until 120.
void CViewOptionsGeneral::FitLabels() {
    for (CAreaEditField* field :
         {m_location[loLatitude], m_location[loLongitude], m_location[loUtc], m_sunrise, m_sunset}) {
        field->SetLabel(field->GetLabel(), false, false, true);
    }
    for (CAreaCheckbox* box : {m_sounds, m_updates, m_auto_save}) {
        GeneralFitBox(box);
    }
}

// A size change needs only a repaint, as OnGetCell compares each row with the current screen size.
// For ncAll the three steps run one after the other, so the conditions must not become an else
// chain.
void CViewOptionsGeneral::UpdateObserverOptions(unsigned code) {
    if (code == ncScreenSize || code == ncAll) {
        m_sizes->Invalidate();
    }
    if (code == ncAll) {
        UpdateControls();
    }
    if (code == ncLanguage || code == ncAll) {
        SetLabels();
    }
}

// The null test must come first: with no options, m_options is null too and a null subject would
// match it. It also lets OnVisible pass a clock that may be null. Clock notifications are not told
// apart by code; each one refills the controls.
void CViewOptionsGeneral::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (subject == m_options) {
        UpdateObserverOptions(code);
    } else if (subject == m_clock) {
        UpdateControls();
    }
}

void CViewOptionsGeneral::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    if (column != 0) {
        return;
    }
    if (grid == m_languages) {
        caption = CApp::Translate("language", true);
    } else if (grid == m_sizes) {
        caption = CApp::Translate("screen size", true);
    }
}

void CViewOptionsGeneral::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                                    bool& selected, std::vector<COrvelImage>& icons) const {
    if (grid == m_languages) {
        const CLanguageManager* languages = CApp::GetLanguageManager();
        const CLanguage* language = languages != nullptr ? languages->GetItem(row) : nullptr;
        // A row without a language leaves the grid's text, colour and icons as they came in.
        if (language == nullptr) {
            return;
        }
        selected = languages->IsSelected(language);
        colour = selected ? m_colour_brush : m_colour_pen;
        if (column == 0) {
            text = language->GetLabel();
            icons.push_back(
                CToolkitPages::i_glyph_man.Get(c_general_glyph_page, language->GetIconLabel(), c_glyph_size));
        }
    } else if (grid == m_sizes && row < c_sizes) {
        const TScreenSize size = c_offered_sizes[row];
        text = CApp::ScreenSizeToString(size);
        selected = m_options != nullptr && size == m_options->GetScreenSize();
        // Full screen is offered without asking the monitor. A size that does not fit is grey even
        // when it is the current one: it stays selected, but the grey wins over the selection's
        // colour.
        const bool available = size == ssFullScreen || CApp::DoesScreenSizeFitMonitor(size);
        colour = !available ? c_colour_unavailable : selected ? m_colour_brush : m_colour_pen;
    }
}

void CViewOptionsGeneral::OnSelect(CArea2* grid, unsigned column, unsigned row) {
    (void)column;
    if (grid == m_languages) {
        CLanguageManager* languages = CApp::GetLanguageManager();
        if (languages == nullptr) {
            return;
        }
        if (const CLanguage* language = languages->GetItem(row)) {
            // The label is copied: the selection's observers may run anything.
            const std::string label = language->GetLabel();
            // The language manager comes before the options, so the choice takes effect here even
            // when there are no options to store it in.
            languages->SetSelected(label);
            if (m_options != nullptr) {
                m_options->SetLanguage(label);
            }
        }
        // Repainted here because UpdateObserverOptions invalidates the size list but not this one.
        m_languages->Invalidate();
    } else if (grid == m_sizes && row < c_sizes && m_options != nullptr) {
        const TScreenSize size = c_offered_sizes[row];
        // The same test as in OnGetCell, so a click on a grey row does nothing. The list is not
        // repainted here; that happens when ncScreenSize arrives.
        if (size == ssFullScreen || CApp::DoesScreenSizeFitMonitor(size)) {
            m_options->SetScreenSize(size);
        }
    }
}

// The change buttons are looked up before the test for options, because a place belongs to the
// clock and can be edited without them.
void CViewOptionsGeneral::OnChange(CArea2* sender) {
    for (const TLocation location : {loLatitude, loLongitude, loUtc}) {
        if (sender == m_change[location]) {
            OpenDialog(location);
            return;
        }
    }
    if (m_options == nullptr) {
        return;
    }
    if (sender == m_sounds) {
        m_options->SetAudioOutEnabled(m_sounds->GetOn());
    } else if (sender == m_updates) {
        m_options->SetCheckUpdates(m_updates->GetOn());
    } else if (sender == m_auto_save) {
        m_options->SetAutoSave(m_auto_save->GetOn());
    }
    // A click on sunrise or sunset changes nothing: their text is never applied.
}

// One dialog at a time: while m_dialog is set, another click on a change button is ignored. The
// location is kept in m_dialog_location because OnClose is told only the popup and the result.
void CViewOptionsGeneral::OpenDialog(TLocation location) {
    if (m_clock == nullptr || m_dialog != nullptr) {
        return;
    }
    auto* dialog = new CDialogString(this);
    m_dialog = dialog;
    m_dialog_location = location;
    // The check outlives this call, so it captures the location by value. It refuses a text like
    // "52.3abc", which Read alone would take as 52.3.
    dialog->SetValueCheck([location](const std::string& text) { return CLocationText::Takes(location, text); });
    dialog->Set(LocationText(location));
    dialog->SetLabel(c_general_dialog_captions[location]);
    AddPopup(dialog, false);
}

// Without the null test, a null popup would match m_dialog whenever no dialog is open.
void CViewOptionsGeneral::OnClose(CArea2* popup, TModalResult result) {
    if (popup == nullptr || popup != m_dialog) {
        return;
    }
    double value = 0.0;
    // The text is read again because the dialog's check gives only yes or no, not the number. Read
    // leaves out-of-range values unapplied.
    if (result == mrOk && m_clock != nullptr && CLocationText::Read(m_dialog_location, m_dialog->Get(), value)) {
        switch (m_dialog_location) {
        case loLatitude:
            m_clock->SetLatitude(static_cast<float>(value));
            break;
        case loLongitude:
            m_clock->SetLongitude(static_cast<float>(value));
            break;
        case loUtc:
            // Read delivers a whole number from -12 to 14 here, so the cast drops nothing.
            m_clock->SetUtc(static_cast<int>(value));
            break;
        }
    }
    // Cleared for every result, cancelling included; otherwise OpenDialog would refuse to open
    // again. The dialog is not deleted here, as the popup mechanism owns it.
    m_dialog = nullptr;
}

// Lays out in two passes: first three columns, where the latitude field merely stands in for the
// third, then that column is split into rows of fields with the buttons beside them.
void CViewOptionsGeneral::OnResize() {
    CRect whole;
    whole.Init(0, 0, static_cast<int>(m_width), static_cast<int>(m_height));
    ArrangeControls({m_languages, m_sizes, m_location[loLatitude]}, whole, c_gap, 1);
    CRect column = m_location[loLatitude]->GetRect();
    const int full = static_cast<int>(column.GetWidth());
    // A column 404 wide gives 0.7 * 400 = 280 for the fields. The check boxes are then indented by
    // a quarter of that, 70, and the buttons start 284 from the column's left edge.
    const int narrow = static_cast<int>(0.7 * std::max(0, full - static_cast<int>(c_gap)));
    column.Init(column.GetLeft(), column.GetTop(), narrow, static_cast<int>(column.GetHeight()));
    // The null entries are blank rows that separate the groups. Together with them the list has
    // ten entries, which must match c_settings_rows.
    ArrangeControls({m_location[loLatitude], m_location[loLongitude], m_location[loUtc], nullptr, m_sunrise, m_sunset,
                     nullptr, m_sounds, m_updates, m_auto_save},
                    column, c_gap, 0);
    const int indent = column.GetLeft() + static_cast<int>(0.25 * narrow);
    for (CArea2* box : {static_cast<CArea2*>(m_sounds), static_cast<CArea2*>(m_updates)}) {
        GeneralIndent(box, indent);
    }
    GeneralIndent(m_auto_save, m_updates->GetLeft());
    const int left = column.GetLeft() + narrow + static_cast<int>(c_gap);
    CRect buttons;
    buttons.Init(left, column.GetTop(), std::max(0, static_cast<int>(m_width) - left),
                 static_cast<int>(column.GetHeight()));
    // The buttons take the first three of equally many rows with the same height and gap, which
    // keeps each one level with its latitude, longitude or UTC field.
    std::vector<CArea2*> rows(c_settings_rows, nullptr);
    for (unsigned i = 0; i < m_change.size(); ++i) {
        rows[i] = m_change[i];
    }
    ArrangeControls(rows, buttons, c_gap, 0);
    // Must come last, since the labels are shrunk to the widths just assigned.
    FitLabels();
}

// Changes made while the view was hidden went unnoticed, so showing it reloads all values and
// labels after attaching.
void CViewOptionsGeneral::OnVisible() {
    if (!GetVisible() || m_options == nullptr) {
        Detach();
        return;
    }
    AddSubject(m_options);
    AddSubject(m_clock);
    UpdateObserverOptions(ncAll);
    UpdateObserver(m_clock, ncAll);
}

// Also runs when the view was never shown, from the destructor or from OnVisible without options.
void CViewOptionsGeneral::Detach() {
    RemoveSubject(m_options);
    RemoveSubject(m_clock);
}
