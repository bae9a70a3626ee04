#include "base/Clock.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <algorithm>
#include <ctime>

namespace {

// What tzset() leaves behind: a change of zone changes it, so a reading
// made under another zone is not taken for this one.
CClock::SZone CurrentZone() {
    return {tzname[0], tzname[1], timezone, daylight};
}

} // namespace

bool CClock::SZone::operator==(const SZone& other) const {
    return standard == other.standard && summer == other.summer && offset == other.offset &&
           has_summer == other.has_summer;
}

void CClock::FetchLocalTime() {
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0) {
        return;
    }
    // Breaking the time down into the calendar costs far more than reading
    // it: it is done once for every second, and the milliseconds are set.
    if (!m_second_valid || now.tv_sec != m_second || !(CurrentZone() == m_zone)) {
        if (!FetchSecond(now.tv_sec)) {
            return;
        }
    }
    CTime time = m_second_time;
    time.SetMiliseconds(static_cast<unsigned short>(now.tv_nsec / 1000000));
    SetDate(m_second_date);
    SetTime(time);
}

bool CClock::FetchSecond(std::time_t second) {
    std::tm local{};
    if (localtime_r(&second, &local) == nullptr) {
        return false;
    }
    try {
        using namespace boost::posix_time;
        const ptime moment(boost::gregorian::date(static_cast<unsigned short>(local.tm_year + 1900),
                                                  static_cast<unsigned short>(local.tm_mon + 1),
                                                  static_cast<unsigned short>(local.tm_mday)),
                           hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec));
        m_second_date = CDate(moment.date());
        m_second_time = CTime(moment);
    } catch (...) {
        // A year the calendar refuses: keep the previous reading.
        m_second_valid = false;
        return false;
    }
    // localtime_r has set the zone up by now.
    m_zone = CurrentZone();
    m_second = second;
    m_second_valid = true;
    return true;
}

void CClock::SetDate(const CDate& date) {
    if (date != GetDate()) {
        CDateAndTime::SetDate(date);
    }
}

void CClock::SetTime(const CTime& time) {
    if (time != GetTime()) {
        CDateAndTime::SetTime(time);
    }
}

uint32_t CClock::GetMilisecondsLapsed(const CClock& earlier) const {
    int64_t now = GetTime().GetTotalMs();
    int64_t before = earlier.GetTime().GetTotalMs();
    const CDate date = GetDate();
    const CDate earlier_date = earlier.GetDate();
    if (date != earlier_date) {
        now += date.GetTotalMs();
        before += earlier_date.GetTotalMs();
    }
    if (now < before) {
        return 0;
    }
    // Unsigned, so that the widest span between two dates cannot overflow.
    const uint64_t lapsed = static_cast<uint64_t>(now) - static_cast<uint64_t>(before);
    return static_cast<uint32_t>(std::min<uint64_t>(lapsed, 4294967295u));
}
