#pragma once

#include "app/EnginePart.h"

#include <memory>
#include <vector>

// What tasks delete while they run is only taken out of the show until they
// are done: a task may delete its own action, its list or the list that
// holds it, and the code that ran it still reads them on its way back. Every
// place that runs tasks, or walks lists or actions whose tasks run, holds a
// scope; outside every scope a retired part is deleted at once, inside one it
// is kept until the last scope closes and then deleted in the order it was
// retired. A part retired before its owner therefore goes first, and owners
// that are retired keep their children until they go themselves
// (CActionlist::Remove, CAction::Remove). Engine thread; each thread keeps
// its own.
class CRunScope {
public:
    CRunScope() { ++t_depth; }
    ~CRunScope();
    CRunScope(const CRunScope&) = delete;
    CRunScope& operator=(const CRunScope&) = delete;

    // Deletes the part, now or when the last scope closes.
    static void Retire(std::unique_ptr<CEnginePart> part);
    // Whether tasks run now, on this thread.
    static bool IsOpen() { return t_depth > 0; }
    // Parts kept for the scopes open now.
    static size_t GetCountRetired() { return t_retired.size(); }

private:
    static constinit thread_local unsigned t_depth;
    static thread_local std::vector<std::unique_ptr<CEnginePart>> t_retired;
};
