#pragma once

#include "base/OrvelImage.h"
#include "base/Rect.h"
#include "engine/dashboard/BaseDashboardDisplay.h"
#include "gui/toolkit/Area2.h"

#include <array>
#include <memory>
#include <vector>

class CAreaButtonLed;
class CAreaImage;
class CDialogProgress;
class CProxyLantara;
class CPrxCueManager;
class CPrxDashboardBank;
class CPrxDashboardDisplay;
class CPrxDashboardGrid;
class CPrxDumper;
class CPrxFileManager;
class CPrxOptions;
class CPrxPlaybackManager;
class CTexture;

// The console's display: eight section and four tab buttons above a rounded
// content area in which exactly one of the 29 application screens shows,
// the one whose window number the engine's display dashboard reports. It
// holds no show state: buttons (but a tab button without a tab) and F1 to
// F12 send held-down states to the engine, and lamps, tab names, the visible screen and the console's
// engine-driven dialogs (power, show loading, dump, rename, grid questions)
// follow the mirrors' notifications. GUI thread only.
class CAreaDisplay : public CArea2 {
public:
    static constexpr unsigned c_buttons = 12;
    static constexpr unsigned c_screens = 29;
    // Narrower displays keep the layout they had.
    static constexpr unsigned c_min_width = 200;
    static constexpr unsigned c_stretch_max_width = 1299;
    static constexpr unsigned c_hdplus_max_width = 1599;
    static constexpr int c_button_top = 4;
    static constexpr unsigned c_button_width = 80;
    static constexpr unsigned c_button_height = 43;
    // The room a label leaves free at the button's sides, together.
    static constexpr unsigned c_label_margin = 8;
    // The one-row layout: 14 slots, two of them empty.
    static constexpr unsigned c_slots = 14;
    static constexpr int c_stretch_left = 10;
    // The dialogs' share of the display.
    static constexpr int c_power_margin = 100;
    static constexpr float c_power_proportion = 0.5f;

    CAreaDisplay(CArea2* parent, CProxyLantara* root);
    ~CAreaDisplay() override;

    // Display proxy: its codes (below); fixture grid: 282 the record and
    // load questions; root proxy and clipboard: the buttons again; file
    // manager: 71 the loading dialog; dumper: the dump dialog. Other
    // subjects and codes are ignored.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    // The display's children paint on the console grey.
    void CopyBackground(CArea2* child) const override;
    // Dims only the rounded content area, with the popup's alpha.
    void DimBackground(SDL_Renderer* renderer, const CRect& rect) override;
    // The same on the software path, within the part.
    void DimView(CTextureAdapter& view, const CRect& part) override;
    void OnPaint(CTexture& target) override;
    // F1 to F12 hold and let go display buttons 0 to 11, handled.
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;
    // Of the screens only the one of the current window.
    bool ShowsChild(const CArea2* child) const override;
    // Forgets the dialog that closed or that another popup replaced.
    void OnClose(CArea2* dialog, TModalResult result) override;

    // The display proxy's codes: 800 + i tab button i, 700 + n pressed look
    // of button n (12 the power dialog), 600 + n every lamp, 0 and 119 the
    // current screen and every button, 187 a rename request, 282 the
    // questions. Others are ignored.
    void UpdateActiveTab(unsigned code);
    // Lamps, tab names and tab buttons' enabled state from the display proxy.
    void UpdateControls();
    // Asks the update server once when the option is on; a newer version
    // opens a message with its download address as link.
    void CheckForUpdate();

    // By display-button number (0 to 3 tabs, 4 to 11 sections); null beyond.
    CAreaButtonLed* GetButton(unsigned button) const { return button < c_buttons ? m_buttons[button] : nullptr; }
    // In creation order.
    CArea2* GetScreen(unsigned index) const { return index < c_screens ? m_screens[index].area : nullptr; }
    unsigned GetScreenWindow(unsigned index) const { return index < c_screens ? m_screens[index].window : 0; }
    // The screen of a window number, null for none.
    CArea2* GetScreenOfWindow(unsigned window) const;
    CAreaImage* GetLogo() const { return m_logo; }
    const CRect& GetContentRect() const { return m_content; }
    const COrvelImage& GetFrameImage() const { return m_frame; }

    // The dialog of each kind that is open, or null.
    CArea2* GetPowerDialog() const { return m_power; }
    CDialogProgress* GetProgressDialog() const { return m_progress; }
    CArea2* GetDumpDialog() const { return m_dump; }
    CArea2* GetRenameDialog() const { return m_rename; }
    CArea2* GetRecordQuestion() const { return m_query_record; }
    CArea2* GetLoadQuestion() const { return m_query_load; }

private:
    struct SScreen {
        CArea2* area;
        unsigned window;
    };

    static void WrapperDown(void* user, CArea2* sender, int button);
    static void WrapperUp(void* user, CArea2* sender);
    void OnChange(CArea2* sender);
    void SetLabels();
    void UpdateTab(unsigned index);
    void ShowCurrentScreen();
    void UpdatePower();
    void UpdateRename();
    void UpdateQueries();
    void UpdateProgress();
    void UpdateDump();
    void LayOutStretch();
    void LayOutFixed(int tabs, int sections, int more);
    // Each button's label at the display's font size, or smaller where the
    // label would not fit the button.
    void FitLabels();
    // Opens the dialog as popup and remembers it in the slot.
    void OpenPopup(CArea2* dialog, CArea2*& slot);
    // Closes the slot's dialog when it is the popup, else removes it.
    void RemoveDialog(CArea2*& slot);

    // None owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxDumper* m_dumper;
    CPrxOptions* m_options;
    CPrxDashboardDisplay* m_display;
    CPrxDashboardGrid* m_grid;
    CPrxFileManager* m_file_manager;
    CPrxDashboardBank* m_bank_fader;
    CPrxDashboardBank* m_bank_button;
    CPrxPlaybackManager* m_playback_manager;
    CPrxCueManager* m_cue_manager;

    std::array<CAreaButtonLed*, c_buttons> m_buttons{};
    std::array<SScreen, c_screens> m_screens{};
    CArea2* m_power = nullptr;
    CDialogProgress* m_progress = nullptr;
    CArea2* m_dump = nullptr;
    CArea2* m_rename = nullptr;
    CArea2* m_query_record = nullptr;
    CArea2* m_query_load = nullptr;
    CAreaImage* m_logo = nullptr;
    COrvelImage m_frame;
    // The frame as a texture for dimming on the hardware path; made again
    // after the frame changed.
    std::unique_ptr<CTexture> m_frame_texture;
    // The frame at the alpha of the popup it darkens the content behind, on
    // the software path; made again for another alpha or frame.
    COrvelImage m_frame_dim;
    unsigned char m_frame_dim_alpha = 0;
    CRect m_content;
};
