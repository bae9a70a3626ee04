#include "engine/action/RunScope.h"

constinit thread_local unsigned CRunScope::t_depth = 0;
thread_local std::vector<std::unique_ptr<CEnginePart>> CRunScope::t_retired;

CRunScope::~CRunScope() {
    if (--t_depth > 0 || t_retired.empty()) {
        return;
    }
    // Taken out first: with every scope closed, whatever a deletion retires
    // in turn goes at once instead of into the list being walked.
    std::vector<std::unique_ptr<CEnginePart>> retired;
    retired.swap(t_retired);
    for (std::unique_ptr<CEnginePart>& part : retired) {
        part.reset();
    }
}

void CRunScope::Retire(std::unique_ptr<CEnginePart> part) {
    if (part == nullptr) {
        return;
    }
    if (t_depth == 0) {
        part.reset();
        return;
    }
    t_retired.push_back(std::move(part));
}
