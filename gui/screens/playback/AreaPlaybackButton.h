#pragma once

#include "gui/toolkit/Area2.h"

class CAreaButton;
class CProxyLantara;
class CPrxDashboardPlayback;

// One playback key of the button bank: a numbered key for a strip position.
// A left press is strip button 1, any other button 2; its colour and
// held-down look follow the strip's mirror. Nothing is sent without a
// strip. GUI thread only.
class CAreaPlaybackButton : public CArea2 {
public:
    static constexpr unsigned c_size = 60;
    static constexpr unsigned c_key = 40;

    CAreaPlaybackButton(CArea2* parent, CProxyLantara* root, unsigned index);
    ~CAreaPlaybackButton() override;

    // Follows another strip (null allowed); the same strip changes nothing.
    void SetPlayback(CPrxDashboardPlayback* strip);
    CPrxDashboardPlayback* GetPlayback() const { return m_strip; }
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnResize() override;

    CAreaButton* GetNumber() const { return m_number; }

private:
    static void WrapperDown(void* user, CArea2* sender);
    static void WrapperUp(void* user, CArea2* sender);
    void OnDown();
    void OnUp();

    // Not owned.
    CPrxDashboardPlayback* m_strip = nullptr;
    CAreaButton* m_number;
};
