#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaGrid;
class CProxyLantara;
class CPrxCuelist;
class CPrxPlayback;

// "Assign Playback": picks the cuelist a playback plays from the cuelist
// list; a click on the chosen row clears the choice. OK ends with 1,
// Cancel with 2. GUI thread only.
class CDialogPlaybackAssignment : public CDialog {
public:
    static constexpr unsigned c_width = 600;
    static constexpr unsigned c_height = 300;

    CDialogPlaybackAssignment(CArea2* parent, CProxyLantara* root);
    ~CDialogPlaybackAssignment() override;

    // Preselects the cuelist labelled as the (first) playback.
    void Set(const CPrxPlayback* playback);
    void Set(const std::vector<const CPrxPlayback*>& playbacks);
    // The chosen cuelist, or null.
    CPrxCuelist* Get() const;
    // Writes nothing into the playbacks.
    void Get(const std::vector<CPrxPlayback*>& playbacks) const { (void)playbacks; }
    int GetChosen() const { return m_chosen; }

    CAreaGrid* GetList() const { return m_list; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }

    static void WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons);
    static void WrapperSelect(void* self, CArea2* grid, unsigned column, unsigned row);
    static void WrapperButton(void* self, CArea2* sender);

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

private:
    // Not owned; the root proxy outlives the dialog.
    CProxyLantara* m_root;
    // Row of the chosen cuelist, -1 for none.
    int m_chosen = -1;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaGrid* m_list = nullptr;
};
