#include "engine/network/UniverseManager.h"
#include "engine/core/Engine.h"

CUniverseManager::CUniverseManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::UniverseManager) {}

CUniverseManager::~CUniverseManager() = default;

void CUniverseManager::Receive(const CCmdItem& /*item*/) {}

void CUniverseManager::SetManagers() {}

void CUniverseManager::OnClock(float /*delta*/) {}

void CUniverseManager::Load(TiXmlNode* /*section*/) {}

void CUniverseManager::Save(TiXmlElement* /*section*/) {}

void CUniverseManager::Clear() {}

bool CUniverseManager::GetModified() const {
    return false;
}

void CUniverseManager::AddDefaults() {}

int CUniverseManager::IndexOf(const CConnection& /*connection*/) const {
    return -1;
}

void CUniverseManager::RefreshReferences() {}

void CUniverseManager::ReleaseReference(const CCore* /*device*/) {}
