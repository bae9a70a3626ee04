#pragma once

#include "proxy/SubjectListContainer.h"
#include "proxy/SubjectListSlotsPerWheel.h"

// One entry per wheel of the personality library, filled by
// SubjectListBuildSlot with the manager.
class CSubjectListContainerSlot : public CSubjectListContainer<CSubjectListSlotsPerWheel> {};
