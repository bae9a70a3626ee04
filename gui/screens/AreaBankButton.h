#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The row of playback buttons of the current button bank. Until the
// playback screens fill it in, it only shows its name; it already sets its
// own height, which the mid-section keeps while giving it its width.
class CAreaBankButton : public CAreaPlaceholder {
public:
    static constexpr unsigned c_height = 100;

    CAreaBankButton(CArea2* parent, CProxyLantara* root);
    ~CAreaBankButton() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the playback buttons to come.
    CProxyLantara* m_root;
};
