/*
 * Lets the user pick a manufacturer, a model and a mode from three grids, by mouse, arrow keys or
 * typed search. The choice lives in three selection proxies, not in the dialog; the Chosen
 * functions read the first item of each. Changing a selection notifies UpdateObserver, which
 * rebuilds the lists of observed items, adjusts the row counts through UpdateControls and
 * repaints. A manufacturer's models are loaded when it is chosen, so a search can run again once
 * they arrive. Confirm copies the choice into m_result and ends with mrOk.
 */
#include "gui/screens/patch/DialogPersonality.h"

#include "app/App.h"
#include "base/Attribute.h"
#include "base/NotifyCode.h"
#include "gui/screens/ScreenSkin.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaUpDownDual.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxSelectionPersManufacturer.h"
#include "proxy/personality/PrxSelectionPersMode.h"
#include "proxy/personality/PrxSelectionPersModel.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr int c_personality_gap = 4;
constexpr int c_personality_button_width = 100;
constexpr int c_personality_channel_width = 60;
constexpr unsigned c_personality_icon_size = 32;
constexpr int c_personality_key_backspace = 8;
constexpr int c_personality_key_tab = 9;
// Besides letters and digits, what labels of fixture types are typed with.
constexpr const char* c_personality_search_signs = " ()*./<>@[]_{}";

// With an empty label the button gets no text; the folder button is made this way and receives an
// icon instead.
CAreaButtonSoft* PersonalityButton(CDialogPersonality* dialog, const std::string& label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    if (!label.empty()) {
        button->SetLabel(label, true, false, false);
    }
    button->SetOnClick(dialog, CDialogPersonality::WrapperButton);
    dialog->AddArea(button, false);
    return button;
}

// The cast to unsigned char keeps isalnum defined for negative chars, and the 0x80 limit keeps the
// locale from admitting others. The zero char is excluded by hand because strchr would find the
// terminator of the sign list.
bool PersonalitySearchable(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x80 && std::isalnum(byte) != 0) || (c != '\0' && std::strchr(c_personality_search_signs, c));
}

