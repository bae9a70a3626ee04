#pragma once

#include "engine/network/FrameHandOver.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

// What a server sent in the last second, as one digest per datagram, so that
// the copies of its own datagrams that come back to its port are told from
// those of another program sharing that port on the same host: both arrive
// from a local address and the same port, only the content tells them apart.
// Recording and matching may run on different threads.
class CSentDatagrams {
public:
    // A show's 70 universes at 40 passes a second, the poll replies and
    // room to spare; older entries than the last this many are forgotten.
    static constexpr size_t c_capacity = 8192;
    // A copy comes back at once on this host; one older than this is not
    // taken for one.
    static constexpr uint64_t c_window_ms = 1000;

    CSentDatagrams();

    // Remembers one datagram sent at `tick` (milliseconds of a clock that
    // never goes back).
    void Record(const unsigned char* data, size_t length, uint64_t tick);
    // Remembers a send pass's frames, all sent at `tick`, under one lock.
    void Record(std::span<const CFrameHandOver::SFrame> frames, uint64_t tick);
    // True when a datagram with these bytes was recorded within the window
    // before `tick`.
    bool Matches(const unsigned char* data, size_t length, uint64_t tick);
    // The digest of the bytes, the length included; equal bytes give equal
    // digests in every process.
    static uint64_t Digest(const unsigned char* data, size_t length);

private:
    struct SEntry {
        uint64_t digest = 0;
        uint64_t tick = 0;
    };

    void Add(uint64_t digest, uint64_t tick);

    std::mutex m_lock;
    std::unique_ptr<SEntry[]> m_entries;
    // Entries recorded so far; the newest is at (m_count - 1) % capacity.
    uint64_t m_count = 0;
    // Where the next search starts: copies come back in the order they were
    // sent, so the next one is most likely just after the last match.
    uint64_t m_next = 0;
};
