#pragma once

#include "gui/screens/playback/DialogPlaybackList.h"

#include <string>

class CProxyLantara;
class CPrxPlayback;

// Picks a playback's bundle from a list ("None" for 0). The opener writes
// the choice with Get. GUI thread only.
class CDialogPlaybackBundle : public CDialogPlaybackList {
public:
    // Bundles 0 (none) to 32.
    static constexpr unsigned c_bundles = 33;

    CDialogPlaybackBundle(CArea2* parent, CProxyLantara* root);
    ~CDialogPlaybackBundle() override;

    // Loads the playback's bundle; nothing for null.
    void Set(const CPrxPlayback* playback);
    // Writes the chosen bundle into the playback; nothing for null.
    void Get(CPrxPlayback* playback) const;
    unsigned GetBundle() const { return m_bundle; }

private:
    bool GetRow(unsigned row, std::string& text, bool& highlighted) const override;
    void Choose(unsigned row) override;

    unsigned m_bundle = 0;
};
