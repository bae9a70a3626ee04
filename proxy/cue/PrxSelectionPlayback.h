#pragma once

#include "app/CmdItem.h"
#include "proxy/PrxSelection.h"
#include "proxy/cue/PrxPlayback.h"

class CProxyCue;
class CPrxPlaybackManager;

// The GUI-side mirror of the engine's selection of playbacks (recipient
// 149), its entries playback mirrors found through the playback manager
// mirror. GUI thread only.
//
// The engine's selection reads a Set as (type, bank position, position in
// the bank) but every other request as (type, bank position x 8 + position
// in the bank); requests are addressed so, and its position replies name a
// playback by type, bank and position at levels 1 to 3.
class CPrxSelectionPlayback : public CPrxSelection<CPrxPlayback> {
public:
    // The manager mirror is the root's at this moment: the root makes it
    // first.
    explicit CPrxSelectionPlayback(CProxyCue* root);

    CPrxPlaybackManager* GetPlaybackManager() const { return m_manager; }

protected:
    bool Address(TCmdCommand command, const CPrxPlayback* playback, CCmdItem& named) const override;
    CPrxPlayback* Resolve(const CCmdItem& reply) const override;

private:
    CPrxPlaybackManager* m_manager;
};
