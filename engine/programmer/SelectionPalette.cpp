#include "engine/programmer/SelectionPalette.h"
#include "engine/core/Engine.h"

CSelectionPalette::CSelectionPalette(CEngine* engine) : CEnginePart(engine, TCmdRecepient::SelectionPalette) {}

CSelectionPalette::~CSelectionPalette() = default;

void CSelectionPalette::Receive(const CCmdItem& /*item*/) {}

void CSelectionPalette::SetManagers() {}

void CSelectionPalette::ClearManagers() {}
