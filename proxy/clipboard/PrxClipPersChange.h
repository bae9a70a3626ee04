#pragma once

#include "app/CmdMacro.h"
#include "base/Date.h"
#include "base/Time.h"

#include <string>

class CPrxPersChange;

// A copied entry of a model's change log: who, what, on which day and at
// what time, as plain values.
class CPrxClipPersChange {
public:
    // No user, no notes, the default day and time.
    CPrxClipPersChange() = default;
    CPrxClipPersChange(std::string user, std::string notes, const CDate& date, const CTime& time)
        : m_user(std::move(user)), m_notes(std::move(notes)), m_date(date), m_time(time) {}
    // The four values as the mirror holds them; nothing is sent.
    CPrxClipPersChange& operator=(const CPrxPersChange& change);

    const std::string& GetUserName() const { return m_user; }
    const std::string& GetNotes() const { return m_notes; }
    const CDate& GetDate() const { return m_date; }
    const CTime& GetTime() const { return m_time; }

    // The items that give the entry at that place (recipient PersChange)
    // the copied user, notes, date and time, overwriting the engine's own
    // stamp of a new entry.
    void SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned change) const;

private:
    std::string m_user;
    std::string m_notes;
    CDate m_date;
    CTime m_time;
};
