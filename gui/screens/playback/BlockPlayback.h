#pragma once

#include "gui/toolkit/Area2.h"

class CProxyLantara;
class CPrxDashboardPlayback;

// The tile of one playback strip on a bank's display strip: the strip's
// label on the colour of its play state. It follows the strip's mirror
// itself. The least form the bank screens need; the show-object tiles
// complete it. GUI thread only.
class CBlockPlayback : public CArea2 {
public:
    // Strip may be null: the tile then stays empty.
    CBlockPlayback(CArea2* parent, CProxyLantara* root, CPrxDashboardPlayback* strip);
    ~CBlockPlayback() override;

    CPrxDashboardPlayback* GetStrip() const { return m_strip; }

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnPaint(CTexture& target) override;

private:
    // Not owned; nothing reads it yet.
    [[maybe_unused]] CProxyLantara* m_root;
    CPrxDashboardPlayback* m_strip;
};
