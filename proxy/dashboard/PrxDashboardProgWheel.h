#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/dashboard/BaseDashboardProgWheel.h"
#include "proxy/PrxMirrored.h"
#include "proxy/personality/PrxPersonality.h"

#include <string>

class CPrxDashboardProgrammer;
class CPrxPersManager;

// The GUI-side mirror of one attribute wheel of the programmer dashboard
// (114, its position as first index). Read-only: it changes only when the
// engine reports or pushes a value, and its requests go out through the
// programmer. GUI thread only.
class CPrxDashboardProgWheel : public CSubject,
                               public CBaseDashboardProgWheel,
                               public CPrxMirrored<CPrxDashboardProgWheel> {
public:
    // `manager` is the library the personality texts are read against; it
    // may be null.
    CPrxDashboardProgWheel(CPrxDashboardProgrammer* programmer, const CPrxPersManager* manager);

    CPrxDashboardProgrammer* GetProgrammer() const { return m_programmer; }
    // The position in the programmer, 0..13; -1 without one.
    int GetIndex() const;
    // The fixture type of the first selected sub-fixture, and whether the
    // engine named it in the user library.
    const CPrxPersonality& GetPersonality() const { return m_personality; }
    bool GetPersonalityUser() const { return m_personality_user; }

    // Receive (CPrxMirrored) stores the table's rows; TakeOwn drops other
    // recipients, asks for all six properties on every change report,
    // resizes the value list from the front on a count and asks for every
    // value, and stores a value or the fixture type that differs.
    bool TakeOwn(const CCmdItem& item);
    // Through the programmer, when there is one.
    void Send(const CCmdMacro& macro);

private:
    void Resize(unsigned count);
    void StoreValue(const CCmdItem& reply);
    void StorePersonality(const CCmdItem& reply);

    CPrxDashboardProgrammer* m_programmer;
    const CPrxPersManager* m_manager;
    CPrxPersonality m_personality;
    bool m_personality_user = false;
};
