#pragma once

#include "proxy/SubjectList.h"

#include <memory>

class CPrxPersWheel;

// One wheel's own subject list inside a per-wheel container: the wheel and
// the observer are not owned, the list is. Leaving, the entry detaches its
// observer from every listed subject, so a rebuild or the container's end
// leaves no observation behind. GUI thread only.
template <class T> class CSubjectListPerWheel {
public:
    CSubjectListPerWheel(CPrxPersWheel* wheel, CObserver* observer)
        : m_wheel(wheel), m_observer(observer), m_list(std::make_unique<CSubjectList<T>>()) {}
    CSubjectListPerWheel(const CSubjectListPerWheel&) = delete;
    CSubjectListPerWheel& operator=(const CSubjectListPerWheel&) = delete;
    ~CSubjectListPerWheel() { m_list->Restart(m_observer); }

    CPrxPersWheel* GetWheel() const { return m_wheel; }
    CObserver* GetObserver() const { return m_observer; }
    // Never null.
    CSubjectList<T>* GetList() const { return m_list.get(); }

private:
    CPrxPersWheel* m_wheel;
    CObserver* m_observer;
    std::unique_ptr<CSubjectList<T>> m_list;
};
