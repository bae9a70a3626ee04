#include "engine/cue/CueManager.h"
#include "engine/core/Engine.h"

CCueManager::CCueManager(CEngine* engine, CFixtureManager* /*fixtures*/, CGroupManager* /*groups*/,
                         CSelectionFixture* /*selection*/, COptions* /*options*/)
    : CEnginePart(engine, TCmdRecepient::CueManager) {}

CCueManager::~CCueManager() = default;

void CCueManager::Receive(const CCmdItem& /*item*/) {}

void CCueManager::SetManagers() {}

void CCueManager::ClearManagers() {}

CCuelist* CCueManager::GetItem(unsigned /*index*/) const {
    return nullptr;
}

CCuelist* CCueManager::GetItemGlobal(unsigned /*index*/) const {
    return nullptr;
}

void CCueManager::RebuildGlobals() {}

void CCueManager::Refresh(const CFixtureSub* /*sub*/) {}

void CCueManager::Release(const CFixtureSub* /*sub*/) {}

void CCueManager::SetHasRunThisCycle(bool /*has_run*/) {}

void CCueManager::Load(TiXmlNode* /*section*/) {}

void CCueManager::Save(TiXmlElement* /*section*/) {}

void CCueManager::Clear() {}

bool CCueManager::GetModified() const {
    return false;
}

int CCueManager::IndexOf(const CCuelist* /*cuelist*/) const {
    return -1;
}

int CCueManager::IndexOfGlobal(const CCuelist* /*cuelist*/) const {
    return -1;
}
