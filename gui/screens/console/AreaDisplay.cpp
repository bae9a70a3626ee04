/*
 * Hosts the console's screens under a row of tab and section buttons and shows the one whose
 * window number the dashboard display reports. Presses and function keys go out through SetDown on
 * the display and switch nothing here; the change comes back as a notice to UpdateObserver, which
 * updates screens, lamps, labels or dialogs. Dialogs follow engine state in the same way, each
 * with a member pointer that is null while it is closed. OnResize lays out the buttons first, then
 * derives the content rectangle, its frame and the screens' rectangle from them.
 */
#include "gui/screens/console/AreaDisplay.h"

#include "app/App.h"
#include "app/UpdateCheck.h"
#include "gui/screens/actions/WindowAction.h"
#include "gui/screens/actions/WindowActionManager.h"
#include "gui/screens/actions/WindowActionTimecode.h"
#include "gui/screens/common/DialogRename.h"
#include "gui/screens/cue/WindowCue.h"
#include "gui/screens/cue/WindowCuelist.h"
#include "gui/screens/cue/WindowCuelistManager.h"
#include "gui/screens/devices/WindowCoreManager.h"
#include "gui/screens/group/WindowGroup.h"
#include "gui/screens/matrix/ViewLayout.h"
#include "gui/screens/matrix/ViewMatrix.h"
#include "gui/screens/matrix/WindowLayer.h"
#include "gui/screens/matrix/WindowPattern.h"
#include "gui/screens/matrix/WindowPatternManager.h"
#include "gui/screens/monitor/ViewMonitorGpioMain.h"
#include "gui/screens/monitor/ViewMonitorNetwork.h"
#include "gui/screens/monitor/ViewMonitorSerial.h"
#include "gui/screens/monitor/WindowMonitorOutput.h"
#include "gui/screens/options/ViewOptionsGeneral.h"
#include "gui/screens/options/WindowOptionsAbout.h"
#include "gui/screens/options/WindowOptionsComm.h"
#include "gui/screens/options/WindowOptionsFile.h"
#include "gui/screens/palette/WindowPalette.h"
#include "gui/screens/patch/ViewPatch.h"
#include "gui/screens/patch/WindowUniverse.h"
#include "gui/screens/playback/DialogDump.h"
#include "gui/screens/playback/ViewPlaybackRun.h"
#include "gui/screens/playback/WindowBank.h"
#include "gui/screens/playback/WindowPlayback.h"
#include "gui/screens/playback/WindowPlaybackGridEdit.h"
#include "gui/screens/tiles/DialogQuery.h"
#include "gui/screens/tiles/DialogQueryLoad.h"
#include "gui/screens/tiles/ViewOperator.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/AreaImage.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/TextureAdapter.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/dialogs/DialogMessage.h"
#include "gui/toolkit/dialogs/DialogPower.h"
#include "gui/toolkit/dialogs/DialogProgress.h"
#include "proxy/ProxyLantara.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardGrid.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"
#include "proxy/device/PrxDumper.h"
#include "proxy/device/PrxFileManager.h"

#include <SDL_keycode.h>
#include <SDL_render.h>

#include <cstdio>
#include <cstdlib>

