#include "gui/screens/playback/WindowPlayback.h"

#include "app/App.h"
#include "base/NotifyCode.h"
#include "gui/screens/cue/PreviewCuelist.h"
#include "gui/screens/playback/DialogPlaybackAssignment.h"
#include "gui/screens/playback/DialogPlaybackBundle.h"
#include "gui/screens/playback/DialogPlaybackFunction.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxPlaybackBank.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr unsigned c_window_playback_glyph_size = 32;
constexpr int c_window_playback_gap = 4;
constexpr unsigned c_window_playback_rows = 5;
// The settings grid's rows.
enum TWindowPlaybackRow : unsigned { wprBundle, wprBackground, wprFaderStart, wprSecundair, wprPrimair };
constexpr const char* c_window_playback_rows_captions[c_window_playback_rows] = {"Bundle", "Background", "Fader Start",
                                                                                 "Button Secundair", "Button Primair"};

CAreaButtonSoft* WindowPlaybackButton(CWindowPlayback* window, const char* glyph) {
    auto* button = new CAreaButtonSoft(window, false);
    if (glyph == nullptr) {
        button->SetOnClick(window, AreaCallback<&CWindowPlayback::OnChange>);
    } else {
        button->SetIcon(CToolkitPages::i_glyph_man.Get("display", glyph, c_window_playback_glyph_size));
        button->SetOnDown(window, AreaCallback<&CWindowPlayback::OnDown>);
        button->SetOnUp(window, AreaCallback<&CWindowPlayback::OnDown>);
    }
    window->AddArea(button, false);
    return button;
}

CAreaFaderSoft* WindowPlaybackFader(CWindowPlayback* window, float minimum) {
    auto* fader = new CAreaFaderSoft(window, TPossetAttribute{0}, false, 0);
    fader->SetMin(minimum);
    fader->SetOnChange(window, AreaCallback<&CWindowPlayback::OnChange>);
    window->AddArea(fader, false);
    return fader;
}

const char* YesNo(bool on) {
    return on ? "Yes" : "No";
}

} // namespace

CWindowPlayback::CWindowPlayback(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, 400u, 300u), m_root(root),
      m_bank_fader(root == nullptr ? nullptr : root->GetDashboardBankFader()),
      m_bank_button(root == nullptr ? nullptr : root->GetDashboardBankButton()),
      m_display(root == nullptr ? nullptr : root->GetDashboardDisplay()),
      m_selection_cuelist(root == nullptr ? nullptr : root->GetSelectionCuelist()),
      m_manager(root == nullptr ? nullptr : root->GetPlaybackManager()),
      m_cuelists(root == nullptr ? nullptr : root->GetCueManager()),
      m_options(root == nullptr ? nullptr : root->GetOptions()) {
    m_class_name = "CWindowPlayback";
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetColourPen(CColour8(255, 0, 115, 255));
    AddArea(m_caption, false);
    m_preview = new CPreviewCuelist(this, root);
    AddArea(m_preview, false);
    m_assign = WindowPlaybackButton(this, nullptr);
    m_bundle = WindowPlaybackButton(this, nullptr);
    m_clear = WindowPlaybackButton(this, nullptr);
    m_edit = WindowPlaybackButton(this, nullptr);
    m_bank_safe = WindowPlaybackButton(this, nullptr);
    m_close = WindowPlaybackButton(this, nullptr);
    m_right = WindowPlaybackButton(this, "right");
    m_left = WindowPlaybackButton(this, "left");
    m_stop = WindowPlaybackButton(this, "stop");
    m_speed = WindowPlaybackFader(this, -1.0f);
    m_attack = WindowPlaybackFader(this, 0.0f);
    m_fx_rate = WindowPlaybackFader(this, -1.0f);
    m_grid = new CAreaGrid(this, true, false);
    m_grid->SetOnGetCaption(this, WrapperGridCaption);
    m_grid->SetOnGetCell(this, WrapperGridCell);
    m_grid->SetOnClick(this, WrapperGridClick);
    m_grid->SetOnDblClick(this, WrapperGridDblClick);
    m_grid->SetColumns(2);
    m_grid->SetRows(c_window_playback_rows);
    AddArea(m_grid, false);
    UpdateControls();
}

CWindowPlayback::~CWindowPlayback() {
    ObservePlayback(nullptr);
    ObserveStrip(nullptr, nullptr);
    RemoveSubject(m_display);
    RemoveSubject(m_options);
}

