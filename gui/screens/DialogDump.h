#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The dump dialog that follows the dumper while a playback is recorded into
// a device track. The display only opens it as popup and removes it. Until
// it is built it shows its name and answers nothing. GUI thread only.
class CDialogDump : public CAreaPlaceholder {
public:
    static constexpr unsigned c_width = 400;
    static constexpr unsigned c_height = 300;

    CDialogDump(CArea2* parent, CProxyLantara* root);
    ~CDialogDump() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the dialog to come.
    CProxyLantara* m_root;
};
