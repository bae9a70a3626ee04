#pragma once

#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"

#include <cstdint>

class CAreaLabel;
class CProxyLantara;
class CPrxCueManager;
class CPrxDashboardDisplay;
class CPrxDashboardPlayback;

// What a playback tile shows for a while after a change: the levels with the
// cue text (bpmLevels), with one level's value, or the play-state glyph.
enum TBlockPlaybackMode : uint32_t {
    bpmLevels = 0,
    bpmIntensity = 1,
    bpmSpeed = 2,
    bpmAttack = 3,
    bpmFxRate = 4,
    bpmPlayState = 5,
};

// The tile of one playback strip on a bank's display strip: the label of the
// cuelist the strip runs on top, its cue or a changed level at the bottom,
// its four levels as bars and its play state as the border colour. A level
// change shows that level's value for 2 s, a play-state change the state's
// glyph for 0.7 s. The wheel moves the strip's speed (Ctrl attack, Alt FX
// rate); a double click opens the playback window on the strip. Texts are
// not translated. GUI thread only.
class CBlockPlayback : public CArea2 {
public:
    static constexpr float c_level_time = 2.0f;
    static constexpr float c_state_time = 0.7f;
    static constexpr unsigned c_top_height = 14;
    static constexpr unsigned c_bottom_height = 16;

    // Strip may be null: the tile then stays empty and grey.
    CBlockPlayback(CArea2* parent, CProxyLantara* root, CPrxDashboardPlayback* strip);
    ~CBlockPlayback() override;

    CPrxDashboardPlayback* GetStrip() const { return m_strip; }
    TBlockPlaybackMode GetMode() const { return m_mode; }
    float GetTimeLeft() const { return m_time_left; }
    CAreaLabel* GetTopLabel() const { return m_top; }
    CAreaLabel* GetBottomLabel() const { return m_bottom; }
    const COrvelImage& GetLevelsImage() const { return m_levels; }
    const COrvelImage& GetPlayStateImage() const { return m_play_state; }

    // The same mode keeps its running time; modes 1 to 5 start theirs.
    void SetMode(TBlockPlaybackMode mode);
    // Texts and colours from the strip and the mode.
    void UpdateControls();
    // Redraws the bars; the tile repaints only when they changed.
    void DrawLevels();
    void DrawPlayState();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void SetVisible(bool visible) override;
    void SetColourFont(const CColour8& colour) override;
    void OnPaint(CTexture& target) override;
    void OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseWheel(const CPoint& point, int delta, bool& handled) override;
    void OnTimer(float delta) override;
    void OnResize() override;
    // The tile less 2 pixels on every side.
    CRect GetClientRect() const override;

private:
    void UpdateObserverDashboardPlayback(unsigned code);
    // The bottom text for the strip's play state and cue.
    std::string StateText() const;
    std::string SpeedText() const;
    // The size of the bars' picture, at (0, 0).
    CRect LevelsRect() const;
    // From the bottom edge up, v of the height.
    static void DrawUnsignedLevels(COrvelImage& image, const CRect& bar, float value);
    // From the middle, up for v > 0, down otherwise, |v| / 2 of the height.
    static void DrawSignedLevels(COrvelImage& image, const CRect& bar, float value);

    CPrxDashboardPlayback* m_strip;
    CPrxDashboardDisplay* m_display = nullptr;
    CAreaLabel* m_top;
    CAreaLabel* m_bottom;
    CPrxCueManager* m_cue_manager = nullptr;
    COrvelImage m_play_state;
    COrvelImage m_levels;
    TBlockPlaybackMode m_mode = bpmLevels;
    float m_time_left = 0.0f;
    bool m_has_label = false;
};
