#pragma once

#include "base/Digest.h"

#include <string>
#include <vector>

class CObserver;

// Notification codes with a name of their own; the attribute, button and
// display families add their number to a base.
enum : unsigned {
    NOTIFY_UNKNOWN = 0,
    NOTIFY_LIST = 3,
    NOTIFY_MODIFIED = 4,
    NOTIFY_RELEASE = 6,
    NOTIFY_ATTRIBUTE_BASE = 500,
    NOTIFY_BUTTON_ON_BASE = 600,
    NOTIFY_BUTTON_PRESSED_BASE = 700,
    NOTIFY_DISPLAY_BASE = 800,
    NOTIFY_MASTER_BASE = 900,
    NOTIFY_GRID_ACTIVE_BASE = 1000,
    NOTIFY_LABEL = 1100,
};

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

    std::vector<CObserver*> m_observers;

private:
    bool m_digest_stale = true;
    CDigest m_digest;
};