// The label begins with the text, ignoring ASCII case.
bool PersonalityBegins(const std::string& label, const std::string& text) {
    // Keeps label[i] inside the label. An empty text would begin every label, so Search returns
    // before comparing with one.
    if (label.size() < text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(label[i])) != std::toupper(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

std::string PersonalityChannels(unsigned channels) {
    return channels == 0 ? "?" : std::to_string(channels);
}

// The model's channel count counts one channel for a type without any:
// such a type shows "?".
unsigned PersonalityModeChannels(CPrxPersModel* model, CPrxPersMode* mode) {
    return model->GetOffsets(mode).empty() ? 0u : model->GetCountChannel(mode);
}

// "8-16" when the modes differ, the one count when they agree.
std::string PersonalityChannelRange(CPrxPersModel* model) {
    // A model without modes is measured once with a null mode. Otherwise the first mode replaces
    // the starting zeros, which min would never leave. Modes of 16 and 8 channels give 16/16, then
    // 8/16, and the text "8-16".
    unsigned low = model->GetCountMode() == 0 ? PersonalityModeChannels(model, nullptr) : 0u;
    unsigned high = low;
    for (unsigned i = 0; i < model->GetCountMode(); ++i) {
        const unsigned channels = PersonalityModeChannels(model, model->GetItemMode(i));
        low = i == 0 ? channels : std::min(low, channels);
        high = i == 0 ? channels : std::max(high, channels);
    }
    return low == high ? PersonalityChannels(high) : std::to_string(low) + "-" + std::to_string(high);
}

// UpdateControls compares and sets row counts through this limit. With the raw number, a list
// longer than the grid allows would look changed on every call.
unsigned PersonalityRows(unsigned rows) {
    return std::min(rows, CAreaGrid::c_max_rows);
}

} // namespace

// The add form gets a count and an "Add" button, the other a caption bar and "Ok". Exactly one of
// m_count and m_caption is therefore set, and later code tests them for null. Without a root all
// four proxy pointers are null and the lists stay empty.
CDialogPersonality::CDialogPersonality(CArea2* parent, CProxyLantara* root, bool add)
    : CDialog(parent, c_width, c_height), m_manager(root == nullptr ? nullptr : root->GetPersonalityManager()),
      m_selection_manufacturer(root == nullptr ? nullptr : root->GetSelectionManufacturer()),
      m_selection_model(root == nullptr ? nullptr : root->GetSelectionModel()),
      m_selection_mode(root == nullptr ? nullptr : root->GetSelectionMode()) {
    m_class_name = "CDialogPersonality";
    SetColourBrush(c_colour_dialog);
    for (int i = 0; i < 3; ++i) {
        auto* list = new CAreaGrid(this, true, false);
        list->SetOnGetCell(this, WrapperGetCell);
        list->SetOnGetCaption(this, WrapperGetCaption);
        list->SetOnClick(this, WrapperSelect);
        // Manufacturers have a single column; models and modes have a second one for channels,
        // whose widths OnResize sets by hand, hence no automatic width. A double click on a
        // manufacturer cannot complete a choice, so that list has no handler for it.
        list->SetColumns(i == plManufacturer ? 1 : 2);
        if (i != plManufacturer) {
            list->SetOnDblClick(this, WrapperDblClick);
            list->SetAutoWidth(false);
        }
        AddArea(list, false);
        m_lists[i] = list;
    }
    m_folder = PersonalityButton(this, "");
    m_folder->SetIcon(CScreenSkin::Get(CApp::GetRetina() ? "folderr" : "folder", c_personality_icon_size));
    m_confirm = PersonalityButton(this, add ? "Add" : "Ok");
    m_cancel = PersonalityButton(this, "Cancel");
    if (add) {
        m_count = new CAreaUpDownDual(this);
        m_count->SetMin(1);
        m_count->SetMax(c_count_max);
        m_count->SetValue(1);
        m_count->SetOnChange(this, WrapperButton);
        AddArea(m_count, false);
    } else {
        m_caption = new CAreaCaptionBar(this, false);
        m_caption->SetLabel("Change fixture", true, true, true);
        AddArea(m_caption, false);
    }
    for (CSubject* subject : {static_cast<CSubject*>(m_manager), static_cast<CSubject*>(m_selection_manufacturer),
                              static_cast<CSubject*>(m_selection_model), static_cast<CSubject*>(m_selection_mode)}) {
        if (subject != nullptr) {
            AddSubject(subject);
        }
    }
    // The observed items come first, then row counts and sizes, and GotoChosen last, when the
    // grids have the rows and heights it works with.
    BuildManufacturers();
    BuildModels();
    BuildModes();
    UpdateControls();
    OnResize();
    GotoChosen();
}

CDialogPersonality::~CDialogPersonality() = default;

// Gives 0 in the form without a count, where SetCount does nothing.
unsigned CDialogPersonality::GetCount() const {
    return m_count == nullptr ? 0u : m_count->GetValue();
}

void CDialogPersonality::SetCount(unsigned count) {
    if (m_count != nullptr) {
        m_count->SetValue(count);
    }
}

// Set from the top down, because each notification is handled against the parent chosen at that
// moment; a model set first would be looked up under the previous manufacturer. Only the
// manufacturer selection is tested, the other two are taken to be present with it.
void CDialogPersonality::SetPersonality(const CPrxPersonality& personality) {
    if (m_selection_manufacturer == nullptr) {
        return;
    }
    m_selection_manufacturer->Set(personality.GetManufacturer(), false);
    m_selection_model->Set(personality.GetModel(), false);
    m_selection_mode->Set(personality.GetMode(), false);
}

// Typed "dim" shows as " [dim...]"; with nothing typed, the translated word "search" stands in the
// brackets as a hint.
std::string CDialogPersonality::GetSearchString() const {
    return m_search.empty() ? " [" + CApp::Translate("search", false) + "]" : " [" + m_search + "...]";
}

// ChosenModel and ChosenMode both go through this function, so once the manager is released and
// m_manager is null, all three give null.
CPrxPersManufacturer* CDialogPersonality::ChosenManufacturer() const {
    return m_manager == nullptr || m_selection_manufacturer == nullptr ? nullptr : m_selection_manufacturer->GetItem(0);
}

CPrxPersModel* CDialogPersonality::ChosenModel() const {
    return ChosenManufacturer() == nullptr ? nullptr : m_selection_model->GetItem(0);
}

CPrxPersMode* CDialogPersonality::ChosenMode() const {
    return ChosenModel() == nullptr ? nullptr : m_selection_mode->GetItem(0);
}

// Any grid that is neither the model nor the mode list counts as the manufacturer list.
CDialogPersonality::TList CDialogPersonality::ListOf(const CArea2* grid) const {
    return grid == m_lists[plModel] ? plModel : grid == m_lists[plMode] ? plMode : plManufacturer;
}

// A model without modes is a full choice by itself; one with modes also needs a chosen mode.
bool CDialogPersonality::Complete() const {
    const CPrxPersModel* model = ChosenModel();
    return model != nullptr && (model->GetCountMode() == 0 || ChosenMode() != nullptr);
}

// A waiting search runs first, since it may change the choice and the focus that everything below
// is computed from.
void CDialogPersonality::UpdateControls() {
    if (m_search_pending) {
        Search();
    }
    for (int i = 0; i < 3; ++i) {
        const CColour8 pen = i == m_focus_list ? c_colour_focus : c_colour_unfocused;
        if (!(m_lists[i]->GetColourPen() == pen)) {
            m_lists[i]->SetColourPen(pen);
        }
    }
    const CPrxPersManufacturer* manufacturer = ChosenManufacturer();
    const CPrxPersModel* model = ChosenModel();
    // A chosen manufacturer whose state is not 1 gets exactly one row, in which CellModel writes
    // "Loading...".
    const unsigned rows[3] = {
        m_manager == nullptr ? 0u : m_manager->GetCount(),
        manufacturer == nullptr         ? 0u
        : manufacturer->GetState() == 1 ? manufacturer->GetCount()
                                        : 1u,
        model == nullptr ? 0u : model->GetCountMode(),
    };
    for (int i = 0; i < 3; ++i) {
        if (m_lists[i]->GetRows() != PersonalityRows(rows[i])) {
            m_lists[i]->SetRows(PersonalityRows(rows[i]));
        }
    }
    m_confirm->SetEnabled(Complete());
}

// Applies the typed text to the focused list and moves the selection to what it finds; without a
// match the choice stays. Modes are not searched.
void CDialogPersonality::Search() {
    // Cleared first: the selection it changes tells this dialog, which runs
    // UpdateControls again.
    m_search_pending = false;
    // Restarts the time-out that OnTimer counts, so the text expires only after a pause in typing.
    m_search_age = 0.0f;
    if (m_search.empty() || m_manager == nullptr || m_selection_manufacturer == nullptr) {
        return;
    }
    // The first model shown that the text begins, and how many it begins.
    const auto models = [this](const CPrxPersManufacturer* manufacturer) {
        // Stays at null and 0 when there is no manufacturer or its state is not 1, so models not
        // yet loaded never count as a match.
        std::pair<CPrxPersModel*, unsigned> found{nullptr, 0};
        for (unsigned i = 0; manufacturer != nullptr && manufacturer->GetState() == 1 && i < manufacturer->GetCount();
             ++i) {
            if (PersonalityBegins(manufacturer->GetItem(i)->GetLabel(), m_search)) {
                found.first = found.first == nullptr ? manufacturer->GetItem(i) : found.first;
                ++found.second;
            }
        }
        return found;
    };
    CPrxPersManufacturer* manufacturer = ChosenManufacturer();
    if (m_focus_list == plManufacturer) {
        CPrxPersManufacturer* maker = nullptr;
        for (unsigned i = 0; i < m_manager->GetCount() && maker == nullptr; ++i) {
            if (PersonalityBegins(m_manager->GetItem(i)->GetLabel(), m_search)) {
                maker = m_manager->GetItem(i);
            }
        }
        // The manager's own lookup is used only when no manufacturer begins with the text and the
        // shown one does not have exactly one matching model. Otherwise it could move the choice
        // away from that model.
        if (maker == nullptr && models(manufacturer).second != 1) {
            maker = m_manager->GetItemFirst(m_search);
        }
        if (maker != nullptr) {
            m_selection_manufacturer->Set(maker, false);
        }
        // "dim" means the one dimmer shown, not a manufacturer after it; a
        // manufacturer whose models are still coming is asked again then.
        const auto [model, count] = models(ChosenManufacturer());
        // The focus moves to the models only if exactly one begins with the text and the
        // manufacturer found does not. If "dim" begins a manufacturer's label, the focus stays
        // with the manufacturers even when one model matches as well.
        if (count == 1 && (maker == nullptr || !PersonalityBegins(maker->GetLabel(), m_search))) {
            SetFocusList(plModel);
            m_selection_model->Set(model, false);
        }
    } else if (m_focus_list == plModel && manufacturer != nullptr) {
        CPrxPersModel* model = models(manufacturer).first;
        // A shown model that begins with the text wins; only without one is the manufacturer's own
        // lookup asked.
        if (CPrxPersModel* found = model != nullptr ? model : manufacturer->GetItemFirst(m_search)) {
            m_selection_model->Set(found, false);
        }
    }
    GotoChosen();
    InvalidateSearchCaption();
}

void CDialogPersonality::InvalidateSearchCaption() {
    // Only the focused list's caption carries the typed text.
    if (m_focus_list != plMode) {
        m_lists[m_focus_list]->Invalidate();
    }
}

// All three grids are repainted because the typed text moves from one caption to another. The pen
// colours are not set here: every caller goes on to the part of UpdateControls that does it.
void CDialogPersonality::SetFocusList(TList list) {
    if (list != m_focus_list) {
        m_focus_list = list;
        for (CAreaGrid* grid : m_lists) {
            grid->Invalidate();
        }
    }
}

// Moves the choice in the manufacturer or model list. With the modes focused no selection changes,
// and without a chosen manufacturer the function returns at once.
void CDialogPersonality::Step(bool forward) {
    CPrxPersManufacturer* manufacturer = ChosenManufacturer();
    if (manufacturer == nullptr) {
        return;
    }
    if (m_focus_list == plManufacturer) {
        forward ? m_selection_manufacturer->Next(m_manager) : m_selection_manufacturer->Previous(m_manager);
    } else if (m_focus_list == plModel) {
        forward ? m_selection_model->Next(manufacturer) : m_selection_model->Previous(manufacturer);
    }
    GotoChosen();
}

void CDialogPersonality::GotoChosen() {
    CPrxPersManufacturer* manufacturer = ChosenManufacturer();
    CPrxPersModel* model = ChosenModel();
    // -1 stands for nothing chosen or not listed, and leaves that grid where it is. A chosen
    // manufacturer implies a manager and a chosen model implies a manufacturer, so the pointers
    // used here are set.
    const int at[3] = {
        manufacturer == nullptr ? -1 : m_manager->IndexOf(manufacturer),
        model == nullptr ? -1 : manufacturer->IndexOf(model),
        ChosenMode() == nullptr ? -1 : model->IndexOf(ChosenMode()),
    };
    for (int i = 0; i < 3; ++i) {
        if (at[i] >= 0) {
            m_lists[i]->Goto(static_cast<unsigned>(at[i]), false);
        }
    }
}

// Callers must have made sure the choice is complete. The mode in the result is null for a model
// without modes.
void CDialogPersonality::Confirm() {
    m_result = CPrxPersonality(ChosenManufacturer(), ChosenModel(), ChosenMode());
    m_modal_result = mrOk;
}

// UpdateObserver accepts an item only while it is listed, so this and the two functions below must
// run again whenever the parent or its contents change. A null parent leaves the list empty.
void CDialogPersonality::BuildManufacturers() {
    m_subjects_manufacturer.Restart(this);
    for (unsigned i = 0; m_manager != nullptr && i < m_manager->GetCount(); ++i) {
        m_subjects_manufacturer.Visit(this, m_manager->GetItem(i));
    }
}

void CDialogPersonality::BuildModels() {
    m_subjects_model.Restart(this);
    const CPrxPersManufacturer* manufacturer = ChosenManufacturer();
    for (unsigned i = 0; manufacturer != nullptr && i < manufacturer->GetCount(); ++i) {
        m_subjects_model.Visit(this, manufacturer->GetItem(i));
    }
}

// Only modes of the chosen model are observed, so this follows each change of model.
void CDialogPersonality::BuildModes() {
    m_subjects_mode.Restart(this);
    const CPrxPersModel* model = ChosenModel();
    for (unsigned i = 0; model != nullptr && i < model->GetCountMode(); ++i) {
        m_subjects_mode.Visit(this, model->GetItemMode(i));
    }
}

// Repaints just the rows of items the selection reports as changed and of those it holds now,
// instead of the whole grid. An item that is not under this parent has index -1 and is skipped.
// Without a parent there are no indices to go by, so the whole content is repainted.
template <class TSelection, class TParent>
void CDialogPersonality::InvalidateChanged(const TSelection* selection, const TParent* parent, TList list) {
    if (parent == nullptr) {
        m_lists[list]->InvalidateContent();
        return;
    }
    for (unsigned i = 0; i < selection->GetCountChanged(); ++i) {
        const int row = parent->IndexOf(selection->GetItemChanged(i));
        if (row >= 0) {
            m_lists[list]->InvalidateRow(static_cast<unsigned>(row));
        }
    }
    for (unsigned i = 0; i < selection->GetCount(); ++i) {
        const int row = parent->IndexOf(selection->GetItem(i));
        if (row >= 0) {
            m_lists[list]->InvalidateRow(static_cast<unsigned>(row));
        }
    }
}

// Null is turned away first, because m_manager is null after its release and would compare equal.
// Managers and selections are recognised by address; other subjects must have the right type and
// still be listed.
void CDialogPersonality::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (subject == static_cast<CSubject*>(m_manager)) {
        UpdateObserverPersonalityManager(code);
    } else if (subject == static_cast<CSubject*>(m_selection_manufacturer)) {
        UpdateObserverSelectionManufacturer();
    } else if (subject == static_cast<CSubject*>(m_selection_model)) {
        UpdateObserverSelectionModel();
    } else if (subject == static_cast<CSubject*>(m_selection_mode)) {
        UpdateObserverSelectionMode();
    } else if (auto* manufacturer = dynamic_cast<CPrxPersManufacturer*>(subject);
               manufacturer != nullptr && m_subjects_manufacturer.IsListed(manufacturer)) {
        UpdateObserverManufacturer(manufacturer, code);
    } else if (auto* model = dynamic_cast<CPrxPersModel*>(subject);
               model != nullptr && m_subjects_model.IsListed(model)) {
        UpdateObserverModel(model, code);
    } else if (auto* mode = dynamic_cast<CPrxPersMode*>(subject); mode != nullptr && m_subjects_mode.IsListed(mode)) {
        UpdateObserverMode(mode, code);
    }
}

