/*
 * Keeps an ordered list of selected cues that it does not own, and reports the new count after
 * edits. Receive resolves the indices of a command to a cuelist or cue through the cue manager,
 * tries the common edits first and then handles All, stepping and requests. Selection helpers
 * shared with other code do the lookups, the stepping and the replies. Commands that name a cue or
 * cuelist need SetManagers to have run, since without the manager the lookups give null.
 */
#include "engine/cue/SelectionCue.h"
#include "engine/common/EngineRoot.h"
#include "engine/cue/BaseCuelist.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueContext.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/programmer/BaseSelection.h"

#include <algorithm>

CSelectionCue::CSelectionCue(const SCueContext& context)
    : CEnginePart(context.root, TCmdRecepient::SelectionCue), m_context(&context),
      m_maximum(static_cast<uint32_t>(CBaseCuelist::c_max_cues)) {}

CSelectionCue::~CSelectionCue() = default;

void CSelectionCue::SetManagers() {
    m_manager = m_context->cues;
}

void CSelectionCue::ClearManagers() {
    m_manager = nullptr;
}

CCue* CSelectionCue::GetItem(unsigned index) const {
    return index < m_cues.size() ? m_cues[index] : nullptr;
}

int CSelectionCue::IndexOf(const CCue* cue) const {
    const auto found = std::find(m_cues.begin(), m_cues.end(), cue);
    return found == m_cues.end() ? -1 : static_cast<int>(found - m_cues.begin());
}

// Refusing a cue that is already selected keeps the entries unique, so the first match found by
// IndexOf or Remove is the only one Add can have made.
void CSelectionCue::Add(CCue* cue, bool quiet) {
    if (cue == nullptr || IsSelected(cue)) {
        return;
    }
    m_cues.push_back(cue);
    if (!quiet) {
        SendCommandList();
    }
}

// The list holds plain pointers, so a cue must leave it before its cuelist deletes it; the replies
// built in Receive read through them.
void CSelectionCue::Remove(const CCue* cue) {
    const auto found = std::find(m_cues.begin(), m_cues.end(), cue);
    if (found == m_cues.end()) {
        return;
    }
    m_cues.erase(found);
    SendCommandList();
}

// An empty selection sends nothing, so callers cannot count on a message from each call.
void CSelectionCue::Clear() {
    if (m_cues.empty()) {
        return;
    }
    m_cues.clear();
    SendCommandList();
}

// A null cue leaves the old selection standing. With three cues selected the counts sent are 0 and
// then 1; with none, only 1.
void CSelectionCue::Set(CCue* cue) {
    if (cue == nullptr) {
        return;
    }
    Clear();
    m_cues.push_back(cue);
    SendCommandList();
}

void CSelectionCue::Toggle(CCue* cue) {
    if (cue == nullptr) {
        return;
    }
    const auto found = std::find(m_cues.begin(), m_cues.end(), cue);
    if (found != m_cues.end()) {
        m_cues.erase(found);
    } else {
        // A cue switched off and on again goes to the end, so toggling twice can change the
        // selection order.
        m_cues.push_back(cue);
    }
    SendCommandList();
}

void CSelectionCue::All(const CCuelist* cuelist) {
    if (cuelist == nullptr) {
        return;
    }
    selection::FillAll(m_cues, cuelist->GetCountCue(), [cuelist](unsigned i) { return cuelist->GetItemCue(i); });
    SendCommandList();
}

// The helper picks the neighbour from the current selection, the length of the cuelist and the
// position of a cue in it. A candidate replaces the whole selection through Set; without one, the
// selection stays and nothing is sent.
void CSelectionCue::Step(const CCuelist* cuelist, bool forward) {
    if (cuelist == nullptr) {
        return;
    }
    CCue* candidate = selection::StepCandidate(
        m_cues, forward, cuelist->GetCountCue(), [cuelist](unsigned i) { return cuelist->GetItemCue(i); },
        [cuelist](const CCue* cue) { return cuelist->IndexOf(cue); });
    if (candidate != nullptr) {
        Set(candidate);
    }
}

void CSelectionCue::Next(const CCuelist* cuelist) {
    Step(cuelist, true);
}

void CSelectionCue::Previous(const CCuelist* cuelist) {
    Step(cuelist, false);
}

void CSelectionCue::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::SelectionCue, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CSelectionCue::SendCommandList() {
    CCmdItem item(TCmdRecepient::SelectionCue, TCmdCommand::GetCount);
    item.SetArgument1(CArg(GetCount()));
    SendItem(item);
}

// Gives null before SetManagers and after ClearManagers. All and Step accept that null and do
// nothing.
CCuelist* CSelectionCue::CuelistAt(int index) const {
    return m_manager != nullptr ? selection::AtLevel(index, [this](unsigned i) { return m_manager->GetItem(i); })
                                : nullptr;
}

void CSelectionCue::Receive(const CCmdItem& item) {
    // Two levels: index 2 with sub-index 5 names item 5 of cuelist 2. It is a callable, so the
    // lookup happens only when the edit helper asks for the cue.
    const auto named = [&]() -> CCue* {
        const CCuelist* cuelist = CuelistAt(item.GetIndex());
        return cuelist != nullptr
                   ? selection::AtLevel(item.GetIndexSub(), [cuelist](unsigned i) { return cuelist->GetItemCue(i); })
                   : nullptr;
    };
    // True means the command was dealt with, so the switch below sees only what the common edits
    // left over.
    if (selection::ReceiveEdit(*this, item.GetCommand(), named)) {
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::All:
        All(CuelistAt(item.GetIndex()));
        return;
    case TCmdCommand::Previous:
        Previous(CuelistAt(item.GetIndex()));
        return;
    case TCmdCommand::Next:
        Next(CuelistAt(item.GetIndex()));
        return;
    case TCmdCommand::GetCount:
    case TCmdCommand::ccGetIndex: {
        CCmdItem reply;
        // The reply is sent only when the helper reports that it has filled one in.
        if (selection::AnswerRequest(item, m_cues, reply, [](CCmdItem& answer, const CCue* cue) {
                const CCuelist* cuelist = cue->GetCuelist();
                // A cue without a cuelist is answered with -1 in place of the cuelist's index.
                answer.SetIndexSub(cuelist != nullptr ? cuelist->GetIndex() : -1);
                answer.SetIndexSubSub(cue->GetIndex());
            })) {
            SendItem(reply);
        }
        return;
    }
    default:
        return;
    }
}
