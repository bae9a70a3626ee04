#pragma once

#include "app/Observer.h"
#include "app/Subject.h"

#include <functional>
#include <map>
#include <vector>

// Observes the mirrors a selection holds, so that the selection hears when
// one of them is destroyed: count replies of the matrix and pattern mirrors
// delete mirrors while a selection still points at them, and screens would
// read freed mirrors. A selection also follows the mirrors whose lists hold
// its objects, and hears when such a list changes (code 3). Every other code
// is ignored. GUI thread only.
class CPrxSelectionWatch : public CObserver {
public:
    // Told, once, each followed mirror that reports its release; it is no
    // longer followed by then.
    using TOnRelease = std::function<void(CSubject*)>;

    // Told when a followed mirror reports that its list of children
    // changed (code 3).
    using TOnList = std::function<void()>;

    explicit CPrxSelectionWatch(TOnRelease on_release, TOnList on_list = {})
        : m_on_release(std::move(on_release)), m_on_list(std::move(on_list)) {}
    CPrxSelectionWatch(const CPrxSelectionWatch&) = delete;
    CPrxSelectionWatch& operator=(const CPrxSelectionWatch&) = delete;

    // From now on follows exactly the non-null entries of the list, each
    // once however often it is listed.
    template <class T> void Follow(const std::vector<T*>& items) {
        std::map<CSubject*, unsigned> wanted;
        for (T* item : items) {
            if (item != nullptr) {
                ++wanted[static_cast<CSubject*>(item)];
            }
        }
        for (auto it = m_followed.begin(); it != m_followed.end();) {
            if (wanted.count(it->first) == 0) {
                RemoveSubject(it->first);
                it = m_followed.erase(it);
            } else {
                ++it;
            }
        }
        for (const auto& [subject, count] : wanted) {
            if (m_followed.count(subject) == 0) {
                AddSubject(subject);
            }
        }
        m_followed = std::move(wanted);
    }

    // One entry of the list changed from `before` to `after` (either may be
    // null): the same as Follow over the whole list, without walking it.
    void Replace(CSubject* before, CSubject* after) {
        if (after != nullptr && m_followed[after]++ == 0) {
            AddSubject(after);
        }
        auto found = before != nullptr ? m_followed.find(before) : m_followed.end();
        if (found != m_followed.end() && --found->second == 0) {
            RemoveSubject(before);
            m_followed.erase(found);
        }
    }

    size_t GetCountFollowed() const { return m_followed.size(); }

    // A release lets go of the mirror before the owner is told, so that the
    // owner's own Follow no longer meets it.
    void UpdateObserver(CSubject* subject, unsigned code) override {
        if (code == ncList && m_on_list && m_followed.count(subject) != 0) {
            m_on_list();
            return;
        }
        if (code != ncRelease || m_followed.erase(subject) == 0) {
            return;
        }
        RemoveSubject(subject);
        m_on_release(subject);
    }

private:
    TOnRelease m_on_release;
    TOnList m_on_list;
    // Each followed mirror with the number of entries naming it.
    std::map<CSubject*, unsigned> m_followed;
};