void CDialogPersonality::UpdateObserverPersonalityManager(unsigned code) {
    if (code == ncModified) {
        return;
    }
    if (code == ncRelease) {
        // Everything below it goes with it: nothing listed may be read again.
        m_subjects_mode.Restart(this);
        m_subjects_model.Restart(this);
        m_subjects_manufacturer.Restart(this);
        RemoveSubject(m_manager);
        // From here every Chosen function gives null, so UpdateControls sets all lists to no rows
        // and disables the confirm button.
        m_manager = nullptr;
        UpdateControls();
        for (CAreaGrid* grid : m_lists) {
            grid->InvalidateContent();
        }
        return;
    }
    BuildManufacturers();
    BuildModels();
    UpdateControls();
    m_lists[plManufacturer]->InvalidateContent();
}

void CDialogPersonality::UpdateObserverManufacturer(CPrxPersManufacturer* manufacturer, unsigned code) {
    if (code == ncRelease) {
        m_subjects_manufacturer.Remove(this, manufacturer);
        // The choice is cleared from the mode upwards, so no step leaves a model or mode selected
        // below a manufacturer already dropped.
        if (manufacturer == ChosenManufacturer()) {
            m_selection_mode->Clear(false);
            m_selection_model->Clear(false);
            m_selection_manufacturer->Clear(false);
        }
        return;
    }
    // Without this return, every progress report during loading would rebuild the model list and
    // run the search again.
    if (code == ncModified || code == ncProgress) {
        return;
    }
    // Row counts come first: when loading ends, the single "Loading..." row must become one row
    // per model before the content is repainted.
    UpdateControls();
    if (m_manager != nullptr && m_manager->IndexOf(manufacturer) >= 0) {
        m_lists[plManufacturer]->InvalidateRow(static_cast<unsigned>(m_manager->IndexOf(manufacturer)));
    }
    if (manufacturer == ChosenManufacturer()) {
        // Its models may just have arrived, and the text typed may name one.
        BuildModels();
        m_lists[plModel]->InvalidateContent();
        // Text typed while the models were loading is applied now. If it has timed out in the
        // meantime it is empty and starts nothing.
        if (!m_search.empty()) {
            m_search_pending = true;
            UpdateControls();
        }
    }
}

