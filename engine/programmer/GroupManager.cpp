#include "engine/programmer/GroupManager.h"
#include "engine/core/Engine.h"

CGroupManager::CGroupManager(CEngine* engine, CFixtureManager* /*fixtures*/)
    : CEnginePart(engine, TCmdRecepient::GroupManager) {}

CGroupManager::~CGroupManager() = default;

void CGroupManager::Receive(const CCmdItem& /*item*/) {}

void CGroupManager::SetManagers() {}

void CGroupManager::ClearManagers() {}

void CGroupManager::OnClock() {}

CGroup* CGroupManager::GetItem(unsigned /*index*/) const {
    return nullptr;
}

void CGroupManager::Refresh(const CFixtureSub* /*sub*/) {}

void CGroupManager::Release(const CFixtureSub* /*sub*/) {}

void CGroupManager::Load(TiXmlNode* /*section*/) {}

void CGroupManager::Save(TiXmlElement* /*section*/) {}

void CGroupManager::Clear() {}

bool CGroupManager::GetModified() const {
    return false;
}
