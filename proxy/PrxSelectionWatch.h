#pragma once

#include "app/Observer.h"
#include "app/Subject.h"

#include <functional>
#include <set>
#include <vector>

// Observes the mirrors a selection holds, so that the selection hears when
// one of them is destroyed: count replies of the matrix and pattern mirrors
// delete mirrors while a selection still points at them, and screens would
// read freed mirrors. Every other code the mirrors tell is ignored. GUI
// thread only.
class CPrxSelectionWatch : public CObserver {
public:
    // Told, once, each followed mirror that reports its release; it is no
    // longer followed by then.
    using TOnRelease = std::function<void(CSubject*)>;

    explicit CPrxSelectionWatch(TOnRelease on_release) : m_on_release(std::move(on_release)) {}
    CPrxSelectionWatch(const CPrxSelectionWatch&) = delete;
    CPrxSelectionWatch& operator=(const CPrxSelectionWatch&) = delete;

    // From now on follows exactly the non-null entries of the list, each
    // once however often it is listed.
    template <class T> void Follow(const std::vector<T*>& items) {
        std::set<CSubject*> wanted;
        for (T* item : items) {
            if (item != nullptr) {
                wanted.insert(static_cast<CSubject*>(item));
            }
        }
        for (auto it = m_followed.begin(); it != m_followed.end();) {
            if (wanted.count(*it) == 0) {
                RemoveSubject(*it);
                it = m_followed.erase(it);
            } else {
                ++it;
            }
        }
        for (CSubject* subject : wanted) {
            if (m_followed.insert(subject).second) {
                AddSubject(subject);
            }
        }
    }

    size_t GetCountFollowed() const { return m_followed.size(); }

    // A release lets go of the mirror before the owner is told, so that the
    // owner's own Follow no longer meets it.
    void UpdateObserver(CSubject* subject, unsigned code) override {
        if (code != ncRelease || m_followed.erase(subject) == 0) {
            return;
        }
        RemoveSubject(subject);
        m_on_release(subject);
    }

private:
    TOnRelease m_on_release;
    std::set<CSubject*> m_followed;
};
