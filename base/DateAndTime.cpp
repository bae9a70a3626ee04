/*
 * Joins a date and a time of day in one text, divided at the first blank, and leaves writing,
 * reading and matching to the two parts.
 */
#include "base/DateAndTime.h"

#include <cstring>

std::string CDateAndTime::GetString() const {
    return m_date.Save() + " " + m_time.GetLabel24(true, true, false);
}

void CDateAndTime::Parse(const char* text) {
    if (text == nullptr) {
        text = "";
    }
    m_date.Parse(text);
    // Without a blank the time is parsed from an empty text.
    m_time.Parse(FindFirstSpace(text));
}

const char* CDateAndTime::FindFirstSpace(const char* text) {
    const char* blank = std::strchr(text, ' ');
    return blank != nullptr ? blank + 1 : text + std::strlen(text);
}

bool CDateAndTime::CompareX(const CDateAndTime& other) const {
    return m_date.CompareX(other.m_date) && m_time.CompareX(other.m_time);
}
