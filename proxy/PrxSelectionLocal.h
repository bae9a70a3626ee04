#pragma once

#include "proxy/PrxSelectionWatch.h"
#include "proxy/Selection.h"

#include <cstdint>
#include <vector>

// A GUI-only selection (CSelection) that lets go of a selected mirror when
// that mirror is destroyed: the entry is removed, and the observers are told
// code 0 as for any Remove. The mirror lists of the matrix and the patterns
// delete mirrors on the engine's count replies, whatever is selected. GUI
// thread only.
template <class T> class CPrxSelectionLocal : public CSelection<T> {
    using TBase = CSelection<T>;

public:
    explicit CPrxSelectionLocal(uint32_t limit) : TBase(limit), m_watch([this](CSubject* gone) { Forget(gone); }) {}

    void Clear(bool quiet) override {
        TBase::Clear(quiet);
        Follow();
    }
    void Set(T* item, bool quiet) override {
        TBase::Set(item, quiet);
        Follow();
    }
    void Add(T* item, bool quiet) override {
        TBase::Add(item, quiet);
        Follow();
    }
    void Remove(const T* item, bool quiet) override {
        TBase::Remove(item, quiet);
        Follow();
    }
    void Toggle(T* item, bool quiet) override {
        TBase::Toggle(item, quiet);
        Follow();
    }
    void Set(const std::vector<T*>& items) override {
        TBase::Set(items);
        Follow();
    }
    void Add(const std::vector<T*>& items) override {
        TBase::Add(items);
        Follow();
    }
    void Toggle(const std::vector<T*>& items) override {
        TBase::Toggle(items);
        Follow();
    }

private:
    void Follow() { m_watch.Follow(TBase::GetList()); }

    void Forget(CSubject* gone) {
        for (T* item : TBase::GetList()) {
            if (static_cast<CSubject*>(item) == gone) {
                Remove(item, false);
                return;
            }
        }
    }

    CPrxSelectionWatch m_watch;
};
