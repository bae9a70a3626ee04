#pragma once

#include "engine/network/NetTestSupport.h"

#include <gtest/gtest.h>
#include <net/if.h>
#include <sys/ioctl.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Multicast on lo needs its MULTICAST flag, which needs root. Where that is
// not permitted the sACN tests skip, except in CI, where they must run.
inline bool SacnLoopbackMulticast(std::string& why) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    if (ok && (request.ifr_flags & IFF_MULTICAST) == 0) {
        request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_MULTICAST);
        ok = ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    }
    if (!ok) {
        why = std::string("cannot set lo MULTICAST: ") + std::strerror(errno);
    }
    ::close(fd);
    return ok;
}

inline bool SacnInCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
}

#define SACN_REQUIRE(condition, why)                                                                                   \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            if (SacnInCi()) {                                                                                          \
                FAIL() << (why);                                                                                       \
            }                                                                                                          \
            GTEST_SKIP() << (why);                                                                                     \
        }                                                                                                              \
    } while (false)

// A receiver on the port that has joined the groups on lo; it reports each
// datagram's destination group.
class CSacnReceiver {
public:
    explicit CSacnReceiver(uint16_t port) : m_socket(port, true, INADDR_ANY) {
        const int on = 1;
        setsockopt(m_socket.Fd(), IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
    }
    bool Join(const char* group) const {
        ip_mreq request{};
        inet_pton(AF_INET, group, &request.imr_multiaddr);
        request.imr_interface.s_addr = htonl(INADDR_LOOPBACK);
        return setsockopt(m_socket.Fd(), IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) == 0;
    }
    // One datagram and the group it was sent to; false after the time-out.
    bool Receive(std::vector<unsigned char>& data, std::string& group, int timeoutMs = 2000) const {
        pollfd fd{m_socket.Fd(), POLLIN, 0};
        if (::poll(&fd, 1, timeoutMs) <= 0) {
            return false;
        }
        data.resize(2048);
        iovec part{data.data(), data.size()};
        char control[256];
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t got = ::recvmsg(m_socket.Fd(), &message, 0);
        if (got < 0) {
            return false;
        }
        data.resize(static_cast<size_t>(got));
        group.clear();
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
                in_pktinfo info{};
                std::memcpy(&info, CMSG_DATA(c), sizeof info);
                char text[INET_ADDRSTRLEN];
                inet_ntop(AF_INET, &info.ipi_addr, text, sizeof text);
                group = text;
            }
        }
        return true;
    }
    // Drops whatever is queued.
    void Drain() const {
        std::vector<unsigned char> data;
        std::string group;
        while (Receive(data, group, 0)) {
        }
    }
    uint16_t Port() const { return m_socket.Port(); }

private:
    CTestUdpSocket m_socket;
};

// An E1.31-2018 data packet written out field by field from the standard's
// layout, for comparison with what the sender built.
inline std::vector<unsigned char> SacnGolden(uint16_t universe, uint8_t sequence, const unsigned char* cid,
                                             const std::string& name, uint8_t priority, const unsigned char* values) {
    std::vector<unsigned char> p;
    const auto u8 = [&p](unsigned v) { p.push_back(static_cast<unsigned char>(v)); };
    const auto u16 = [&u8](unsigned v) {
        u8(v >> 8);
        u8(v & 0xFF);
    };
    const auto u32 = [&u16](unsigned v) {
        u16(v >> 16);
        u16(v & 0xFFFF);
    };
    u16(0x0010); // preamble size
    u16(0x0000); // post-amble size
    for (char c : std::string("ASC-E1.17\0\0\0", 12)) {
        u8(static_cast<unsigned char>(c));
    }
    u16(0x7000 | 622); // root flags and length
    u32(0x00000004);   // VECTOR_ROOT_E131_DATA
    p.insert(p.end(), cid, cid + 16);
    u16(0x7000 | 600); // framing flags and length
    u32(0x00000002);   // VECTOR_E131_DATA_PACKET
    for (size_t i = 0; i < 64; ++i) {
        u8(i < name.size() && i < 63 ? static_cast<unsigned char>(name[i]) : 0);
    }
    u8(priority);
    u16(0); // synchronization address
    u8(sequence);
    u8(0); // options
    u16(universe);
    u16(0x7000 | 523); // DMP flags and length
    u8(0x02);          // VECTOR_DMP_SET_PROPERTY
    u8(0xA1);
    u16(0x0000); // first property address
    u16(0x0001); // address increment
    u16(513);    // property value count
    u8(0x00);    // START code
    p.insert(p.end(), values, values + 512);
    return p;
}
