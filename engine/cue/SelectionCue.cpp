#include "engine/cue/SelectionCue.h"
#include "engine/core/Engine.h"

CSelectionCue::CSelectionCue(CEngine* engine) : CEnginePart(engine, TCmdRecepient::SelectionCue) {}

CSelectionCue::~CSelectionCue() = default;

void CSelectionCue::Receive(const CCmdItem& /*item*/) {}

void CSelectionCue::SetManagers() {}

void CSelectionCue::ClearManagers() {}

void CSelectionCue::Remove(const CCue* /*cue*/) {}
