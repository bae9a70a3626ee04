#pragma once

#include "engine/cue/BasePlayback.h"
#include "gui/screens/playback/DialogPlaybackList.h"

#include <string>

// The modal picker of a playback button's function. The opener preselects
// the button's function and passes a user value that tells, when the
// dialog closes, which button the result belongs to; the dialog itself
// changes nothing in the show. GUI thread only.
class CDialogPlaybackFunction : public CDialogPlaybackList {
public:
    // One row per function below pfNone.
    static constexpr unsigned c_rows = pfNone;

    // "Ok" starts enabled: the selection 0 is a row.
    CDialogPlaybackFunction(CArea2* parent, unsigned user);
    ~CDialogPlaybackFunction() override;

    // Scrolls to the function's row when it has one; Ok keeps its state.
    void Set(TPlaybackFunction function);
    TPlaybackFunction Get() const { return static_cast<TPlaybackFunction>(m_selected); }
    unsigned GetUser() const { return m_user; }

    static void WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption);

private:
    bool GetRow(unsigned row, std::string& text, bool& highlighted) const override;
    void Choose(unsigned row) override;

    // Signed so that no cast hides a value beyond the functions.
    int m_selected = 0;
    const unsigned m_user;
};