// A released model that was chosen takes its mode out of the selection first. Any other
// notification repaints the model's row, and for the chosen model also rebuilds its modes, whose
// number may have changed.
void CDialogPersonality::UpdateObserverModel(CPrxPersModel* model, unsigned code) {
    if (code == ncRelease) {
        m_subjects_model.Remove(this, model);
        if (model == ChosenModel()) {
            m_selection_mode->Clear(false);
            m_selection_model->Clear(false);
        }
        return;
    }
    const CPrxPersManufacturer* manufacturer = ChosenManufacturer();
    const int row = manufacturer == nullptr ? -1 : manufacturer->IndexOf(model);
    if (row >= 0) {
        m_lists[plModel]->InvalidateRow(static_cast<unsigned>(row));
    }
    if (model == ChosenModel()) {
        BuildModes();
        UpdateControls();
        m_lists[plMode]->InvalidateContent();
    }
}

// The row is looked up under the chosen model, so a mode that is not found there repaints nothing.
void CDialogPersonality::UpdateObserverMode(CPrxPersMode* mode, unsigned code) {
    if (code == ncRelease) {
        m_subjects_mode.Remove(this, mode);
        if (mode == ChosenMode()) {
            m_selection_mode->Clear(false);
        }
        return;
    }
    const CPrxPersModel* model = ChosenModel();
    const int row = model == nullptr ? -1 : model->IndexOf(mode);
    if (row >= 0) {
        m_lists[plMode]->InvalidateRow(static_cast<unsigned>(row));
    }
}

