#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaGrid;
class CProxyLantara;
class CPrxPlayback;

// Picks a playback's bundle from a list ("None" for 0); OK ends with 1,
// Cancel with 2. The opener writes the choice with Get. GUI thread only.
class CDialogPlaybackBundle : public CDialog {
public:
    static constexpr unsigned c_width = 600;
    static constexpr unsigned c_height = 300;
    // Bundles 0 (none) to 32.
    static constexpr unsigned c_bundles = 33;

    CDialogPlaybackBundle(CArea2* parent, CProxyLantara* root);
    ~CDialogPlaybackBundle() override;

    // Loads the playback's bundle; nothing for null.
    void Set(const CPrxPlayback* playback);
    // Writes the chosen bundle into the playback; nothing for null.
    void Get(CPrxPlayback* playback) const;
    unsigned GetBundle() const { return m_bundle; }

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
    unsigned m_bundle = 0;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaGrid* m_list = nullptr;
};
