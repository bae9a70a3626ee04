#pragma once

#include "gui/toolkit/Area2.h"

#include <array>

class CAreaButtonSoft;
class CProxyLantara;
class CPrxOptions;
class CWindowOptionsCommAudio;
class CWindowOptionsCommMidi;
class CWindowOptionsCommOsc;
class CWindowOptionsCommTimecode;

// The communication options (a display window): a column of four page
// buttons at the right edge and, beside it, the page whose button is on:
// MIDI, OSC and UDP, timecode or audio. Holds no setting itself; observes
// the options only while shown, without acting on them. The console display
// creates it once and only shows, hides and places it. GUI thread only.
class CWindowOptionsComm : public CArea2 {
public:
    static constexpr unsigned c_window = 26;
    static constexpr unsigned c_gap = 4;
    // The pages in the order of their buttons.
    enum TPage : unsigned { pgMidi = 0, pgOsc = 1, pgTimecode = 2, pgAudio = 3 };
    static constexpr unsigned c_pages = 4;

    // The MIDI page is the one chosen; every page stays hidden until the
    // window is shown.
    CWindowOptionsComm(CArea2* parent, CProxyLantara* root);
    ~CWindowOptionsComm() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // Each page shown exactly while the window is and its button is on.
    void UpdateControls();
    // Does nothing: no option changes the window.
    void UpdateObserverOptions(unsigned code);
    // A page button becomes the one on; any other area changes nothing.
    void OnChange(CArea2* button);

    // The pages follow the window.
    void SetVisible(bool visible) override;
    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnResize() override;
    void OnVisible() override;

    CAreaButtonSoft* GetButton(TPage page) const { return m_buttons[page]; }
    CArea2* GetPage(TPage page) const { return m_pages[page]; }
    CWindowOptionsCommMidi* GetMidiPage() const { return m_midi; }
    CWindowOptionsCommOsc* GetOscPage() const { return m_osc; }
    CWindowOptionsCommTimecode* GetTimecodePage() const { return m_timecode; }
    CWindowOptionsCommAudio* GetAudioPage() const { return m_audio; }

private:
    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxOptions* m_options;
    // Owned through the area tree.
    std::array<CAreaButtonSoft*, c_pages> m_buttons{};
    CWindowOptionsCommOsc* m_osc;
    CWindowOptionsCommMidi* m_midi;
    CWindowOptionsCommTimecode* m_timecode;
    CWindowOptionsCommAudio* m_audio;
    // By button order.
    std::array<CArea2*, c_pages> m_pages{};
};
