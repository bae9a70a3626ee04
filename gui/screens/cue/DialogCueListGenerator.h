#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

class CAreaButtonSoft;
class CAreaCaptionBar;
class CProxyLantara;

// The cuelist generator wizard. For now its frame only: a caption, "Ok" (1)
// and "Cancel" (2); it generates nothing yet. GUI thread only.
class CDialogCueListGenerator : public CDialog {
public:
    static constexpr unsigned c_width = 500;
    static constexpr unsigned c_height = 300;

    CDialogCueListGenerator(CArea2* owner, CProxyLantara* root);
    ~CDialogCueListGenerator() override;

    CProxyLantara* GetRoot() const { return m_root; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }

    static void WrapperChange(void* self, CArea2* sender);

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

private:
    void OnChange(CArea2* sender);

    // Not owned.
    CProxyLantara* m_root;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
};