// Loading starts here, when a manufacturer becomes the choice. The models are not awaited: their
// arrival is handled in UpdateObserverManufacturer, and until then the model list has its one
// "Loading..." row.
void CDialogPersonality::UpdateObserverSelectionManufacturer() {
    CPrxPersManufacturer* manufacturer = ChosenManufacturer();
    if (manufacturer != nullptr && manufacturer->GetState() != 1) {
        manufacturer->Load();
    }
    BuildModels();
    InvalidateChanged(m_selection_manufacturer, m_manager, plManufacturer);
    UpdateControls();
    m_lists[plModel]->InvalidateContent();
}

// The mode list is repainted as a whole, since all its rows now belong to another model, while the
// model list only needs the affected rows.
void CDialogPersonality::UpdateObserverSelectionModel() {
    InvalidateChanged(m_selection_model, ChosenManufacturer(), plModel);
    BuildModes();
    UpdateControls();
    m_lists[plMode]->InvalidateContent();
}

void CDialogPersonality::UpdateObserverSelectionMode() {
    InvalidateChanged(m_selection_mode, ChosenModel(), plMode);
    UpdateControls();
}

// CellManufacturer uses m_manager without a test, so a released manager or a missing root must
// return here. The cell then keeps what the grid passed in.
void CDialogPersonality::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                        CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    const auto* dialog = static_cast<const CDialogPersonality*>(self);
    if (dialog->m_manager == nullptr || dialog->m_selection_manufacturer == nullptr) {
        return;
    }
    switch (dialog->ListOf(grid)) {
    case plManufacturer:
        dialog->CellManufacturer(row, text, highlighted);
        break;
    case plModel:
        dialog->CellModel(column, row, text, highlighted, icons);
        break;
    case plMode:
        dialog->CellMode(column, row, text, highlighted);
        break;
    }
    // A highlighted cell takes the dialog's background colour for its text. It must come after the
    // switch, where highlighted is set.
    colour = highlighted ? dialog->m_colour_brush : dialog->m_colour_pen;
}

