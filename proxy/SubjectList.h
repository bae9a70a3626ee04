#pragma once

#include "app/Observer.h"
#include "app/Subject.h"

#include <cstdint>
#include <functional>
#include <set>
#include <type_traits>

// A screen's record of the mirrors of one kind that it observes: each at most
// once, never more than the limit, ordered by address only. The screen tests
// membership when a subject notifies; builders rebuild the record from a
// container mirror. The mirrors are not owned. GUI thread only.
template <class T> class CSubjectList {
    static_assert(std::is_base_of_v<CSubject, T>, "a subject list holds subjects");

public:
    // The limit the screens create their lists with.
    static constexpr uint64_t c_screen_limit = 8192;

    explicit CSubjectList(uint64_t limit = c_screen_limit) : m_limit(limit) {}
    CSubjectList(const CSubjectList&) = delete;
    CSubjectList& operator=(const CSubjectList&) = delete;

    uint64_t GetLimit() const { return m_limit; }
    size_t GetCount() const { return m_subjects.size(); }
    bool IsListed(const T* subject) const { return m_subjects.find(subject) != m_subjects.end(); }
    const std::set<T*, std::less<>>& GetSubjects() const { return m_subjects; }

    // The first half of a rebuild: the observer (unless null) stops
    // observing every listed subject that no other list of it holds, and the
    // list is emptied.
    void Restart(CObserver* observer) {
        if (observer != nullptr) {
            for (T* subject : m_subjects) {
                observer->RemoveListed(subject);
            }
        }
        m_subjects.clear();
    }

    // The second half, once per visited item, in the builder's order: a new
    // item is listed and observed while the limit allows, so the first ones
    // visited win. Without an observer nothing is listed. A listed item is
    // skipped, since observing it again would notify the screen twice.
    void Visit(CObserver* observer, T* item) {
        if (item == nullptr || observer == nullptr || m_subjects.size() >= m_limit) {
            return;
        }
        if (m_subjects.insert(item).second) {
            observer->AddListed(item);
        }
    }

    // Both halves over a sequence of items (anything a range-for walks, with
    // elements convertible to T*).
    template <class TItems> void Rebuild(CObserver* observer, const TItems& items) {
        Restart(observer);
        for (T* item : items) {
            Visit(observer, item);
        }
    }

    // For a listed subject that reports its release: the screen lets it go.
    void Remove(CObserver* observer, T* subject) {
        if (m_subjects.erase(subject) != 0 && observer != nullptr) {
            observer->RemoveListed(subject);
        }
    }

private:
    uint64_t m_limit;
    // Transparent, so that a const pointer can be looked up.
    std::set<T*, std::less<>> m_subjects;
};
