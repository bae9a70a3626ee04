/*
 * Sets up an engine part under its own recipient code, with commands and manager hookup both
 * accepted and ignored.
 */
#include "engine/programmer/SelectionActionTask.h"
#include "engine/core/Engine.h"

CSelectionActionTask::CSelectionActionTask(CEngine* engine) : CEnginePart(engine, TCmdRecepient::SelectionActionTask) {}

CSelectionActionTask::~CSelectionActionTask() = default;

void CSelectionActionTask::Receive(const CCmdItem& /*item*/) {}

void CSelectionActionTask::SetManagers() {}
