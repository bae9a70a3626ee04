#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/dashboard/BaseDashboardCommand.h"
#include "proxy/PrxMirrored.h"

#include <bitset>
#include <cstddef>

class CCmdMacro;
class CProxyCue;

// The GUI-side mirror of the command keypad: the on, down and active flag of
// each of its 19 keys. The programmer keypad area presses keys through it;
// the flags change only when the engine reports them, and observers hear
// 600, 700 or 1000 plus the key. GUI thread only.
class CPrxDashboardCommand : public CSubject, public CBaseDashboardCommand, public CPrxMirrored<CPrxDashboardCommand> {
public:
    // Sends nothing.
    explicit CPrxDashboardCommand(CProxyCue* root);

    // Receive (CPrxMirrored): a change code asks for the flags it names (all
    // three of every key for code 0, nothing for 1 to 599) in one macro; a
    // flag reply (488, 489, 185) stores a flag that differs and tells its
    // code. TakeOwn drops other recipients and codes past the last key.
    // Keys outside the keypad and other commands are ignored and counted.
    bool TakeOwn(const CCmdItem& item);

    // Presses or lets go of the key in the engine; the down flag here
    // changes only when the engine reports it.
    void SetDown(TDashCommandButton key, bool down) override;

    // To the engine through the root, when there is one.
    void Send(const CCmdMacro& macro);

private:
    CProxyCue* m_root;
};
