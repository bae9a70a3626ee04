#pragma once

#include <map>
#include <set>

class CSubject;

// Follows subjects; the link is kept on both sides and removed from the other
// side when either is destroyed.
class CObserver {
public:
    CObserver() = default;
    // A copy follows nothing: the subjects do not list it.
    CObserver(const CObserver& other) : m_listens_to_values(other.m_listens_to_values) {}
    CObserver& operator=(const CObserver&) { return *this; }
    virtual ~CObserver();

    virtual void UpdateObserver(CSubject* subject, unsigned code);

    // Attaches every time it is called, so a second call is notified twice.
    void AddSubject(CSubject* subject);
    void RemoveSubject(CSubject* subject);
    void RemoveSubjectWithoutDetach(CSubject* subject);
    bool IsSubject(CSubject* subject) const;
    void RemoveAllSubjects();
    // For subject lists: a subject that several lists of this observer hold
    // is observed once, and let go when the last of them lets it go, so the
    // rebuild of one list leaves the others' links standing. RemoveSubject
    // and the subject's destruction end the listing too.
    void AddListed(CSubject* subject);
    void RemoveListed(CSubject* subject);
    // Follows `next` instead of `held` (either may be null) and keeps it in
    // `held`; false when they are the same and nothing changed.
    template <class TSubject> bool Rewatch(TSubject*& held, TSubject* next) {
        if (next == held) {
            return false;
        }
        if (held != nullptr) {
            RemoveSubject(held);
        }
        held = next;
        if (held != nullptr) {
            AddSubject(held);
        }
        return true;
    }

    // False for an observer that follows only what objects are and whether
    // they still exist (the selection cleaner): a mirror may hold back value
    // reports while only such observers follow it.
    bool ListensToValues() const { return m_listens_to_values; }

protected:
    // Set once by the derived constructor. Kept as data, not asked of a
    // virtual function, so that the answer stays the same while the base
    // destructor detaches.
    void SetListensToValues(bool on) { m_listens_to_values = on; }

private:
    std::set<CSubject*> m_subjects;
    // How many lists hold each listed subject.
    std::map<CSubject*, unsigned> m_listed;
    bool m_listens_to_values = true;
};
