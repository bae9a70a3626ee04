#include "app/Observer.h"

#include "app/Subject.h"

CObserver::~CObserver() {
    RemoveAllSubjects();
}

void CObserver::UpdateObserver(CSubject*, unsigned) {}

void CObserver::AddSubject(CSubject* subject) {
    if (subject == nullptr) {
        return;
    }
    m_subjects.insert(subject);
    subject->Attach(this);
}

void CObserver::RemoveSubject(CSubject* subject) {
    m_listed.erase(subject);
    if (m_subjects.count(subject) == 0) {
        return;
    }
    subject->Detach(this);
    m_subjects.erase(subject);
}

void CObserver::RemoveSubjectWithoutDetach(CSubject* subject) {
    if (subject != nullptr) {
        m_subjects.erase(subject);
        m_listed.erase(subject);
    }
}

bool CObserver::IsSubject(CSubject* subject) const {
    return m_subjects.count(subject) != 0;
}

void CObserver::RemoveAllSubjects() {
    // Detach may notify nothing back, but take the set first so that a subject
    // calling RemoveSubjectWithoutDetach meanwhile cannot invalidate the walk.
    std::set<CSubject*> subjects;
    subjects.swap(m_subjects);
    m_listed.clear();
    for (CSubject* subject : subjects) {
        subject->Detach(this);
    }
}

void CObserver::AddListed(CSubject* subject) {
    if (subject != nullptr && m_listed[subject]++ == 0) {
        AddSubject(subject);
    }
}

void CObserver::RemoveListed(CSubject* subject) {
    const auto found = m_listed.find(subject);
    if (found == m_listed.end()) {
        return;
    }
    if (--found->second == 0) {
        RemoveSubject(subject);
    }
}
