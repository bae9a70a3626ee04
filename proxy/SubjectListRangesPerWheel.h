#pragma once

#include "proxy/SubjectListPerWheel.h"
#include "proxy/personality/PrxPersRange.h"

// One wheel's ranges as a screen observes them, inside CSubjectListContainerRange.
class CSubjectListRangesPerWheel : public CSubjectListPerWheel<CPrxPersRange> {
public:
    using CSubjectListPerWheel::CSubjectListPerWheel;
};
