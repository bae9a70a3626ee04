#include "engine/programmer/SelectionGroup.h"
#include "engine/core/Engine.h"

CSelectionGroup::CSelectionGroup(CEngine* engine) : CEnginePart(engine, TCmdRecepient::SelectionGroup) {}

CSelectionGroup::~CSelectionGroup() = default;

void CSelectionGroup::Receive(const CCmdItem& /*item*/) {}

void CSelectionGroup::SetManagers() {}

void CSelectionGroup::ClearManagers() {}
