#pragma once

#include "base/Digest.h"
#include "base/NotifyCode.h"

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
    virtual ~CSubject();

    virtual void Attach(CObserver* observer);
    virtual void Detach(CObserver* observer);
    virtual void Notify(unsigned code);
    virtual void InvalidateDigest() { m_digest_stale = true; }
    virtual CDigest CalculateDigest() const { return CDigest(); }

    CDigest GetDigest();

protected:
    // Calls every observer from the last to the first; the position is checked
    // against the current size at each step, since observers may detach.
    void NotifyObservers(unsigned code);
    // For subjects whose stale mark climbs to their parents: the climb stops
    // at the first that is stale already.
    bool IsDigestStale() const { return m_digest_stale; }

    std::vector<CObserver*> m_observers;

private:
    bool m_digest_stale = true;
    CDigest m_digest;
};