void CWindowPlayback::SetLabels() {
    m_assign->SetLabel("Assign", true, false, false);
    m_bundle->SetLabel("Set Bundle", true, false, false);
    m_clear->SetLabel("Clear", true, false, false);
    m_bank_safe->SetLabel("Bank Safe", true, false, false);
    m_close->SetLabel("Close", true, false, false);
    m_edit->SetLabel("Edit Cuelist", true, false, false);
    m_speed->SetLabel("Speed", true, false);
    m_attack->SetLabel("Attak", true, false);
    m_fx_rate->SetLabel("FXRate", true, false);
    m_grid->Invalidate();
}

void CWindowPlayback::ObservePlayback(CPrxPlayback* playback) {
    if (m_playback != nullptr) {
        RemoveSubject(m_playback);
    }
    m_playback = playback;
    if (m_playback != nullptr) {
        AddSubject(m_playback);
    }
}

void CWindowPlayback::ObserveStrip(CPrxDashboardPlayback* strip, CPrxDashboardBank* bank) {
    RemoveSubject(m_bank_fader);
    RemoveSubject(m_bank_button);
    if (m_strip != nullptr) {
        RemoveSubject(m_strip);
    }
    m_strip = strip;
    if (m_strip != nullptr) {
        AddSubject(m_strip);
        AddSubject(bank);
    }
}

void CWindowPlayback::SetPlayback() {
    // Without a root (a console standing alone) there is nothing to follow.
    if (m_display == nullptr || m_manager == nullptr || m_bank_fader == nullptr || m_bank_button == nullptr) {
        return;
    }
    for (int pass = 0; pass < 2; ++pass) {
        const TPlaybackType type = m_display->GetPlaybackSelectionType();
        const unsigned index = m_display->GetPlaybackSelectionIndex();
        CPrxDashboardBank* bank = type != ptFader ? m_bank_button : m_bank_fader;
        CPrxDashboardPlayback* strip = index < bank->GetCount() ? bank->GetItem(index) : nullptr;
        const CPrxPlaybackBank* playbacks = m_manager->GetItem(type, bank->GetPage());
        CPrxPlayback* playback =
            playbacks != nullptr && index < playbacks->GetCount() ? playbacks->GetItem(index) : nullptr;
        if (playback != nullptr && playback == m_releasing) {
            playback = nullptr;
        }
        if (playback != m_playback) {
            ObservePlayback(playback);
            if (m_playback != nullptr) {
                UpdateObserverPlayback(ncAll);
            }
        }
        UpdateControls();
        if (strip == m_strip) {
            return;
        }
        ObserveStrip(strip, bank);
        if (m_strip == nullptr) {
            // Nothing of the old strip may stay on show.
            UpdateControls();
            return;
        }
        UpdateControls();
        UpdateControlsLabel();
    }
}

CPrxCuelist* CWindowPlayback::StripCuelist() const {
    return m_strip == nullptr || m_cuelists == nullptr ? nullptr : m_cuelists->GetItem(m_strip->GetLabel());
}

void CWindowPlayback::UpdateDownStates() {
    const bool has = m_strip != nullptr;
    m_right->SetDown(has && m_strip->GetDown(dpbSecundair));
    m_left->SetDown(has && m_strip->GetDown(dpbTertiair));
    m_stop->SetDown(has && m_strip->GetDown(dpbQuadruple));
}

void CWindowPlayback::UpdateControls() {
    const bool has = m_strip != nullptr;
    if (has) {
        m_preview->SetCuelist(StripCuelist());
        UpdateControlsSpeed();
        m_attack->SetLevel(m_strip->GetLevel(dplAttack));
        m_fx_rate->SetLevel(m_strip->GetLevel(dplFxRate));
        const CPrxDashboardBank* bank = m_strip->GetBank();
        char caption[128];
        std::snprintf(caption, sizeof(caption), "Playback %u.%u", (bank == nullptr ? 0u : bank->GetPage()) + 1u,
                      static_cast<unsigned>(m_strip->GetIndex() + 1));
        m_caption->SetLabel(caption, false, false, true);
    } else {
        for (CAreaFaderSoft* fader : {m_speed, m_attack, m_fx_rate}) {
            fader->SetLevel(0.0f);
        }
        m_caption->SetLabel("Playback Settings", false, false, true);
    }
    UpdateDownStates();
    m_stop->SetEnabled(!has || m_strip->GetState() != psStopped);
    m_right->SetEnabled(true);
    m_left->SetEnabled(true);
    for (CAreaButtonSoft* button : {m_assign, m_bundle, m_bank_safe}) {
        button->SetEnabled(has);
    }
    UpdateControlsLabel();
}

