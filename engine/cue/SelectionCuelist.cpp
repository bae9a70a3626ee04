#include "engine/cue/SelectionCuelist.h"
#include "engine/core/Engine.h"
#include "engine/cue/BaseCuelistManager.h"

CSelectionCuelist::CSelectionCuelist(CEngine* engine)
    : CBaseSelection<CCuelist>(engine, TCmdRecepient::SelectionCuelist, CBaseCuelistManager::c_max_cuelist) {}

CSelectionCuelist::~CSelectionCuelist() = default;

void CSelectionCuelist::Receive(const CCmdItem& /*item*/) {}

void CSelectionCuelist::SetManagers(CEngine* /*engine*/) {}

void CSelectionCuelist::ClearManagers() {}
