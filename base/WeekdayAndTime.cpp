#include "base/WeekdayAndTime.h"

#include "base/DateAndTime.h"

#include <cctype>
#include <cstring>

namespace {

bool IsDay(TDayOfWeek day) {
    return day >= dwSunday && day <= dwSaturday;
}

char* Append(char* buffer, const char* text) {
    const size_t length = std::strlen(text);
    std::memcpy(buffer, text, length + 1);
    return buffer + length;
}

} // namespace

CWeekdayAndTime::CWeekdayAndTime(const CDateAndTime& moment) : m_time(moment.GetTime()) {
    CDate date = moment.GetDate();
    m_day_mask = static_cast<uint8_t>(1u << date.GetDayOfWeek());
}

void CWeekdayAndTime::SetDay(TDayOfWeek day) {
    if (IsDay(day)) {
        m_day_mask = static_cast<uint8_t>(1u << day);
    }
}

void CWeekdayAndTime::EnableDay(TDayOfWeek day, bool enable) {
    if (!IsDay(day)) {
        return;
    }
    const auto bit = static_cast<uint8_t>(1u << day);
    m_day_mask = static_cast<uint8_t>(enable ? (m_day_mask | bit) : (m_day_mask & ~bit));
}

bool CWeekdayAndTime::GetDay(TDayOfWeek day) const {
    return IsDay(day) && (m_day_mask & (1u << day)) != 0;
}

bool CWeekdayAndTime::CompareX(const CWeekdayAndTime& other) const {
    return (m_day_mask & other.m_day_mask) != 0 && m_time.CompareX(other.m_time);
}

char* CWeekdayAndTime::GetLabel(char* buffer) const {
    char* p = buffer;
    switch (m_day_mask) {
    case c_everyday:
        p = Append(p, "Everyday");
        break;
    case c_weekdays:
        p = Append(p, "Weekdays");
        break;
    case c_weekend:
        p = Append(p, "Weekend");
        break;
    case 0:
        p = Append(p, "Never");
        break;
    default:
        if ((m_day_mask & (m_day_mask - 1)) == 0) {
            for (int day = dwSunday; day <= dwSaturday; ++day) {
                if (m_day_mask == (1u << day)) {
                    p = Append(p, CDate::c_strings_day_of_week[day]);
                }
            }
        } else {
            p = AddDays(p);
        }
        break;
    }
    return AddTime(p);
}

std::string CWeekdayAndTime::GetString() const {
    char buffer[64];
    GetLabel(buffer);
    return buffer;
}

char* CWeekdayAndTime::GetLabelTechnical(char* buffer) const {
    return AddTime(AddDays(buffer));
}

std::string CWeekdayAndTime::GetStringTechnical() const {
    char buffer[64];
    GetLabelTechnical(buffer);
    return buffer;
}

// Reads the technical form and the human label alike, since show files hold both.
void CWeekdayAndTime::ParseTechnical(const char* text) {
    if (text == nullptr) {
        text = "";
    }
    m_day_mask = 0;
    const char* p = text;
    static const struct {
        const char* word;
        uint8_t mask;
    } keywords[] = {{"Everyday", c_everyday}, {"Weekend", c_weekend}, {"Weekdays", c_weekdays}, {"Never", 0}};
    bool keyword = false;
    for (const auto& k : keywords) {
        const size_t length = std::strlen(k.word);
        if (std::strncmp(p, k.word, length) == 0) {
            m_day_mask = k.mask;
            p += length;
            keyword = true;
            break;
        }
    }
    while (!keyword && std::isalpha(static_cast<unsigned char>(*p))) {
        bool matched = false;
        for (int day = dwSunday; day <= dwSaturday; ++day) {
            const char* name = CDate::c_strings_day_of_week[day];
            if (p[0] == name[0] && p[1] == name[1]) {
                m_day_mask = static_cast<uint8_t>(m_day_mask | (1u << day));
                matched = true;
                break;
            }
        }
        p += matched ? 2 : 1;
    }
    if (*p == ' ') {
        ++p;
    }
    m_time.Parse(p);
}

char* CWeekdayAndTime::AddDays(char* buffer) const {
    char* p = buffer;
    for (int day = dwSunday; day <= dwSaturday; ++day) {
        if ((m_day_mask & (1u << day)) != 0) {
            *p++ = CDate::c_strings_day_of_week[day][0];
            *p++ = CDate::c_strings_day_of_week[day][1];
        }
    }
    *p = '\0';
    return p;
}

char* CWeekdayAndTime::AddTime(char* buffer) const {
    *buffer = ' ';
    return m_time.GetString(buffer + 1, false);
}
