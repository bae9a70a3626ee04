/*
 * Turns setter calls into undoable commands for the engine and leaves the mirrored values alone.
 */
#include "proxy/core/PrxAstronomicClock.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyLantara.h"

CPrxAstronomicClock::CPrxAstronomicClock(CProxyLantara* root) : m_root(root) {}

void CPrxAstronomicClock::Send(const CCmdMacro& macro) {
    // Without a root, or with an empty macro, the call does nothing.
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}

void CPrxAstronomicClock::SendUndoable(TCmdCommand command, float value, float current) {
    CCmdItem item(TCmdRecepient::AstronomicClock, command);
    item.SetArgument1(CArg(value));
    CCmdMacro macro;
    macro.Add(item);
    item.SetArgument1(CArg(current));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxAstronomicClock::SetLatitude(float latitude) {
    // Compared with the mirror, not with the last value sent: with 10 mirrored, calls with 20 and
    // 30 before the engine reports back are both sent, and both undo to 10.
    if (latitude != m_latitude) {
        SendUndoable(TCmdCommand::ccSetLatitude, latitude, m_latitude);
    }
}

void CPrxAstronomicClock::SetLongitude(float longitude) {
    if (longitude != m_longitude) {
        SendUndoable(TCmdCommand::ccSetLongitude, longitude, m_longitude);
    }
}

void CPrxAstronomicClock::SetUtc(int utc) {
    if (utc != m_utc) {
        SendUndoable(TCmdCommand::ccSetUtc, static_cast<float>(utc), static_cast<float>(m_utc));
    }
}