namespace {

const CColour8 c_area_display_grey(48, 48, 48, 255);
const CColour8 c_area_display_frame(0, 0, 0, 255);
constexpr unsigned c_area_display_logo_size = 32;
constexpr TOrientation c_area_display_side_by_side = 1;

// Gives each screen class a plain function of one signature, so that the table below can hold
// constructors as pointers. A class fits in the table if it can be built from a parent and the
// root proxy and has a c_window number.
template <class TScreen> CArea2* AreaDisplayMake(CArea2* parent, CProxyLantara* root) {
    return new TScreen(parent, root);
}

struct SAreaDisplayScreenRow {
    CArea2* (*make)(CArea2* parent, CProxyLantara* root);
    unsigned window;
};

// In creation order, which is also their order in the child list.
const SAreaDisplayScreenRow c_area_display_screens[CAreaDisplay::c_screens] = {
    {&AreaDisplayMake<CWindowCuelistManager>, CWindowCuelistManager::c_window},
    {&AreaDisplayMake<CWindowCuelist>, CWindowCuelist::c_window},
    {&AreaDisplayMake<CWindowCue>, CWindowCue::c_window},
    {&AreaDisplayMake<CViewPatch>, CViewPatch::c_window},
    {&AreaDisplayMake<CWindowGroup>, CWindowGroup::c_window},
    {&AreaDisplayMake<CWindowCoreManager>, CWindowCoreManager::c_window},
    {&AreaDisplayMake<CWindowActionManager>, CWindowActionManager::c_window},
    {&AreaDisplayMake<CWindowAction>, CWindowAction::c_window},
    {&AreaDisplayMake<CWindowActionTimecode>, CWindowActionTimecode::c_window},
    {&AreaDisplayMake<CWindowOptionsFile>, CWindowOptionsFile::c_window},
    {&AreaDisplayMake<CWindowPlaybackGridEdit>, CWindowPlaybackGridEdit::c_window},
    {&AreaDisplayMake<CWindowPlayback>, CWindowPlayback::c_window},
    {&AreaDisplayMake<CViewPlaybackRun>, CViewPlaybackRun::c_window},
    {&AreaDisplayMake<CWindowBank>, CWindowBank::c_window},
    {&AreaDisplayMake<CViewLayout>, CViewLayout::c_window},
    {&AreaDisplayMake<CViewMatrix>, CViewMatrix::c_window},
    {&AreaDisplayMake<CWindowPatternManager>, CWindowPatternManager::c_window},
    {&AreaDisplayMake<CWindowPattern>, CWindowPattern::c_window},
    {&AreaDisplayMake<CWindowPalette>, CWindowPalette::c_window},
    {&AreaDisplayMake<CWindowLayer>, CWindowLayer::c_window},
    {&AreaDisplayMake<CWindowUniverse>, CWindowUniverse::c_window},
    {&AreaDisplayMake<CWindowOptionsAbout>, CWindowOptionsAbout::c_window},
    {&AreaDisplayMake<CWindowMonitorOutput>, CWindowMonitorOutput::c_window},
    {&AreaDisplayMake<CWindowOptionsComm>, CWindowOptionsComm::c_window},
    {&AreaDisplayMake<CViewMonitorGpioMain>, CViewMonitorGpioMain::c_window},
    {&AreaDisplayMake<CViewMonitorSerial>, CViewMonitorSerial::c_window},
    {&AreaDisplayMake<CViewMonitorNetwork>, CViewMonitorNetwork::c_window},
    {&AreaDisplayMake<CViewOperator>, CViewOperator::c_window},
    {&AreaDisplayMake<CViewOptionsGeneral>, CViewOptionsGeneral::c_window},
};

// The sections in creation order; the tab buttons follow them.
const struct {
    TDashDisplayButton button;
    const char* label;
} c_area_display_sections[] = {
    {ddbStatus, "Status"},   {ddbPlayback, "Playback"}, {ddbMatrix, "Matrix"}, {ddbMemories, "Memories"},
    {ddbMonitor, "Monitor"}, {ddbNetwork, "Network"},   {ddbPatch, "Patch"},   {ddbOptions, "Options"},
};

// The one-row layout's slots; ddbNone leaves a slot empty.
const TDashDisplayButton c_area_display_slots[CAreaDisplay::c_slots] = {
    ddbTab0,   ddbTab1,     ddbTab2, ddbTab3,    ddbNone,    ddbStatus, ddbPlayback,
    ddbMatrix, ddbMemories, ddbNone, ddbMonitor, ddbNetwork, ddbPatch,  ddbOptions,
};

CRect AreaDisplayRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

} // namespace

