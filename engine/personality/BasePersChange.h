#pragma once

#include "app/MirrorTable.h"
#include "base/Date.h"
#include "base/Time.h"

#include <string>

// What an entry of a model's change log shares with its GUI mirror: who
// changed the model, on which day (a CDate, since the file format allows
// days with unknown parts), at what time, and with what notes.
class CBasePersChange {
public:
    const std::string& GetUserName() const { return m_user; }
    const std::string& GetNotes() const { return m_notes; }
    const CDate& GetDate() const { return m_date; }
    const CTime& GetTime() const { return m_time; }

    // The values the mirror keeps. A full refresh asks for the user, the
    // notes and the day and time at once (one reply of two values), which
    // is no row.
    static const CMirrorTable<CBasePersChange>& MirrorTable() {
        using B = CBasePersChange;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_user>(ncUser, C::GetUser, C::SetUser),
            MirrorMember<&B::m_notes>(ncNotes, C::ccGetNotes, C::ccSetNotes),
            MirrorMember<&B::m_date>(ncDate, C::ccGetDate, C::ccSetDate),
            MirrorMember<&B::m_time>(ncTime, C::ccGetTime, C::ccSetTime),
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }

protected:
    CBasePersChange() = default;
    CBasePersChange(const std::string& user, const std::string& notes, const CDate& date, const CTime& time)
        : m_user(user), m_notes(notes), m_date(date), m_time(time) {}

    std::string m_user;
    std::string m_notes;
    CDate m_date;
    CTime m_time;
};