void CDialogPersonality::CellManufacturer(unsigned row, std::string& text, bool& highlighted) const {
    const CPrxPersManufacturer* manufacturer = m_manager->GetItem(row);
    if (manufacturer == nullptr) {
        return;
    }
    // The "[User]" mark is only shown. Search compares the label itself, so the mark is not typed
    // to find such a manufacturer.
    text = (manufacturer->GetUser() ? "[User]" : "") + manufacturer->GetLabel();
    highlighted = manufacturer == ChosenManufacturer();
}

void CDialogPersonality::CellModel(unsigned column, unsigned row, std::string& text, bool& highlighted,
                                   std::vector<COrvelImage>& icons) const {
    const CPrxPersManufacturer* manufacturer = ChosenManufacturer();
    if (manufacturer == nullptr) {
        return;
    }
    // Matches the one row UpdateControls gives a manufacturer that is still loading; the text goes
    // in the first column and the channel column stays blank.
    if (manufacturer->GetState() != 1) {
        if (column == 0) {
            text = CApp::Translate("Loading...", false);
        }
        return;
    }
    CPrxPersModel* model = manufacturer->GetItem(row);
    if (model == nullptr) {
        return;
    }
    highlighted = model == ChosenModel();
    if (column == 0) {
        text = model->GetLabel();
        icons.push_back(
            CToolkitPages::i_glyph_man.Get("class", FixtureClassToString(model->GetClass()), c_personality_icon_size));
    } else {
        // The second column covers all modes of the model, for example "8-16"; the mode list then
        // shows the count of each.
        text = PersonalityChannelRange(model);
    }
}

void CDialogPersonality::CellMode(unsigned column, unsigned row, std::string& text, bool& highlighted) const {
    CPrxPersModel* model = ChosenModel();
    CPrxPersMode* mode = model == nullptr ? nullptr : model->GetItemMode(row);
    if (mode == nullptr) {
        return;
    }
    highlighted = mode == ChosenMode();
    text = column == 0 ? mode->GetLabel() : PersonalityChannels(PersonalityModeChannels(model, mode));
}

// Column 1 exists only in the model and mode lists and is the channel column in both. c_captions
// is indexed by TList and must keep its order.
void CDialogPersonality::WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption) {
    const auto* dialog = static_cast<const CDialogPersonality*>(self);
    const TList list = dialog->ListOf(grid);
    if (column == 1) {
        caption = CApp::Translate("chn", true);
        return;
    }
    static constexpr const char* c_captions[3] = {"manufacturer", "model", "mode"};
    caption = CApp::Translate(c_captions[list], true);
    // The typed text appears only above the list it would search, so never above the modes.
    if (list != plMode && list == dialog->m_focus_list) {
        caption += dialog->GetSearchString();
    }
}

