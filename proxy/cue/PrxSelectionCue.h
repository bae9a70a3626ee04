#pragma once

#include "app/CmdItem.h"
#include "proxy/PrxSelection.h"
#include "proxy/cue/PrxCue.h"

#include <vector>

class CProxyCue;
class CPrxCueManager;
class CPrxCuelist;

// The GUI-side mirror of the engine's selection of cues (recipient 154), its
// entries cue mirrors found through the cue manager mirror. A cue is named
// by its cuelist's position (Index) and its own in the cuelist (IndexSub),
// in requests and in the engine's position replies alike. GUI thread only.
class CPrxSelectionCue : public CPrxSelection<CPrxCue> {
public:
    // The manager mirror is the root's at this moment: the root makes it
    // first.
    explicit CPrxSelectionCue(CProxyCue* root);

    using CPrxSelection<CPrxCue>::Set;

    CPrxCueManager* GetCueManager() const { return m_manager; }

    // Clears first only while the mirror holds entries, then adds each
    // named cue; sends nothing when that makes no item. Unlike the other
    // selections, a single cue goes as Clear and Add, not as Set.
    void Set(const std::vector<CPrxCue*>& cues) override;
    // Every cue of the cuelist, in order; a null cuelist selects none.
    void All(const CPrxCuelist* cuelist);
    // The cue after (before) the first selected one in the cuelist, wrapping
    // at its ends; from an empty selection, or one whose first cue is not
    // the cuelist's, the first (last) cue. Nothing for a null cuelist or
    // one without cues.
    void Next(const CPrxCuelist* cuelist);
    void Previous(const CPrxCuelist* cuelist);

protected:
    bool Address(TCmdCommand command, const CPrxCue* cue, CCmdItem& named) const override;
    // Position replies name the cue as requests do, one level deeper.
    CPrxCue* Resolve(const CCmdItem& reply) const override;
    // The cuelist: its cue list orders the cue.
    CSubject* ListOf(const CPrxCue* cue) const override;

private:
    void Step(const CPrxCuelist* cuelist, bool forward);

    CPrxCueManager* m_manager;
};
