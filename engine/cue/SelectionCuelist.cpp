#include "engine/cue/SelectionCuelist.h"
#include "engine/core/Engine.h"

CSelectionCuelist::CSelectionCuelist(CEngine* engine) : CEnginePart(engine, TCmdRecepient::SelectionCuelist) {}

CSelectionCuelist::~CSelectionCuelist() = default;

void CSelectionCuelist::Receive(const CCmdItem& /*item*/) {}

void CSelectionCuelist::SetManagers(CEngine* /*engine*/) {}

void CSelectionCuelist::ClearManagers() {}

std::vector<CCuelist*>& CSelectionCuelist::GetCuelists() {
    return m_cuelists;
}
