#pragma once

#include "proxy/PrxSelectionLocal.h"
#include "proxy/programmer/PrxGroupMember.h"

#include <cstdint>

class CPrxGroup;

// A GUI-only selection of the members picked in a group; the engine never
// sees it. A selected member whose mirror is destroyed (the group's count
// replies delete members) leaves the selection, told 0. GUI thread only.
class CPrxSelectionGroupMember : public CPrxSelectionLocal<CPrxGroupMember> {
public:
    static constexpr uint32_t c_limit = 512;

    CPrxSelectionGroupMember();

    // Every member of the group as far as the limit allows; tells 3 once,
    // changed or not.
    void All(const CPrxGroup* group);
    // The member after (before) the first selected one, wrapping at the
    // ends; from an empty selection, or one whose first member is not the
    // group's, the first (last) member. The step leaves one member
    // selected. Nothing for a null group or one without members.
    void Next(const CPrxGroup* group);
    void Previous(const CPrxGroup* group);

private:
    void Step(const CPrxGroup* group, bool forward);
};
