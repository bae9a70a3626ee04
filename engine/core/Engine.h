#pragma once

#include "app/EnginePart.h"

#include <mutex>
#include <vector>

// The root of the show engine: the end of every parent chain and the owner of
// the two command queues between the GUI thread and the engine thread. Each
// queue is two vectors and a selector naming the one being filled; the one
// consumer flips the selector under the mutex and then works through the
// other vector without it.
class CEngine : public CEnginePart {
public:
    CEngine();
    ~CEngine() override = default;
    CEngine(const CEngine&) = delete;
    CEngine& operator=(const CEngine&) = delete;

    // Items for the engine itself are handled by the root's own routing.
    void Receive(const CCmdItem&) override {}
    // Queues a copy for the GUI; any thread.
    void Send(const CCmdMacro& macro) override;
    // Queues the item for the GUI as a macro of its own. Nothing is marked.
    void NotifyUpwards(const CCmdItem& item) override;
    // The marking of stale digests ends below the root.
    void InvalidateDigest() override {}
    // The root's own digest never changes.
    CDigest CalculateDigest() const override;

    // Queues a copy for the engine; any thread.
    void Receive(const CCmdMacro& macro);

    // One consumer each: hand every macro queued before the call to
    // `handle`, oldest first. Macros queued meanwhile wait for the next call.
    template <class THandler> void DrainToEngine(THandler&& handle) { Drain(m_to_engine, handle); }
    template <class THandler> void DrainToGui(THandler&& handle) { Drain(m_to_gui, handle); }

private:
    struct SQueue {
        // The first vector is filled while true, the second while false.
        bool fill_first = false;
        std::vector<CCmdMacro> vectors[2];
    };

    void Append(SQueue& queue, const CCmdMacro& macro);

    template <class THandler> void Drain(SQueue& queue, THandler& handle) {
        std::vector<CCmdMacro>* filled;
        {
            std::lock_guard<std::mutex> lock(m_queue_lock);
            filled = &queue.vectors[queue.fill_first ? 0 : 1];
            queue.fill_first = !queue.fill_first;
        }
        for (size_t i = 0; i < filled->size(); ++i) {
            handle((*filled)[i]);
        }
        // The capacity stays for the next round.
        filled->clear();
    }

    // Guards both queues' selectors and the vectors being filled.
    std::mutex m_queue_lock;
    SQueue m_to_gui;
    SQueue m_to_engine;
};
