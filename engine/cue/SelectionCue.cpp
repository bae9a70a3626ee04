#include "engine/cue/SelectionCue.h"
#include "engine/core/Engine.h"

#include <algorithm>

CSelectionCue::CSelectionCue(CEngine* engine) : CEnginePart(engine, TCmdRecepient::SelectionCue) {}

CSelectionCue::~CSelectionCue() = default;

void CSelectionCue::Receive(const CCmdItem& /*item*/) {}

void CSelectionCue::SetManagers() {}

void CSelectionCue::ClearManagers() {}

void CSelectionCue::Remove(const CCue* cue) {
    m_cues.erase(std::remove(m_cues.begin(), m_cues.end(), cue), m_cues.end());
}
