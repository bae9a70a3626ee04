#pragma once

#include "engine/dashboard/BaseDashboardPlayback.h"
#include "gui/toolkit/Area2.h"

#include <array>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaFaderSoft;
class CAreaGrid;
class CDialogPlaybackAssignment;
class CDialogPlaybackBundle;
class CDialogPlaybackFunction;
class CPreviewCuelist;
class CProxyLantara;
class CPrxCueManager;
class CPrxCuelist;
class CPrxDashboardBank;
class CPrxDashboardDisplay;
class CPrxDashboardPlayback;
class CPrxOptions;
class CPrxPlayback;
class CPrxPlaybackManager;
class CPrxSelectionCuelist;

// The display window showing and editing the playback selected on the
// dashboard display: a preview of its cuelist, a settings grid, speed,
// attack and FX-rate faders, transport buttons and the buttons that assign,
// bundle, clear and edit. Everything goes through the playback and strip
// mirrors. The console display creates it once, hidden, and only shows,
// hides and places it. GUI thread only.
class CWindowPlayback : public CArea2 {
public:
    static constexpr unsigned c_window = 17;
    static constexpr int c_key_backspace = 8;
    static constexpr int c_key_b = 98;
    static constexpr int c_key_f = 102;
    // The user values the function dialog carries.
    static constexpr unsigned c_user_secundair = 3;
    static constexpr unsigned c_user_primair = 4;

    // Observes nothing until shown.
    CWindowPlayback(CArea2* parent, CProxyLantara* root);
    ~CWindowPlayback() override;

    CProxyLantara* GetRoot() const { return m_root; }

    void SetLabels();
    // Follows the display's playback selection to a strip and a playback.
    void SetPlayback();
    void UpdateControls();
    void UpdateControlsSpeed();
    void UpdateControlsLabel();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void UpdateObserverPlayback(unsigned code);
    void UpdateObserverDashboardPlayback(unsigned code);
    void UpdateObserverDashboardDisplay(unsigned code);
    void UpdateObserverDashboardBank(CPrxDashboardBank* bank, unsigned code);
    // The banks came or went (a show loaded): the selected playback is
    // looked up again, so that a window opened before there were banks
    // follows the first that come.
    void UpdateObserverPlaybackManager(unsigned code);
    void UpdateObserverOptions(unsigned code);

    void OnChange(CArea2* sender);
    void OnDown(CArea2* sender);
    void OnGetCaption(unsigned column, std::string& caption) const;
    void OnGetCell(unsigned column, unsigned row, std::string& text) const;
    void OnGridDblClick(unsigned column, unsigned row);

    static void WrapperGridCaption(void* self, CArea2* grid, unsigned column, std::string& caption);
    static void WrapperGridCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons);
    static void WrapperGridClick(void* self, CArea2* grid, unsigned column, unsigned row);
    static void WrapperGridDblClick(void* self, CArea2* grid, unsigned column, unsigned row);

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;
    void OnVisible() override;
    void OnClose(CArea2* popup, TModalResult result) override;
    void OnUserEvent(int event, bool& handled) override;

    CPrxDashboardPlayback* GetStrip() const { return m_strip; }
    CPrxPlayback* GetPlayback() const { return m_playback; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CPreviewCuelist* GetPreview() const { return m_preview; }
    CAreaGrid* GetGrid() const { return m_grid; }
    CAreaButtonSoft* GetAssign() const { return m_assign; }
    CAreaButtonSoft* GetBundle() const { return m_bundle; }
    CAreaButtonSoft* GetClear() const { return m_clear; }
    CAreaButtonSoft* GetEditCuelist() const { return m_edit; }
    CAreaButtonSoft* GetBankSafe() const { return m_bank_safe; }
    CAreaButtonSoft* GetClose() const { return m_close; }
    CAreaButtonSoft* GetRight() const { return m_right; }
    CAreaButtonSoft* GetLeft() const { return m_left; }
    CAreaButtonSoft* GetStop() const { return m_stop; }
    CAreaFaderSoft* GetSpeed() const { return m_speed; }
    CAreaFaderSoft* GetAttack() const { return m_attack; }
    CAreaFaderSoft* GetFxRate() const { return m_fx_rate; }
    CDialogPlaybackBundle* GetBundleDialog() const { return m_dialog_bundle; }
    CDialogPlaybackAssignment* GetAssignmentDialog() const { return m_dialog_assignment; }
    CDialogPlaybackFunction* GetFunctionDialog() const { return m_dialog_function; }

private:
    CPrxCuelist* StripCuelist() const;
    void ObservePlayback(CPrxPlayback* playback);
    void ObserveStrip(CPrxDashboardPlayback* strip, CPrxDashboardBank* bank);
    void UpdateDownStates();
    void ToggleFaderStart();
    CAreaButtonSoft* ButtonOfKey(int key) const;

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxDashboardBank* m_bank_fader;
    CPrxDashboardBank* m_bank_button;
    CPrxDashboardDisplay* m_display;
    CPrxSelectionCuelist* m_selection_cuelist;
    CPrxPlaybackManager* m_manager;
    CPrxCueManager* m_cuelists;
    CPrxOptions* m_options;
    // Held while shown; both mirrors are observed and let go at their release.
    CPrxDashboardPlayback* m_strip = nullptr;
    CPrxPlayback* m_playback = nullptr;
    // The playback whose release is being handled: never taken up again.
    const CPrxPlayback* m_releasing = nullptr;
    // Owned by the popup mechanism; null when none is open.
    CDialogPlaybackBundle* m_dialog_bundle = nullptr;
    CDialogPlaybackAssignment* m_dialog_assignment = nullptr;
    CDialogPlaybackFunction* m_dialog_function = nullptr;

    CAreaCaptionBar* m_caption = nullptr;
    CPreviewCuelist* m_preview = nullptr;
    CAreaButtonSoft* m_assign = nullptr;
    CAreaButtonSoft* m_bundle = nullptr;
    CAreaButtonSoft* m_clear = nullptr;
    CAreaButtonSoft* m_edit = nullptr;
    CAreaButtonSoft* m_bank_safe = nullptr;
    CAreaButtonSoft* m_close = nullptr;
    CAreaButtonSoft* m_right = nullptr;
    CAreaButtonSoft* m_left = nullptr;
    CAreaButtonSoft* m_stop = nullptr;
    CAreaFaderSoft* m_speed = nullptr;
    CAreaFaderSoft* m_attack = nullptr;
    CAreaFaderSoft* m_fx_rate = nullptr;
    CAreaGrid* m_grid = nullptr;
};
