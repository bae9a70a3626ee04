#pragma once

#include "gui/toolkit/Area2.h"

#include <array>

class CAreaButtonSoft;
class CProxyLantara;
class CPrxMidiManager;
class CViewOptionsMidiDevice;

// The MIDI page of the communication options: "Refresh", which has the
// engine list its ports anew, and the views of the two device slots, one
// above the other right of it. The views keep themselves current; the page
// only places them. GUI thread only.
class CWindowOptionsCommMidi : public CArea2 {
public:
    static constexpr unsigned c_gap = 4;
    static constexpr unsigned c_slots = 2;

    CWindowOptionsCommMidi(CArea2* parent, CProxyLantara* root);
    ~CWindowOptionsCommMidi() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // "Refresh": the engine rescans; nothing without a manager.
    void OnChange(CArea2* sender);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnResize() override;

    CAreaButtonSoft* GetRefreshButton() const { return m_refresh; }
    CViewOptionsMidiDevice* GetView(unsigned slot) const { return slot < c_slots ? m_views[slot] : nullptr; }

private:
    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxMidiManager* m_manager;
    // Owned through the area tree; slot 0 first.
    std::array<CViewOptionsMidiDevice*, c_slots> m_views;
    CAreaButtonSoft* m_refresh;
};
