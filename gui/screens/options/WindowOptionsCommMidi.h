#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The MIDI page of the communication options: the two MIDI device slots
// with their ports and maps. Until the page is built it shows its name; the
// communication window only shows, hides and places it. GUI thread only.
class CWindowOptionsCommMidi : public CAreaPlaceholder {
public:
    CWindowOptionsCommMidi(CArea2* parent, CProxyLantara* root);
    ~CWindowOptionsCommMidi() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the page to come.
    CProxyLantara* m_root;
};
