#pragma once

#include "base/Digest.h"
#include "base/NotifyCode.h"

#include <cstddef>
#include <new>
#include <string>
#include <vector>

class CObserver;

// Name of a notification code for the command log; unnamed codes give their digits.
std::string NotifyToString(unsigned code);

// Keeps observers (not owned) and tells them synchronously, last attached
// first, what changed. Also caches a digest of its own state.
class CSubject {
public:
    CSubject() = default;
    // Observers are never copied: a copy starts like a new subject.
    CSubject(const CSubject&) {}
    CSubject& operator=(const CSubject&) { return *this; }
    // Tells the observers still attached ncRelease unless a delete told them
    // already, and drops their links to this subject.
    virtual ~CSubject();
    // A subject deleted through a pointer (an owning list's unique_ptr, a
    // plain delete) tells its observers ncRelease here, before any of its
    // destructors runs, so an observer may still use the subject as what it
    // is (cast it, ask it, detach from it); only a subject that ends
    // otherwise (a member, a local) tells them from ~CSubject.
    static void operator delete(CSubject* subject, std::destroying_delete_t);
    // Its own new, and the delete that frees what a throwing constructor
    // leaves: the compiler pairs them with the delete above. Defined apart,
    // as a new it can see through would be taken for the global one and the
    // destroying delete reported as its mismatch.
    static void* operator new(std::size_t size);
    static void operator delete(void* block);

    virtual void Attach(CObserver* observer);
    virtual void Detach(CObserver* observer);
    virtual void Notify(unsigned code);
    virtual void InvalidateDigest() { m_digest_stale = true; }
    virtual CDigest CalculateDigest() const { return CDigest(); }

    CDigest GetDigest();

protected:
    // Calls every observer from the last to the first; the position is checked
    // against the current size at each step, since observers may detach.
    // Once the subject has told its release, a second ncRelease (a derived
    // destructor telling its own) is not told again.
    void NotifyObservers(unsigned code);
    // For subjects whose stale mark climbs to their parents: the climb stops
    // at the first that is stale already.
    bool IsDigestStale() const { return m_digest_stale; }

    std::vector<CObserver*> m_observers;

private:
    // Tells ncRelease once, the first time it is asked.
    void TellRelease();

    bool m_digest_stale = true;
    bool m_released = false;
    CDigest m_digest;
};
