#pragma once

#include "app/Subject.h"

#include <mutex>
#include <vector>

// A subject whose notifications may be queued from any thread and are
// delivered later, on the thread that calls SendNotifies.
class CSubjectThreaded : public CSubject {
public:
    CSubjectThreaded() = default;
    CSubjectThreaded(const CSubjectThreaded& other) : CSubject(other) {}
    CSubjectThreaded& operator=(const CSubjectThreaded&) { return *this; }
    ~CSubjectThreaded() override;

    // Queues the code unless it is already pending; no observer is called.
    void Notify(unsigned code) override;
    void NotifyImmediately(unsigned code) { CSubject::Notify(code); }
    virtual void SendNotifies();

private:
    std::vector<unsigned> m_pending;
    // Recursive: an observer may queue a code while SendNotifies holds the lock.
    std::recursive_mutex m_lock;
};
