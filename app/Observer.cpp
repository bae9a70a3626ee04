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
    if (m_subjects.count(subject) == 0) {
        return;
    }
    subject->Detach(this);
    m_subjects.erase(subject);
}

void CObserver::RemoveSubjectWithoutDetach(CSubject* subject) {
    if (subject != nullptr) {
        m_subjects.erase(subject);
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
    for (CSubject* subject : subjects) {
        subject->Detach(this);
    }
}