// A null root leaves all the mirror pointers null. The handlers test for that, so the area can be
// built and laid out without a proxy.
CAreaDisplay::CAreaDisplay(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false), m_root(root), m_dumper(root != nullptr ? root->GetDumper() : nullptr),
      m_options(root != nullptr ? root->GetOptions() : nullptr),
      m_display(root != nullptr ? root->GetDashboardDisplay() : nullptr),
      m_grid(root != nullptr ? root->GetDashboardFixture() : nullptr),
      m_file_manager(root != nullptr ? root->GetFileManager() : nullptr),
      m_bank_fader(root != nullptr ? root->GetDashboardBankFader() : nullptr),
      m_bank_button(root != nullptr ? root->GetDashboardBankButton() : nullptr),
      m_playback_manager(root != nullptr ? root->GetPlaybackManager() : nullptr),
      m_cue_manager(root != nullptr ? root->GetCueManager() : nullptr) {
    m_class_name = "CAreaDisplay";
    // The children's background (CopyBackground) is the brush; the display's
    // own paint covers all of itself.
    m_colour_brush = c_area_display_grey;
    std::vector<TDashDisplayButton> order;
    for (const auto& section : c_area_display_sections) {
        order.push_back(section.button);
    }
    for (unsigned tab = ddbTab0; tab < ddbStatus; ++tab) {
        order.push_back(static_cast<TDashDisplayButton>(tab));
    }
    // The sections are created before the tabs, which sets their order among the children. The
    // array is indexed by button number instead, so looking up a button does not depend on this
    // order.
    for (TDashDisplayButton number : order) {
        auto* button = new CAreaButtonLed(this, false, true);
        button->SetOnDown(this, &CAreaDisplay::WrapperDown);
        button->SetOnUp(this, &CAreaDisplay::WrapperUp);
        m_buttons[number] = button;
        AddArea(button, false);
    }
    for (unsigned i = 0; i < c_screens; ++i) {
        // The window number is kept beside the area, because GetScreenOfWindow, ShowsChild and
        // ShowCurrentScreen all find a screen by comparing it.
        m_screens[i] = {c_area_display_screens[i].make(this, root), c_area_display_screens[i].window};
        AddArea(m_screens[i].area, true);
    }
    COrvelImage logo;
    CToolkitPages::i_skin_man.Get(logo, "logo", c_area_display_logo_size);
    m_logo = new CAreaImage(this, logo, true);
    AddArea(m_logo, true);
    SetLabels();
    if (root != nullptr) {
        AddSubject(root);
    }
    if (g_clipboard != nullptr) {
        AddSubject(static_cast<CSubject*>(g_clipboard));
    }
    for (CSubject* subject : {static_cast<CSubject*>(m_file_manager), static_cast<CSubject*>(m_display),
                              static_cast<CSubject*>(m_grid), static_cast<CSubject*>(m_dumper)}) {
        if (subject != nullptr) {
            AddSubject(subject);
        }
    }
    // Notices report changes, so the state that already holds is read once here: ncAll brings up
    // the current screen, the lamps and the tab names, and UpdateDump opens its dialog if a dump
    // is already running. Both need the buttons and screens made above.
    UpdateActiveTab(ncAll);
    UpdateDump();
}

CAreaDisplay::~CAreaDisplay() = default;

CArea2* CAreaDisplay::GetScreenOfWindow(unsigned window) const {
    for (const SScreen& screen : m_screens) {
        if (screen.window == window) {
            return screen.area;
        }
    }
    return nullptr;
}

void CAreaDisplay::UpdateObserver(CSubject* subject, unsigned code) {
    // A null subject must not get further, since it would equal any mirror pointer that is null.
    if (subject == nullptr) {
        return;
    }
    if (subject == static_cast<CSubject*>(m_display)) {
        UpdateActiveTab(code);
    } else if (subject == static_cast<CSubject*>(m_grid)) {
        // The grid's own button codes would only repeat the display's.
        if (code == ncQuery) {
            UpdateQueries();
        }
    } else if (subject == static_cast<CSubject*>(m_root) ||
               (g_clipboard != nullptr && subject == static_cast<CSubject*>(g_clipboard))) {
        UpdateControls();
    } else if (subject == static_cast<CSubject*>(m_file_manager)) {
        if (code == ncProgress) {
            UpdateProgress();
        }
    } else if (subject == static_cast<CSubject*>(m_dumper)) {
        UpdateDump();
    }
}