// A click ends the typed search. If the text were kept, models arriving later would run it again
// and could move the choice off the clicked row. A row without an item leaves the selection as it
// is.
void CDialogPersonality::WrapperSelect(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)column;
    auto* dialog = static_cast<CDialogPersonality*>(self);
    if (!dialog->m_search.empty()) {
        dialog->m_search.clear();
        dialog->InvalidateSearchCaption();
    }
    dialog->m_search_pending = false;
    if (dialog->m_manager == nullptr || dialog->m_selection_manufacturer == nullptr) {
        return;
    }
    const TList list = dialog->ListOf(grid);
    dialog->SetFocusList(list);
    if (list == plManufacturer) {
        if (CPrxPersManufacturer* manufacturer = dialog->m_manager->GetItem(row)) {
            dialog->m_selection_manufacturer->Set(manufacturer, false);
        }
    } else if (list == plModel) {
        CPrxPersManufacturer* manufacturer = dialog->ChosenManufacturer();
        // Without a chosen manufacturer the rows mean nothing, so a click drops any model still
        // selected; the mode list does the same without a model.
        if (manufacturer == nullptr) {
            dialog->m_selection_model->Clear(false);
        } else if (CPrxPersModel* model = manufacturer->GetItem(row)) {
            dialog->m_selection_model->Set(model, false);
        }
    } else {
        CPrxPersModel* model = dialog->ChosenModel();
        if (model == nullptr) {
            dialog->m_selection_mode->Clear(false);
        } else if (CPrxPersMode* mode = model->GetItemMode(row)) {
            dialog->m_selection_mode->Set(mode, false);
        }
    }
    dialog->UpdateControls();
}

// The row is not used; what is confirmed is the choice the selections hold. A double click on a
// model confirms only when it has no modes, otherwise a mode has to be double-clicked.
void CDialogPersonality::WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)column;
    (void)row;
    auto* dialog = static_cast<CDialogPersonality*>(self);
    const CPrxPersModel* model = dialog->ChosenModel();
    if (model == nullptr) {
        return;
    }
    const TList list = dialog->ListOf(grid);
    if ((list == plModel && model->GetCountMode() == 0) || (list == plMode && dialog->ChosenMode() != nullptr)) {
        dialog->Confirm();
    }
}

// The count control reports here as well and matches no branch; its value is read through GetCount
// when needed. Completeness is checked again at the click, since Confirm does not check it.
void CDialogPersonality::WrapperButton(void* self, CArea2* sender) {
    auto* dialog = static_cast<CDialogPersonality*>(self);
    if (sender == dialog->m_confirm) {
        if (dialog->Complete()) {
            dialog->Confirm();
        }
    } else if (sender == dialog->m_cancel) {
        dialog->m_modal_result = mrCancel;
    } else if (sender == dialog->m_folder) {
        CApp::OpenFolderCommon("Personalities");
    }
}

void CDialogPersonality::OnKeyDown(int key, bool& handled) {
    switch (key) {
    case c_personality_key_backspace:
        if (!m_search.empty()) {
            // Search text holds only single-byte ASCII characters, as OnTextInput lets nothing
            // else in, so removing one byte removes one character.
            m_search.pop_back();
            m_search_pending = true;
            UpdateControls();
        }
        handled = true;
        break;
    // Tab and the arrows are only claimed on key down; they act in OnKeyUp, so holding one does
    // not run through the list.
    case c_personality_key_tab:
    case SDLK_RIGHT:
    case SDLK_LEFT:
    case SDLK_DOWN:
    case SDLK_UP:
        handled = true;
        break;
    case c_key_return:
    case c_key_escape:
        handled = PressForKey(key, m_confirm, m_cancel) || handled;
        break;
    default:
        break;
    }
}

