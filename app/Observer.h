#pragma once

#include <set>

class CSubject;

// Follows subjects; the link is kept on both sides and removed from the other
// side when either is destroyed.
class CObserver {
public:
    CObserver() = default;
    // A copy follows nothing: the subjects do not list it.
    CObserver(const CObserver&) {}
    CObserver& operator=(const CObserver&) { return *this; }
    virtual ~CObserver();

    virtual void UpdateObserver(CSubject* subject, unsigned code);

    // Attaches every time it is called, so a second call is notified twice.
    void AddSubject(CSubject* subject);
    void RemoveSubject(CSubject* subject);
    void RemoveSubjectWithoutDetach(CSubject* subject);
    bool IsSubject(CSubject* subject) const;
    void RemoveAllSubjects();

private:
    std::set<CSubject*> m_subjects;
};