// The code ranges are tested from the highest base down, because each test accepts everything
// above its base; in another order a press code would be taken for a lamp code. Subtracting the
// base gives the button or tab number: 712 is 700 + 12, the power button, which has no key in this
// row and leads to its dialog instead.
void CAreaDisplay::UpdateActiveTab(unsigned code) {
    if (m_display == nullptr) {
        return;
    }
    if (code >= ncDisplayBase) {
        if (code - ncDisplayBase < CBaseDashboardDisplay::c_tab_buttons) {
            UpdateTab(code - ncDisplayBase);
        }
    } else if (code >= ncButtonPressedBase) {
        const unsigned button = code - ncButtonPressedBase;
        if (button < c_buttons) {
            m_buttons[button]->SetDown(m_display->GetDown(static_cast<TDashDisplayButton>(button)));
        } else if (button == ddbPower) {
            UpdatePower();
        }
    } else if (code >= ncButtonOnBase) {
        // One changed lamp refreshes them all, so the button number in the code is not needed.
        UpdateControls();
    } else if (code == ncAll || code == ncWindow) {
        ShowCurrentScreen();
        UpdateControls();
    } else if (code == ncRename) {
        UpdateRename();
    } else if (code == ncQuery) {
        UpdateQueries();
    }
}

void CAreaDisplay::UpdateControls() {
    if (m_display == nullptr) {
        return;
    }
    for (unsigned button = 0; button < c_buttons; ++button) {
        m_buttons[button]->SetOn(m_display->GetOn(static_cast<TDashDisplayButton>(button)));
    }
    for (unsigned tab = 0; tab < CBaseDashboardDisplay::c_tab_buttons; ++tab) {
        UpdateTab(tab);
    }
}

// The index is used both as the display's tab number and as the place in m_buttons, which works
// because the tab buttons come first in the numbering. Callers check that the index is below
// c_tab_buttons and that the display is not null.
void CAreaDisplay::UpdateTab(unsigned index) {
    const TDashDisplayTab tab = m_display->GetTab(index);
    CAreaButtonLed* button = m_buttons[index];
    // The enabled state also decides in OnChange whether a press is passed on.
    button->SetEnabled(tab != ddtNone);
    const std::string name = CBaseDashboardDisplay::TabToString(tab);
    button->SetLabel(name, !name.empty(), false);
    // A new name may need a smaller font than the old one, or allow a larger one.
    FitLabels();
}

// Only the screens are subject to the window number; buttons, logo and dialogs are always allowed.
// Without a display there is no current window, so no screen is held back.
bool CAreaDisplay::ShowsChild(const CArea2* child) const {
    for (const SScreen& screen : m_screens) {
        if (screen.area == child) {
            return m_display == nullptr || screen.window == m_display->GetWindow();
        }
    }
    return true;
}

void CAreaDisplay::ShowCurrentScreen() {
    const unsigned window = m_display->GetWindow();
    // While the display itself is hidden, every screen is hidden too, the current one included.
    // Showing one screen and hiding the rest in the same pass keeps two from being visible
    // together, as they share one rectangle.
    const bool shown = GetVisible();
    for (const SScreen& screen : m_screens) {
        screen.area->SetVisible(shown && screen.window == window);
    }
}

void CAreaDisplay::SetLabels() {
    for (const auto& section : c_area_display_sections) {
        m_buttons[section.button]->SetLabel(section.label, true, false);
    }
    FitLabels();
}

void CAreaDisplay::FitLabels() {
    for (CAreaButtonLed* button : m_buttons) {
        if (button == nullptr) {
            continue;
        }
        const unsigned width = button->GetWidth();
        // The widths are unsigned, so a button narrower than the margin would wrap round to a huge
        // room without this test.
        const unsigned room = width > c_label_margin ? width - c_label_margin : 0;
        // Each fit starts again from the area's own font size, not from the button's last one.
        // Otherwise a label once shrunk would stay small after a shorter name or a wider button.
        unsigned size = m_font_size;
        button->ShrinkTextByReducingFontSize(room, size, button->GetLabel());
        button->SetFontSize(size);
    }
}

void CAreaDisplay::WrapperDown(void* user, CArea2* sender, int button) {
    (void)button;
    static_cast<CAreaDisplay*>(user)->OnChange(sender);
}

void CAreaDisplay::WrapperUp(void* user, CArea2* sender) {
    static_cast<CAreaDisplay*>(user)->OnChange(sender);
}

