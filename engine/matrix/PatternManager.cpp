#include "engine/matrix/PatternManager.h"
#include "engine/core/Engine.h"

CPatternManager::CPatternManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::PatternManager) {}

CPatternManager::~CPatternManager() = default;

void CPatternManager::Receive(const CCmdItem& /*item*/) {}

void CPatternManager::SetManagers() {}

void CPatternManager::ClearManagers() {}

void CPatternManager::Load(TiXmlNode* /*section*/) {}

void CPatternManager::Save(TiXmlElement* /*section*/) {}

void CPatternManager::New() {}

bool CPatternManager::GetModified() const {
    return false;
}
