#pragma once

#include "gui/toolkit/Area2.h"

#include <string>
#include <vector>

class CAreaCaptionBar;
class CAreaCheckbox;
class CAreaGrid;
class CProxyLantara;
class CPrxAudioInManager;
class CPrxOptions;

// The audio page of the communication options: the audio input devices
// the engine lists, the chosen one marked, a click choosing another (below
// the rows: none), and the switches of audio input and of the interface
// sounds, the latter the same option as the general page's. Every change
// goes to the engine; the page shows it when the mirror tells. Observes the
// audio input and the options only while shown. GUI thread only.
class CWindowOptionsCommAudio : public CArea2 {
public:
    static constexpr unsigned c_gap = 4;
    // The boxes' width where the room beside the list allows it: their own
    // default would shrink the labels past reading.
    static constexpr unsigned c_box_width = 300;

    CWindowOptionsCommAudio(CArea2* parent, CProxyLantara* root);
    ~CWindowOptionsCommAudio() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // The device rows and both boxes from the mirrors.
    void UpdateControls();
    // 19 updates; 0, 3, 16 and 242 repaint the list and update.
    void UpdateObserverAudioInManager(unsigned code);
    // 0 and 296 update and repaint the list.
    void UpdateObserverOptions(unsigned code);

    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& selected,
                   std::vector<COrvelImage>& icons) const;
    void OnClick(CArea2* grid, unsigned column, unsigned row);
    void OnChange(CArea2* sender);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnResize() override;
    void OnVisible() override;

    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaGrid* GetDeviceList() const { return m_devices; }
    CAreaCheckbox* GetInputBox() const { return m_input; }
    CAreaCheckbox* GetOutputBox() const { return m_output; }

private:
    void Detach();

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    // Owned through the area tree.
    CAreaGrid* m_devices;
    CAreaCheckbox* m_input;
    CAreaCheckbox* m_output;
    CAreaCaptionBar* m_caption;
    // Not owned.
    CPrxOptions* m_options;
    CPrxAudioInManager* m_audio;
};