// Press and release both end here. The button's own down state tells them apart, so the display
// receives true for the one and false for the other.
void CAreaDisplay::OnChange(CArea2* sender) {
    if (m_display == nullptr) {
        return;
    }
    for (unsigned button = 0; button < c_buttons; ++button) {
        if (m_buttons[button] != sender) {
            continue;
        }
        // A tab button without a tab is disabled: its key reports the press
        // but never the release, which would leave the engine holding it,
        // drawn pressed, and take the next press of that button in another
        // view for the release.
        if (m_buttons[button]->GetEnabled()) {
            m_display->SetDown(static_cast<TDashDisplayButton>(button), m_buttons[button]->GetDown());
        }
        return;
    }
}

void CAreaDisplay::OnKeyDown(int key, bool& handled) {
    // SDL numbers F1 to F12 consecutively, so subtracting F1 gives the button number: F1 is button
    // 0 and F12 is button 11. The keys count as handled even without a display, so they go no
    // further.
    if (key < SDLK_F1 || key > SDLK_F12) {
        return;
    }
    if (m_display != nullptr) {
        m_display->SetDown(static_cast<TDashDisplayButton>(key - SDLK_F1), true);
    }
    handled = true;
}

void CAreaDisplay::OnKeyUp(int key, bool& handled) {
    if (key < SDLK_F1 || key > SDLK_F12) {
        return;
    }
    if (m_display != nullptr) {
        m_display->SetDown(static_cast<TDashDisplayButton>(key - SDLK_F1), false);
    }
    handled = true;
}

// --- engine-driven dialogs ---

void CAreaDisplay::OnClose(CArea2* dialog, TModalResult result) {
    (void)result;
    // Each slot that points to the closing dialog is cleared. A pointer left behind would make the
    // update methods believe that the dialog is still open, and RemoveDialog would work on an
    // object that is gone.
    for (CArea2** slot : {&m_power, &m_dump, &m_rename, &m_query_record, &m_query_load}) {
        if (*slot == dialog) {
            *slot = nullptr;
        }
    }
    // The progress pointer has its own type, since UpdateProgress calls SetProgress on it, and so
    // cannot join the list of CArea2 slots above.
    if (dialog == m_progress) {
        m_progress = nullptr;
    }
}

void CAreaDisplay::OpenPopup(CArea2* dialog, CArea2*& slot) {
    // A popup open before is closed first and forgotten through OnClose.
    AddPopup(dialog, false);
    // The slot is a reference to the member, so this is the pointer that OnClose and RemoveDialog
    // compare later. When a second rename replaces the first, closing the old dialog clears
    // m_rename and this line sets it again.
    slot = dialog;
}

void CAreaDisplay::RemoveDialog(CArea2*& slot) {
    if (slot == nullptr) {
        return;
    }
    CArea2* dialog = slot;
    // The slot is cleared before the dialog is closed, so anything that runs during the closing
    // already finds it forgotten. The local copy keeps the pointer for the calls below.
    slot = nullptr;
    // The current popup must go through ClosePopup, while a dialog added with AddArea, such as the
    // power dialog, is removed as an ordinary child. A dialog that is neither is left untouched.
    if (m_popup == dialog) {
        ClosePopup();
    } else if (IndexOf(dialog) >= 0) {
        RemoveArea(dialog);
    }
}

void CAreaDisplay::UpdatePower() {
    const bool held = m_display->GetDown(ddbPower);
    // The dialog lives exactly as long as the button is held as far as this method is concerned:
    // the null test keeps a repeated press notice from opening a second one, and a release removes
    // it. It is added as a plain child, so a popup that is open stays open beneath it.
    if (held && m_power == nullptr) {
        auto* power = new CDialogPower(this);
        CRect rect = GetClientRect();
        rect.Shrink(c_power_margin);
        rect.ShrinkToProportion(c_power_proportion, true);
        power->SetRect(rect);
        AddArea(power, false);
        m_power = power;
    } else if (!held) {
        RemoveDialog(m_power);
    }
}

