#pragma once

#include "engine/cue/BasePlayback.h"
#include "gui/toolkit/AreaBezel.h"

#include <array>

class CAreaLabel;
class CBlockPlayback;
class CProxyLantara;
class CPrxDashboardBank;
class CPrxPlaybackManager;

// The display strip over a playback bank: the bank's number and label
// ("2:B") beside a tile per strip, in a skinned frame. Shared by the fader
// bank (label left of the tiles) and the button bank (label right of them).
// GUI thread only.
class CAreaDisplayPlayback : public CAreaBezel {
public:
    static constexpr unsigned c_width = 400;
    static constexpr unsigned c_height = 50;
    // From this width the label spans three cells, else two.
    static constexpr unsigned c_wide = 430;
    static constexpr unsigned c_frame = 3;

    // Type 0 follows the fader bank, 1 the button bank.
    CAreaDisplayPlayback(CArea2* parent, CProxyLantara* root, TPlaybackType type);
    ~CAreaDisplayPlayback() override;

    // "page + 1:label".
    void UpdateControls();

    // 0, 171 (page) and 1100 (label) from either subject; others ignored.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnResize() override;
    CRect GetClientRect() const override;

    CAreaLabel* GetLabel() const { return m_label; }
    CBlockPlayback* GetTile(unsigned index) const { return index < m_tiles.size() ? m_tiles[index] : nullptr; }
    TPlaybackType GetType() const { return m_type; }

private:
    TPlaybackType m_type;
    // Not owned.
    CPrxDashboardBank* m_bank;
    CPrxPlaybackManager* m_manager;
    CAreaLabel* m_label;
    std::array<CBlockPlayback*, 8> m_tiles{};
};
