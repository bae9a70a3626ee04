#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The audio page of the communication options: the audio input device and
// the audio input and output switches. Until the page is built it shows its
// name; the communication window only shows, hides and places it. GUI thread
// only.
class CWindowOptionsCommAudio : public CAreaPlaceholder {
public:
    CWindowOptionsCommAudio(CArea2* parent, CProxyLantara* root);
    ~CWindowOptionsCommAudio() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the page to come.
    CProxyLantara* m_root;
};
