#pragma once

#include "gui/screens/playback/DialogPlaybackList.h"

#include <string>
#include <vector>

class CProxyLantara;
class CPrxCuelist;
class CPrxPlayback;

// "Assign Playback": picks the cuelist a playback plays from the cuelist
// list; a click on the chosen row clears the choice. GUI thread only.
class CDialogPlaybackAssignment : public CDialogPlaybackList {
public:
    CDialogPlaybackAssignment(CArea2* parent, CProxyLantara* root);
    ~CDialogPlaybackAssignment() override;

    // Preselects the cuelist labelled as the (first) playback.
    void Set(const CPrxPlayback* playback);
    void Set(const std::vector<const CPrxPlayback*>& playbacks);
    // The chosen cuelist, or null.
    CPrxCuelist* Get() const;
    // Writes nothing into the playbacks.
    void Get(const std::vector<CPrxPlayback*>& playbacks) const { (void)playbacks; }
    int GetChosen() const { return m_chosen; }

private:
    bool GetRow(unsigned row, std::string& text, bool& highlighted) const override;
    void Choose(unsigned row) override;

    // Not owned; the root proxy outlives the dialog.
    CProxyLantara* m_root;
    // Row of the chosen cuelist, -1 for none.
    int m_chosen = -1;
};
