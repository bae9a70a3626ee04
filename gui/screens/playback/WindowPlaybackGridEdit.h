#pragma once

#include "gui/screens/playback/WindowPlaybackGrid.h"

class CDialogPlaybackAssignment;
class CDialogPlaybackBundle;

// The display window in which the operator edits the playbacks of the
// GUI playback selection: clear them, assign a cuelist, set their bundle,
// make them bank-safe, pick a swap source or open the editor. The console
// display creates it once, hidden, and only shows, hides and places it.
// GUI thread only.
class CWindowPlaybackGridEdit : public CWindowPlaybackGrid {
public:
    static constexpr unsigned c_window = 15;

    CWindowPlaybackGridEdit(CArea2* parent, CProxyLantara* root);
    ~CWindowPlaybackGridEdit() override;

    // Rearranging by dragging is not started by anything yet: a press and
    // a move do nothing, a release ends a drag.
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseMove(const CPoint& point) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    // OK of the bundle dialog writes the bundle into every selected
    // playback; OK of the assignment dialog assigns its cuelist (none when
    // none is chosen) to each.
    void OnClose(CArea2* popup, TModalResult result) override;
    void OnUserEvent(int event, bool& handled) override;
    void OnChange(CArea2* sender) override;

    // Exchanges the swap source with the target through the manager, then
    // forgets the source. Nothing calls it yet.
    void Swap(CPrxPlayback* target);

    CDialogPlaybackBundle* GetBundleDialog() const { return m_dialog_bundle; }
    CDialogPlaybackAssignment* GetAssignmentDialog() const { return m_dialog_assignment; }
    bool GetDragging() const { return m_dragging; }

private:
    void OpenBundle();
    void OpenAssignment();

    // Owned by the popup mechanism; null when none is open.
    CDialogPlaybackBundle* m_dialog_bundle = nullptr;
    CDialogPlaybackAssignment* m_dialog_assignment = nullptr;
    CPoint m_drag_origin;
    CPoint m_drag_position;
    bool m_dragging = false;
};