void CWindowPlayback::UpdateControlsSpeed() {
    if (m_strip != nullptr) {
        m_speed->SetLevel((m_strip->GetLevel(dplSpeed) - 0.5f) * 2.0f);
    }
}

void CWindowPlayback::UpdateControlsLabel() {
    if (m_strip == nullptr) {
        return;
    }
    CPrxCuelist* cuelist = StripCuelist();
    m_preview->SetCuelist(cuelist);
    m_clear->SetEnabled(cuelist != nullptr);
    m_edit->SetEnabled(cuelist != nullptr);
}

void CWindowPlayback::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (m_playback != nullptr && subject == static_cast<CSubject*>(m_playback)) {
        UpdateObserverPlayback(code);
    } else if (m_strip != nullptr && subject == static_cast<CSubject*>(m_strip)) {
        UpdateObserverDashboardPlayback(code);
    } else if (subject == static_cast<CSubject*>(m_display)) {
        UpdateObserverDashboardDisplay(code);
    } else if (subject == static_cast<CSubject*>(m_bank_fader) || subject == static_cast<CSubject*>(m_bank_button)) {
        UpdateObserverDashboardBank(static_cast<CPrxDashboardBank*>(subject), code);
    } else if (subject == static_cast<CSubject*>(m_options)) {
        UpdateObserverOptions(code);
    } else if (subject == static_cast<CSubject*>(m_manager)) {
        UpdateObserverPlaybackManager(code);
    }
}

void CWindowPlayback::UpdateObserverPlayback(unsigned code) {
    switch (code) {
    case ncBundle:
        m_grid->InvalidateRow(0);
        break;
    case ncBackground:
        m_grid->InvalidateRow(1);
        break;
    case ncFaderStart:
        m_grid->InvalidateRow(2);
        break;
    case ncButtonFunction:
        m_grid->Invalidate();
        break;
    case ncRelease:
        // The mirror is going away (its bank removed, an undo): follow the
        // selection anew, passing over the one going.
        RemoveSubject(m_playback);
        m_releasing = m_playback;
        m_playback = nullptr;
        SetPlayback();
        m_releasing = nullptr;
        m_grid->Invalidate();
        break;
    case ncSpeed:
    case ncAttack:
    case ncFxRate:
    case NotifyAttribute(atDimmer):
    case ncLabel:
        break;
    default:
        UpdateControls();
        m_grid->Invalidate();
        break;
    }
}

void CWindowPlayback::UpdateObserverDashboardPlayback(unsigned code) {
    if (code >= ncButtonPressedBase + unsigned{dpbSecundair} && code <= ncButtonPressedBase + unsigned{dpbQuadruple}) {
        UpdateDownStates();
    } else if (code == ncMasterBase + unsigned{dplSpeed}) {
        UpdateControlsSpeed();
    } else if (code == ncMasterBase + unsigned{dplAttack}) {
        m_attack->SetLevel(m_strip->GetLevel(dplAttack));
    } else if (code == ncMasterBase + unsigned{dplFxRate}) {
        m_fx_rate->SetLevel(m_strip->GetLevel(dplFxRate));
    } else if (code == ncCueNumber || code == ncMasterBase) {
        return;
    } else if (code == ncLabel) {
        UpdateControlsLabel();
    } else if (code == ncRelease) {
        RemoveSubject(m_strip);
        m_strip = nullptr;
        SetPlayback();
    } else {
        UpdateControls();
        UpdateControlsLabel();
    }
}

void CWindowPlayback::UpdateObserverDashboardDisplay(unsigned code) {
    if (code == ncAll || code == ncSelection) {
        SetPlayback();
    }
}

void CWindowPlayback::UpdateObserverDashboardBank(CPrxDashboardBank* bank, unsigned code) {
    (void)bank;
    if (code == ncAll || code == ncPage) {
        SetPlayback();
    }
}

void CWindowPlayback::UpdateObserverPlaybackManager(unsigned code) {
    if (code == ncAll || code == ncList) {
        SetPlayback();
    }
}

void CWindowPlayback::UpdateObserverOptions(unsigned code) {
    if (code == ncAll || code == ncLanguage) {
        SetLabels();
    }
}

