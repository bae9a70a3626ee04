#pragma once

#include "engine/cue/BasePlayback.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaGrid;

// The modal picker of a playback button's function. The opener preselects
// the button's function and passes a user value that tells, when the
// dialog closes, which button the result belongs to; the dialog itself
// changes nothing in the show. GUI thread only.
class CDialogPlaybackFunction : public CDialog {
public:
    static constexpr unsigned c_width = 600;
    static constexpr unsigned c_height = 300;
    // One row per function below pfNone.
    static constexpr unsigned c_rows = pfNone;

    // "Ok" starts enabled: the selection 0 is a row.
    CDialogPlaybackFunction(CArea2* parent, unsigned user);
    ~CDialogPlaybackFunction() override;

    // Scrolls to the function's row when it has one; Ok keeps its state.
    void Set(TPlaybackFunction function);
    TPlaybackFunction Get() const { return static_cast<TPlaybackFunction>(m_selected); }
    unsigned GetUser() const { return m_user; }

    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaGrid* GetList() const { return m_list; }

    static void WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption);
    static void WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons);
    static void WrapperSelect(void* self, CArea2* grid, unsigned column, unsigned row);
    static void WrapperButton(void* self, CArea2* sender);

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

private:
    void OnSelect(unsigned row);
    void OnButton(CArea2* sender);

    // Signed so that no cast hides a value beyond the functions.
    int m_selected = 0;
    const unsigned m_user;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaGrid* m_list = nullptr;
};
