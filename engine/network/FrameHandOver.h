#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

// One engine cycle's datagrams of a sender, built on the engine thread and
// sent on the sender's server thread. Three sets take turns: one being
// filled, the newest filled one waiting, one being sent, so that neither
// thread waits for the other beyond one swap of pointers. A set keeps its
// frames when it is refilled: a steady show allocates nothing once the sets
// have grown to its number of universes.
class CFrameHandOver {
public:
    // Room for the largest datagram a sender builds (an E1.31 data packet).
    static constexpr unsigned c_frame_capacity = 640;

    struct SFrame {
        // Destination, network order.
        uint32_t host = 0;
        uint16_t port = 0;
        // Bytes of `data` that are sent.
        uint16_t length = 0;
        // The universe position the frame carries, for counters kept per
        // stream on the server thread.
        uint16_t position = 0;
        unsigned char data[c_frame_capacity] = {};
    };

    CFrameHandOver();
    CFrameHandOver(const CFrameHandOver&) = delete;
    CFrameHandOver& operator=(const CFrameHandOver&) = delete;

    // Engine thread: starts a new set; what an earlier Begin left unpublished
    // is dropped.
    void Begin();
    // Engine thread: the next frame of the set, holding whatever an earlier
    // cycle wrote there; the caller writes every byte it sends.
    SFrame& Add();
    // Engine thread: the frames added since Begin.
    size_t Count() const { return m_filling->count; }
    // Engine thread: hands the set over, replacing one the server has not
    // taken yet (a newer cycle's levels win). False when there was nothing to
    // tell: this set and the one handed over before are both empty.
    bool Publish();

    // Server thread: makes the newest handed-over set the one being sent;
    // false, keeping the current one, when none came since the last call.
    bool Take();
    // Server thread: the frames being sent.
    std::span<SFrame> Sending();
    // Server thread: nothing is being sent until a set is taken again, so
    // that a restarted server does not repeat levels of before its stop.
    void DropSending() { m_sending->count = 0; }

private:
    struct SSet {
        std::vector<SFrame> frames;
        size_t count = 0;
    };

    std::array<SSet, 3> m_sets;
    // Engine thread only.
    SSet* m_filling;
    bool m_published_empty = true;
    // Server thread only.
    SSet* m_sending;
    // Guards the waiting set and the flag that it is new.
    std::mutex m_lock;
    SSet* m_waiting;
    bool m_fresh = false;
};
