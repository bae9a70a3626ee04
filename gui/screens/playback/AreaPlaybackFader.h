#pragma once

#include "gui/toolkit/Area2.h"

class CAreaButton;
class CAreaFader;
class CProxyLantara;
class CPrxDashboardPlayback;

// One playback fader of the fader bank: the arrow key (strip buttons 1 and
// 2) over the fader (the strip's intensity) over the number key (strip
// button 0, only on areas taller than 200). It stands for a strip position;
// everything it shows follows that strip's mirror, and nothing is sent
// while it has no strip. GUI thread only.
class CAreaPlaybackFader : public CArea2 {
public:
    static constexpr unsigned c_width = 66;
    static constexpr unsigned c_height = 373;
    static constexpr unsigned c_key = 40;
    // Areas taller than this have the number key.
    static constexpr unsigned c_number_least = 200;

    CAreaPlaybackFader(CArea2* parent, CProxyLantara* root, unsigned index);
    ~CAreaPlaybackFader() override;

    // Follows another strip (null allowed); the same strip changes nothing.
    void SetPlayback(CPrxDashboardPlayback* strip);
    CPrxDashboardPlayback* GetPlayback() const { return m_strip; }
    unsigned GetIndex() const { return m_index; }
    // Colour, level and keys from the strip, or the empty look without one.
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnResize() override;

    CAreaFader* GetFader() const { return m_fader; }
    CAreaButton* GetArrow() const { return m_arrow; }
    // Null on areas 200 high or lower.
    CAreaButton* GetNumber() const { return m_number; }

private:
    static void WrapperChange(void* user, CArea2* sender);
    static void WrapperDown(void* user, CArea2* sender);
    static void WrapperUp(void* user, CArea2* sender);
    void OnChange(CArea2* sender);
    void OnDown(CArea2* sender);
    void OnUp(CArea2* sender);
    CAreaButton* MakeKey(const std::string& label);

    unsigned m_index;
    // Not owned; the bank mirror keeps its strips.
    CPrxDashboardPlayback* m_strip = nullptr;
    CAreaFader* m_fader;
    CAreaButton* m_arrow;
    CAreaButton* m_number = nullptr;
};
