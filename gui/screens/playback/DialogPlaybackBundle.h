#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <array>
#include <memory>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CProxyLantara;
class CPrxPlayback;
class CPrxPlaybackManager;
template <class T> class CSubjectList;

// "Playback Bundle": the operator puts a playback into one of the bundles 1
// to 24 or into none. A bundle some playback of any bank uses shows red.
// Clicking only chooses; Ok ends with 1, Cancel with 2, and nothing reaches
// the engine before the opener's Get. GUI thread only.
class CDialogPlaybackBundle : public CDialog {
public:
    static constexpr unsigned c_width = 700;
    static constexpr unsigned c_height = 340;
    static constexpr unsigned c_bundles = 24;
    static constexpr unsigned c_row_buttons = 6;
    static constexpr CColour8 c_colour_in_use = CColour8(255, 0, 0, 255);

    CDialogPlaybackBundle(CArea2* parent, CProxyLantara* root);
    ~CDialogPlaybackBundle() override;

    // Chooses the playback's bundle; nothing for null. A bundle above 24
    // lights no button, not even "None".
    void Set(const CPrxPlayback* playback);
    // Sends the chosen bundle (the old one as undo) when it differs;
    // nothing for null.
    void Get(CPrxPlayback* playback) const;
    unsigned GetBundle() const { return m_bundle; }

    // The on states and the red marks.
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void UpdateObserverPlaybackManager(unsigned code);
    void UpdateObserverPlayback(CPrxPlayback* playback, unsigned code);

    void OnChange(CArea2* sender);

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    // Bundle 1 to 24; null otherwise.
    CAreaButtonSoft* GetBundleButton(unsigned bundle) const;
    CAreaButtonSoft* GetNoneButton() const { return m_none; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    const CSubjectList<CPrxPlayback>& GetPlaybackList() const;

private:
    void RebuildPlaybacks();
    CAreaButtonSoft* ButtonOfKey(int key) const;

    CAreaCaptionBar* m_caption = nullptr;
    // Owned by the area tree.
    std::array<CAreaButtonSoft*, c_bundles> m_buttons{};
    CAreaButtonSoft* m_none = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    // Not owned; the root proxy outlives the dialog.
    CPrxPlaybackManager* m_manager;
    std::unique_ptr<CSubjectList<CPrxPlayback>> m_playbacks;
    // 0 for none.
    unsigned m_bundle = 0;
};