void CAreaDisplay::UpdateRename() {
    const std::string kind = m_display->GetRenameObject();
    const int index = m_display->GetRenameIndex();
    if (kind == "playback" && m_cue_manager != nullptr) {
        // The sign of the index picks the bank: above zero the fader bank, otherwise the button
        // bank. The sub-index is the playback's place in that bank and is tested for below zero
        // before it becomes unsigned.
        CPrxDashboardBank* bank = index > 0 ? m_bank_fader : m_bank_button;
        const int sub = m_display->GetRenameIndexSub();
        CPrxDashboardPlayback* playback =
            bank != nullptr && sub >= 0 ? bank->GetItem(static_cast<unsigned>(sub)) : nullptr;
        // The playback leads to its cuelist through its label, which serves as the key in the cue
        // manager. If bank, playback or cuelist is not found, no dialog opens.
        CPrxCuelist* cuelist = playback != nullptr ? m_cue_manager->GetItem(playback->GetLabel()) : nullptr;
        if (cuelist == nullptr) {
            return;
        }
        auto* dialog = new CDialogRename(this, m_cue_manager);
        dialog->Set(cuelist);
        OpenPopup(dialog, m_rename);
    } else if (kind == "bank" && m_playback_manager != nullptr && index != 0 && index != INT32_MIN) {
        // Here the sign gives the type and the size gives a number counted from one: 3 is fader
        // bank 2 and -1 is button bank 0, counted from zero. Zero names no bank, and INT32_MIN is
        // refused above because its absolute value does not fit in an int.
        const TPlaybackType type = index > 0 ? ptFader : ptButton;
        CPrxPlaybackBank* bank = m_playback_manager->GetItem(type, static_cast<unsigned>(std::abs(index) - 1));
        if (bank == nullptr) {
            return;
        }
        auto* dialog = new CDialogRename(this, m_playback_manager);
        dialog->Set(bank);
        OpenPopup(dialog, m_rename);
    }
}

void CAreaDisplay::UpdateQueries() {
    if (m_grid == nullptr) {
        return;
    }
    // The flags are read afresh on each notice, and the dialogs are made to match them. A repeated
    // notice therefore changes nothing while the dialog is open, and a flag that has dropped takes
    // its dialog away even if the user never answered it.
    if (m_grid->GetQueryRecord()) {
        if (m_query_record == nullptr) {
            OpenPopup(new CDialogQuery(this, m_root, m_grid, qoFixture), m_query_record);
        }
    } else {
        RemoveDialog(m_query_record);
    }
    if (m_grid->GetQueryLoad()) {
        if (m_query_load == nullptr) {
            OpenPopup(new CDialogQueryLoad(this, m_root, m_grid, qoFixture), m_query_load);
        }
    } else {
        RemoveDialog(m_query_load);
    }
}

void CAreaDisplay::UpdateProgress() {
    const float progress = m_file_manager->GetProgress();
    // A negative value means that no load is running. Zero is already progress and opens the
    // dialog.
    if (progress < 0.0f) {
        if (m_progress != nullptr) {
            CArea2* dialog = m_progress;
            m_progress = nullptr;
            RemoveArea(dialog);
        }
        return;
    }
    if (m_progress == nullptr) {
        // Without "Cancel": pressing it could neither stop the load nor
        // close the dialog.
        m_progress = new CDialogProgress(this, "Loading showfile", false);
        const int width = static_cast<int>(m_width);
        const int height = static_cast<int>(m_height);
        // The dialog takes half of each dimension, centred: in a display of 1200 x 800 it sits at
        // 300, 200 and measures 600 x 400.
        m_progress->SetRect(AreaDisplayRect(width / 4, height / 4, width / 2, height / 2));
        AddArea(m_progress, false);
    }
    m_progress->SetProgress(progress);
}

void CAreaDisplay::UpdateDump() {
    if (m_dumper == nullptr) {
        return;
    }
    // Follows the dumper's state and not the notice, so the constructor can call this as well. A
    // dialog that is already open is kept.
    if (m_dumper->GetActive()) {
        if (m_dump == nullptr) {
            auto* dump = new CDialogDump(this, m_root);
            dump->SetWidth(m_width / 3);
            OpenPopup(dump, m_dump);
        }
    } else {
        RemoveDialog(m_dump);
    }
}

