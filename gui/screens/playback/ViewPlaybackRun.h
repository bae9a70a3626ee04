#pragma once

#include "gui/screens/playback/WindowPlaybackGrid.h"

// The display window showing the playbacks of the mode while they
// run: only the caption, the labels, the mode button and "Edit", which does
// nothing here. A grid entry pressed holds the secondary button of the
// strip at its position in the mode's dashboard bank; nothing binds the
// entries yet. The console display creates it once, hidden, and only
// shows, hides and places it. GUI thread only.
class CViewPlaybackRun : public CWindowPlaybackGrid {
public:
    static constexpr unsigned c_window = 16;

    CViewPlaybackRun(CArea2* parent, CProxyLantara* root);
    ~CViewPlaybackRun() override;

    // As the base, then the editing buttons stay hidden.
    void SetVisible(bool visible) override;
    // The buttons this view shows never change.
    void UpdateControls() override;

    // A grid entry pressed and released: the strip's secondary button
    // down and up. An area outside the grid list does nothing.
    void OnGridDown(CArea2* sender);
    void OnGridUp(CArea2* sender);
    static void WrapperGridDown(void* self, CArea2* sender);
    static void WrapperGridUp(void* self, CArea2* sender);

private:
    void SetStripDown(CArea2* sender, bool down);
};
