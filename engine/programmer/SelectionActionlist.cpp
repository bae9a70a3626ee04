/*
 * Ties an engine part to its own recipient code; commands sent to it and its manager hookup change
 * nothing.
 */
#include "engine/programmer/SelectionActionlist.h"
#include "engine/core/Engine.h"

CSelectionActionlist::CSelectionActionlist(CEngine* engine) : CEnginePart(engine, TCmdRecepient::SelectionActionlist) {}

CSelectionActionlist::~CSelectionActionlist() = default;

void CSelectionActionlist::Receive(const CCmdItem& /*item*/) {}

void CSelectionActionlist::SetManagers() {}