void CAreaDisplay::CheckForUpdate() {
    if (m_options == nullptr || !m_options->GetCheckUpdates()) {
        return;
    }
    CUpdateCheck check(CApp::ApplicationToString(CApp::i_application));
    // Two is the one result that leads to a message; any other ends the check without telling the
    // user.
    if (check.CheckForNewVersion(CApp::GetVersion()) != 2) {
        return;
    }
    const CVersion version = check.GetVersion();
    // Three 32-bit numbers of up to ten digits, two dots and the closing zero need 33 characters,
    // so 40 are enough.
    char number[40];
    std::snprintf(number, sizeof number, "%u.%u.%u", version.GetMajor(), version.GetMinor(), version.GetBuild());
    const std::string url = check.GetUrl();
    auto* message = new CDialogMessage(this);
    message->SetLabel("Check for updates", true);
    message->SetMessage1(CApp::Translate("New version available", false) + " (" + number + ").", false);
    // Only the fixed words are translated; the address is appended as it came and also set as the
    // link.
    message->SetMessage2(CApp::Translate("Please download it from", false) + " " + url, false);
    message->SetLink2(url);
    AddPopup(message, false);
}

// --- layout and painting ---

void CAreaDisplay::OnResize() {
    // Below the minimum width nothing is laid out, and buttons, frame and screens keep the
    // rectangles they had.
    if (m_width < c_min_width) {
        return;
    }
    // Only LayOutFixed shows the logo again, so the stretched row goes without it.
    m_logo->SetVisible(false);
    if (m_width <= c_stretch_max_width) {
        LayOutStretch();
    } else if (m_width <= c_hdplus_max_width) {
        LayOutFixed(200, 551, 900);
    } else {
        LayOutFixed(388, 739, 1088);
    }
    FitLabels();
    // The content starts 10 pixels below the buttons and ends 10 above the bottom edge. With the
    // top at 60 and a height of 800 it is 730 high and ends at 790. The buttons must have their
    // new places before this is read.
    const int top = m_buttons[ddbTab0]->GetBottom() + 10;
    m_content = AreaDisplayRect(0, top, static_cast<int>(m_width), static_cast<int>(m_height) - top - 10);
    // A display lower than its button row gives a negative height, which would turn into a huge
    // unsigned one without the limit at zero.
    const unsigned width = static_cast<unsigned>(std::max(m_content.GetWidth(), 0));
    const unsigned height = static_cast<unsigned>(std::max(m_content.GetHeight(), 0));
    CToolkitPages::i_glyph_man.GetRoundedRectangle(m_frame, width, height, c_area_display_frame);
    // Both copies made from the old frame are dropped, or a popup would dim with a frame of the
    // former size. Zero can stand for no dimmed copy, because DimView returns early for an alpha
    // of zero.
    m_frame_texture.reset();
    m_frame_dim_alpha = 0;
    CRect inner = m_content;
    // One pixel less, so that the screens do not cover the edge of the frame.
    inner.Shrink(1);
    for (const SScreen& screen : m_screens) {
        screen.area->SetRect(inner);
    }
}

void CAreaDisplay::LayOutStretch() {
    std::vector<CArea2*> slots;
    for (TDashDisplayButton button : c_area_display_slots) {
        slots.push_back(button == ddbNone ? nullptr : m_buttons[button]);
    }
    const CRect row = AreaDisplayRect(c_stretch_left, c_button_top, static_cast<int>(m_width) - 2 * c_stretch_left,
                                      static_cast<int>(c_button_height));
    ArrangeControls(slots, row, 0, c_area_display_side_by_side);
    // The tabs share their four slots and the empty one after them: a tab
    // name such as "Communication" is longer than any section's.
    const int left = m_buttons[ddbTab0]->GetLeft();
    // Four tabs divide the width of five slots: with slots of 80 pixels each tab gets 400 / 4 =
    // 100. The division rounds down, so up to three pixels stay free before the first section.
    const int tab = (m_buttons[ddbStatus]->GetLeft() - left) / static_cast<int>(CBaseDashboardDisplay::c_tab_buttons);
    for (unsigned i = 0; i < CBaseDashboardDisplay::c_tab_buttons; ++i) {
        m_buttons[ddbTab0 + i]->SetRect(
            AreaDisplayRect(left + static_cast<int>(i) * tab, c_button_top, tab, static_cast<int>(c_button_height)));
    }
}