void CDialogPersonality::OnKeyUp(int key, bool& handled) {
    switch (key) {
    case c_personality_key_tab:
        // Tab goes round, from the modes (2 + 1) % 3 = 0 back to the manufacturers, while Left and
        // Right stop at the outer lists.
        SetFocusList(static_cast<TList>((m_focus_list + 1) % 3));
        break;
    case SDLK_RIGHT:
        SetFocusList(static_cast<TList>(std::min(m_focus_list + 1, static_cast<int>(plMode))));
        break;
    case SDLK_LEFT:
        SetFocusList(static_cast<TList>(std::max(m_focus_list - 1, static_cast<int>(plManufacturer))));
        break;
    case SDLK_DOWN:
    case SDLK_UP:
        Step(key == SDLK_DOWN);
        break;
    case c_key_return:
    case c_key_escape:
        handled = ClickForKey(key, m_confirm, m_cancel) || handled;
        // Returns before the common ending, so Return and Escape count as handled only if
        // ClickForKey took them or they already were. Unknown keys leave the flag untouched too.
        return;
    default:
        return;
    }
    handled = true;
    UpdateControls();
}

// Claims all text, even what it then drops. Only single bytes are used, which leaves out any
// non-ASCII character in UTF-8.
void CDialogPersonality::OnTextInput(std::string text, bool& handled) {
    handled = true;
    if (text.size() != 1) {
        return;
    }
    // Plus and minus belong to the count and never reach the search text, even in the form that
    // has no count.
    if (text == "+" || text == "-") {
        if (m_count != nullptr) {
            text == "+" ? m_count->Increment() : m_count->Decrement();
        }
        return;
    }
    if (!PersonalitySearchable(text[0])) {
        return;
    }
    m_search += text;
    m_search_pending = true;
    // OnTimer lets the timers go idle while nothing is typed, so without this call the new text
    // would not expire.
    WakeTimers();
    UpdateControls();
}

void CDialogPersonality::OnTimer(float delta) {
    // A typed letter wakes the timers again.
    if (m_search.empty()) {
        TimerIdle();
        return;
    }
    m_search_age += delta;
    // Only the text is dropped; the choice it led to stays. The next tick finds it empty and goes
    // idle.
    if (m_search_age > c_search_reset) {
        m_search.clear();
        InvalidateSearchCaption();
        UpdateControls();
    }
}

void CDialogPersonality::OnResize() {
    // The lists and the other two buttons are made before m_cancel, so its presence covers them.
    // The count and the caption are tested on their own below.
    if (m_cancel == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_personality_gap;
    // The upper half is kept free even without a count, so the buttons have the same size and
    // place in both forms. With h = 304 the count gets 150, each button (304 - 8 - 150 - 8 - 8) /
    // 3 = 43, and the stack starts at 163 and ends at 300.
    const int count_height = std::max(0, (h - gap) / 2);
    // The three buttons fill what the count leaves below it.
    const int button_height = std::max(0, (h - 2 * gap - count_height - 2 * gap - 2 * gap) / 3);
    // Measured from the bottom, so what the division by three leaves over widens the space above
    // the buttons.
    const int stack_top = h - gap - (3 * button_height + 2 * gap);
    const int button_left = w - gap - c_personality_button_width;
    int top = stack_top;
    for (CAreaButtonSoft* button : {m_folder, m_confirm, m_cancel}) {
        button->SetWidth(static_cast<unsigned>(c_personality_button_width));
        button->SetHeight(static_cast<unsigned>(button_height));
        Place(button, button_left, top);
        top += button_height + gap;
    }
    int left = gap;
    int right = button_left - 2 * gap;
    if (m_count != nullptr) {
        m_count->SetWidth(static_cast<unsigned>(c_personality_button_width));
        m_count->SetHeight(static_cast<unsigned>(count_height));
        Place(m_count, button_left, gap);
        right = w - c_personality_button_width - 2 * gap;
    }
    if (m_caption != nullptr) {
        m_caption->SetHeight(m_height);
        Place(m_caption, 0, 0);
        left = static_cast<int>(m_caption->GetWidth()) + gap;
    }
    // Three lists share the width with two gaps between them. With w = 800 and a count, left is 4
    // and right 692, so each list is 680 / 3 = 226 wide and they start at 4, 234 and 464. The
    // limit at 0 matters because a negative width would turn into a huge unsigned one.
    const int width = std::max(0, (right - left - 2 * gap) / 3);
    for (int i = 0; i < 3; ++i) {
        m_lists[i]->SetWidth(static_cast<unsigned>(width));
        m_lists[i]->SetHeight(static_cast<unsigned>(std::max(0, h - 2 * gap)));
        Place(m_lists[i], left + i * (width + gap), gap);
    }
    // Only the model and mode lists have a channel column. At a list width of 226 the label column
    // gets 146 and the channels 60.
    for (int i = plModel; i <= plMode; ++i) {
        m_lists[i]->SetCustomWidth(1, static_cast<unsigned>(c_personality_channel_width));
        m_lists[i]->SetCustomWidth(0, static_cast<unsigned>(std::max(0, width - 80)));
    }
    CDialog::OnResize();
}
