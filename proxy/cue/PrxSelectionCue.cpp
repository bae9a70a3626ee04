/*
 * Translates between cue mirrors and the index pairs that name them in items, and builds selection
 * changes from cues picked out of a cuelist. Address and Resolve are the two directions of that
 * translation and must count alike: the cuelist's position first, then the cue's position within
 * it. All and Step only choose cues and hand them to a Set, so neither edits the entries itself.
 */
#include "proxy/cue/PrxSelectionCue.h"

#include "proxy/ProxyCue.h"
#include "proxy/PrxSelectionStep.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"

CPrxSelectionCue::CPrxSelectionCue(CProxyCue* root)
    : CPrxSelection<CPrxCue>(root, TCmdRecepient::SelectionCue),
      m_manager(root != nullptr ? root->GetCueManager() : nullptr) {
    FollowList(m_manager);
}

CSubject* CPrxSelectionCue::ListOf(const CPrxCue* cue) const {
    return cue->GetCuelist();
}

bool CPrxSelectionCue::Address(TCmdCommand /*command*/, const CPrxCue* cue, CCmdItem& named) const {
    const CPrxCuelist* cuelist = cue->GetCuelist();
    const int list = cuelist != nullptr ? cuelist->GetIndex() : -1;
    const int position = cue->GetIndex();
    // Both positions are checked before either is written, so a false result leaves the item
    // untouched.
    if (list < 0 || position < 0) {
        return false;
    }
    // The cue at position 4 of cuelist 2 goes out as 2, 4; Resolve expects that pair at levels 1
    // and 2.
    named.SetIndex(0, list);
    named.SetIndexSub(position);
    return true;
}

void CPrxSelectionCue::Set(const std::vector<CPrxCue*>& cues) {
    CCmdMacro macro;
    if (GetCount() != 0) {
        // Goes in ahead of the adds, since a Clear behind them would take the new cues out again.
        macro.Add(CCmdItem(GetRecipient(), TCmdCommand::Clear));
    }
    AddEach(macro, TCmdCommand::Add, cues);
    Send(macro);
}

void CPrxSelectionCue::All(const CPrxCuelist* cuelist) {
    std::vector<CPrxCue*> cues;
    if (cuelist != nullptr) {
        cues.reserve(cuelist->GetCountCue());
        for (unsigned i = 0; i < cuelist->GetCountCue(); ++i) {
            cues.push_back(cuelist->GetItemCue(i));
        }
    }
    // For a null cuelist the vector is empty, which leaves at most a lone Clear to send.
    Set(cues);
}

void CPrxSelectionCue::Next(const CPrxCuelist* cuelist) {
    Step(cuelist, true);
}

void CPrxSelectionCue::Previous(const CPrxCuelist* cuelist) {
    Step(cuelist, false);
}

void CPrxSelectionCue::Step(const CPrxCuelist* cuelist, bool forward) {
    if (cuelist == nullptr) {
        return;
    }
    const CPrxCue* first = GetItem(0);
    const long at = PrxSelectionStep(first != nullptr ? cuelist->IndexOf(first) : -1, cuelist->GetCountCue(), forward);
    if (at < 0) {
        return;
    }
    if (const CPrxCue* cue = cuelist->GetItemCue(static_cast<unsigned>(at))) {
        CPrxSelection<CPrxCue>::Set(cue);
    }
}

CPrxCue* CPrxSelectionCue::Resolve(const CCmdItem& reply) const {
    const int list = reply.GetIndexSub();
    const int position = reply.GetIndexSubSub();
    // The signs are tested before the casts below, where -1 would turn into a huge unsigned
    // position.
    if (m_manager == nullptr || list < 0 || position < 0) {
        return nullptr;
    }
    const CPrxCuelist* cuelist = m_manager->GetItem(static_cast<unsigned>(list));
    return cuelist != nullptr ? cuelist->GetItemCue(static_cast<unsigned>(position)) : nullptr;
}
