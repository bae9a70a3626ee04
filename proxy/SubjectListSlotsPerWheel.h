#pragma once

#include "proxy/SubjectListPerWheel.h"
#include "proxy/personality/PrxPersSlot.h"

// One wheel's slots as a screen observes them, inside CSubjectListContainerSlot.
class CSubjectListSlotsPerWheel : public CSubjectListPerWheel<CPrxPersSlot> {
public:
    using CSubjectListPerWheel::CSubjectListPerWheel;
};
