#include "engine/programmer/SelectionFixture.h"
#include "engine/core/Engine.h"

CSelectionFixture::CSelectionFixture(CEngine* engine) : CEnginePart(engine, TCmdRecepient::SelectionFixture) {}

CSelectionFixture::~CSelectionFixture() = default;

void CSelectionFixture::Receive(const CCmdItem& /*item*/) {}

void CSelectionFixture::SetManagers() {}

void CSelectionFixture::ClearManagers() {}

void CSelectionFixture::Clear() {}

void CSelectionFixture::Refresh(const CFixtureSub* /*sub*/) const {}

void CSelectionFixture::Remove(const CFixtureSub* /*sub*/) {}

void CSelectionFixture::UpdateGroups() {}
