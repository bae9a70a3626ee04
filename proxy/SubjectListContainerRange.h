#pragma once

#include "proxy/SubjectListContainer.h"
#include "proxy/SubjectListRangesPerWheel.h"

// One entry per wheel of the personality library, filled by
// SubjectListBuildRange with the manager.
class CSubjectListContainerRange : public CSubjectListContainer<CSubjectListRangesPerWheel> {};