void CWindowPlayback::OnChange(CArea2* sender) {
    if (sender == m_close) {
        if (m_display != nullptr) {
            m_display->Close();
        }
        return;
    }
    if (m_playback == nullptr || m_strip == nullptr) {
        return;
    }
    if (sender == m_clear) {
        m_playback->Clear();
    } else if (sender == m_bundle) {
        m_dialog_bundle = new CDialogPlaybackBundle(this, m_root);
        m_dialog_bundle->Set(m_playback);
        AddPopup(m_dialog_bundle, false);
    } else if (sender == m_assign) {
        m_dialog_assignment = new CDialogPlaybackAssignment(this, m_root);
        m_dialog_assignment->Set(m_playback);
        AddPopup(m_dialog_assignment, false);
    } else if (sender == m_bank_safe) {
        m_manager->BankSafe(m_playback);
    } else if (sender == m_speed) {
        m_strip->SetLevel(dplSpeed, m_speed->GetLevel() * 0.5f + 0.5f);
    } else if (sender == m_attack) {
        m_strip->SetLevel(dplAttack, m_attack->GetLevel());
    } else if (sender == m_fx_rate) {
        m_strip->SetLevel(dplFxRate, m_fx_rate->GetLevel());
    } else if (sender == m_edit) {
        m_selection_cuelist->Set(StripCuelist());
        m_display->AddWindow(ddwCuelist);
    }
}

void CWindowPlayback::OnDown(CArea2* sender) {
    if (m_strip == nullptr) {
        return;
    }
    const std::array<std::pair<CAreaButtonSoft*, TDashPlaybackButton>, 3> buttons = {
        {{m_right, dpbSecundair}, {m_left, dpbTertiair}, {m_stop, dpbQuadruple}}};
    for (const auto& [button, strip_button] : buttons) {
        if (sender == button) {
            m_strip->SetDown(strip_button, button->GetDown());
        }
    }
}

void CWindowPlayback::OnGetCaption(unsigned column, std::string& caption) const {
    caption = column == 0 ? CApp::Translate("Properties", true) : std::string();
}

void CWindowPlayback::OnGetCell(unsigned column, unsigned row, std::string& text) const {
    if (row >= c_window_playback_rows) {
        return;
    }
    if (column == 0) {
        text = CApp::Translate(c_window_playback_rows_captions[row], false);
        return;
    }
    if (m_playback == nullptr) {
        return;
    }
    switch (row) {
    case wprBundle:
        text = m_playback->GetBundle() == 0 ? "None" : std::to_string(m_playback->GetBundle());
        break;
    case wprBackground:
        text = YesNo(m_playback->GetBackground());
        break;
    case wprFaderStart:
        text = YesNo(m_playback->GetFaderStart());
        break;
    case wprSecundair:
        text = CBasePlayback::FunctionToString(m_playback->GetFunctionButtonSecundair());
        break;
    default:
        text = CBasePlayback::FunctionToString(m_playback->GetFunctionButtonPrimair());
        break;
    }
}

void CWindowPlayback::OnGridDblClick(unsigned column, unsigned row) {
    if (column != 1 || m_playback == nullptr) {
        return;
    }
    switch (row) {
    case wprBundle:
        m_dialog_bundle = new CDialogPlaybackBundle(this, m_root);
        m_dialog_bundle->Set(m_playback);
        AddPopup(m_dialog_bundle, false);
        break;
    case wprBackground:
        m_playback->SetBackground(!m_playback->GetBackground());
        break;
    case wprFaderStart:
        m_playback->SetFaderStart(!m_playback->GetFaderStart());
        break;
    case wprSecundair:
    case wprPrimair: {
        const unsigned user = row == wprSecundair ? c_user_secundair : c_user_primair;
        m_dialog_function = new CDialogPlaybackFunction(this, user);
        m_dialog_function->Set(row == wprSecundair ? m_playback->GetFunctionButtonSecundair()
                                                   : m_playback->GetFunctionButtonPrimair());
        AddPopup(m_dialog_function, false);
        break;
    }
    default:
        break;
    }
}

void CWindowPlayback::OnClose(CArea2* popup, TModalResult result) {
    if (popup == nullptr) {
        return;
    }
    const bool apply = result == mrOk && m_playback != nullptr;
    if (popup == m_dialog_assignment) {
        if (apply) {
            m_playback->Assign(m_dialog_assignment->Get());
        }
        m_dialog_assignment = nullptr;
    } else if (popup == m_dialog_bundle) {
        if (apply) {
            m_dialog_bundle->Get(m_playback);
        }
        m_dialog_bundle = nullptr;
    } else if (popup == m_dialog_function) {
        if (apply && m_dialog_function->GetUser() == c_user_secundair) {
            m_playback->SetFunctionButtonSecundair(m_dialog_function->Get());
        } else if (apply && m_dialog_function->GetUser() == c_user_primair) {
            m_playback->SetFunctionButtonPrimair(m_dialog_function->Get());
        }
        m_dialog_function = nullptr;
    }
}

