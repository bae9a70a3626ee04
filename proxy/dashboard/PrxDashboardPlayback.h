#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/dashboard/BaseDashboardPlayback.h"
#include "proxy/PrxMirrored.h"

class CCmdMacro;
class CProxyCue;
class CPrxDashboardBank;

// The GUI-side mirror of one playback strip of a dashboard bank, addressed
// by its position in the bank. It changes only when the engine reports or
// pushes a value; presses and fader moves go out as plain items without
// undo. GUI thread only.
class CPrxDashboardPlayback : public CSubject,
                              public CBaseDashboardPlayback,
                              public CPrxMirrored<CPrxDashboardPlayback> {
public:
    CPrxDashboardPlayback(CPrxDashboardBank* bank, CProxyCue* root, TPlaybackType type);

    CPrxDashboardBank* GetBank() const { return m_bank; }
    // The position in the bank, 0..7; -1 without a bank.
    int GetIndex() const;
    // The number of the playback shown: page × 8 + position.
    unsigned GetIndexPlayback() const;
    TCmdRecepient GetRecipient() const;

    // Both send, also when the mirror shows the value already.
    void SetLevel(TDashPlaybackLevel level, float value);
    void SetDown(TDashPlaybackButton button, bool down) override;

    // Receive (CPrxMirrored): change reports ask for what they name; replies
    // and pushed values that differ are stored and told. Other commands and
    // other kinds' items are ignored. TakeOwn stores the play state, which
    // comes as a number or as a play state.
    bool TakeOwn(const CCmdItem& item);
    void Send(const CCmdMacro& macro);

private:
    CPrxDashboardBank* m_bank;
    CProxyCue* m_root;
};
