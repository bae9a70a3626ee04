/*
 * Provides an engine part under the SelectionAction recipient that ignores the commands it
 * receives.
 */
#include "engine/programmer/SelectionAction.h"
#include "engine/core/Engine.h"

CSelectionAction::CSelectionAction(CEngine* engine) : CEnginePart(engine, TCmdRecepient::SelectionAction) {}

CSelectionAction::~CSelectionAction() = default;

void CSelectionAction::Receive(const CCmdItem& /*item*/) {}

void CSelectionAction::SetManagers() {}
