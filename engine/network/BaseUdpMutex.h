#pragma once

#include <mutex>

// The one lock that every UDP server holds while it resolves its address, so
// that the resolver, which is not safe for several threads on every system,
// runs for one server at a time.
class CBaseUdpMutex {
public:
    CBaseUdpMutex() = default;
    CBaseUdpMutex(const CBaseUdpMutex&) {}
    CBaseUdpMutex& operator=(const CBaseUdpMutex&) = default;
    virtual ~CBaseUdpMutex() = default;

    static std::mutex& GetMutex() { return i_mutex; }

    static std::mutex i_mutex;
};
