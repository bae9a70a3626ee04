#include "engine/programmer/SelectionActionlist.h"
#include "engine/core/Engine.h"

CSelectionActionlist::CSelectionActionlist(CEngine* engine) : CEnginePart(engine, TCmdRecepient(155)) {}

CSelectionActionlist::~CSelectionActionlist() = default;

void CSelectionActionlist::Receive(const CCmdItem& /*item*/) {}

void CSelectionActionlist::SetManagers() {}
