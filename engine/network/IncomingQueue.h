#pragma once

#include "engine/common/EngineRoot.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

// Items a server thread received, waiting for the engine thread. The server
// fills one side under the lock while the engine thread works through the
// other without it, so a slow event never holds back the receiver. Slots live
// in fixed blocks that a drained side keeps: a steady flow allocates nothing
// once the blocks exist. Any sender may flood a port, so beyond the limit
// items are dropped and counted. The first item after a drain wakes the
// engine, which may be resting.
template <class T> class CIncomingQueue {
public:
    static constexpr size_t c_block_slots = 256;

    // The root is woken; null wakes nobody.
    explicit CIncomingQueue(size_t limit, CEngineRoot* wake = nullptr) : m_limit(limit), m_wake(wake) {}
    CIncomingQueue(const CIncomingQueue&) = delete;
    CIncomingQueue& operator=(const CIncomingQueue&) = delete;

    // Server thread. False when the queue is full and the item was dropped.
    bool Push(const T& item) {
        bool first = false;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            SSide& side = m_sides[m_filling];
            if (side.used >= m_limit) {
                ++m_dropped;
                return false;
            }
            if (side.used == side.blocks.size() * c_block_slots) {
                side.blocks.push_back(std::make_unique<T[]>(c_block_slots));
            }
            side.Slot(side.used++) = item;
            first = !m_has_items.exchange(true);
        }
        // Later items find the engine awake for the first, or its drain
        // still to come.
        if (first && m_wake != nullptr) {
            m_wake->WakeForInput();
        }
        return true;
    }

    // Engine thread: hands every item queued since the last call to
    // `handle`, oldest first. Items queued meanwhile wait for the next call.
    template <class F> void Drain(F&& handle) {
        // Spares an idle clock step the lock.
        if (!m_has_items.load(std::memory_order_relaxed) || !m_has_items.exchange(false)) {
            return;
        }
        unsigned drained;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            drained = m_filling;
            m_filling = 1 - m_filling;
        }
        // Only this thread touches the drained side until the next flip.
        SSide& side = m_sides[drained];
        for (size_t i = 0; i < side.used; ++i) {
            handle(side.Slot(i));
        }
        side.used = 0;
    }

    // Engine thread, without the lock: items wait, or drops wait to be logged.
    bool HasWork() const {
        return m_has_items.load(std::memory_order_relaxed) ||
               m_dropped.load(std::memory_order_relaxed) != m_dropped_logged;
    }

    size_t GetLimit() const { return m_limit; }
    // Items dropped for a full queue since the start; any thread.
    size_t GetCountDropped() const { return m_dropped.load(); }

    // Engine thread: the drops not yet reported, when there are some and the
    // last report is at least a second old; else 0. Keeps a flood from
    // flooding the log as well.
    size_t TakeDropsToLog() {
        const size_t dropped = m_dropped.load();
        if (dropped == m_dropped_logged) {
            return 0;
        }
        const auto now = std::chrono::steady_clock::now();
        if (m_logged_once && now - m_last_drop_log < std::chrono::seconds(1)) {
            return 0;
        }
        const size_t fresh = dropped - m_dropped_logged;
        m_dropped_logged = dropped;
        m_last_drop_log = now;
        m_logged_once = true;
        return fresh;
    }

private:
    struct SSide {
        std::vector<std::unique_ptr<T[]>> blocks;
        size_t used = 0;
        T& Slot(size_t i) { return blocks[i / c_block_slots][i % c_block_slots]; }
    };

    const size_t m_limit;
    CEngineRoot* const m_wake;
    // Guards the side being filled and the selector.
    std::mutex m_lock;
    SSide m_sides[2];
    // The side the server thread fills.
    unsigned m_filling = 0;
    std::atomic<bool> m_has_items{false};
    std::atomic<size_t> m_dropped{0};
    size_t m_dropped_logged = 0;
    bool m_logged_once = false;
    std::chrono::steady_clock::time_point m_last_drop_log{};
};
