#pragma once

#include "proxy/Selection.h"

#include <cstdint>

class CPrxGroupMember;

// A GUI-only selection of the members picked in a group; the engine never sees it.
class CPrxSelectionGroupMember : public CSelection<CPrxGroupMember> {
public:
    static constexpr uint32_t c_limit = 512;

    CPrxSelectionGroupMember();
};
