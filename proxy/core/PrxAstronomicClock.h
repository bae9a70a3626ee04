#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/action/BaseAstronomicClock.h"
#include "proxy/PrxMirrored.h"

class CCmdMacro;
class CProxyLantara;

// The GUI-side mirror of the astronomic clock: the place, the offset from
// UTC and today's sunrise and sunset. A setter never changes the mirror; the
// value changes here only when the engine reports it back. GUI thread only.
class CPrxAstronomicClock : public CSubject, public CBaseAstronomicClock, public CPrxMirrored<CPrxAstronomicClock> {
public:
    // Nothing is sent: the mirror fills when the clock reports code 0.
    explicit CPrxAstronomicClock(CProxyLantara* root);

    // Receive (CPrxMirrored): a change code asks for the value it concerns,
    // an unknown one for all five; a reply that differs from the mirror is
    // stored and told with its code. Replies of the wrong kind are counted
    // and ignored.

    // Each sends only a value other than the mirrored one, with the
    // mirrored value as its undo item.
    void SetLatitude(float latitude);
    void SetLongitude(float longitude);
    // Sent as a float, as the clock takes it.
    void SetUtc(int utc);

    // To the engine through the root, when there is one.
    void Send(const CCmdMacro& macro);

private:
    void SendUndoable(TCmdCommand command, float value, float current);

    CProxyLantara* m_root;
};
