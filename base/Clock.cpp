#include "base/Clock.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <algorithm>
#include <ctime>

void CClock::FetchLocalTime() {
    timespec now{};
    std::tm local{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0 || localtime_r(&now.tv_sec, &local) == nullptr) {
        return;
    }
    try {
        using namespace boost::posix_time;
        const ptime moment(boost::gregorian::date(static_cast<unsigned short>(local.tm_year + 1900),
                                                  static_cast<unsigned short>(local.tm_mon + 1),
                                                  static_cast<unsigned short>(local.tm_mday)),
                           hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec) +
                               microseconds(now.tv_nsec / 1000));
        SetDate(CDate(moment.date()));
        SetTime(CTime(moment));
    } catch (...) {
        // A year the calendar refuses: keep the previous reading.
    }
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