void CWindowPlayback::OnUserEvent(int event, bool& handled) {
    (void)event;
    (void)handled;
}

void CWindowPlayback::WrapperGridCaption(void* self, CArea2* grid, unsigned column, std::string& caption) {
    (void)grid;
    static_cast<const CWindowPlayback*>(self)->OnGetCaption(column, caption);
}

void CWindowPlayback::WrapperGridCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                      CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    (void)grid;
    (void)colour;
    (void)highlighted;
    (void)icons;
    static_cast<const CWindowPlayback*>(self)->OnGetCell(column, row, text);
}

void CWindowPlayback::WrapperGridClick(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)self;
    (void)grid;
    (void)column;
    (void)row;
}

void CWindowPlayback::WrapperGridDblClick(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    static_cast<CWindowPlayback*>(self)->OnGridDblClick(column, row);
}

CAreaButtonSoft* CWindowPlayback::ButtonOfKey(int key) const {
    switch (key) {
    case c_key_backspace:
        return m_stop;
    case c_key_return:
        return m_edit;
    case c_key_escape:
        return m_close;
    case c_key_b:
        return m_bundle;
    case c_key_delete:
        return m_clear;
    case c_key_insert:
        return m_assign;
    case c_key_right:
        return m_right;
    case c_key_left:
        return m_left;
    default:
        return nullptr;
    }
}

void CWindowPlayback::ToggleFaderStart() {
    if (m_playback != nullptr) {
        m_playback->SetFaderStart(!m_playback->GetFaderStart());
    }
}

void CWindowPlayback::OnKeyDown(int key, bool& handled) {
    if (key == c_key_f) {
        ToggleFaderStart();
    } else if (CAreaButtonSoft* button = ButtonOfKey(key)) {
        button->ClickDown();
    }
    // Backspace stays with the handlers after the window.
    handled = key != c_key_backspace;
}

void CWindowPlayback::OnKeyUp(int key, bool& handled) {
    if (CAreaButtonSoft* button = key == c_key_f ? nullptr : ButtonOfKey(key)) {
        button->ClickUp();
    }
    handled = key != c_key_backspace;
}

void CWindowPlayback::OnResize() {
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_window_playback_gap;
    const bool narrow = w < 800;
    m_caption->SetRect([&] {
        CRect rect;
        rect.Init(0, 0, narrow ? 40 : 50, h);
        return rect;
    }());
    int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth());
    for (CAreaFaderSoft* fader : {m_speed, m_attack, m_fx_rate}) {
        CRect rect;
        rect.Init(left + gap, 0, narrow ? 45 : 55, h);
        fader->SetRect(rect);
        left = rect.GetRight();
    }
    CRect column;
    column.Init(left + gap, 0, 250, h);
    ArrangeControls({m_grid, nullptr, nullptr, nullptr, m_left}, column, gap, 0);
    CRect cell;
    cell.Init(m_left->GetLeft(), m_left->GetTop(), static_cast<int>(m_left->GetWidth()),
              static_cast<int>(m_left->GetHeight()));
    ArrangeControls({m_left, m_stop, m_right}, cell, gap, 1);
    m_grid->SetHeight(static_cast<unsigned>(std::max(0, m_left->GetTop() - 5 - m_grid->GetTop())));
    CRect buttons;
    buttons.Init(w - 110, 0, 110, h);
    ArrangeControls({m_assign, m_clear, m_bundle, m_bank_safe, m_edit, m_close}, buttons, gap, 0);
    CRect preview;
    const int preview_left = m_grid->GetLeft() + static_cast<int>(m_grid->GetWidth()) + gap;
    preview.Init(preview_left, 0, std::max(0, m_assign->GetLeft() - gap - preview_left), h);
    m_preview->SetRect(preview);
}

void CWindowPlayback::OnVisible() {
    if (GetVisible()) {
        AddSubject(m_display);
        AddSubject(m_options);
        AddSubject(m_manager);
        UpdateObserverOptions(ncAll);
        UpdateObserverDashboardDisplay(ncAll);
        return;
    }
    RemoveSubject(m_display);
    RemoveSubject(m_options);
    RemoveSubject(m_manager);
    ObservePlayback(nullptr);
    ObserveStrip(nullptr, nullptr);
}