void CAreaDisplay::LayOutFixed(int tabs, int sections, int more) {
    const int width = static_cast<int>(c_button_width);
    const int height = static_cast<int>(c_button_height);
    // Places a run of buttons side by side without gaps. It counts up from the first number, so
    // the four buttons of a group must be numbered consecutively.
    auto place = [&](unsigned first, unsigned count, int left) {
        for (unsigned i = 0; i < count; ++i) {
            m_buttons[first + i]->SetRect(
                AreaDisplayRect(left + static_cast<int>(i) * width, c_button_top, width, height));
        }
    };
    place(ddbTab0, 4, tabs);
    place(ddbStatus, 4, sections);
    place(ddbMonitor, 4, more);
    // The logo centred by its own size between Options and the right edge.
    const int strip_left = m_buttons[ddbOptions]->GetRect().GetRight();
    const int strip = static_cast<int>(m_width) - strip_left;
    const int logo_width = static_cast<int>(m_logo->GetWidth());
    const int logo_height = static_cast<int>(m_logo->GetHeight());
    // SetRect, not SetTopLeft: the latter clamps to the monitor's size.
    m_logo->SetRect(AreaDisplayRect(strip_left + (strip - logo_width) / 2, c_button_top + (height - logo_height) / 2,
                                    logo_width, logo_height));
    // The logo must not appear while the display itself is hidden.
    m_logo->SetVisible(GetVisible());
}

void CAreaDisplay::OnPaint(CTexture& target) {
    // The grey under the buttons reaches the corners the frame leaves open.
    target.Fill(c_area_display_grey, false);
    target.Blend(m_content.GetTopLeft(), m_frame);
}

void CAreaDisplay::CopyBackground(CArea2* child) const {
    // Never the display's own image: the screens paint on plain grey, not
    // on the frame beneath them.
    if (child != nullptr && !m_copy_background) {
        CArea2::CopyBackground(child);
    }
}

void CAreaDisplay::DimView(CTextureAdapter& view, const CRect& part) {
    if (m_popup == nullptr || m_frame.GetWidth() == 0 || m_popup->GetPopupBackgroundAlpha() == 0) {
        return;
    }
    const unsigned char alpha = m_popup->GetPopupBackgroundAlpha();
    // Dimming goes over the whole frame image, so the result is kept and made again only when the
    // popup's alpha changes or OnResize has replaced the frame.
    if (alpha != m_frame_dim_alpha) {
        m_frame_dim = m_frame;
        m_frame_dim.DimAlpha(static_cast<float>(alpha) / 255.0f);
        m_frame_dim_alpha = alpha;
    }
    // The part is given in the display's own coordinates, so it is moved by the view's origin to
    // find its place in the view.
    CTextureAdapter dimmed(part + view.GetRectangle().GetTopLeft(), view);
    // Drawing is relative to the part: with the content at 0, 60 and a part starting at 100, 50,
    // the frame goes to -100, 10.
    dimmed.Blend(m_content.GetTopLeft() - part.GetTopLeft(), m_frame_dim);
}

void CAreaDisplay::DimBackground(SDL_Renderer* renderer, const CRect& rect) {
    if (m_popup == nullptr || renderer == nullptr || m_frame.GetWidth() == 0) {
        return;
    }
    // The texture is created on first use after a resize and then reused, which saves uploading
    // the frame on each call.
    if (m_frame_texture == nullptr) {
        m_frame_texture = std::make_unique<CTexture>(renderer, m_frame);
    }
    SDL_Texture* texture = m_frame_texture->GetHandle();
    if (texture == nullptr) {
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // SDL multiplies the texture's own alpha by this value when it copies, so the renderer path
    // needs no dimmed image like the one DimView keeps.
    SDL_SetTextureAlphaMod(texture, m_popup->GetPopupBackgroundAlpha());
    CRect target = m_content;
    // The content rectangle is relative to the display; adding the corner of the given rectangle
    // turns it into the renderer's coordinates.
    target.Move(rect.GetTopLeft());
    const SDL_Rect destination = target.AsSDL_Rect();
    SDL_RenderCopy(renderer, texture, nullptr, &destination);
}
