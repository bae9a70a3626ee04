#include "engine/programmer/PaletteManager.h"
#include "engine/core/Engine.h"

CPaletteManager::CPaletteManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::PaletteManager) {}

CPaletteManager::~CPaletteManager() = default;

void CPaletteManager::Receive(const CCmdItem& /*item*/) {}

void CPaletteManager::SetManagers() {}

void CPaletteManager::ClearManagers() {}

void CPaletteManager::Refresh(const CFixtureSub* /*sub*/) {}

void CPaletteManager::ReleaseFixture(const CFixtureSub* /*sub*/) {}

void CPaletteManager::Load(TiXmlNode* /*section*/) {}

void CPaletteManager::Save(TiXmlElement* /*section*/) {}

void CPaletteManager::New() {}

bool CPaletteManager::GetModified() const {
    return false;
}
