#pragma once

#include "proxy/PrxSelectionLocal.h"
#include "proxy/cue/PrxCueTarget.h"

#include <cstdint>

class CPrxCuelist;

// A GUI-only selection of the cue targets picked in a cuelist; the engine
// never sees it. A selected target whose mirror is destroyed (the cuelist's
// count replies delete targets) leaves the selection, told 0. GUI thread
// only.
class CPrxSelectionCueTarget : public CPrxSelectionLocal<CPrxCueTarget> {
public:
    static constexpr uint32_t c_limit = 512;

    CPrxSelectionCueTarget();

    // Every target of the cuelist as far as the limit allows; tells 3 once,
    // changed or not.
    void All(const CPrxCuelist* cuelist);
    // The target after (before) the first selected one, wrapping at the
    // ends; from an empty selection, or one whose first target is not the
    // cuelist's, the first (last) target. The step leaves one target
    // selected. Nothing for a null cuelist or one without targets.
    void Next(const CPrxCuelist* cuelist);
    void Previous(const CPrxCuelist* cuelist);

private:
    void Step(const CPrxCuelist* cuelist, bool forward);
};
