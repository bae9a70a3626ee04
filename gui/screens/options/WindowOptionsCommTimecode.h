#pragma once

#include "gui/toolkit/Area2.h"

class CAreaCaptionBar;
class CGroupTimecodeSource;
class CProxyLantara;
class CPrxOptions;
class CPrxTimecodeManager;

// The timecode page of the communication options: where the show's timecode
// comes from, chosen in the source group and sent to the timecode manager.
// The group shows a click at once and the mirrored source whenever the
// engine reports one. Observes the timecode manager and the options only
// while shown. GUI thread only.
class CWindowOptionsCommTimecode : public CArea2 {
public:
    static constexpr unsigned c_gap = 4;

    // No source is shown until the page is first shown.
    CWindowOptionsCommTimecode(CArea2* parent, CProxyLantara* root);
    ~CWindowOptionsCommTimecode() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // 0 and 16 show the mirrored source; others are ignored.
    void UpdateObserverTimecodeManager(unsigned code);
    // Only the labels: the options change nothing else here.
    void UpdateObserverOptions(unsigned code);
    // Does nothing.
    void UpdateControls();
    // The group's choice goes to the timecode manager.
    void OnChange(CArea2* sender);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnResize() override;
    void OnVisible() override;
    void OnClose(CArea2* popup, TModalResult result) override;

    CGroupTimecodeSource* GetGroup() const { return m_group; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }

private:
    void Detach();

    // Owned through the area tree.
    CGroupTimecodeSource* m_group;
    CAreaCaptionBar* m_caption;
    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxTimecodeManager* m_timecode;
    CPrxOptions* m_options;
};
