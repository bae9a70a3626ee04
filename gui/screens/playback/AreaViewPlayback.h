#pragma once

#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"

class CProxyLantara;
class CPrxPlayback;
class CPrxSelectionPlayback;

// A picture tile of one playback: its label (red when it names no cuelist,
// inverted while the playback is selected), a bundle badge and a "BG"
// badge for a background playback. It follows its playback and the
// playback selection only while shown. Placed on no screen yet. GUI thread
// only.
class CAreaViewPlayback : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);
    static constexpr unsigned c_badge = 10;

    CAreaViewPlayback(CArea2* parent, CProxyLantara* root);
    ~CAreaViewPlayback() override;

    // Another playback (null allowed); the same changes nothing.
    void SetPlayback(CPrxPlayback* playback);
    CPrxPlayback* GetPlayback() const { return m_playback; }
    void SetSelected(bool selected);
    bool GetSelected() const { return m_selected; }
    void SetOnDblClick(void* user, TCallback callback) { m_on_double = {user, callback}; }

    // The text the label shows: "-" without a playback or label.
    std::string GetLabelText() const;
    const COrvelImage& GetLabelImage() const { return m_label; }
    const COrvelImage& GetBundleImage() const { return m_bundle; }
    const COrvelImage& GetBackgroundImage() const { return m_background; }
    // The colour the label's text was last drawn in.
    CColour8 GetLabelColour() const { return m_label_colour; }

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnPaint(CTexture& target) override;
    void OnMouseMove(const CPoint& point) override;
    void OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnResize() override;
    void OnVisible() override;

private:
    struct SCallback {
        void* user = nullptr;
        TCallback function = nullptr;
    };
    void Attach();
    void Detach();
    bool InSelection() const;
    void MakeLabel();
    void MakeBundle();
    void MakeBackground();

    // Not owned.
    CPrxPlayback* m_playback = nullptr;
    CPrxSelectionPlayback* m_selection;
    bool m_selected = false;
    bool m_attached = false;
    COrvelImage m_label;
    COrvelImage m_bundle;
    COrvelImage m_background;
    CColour8 m_label_colour;
    SCallback m_on_double;
};
