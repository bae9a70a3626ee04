#include "engine/programmer/Programmer.h"
#include "engine/core/Engine.h"

CProgrammer::CProgrammer(CEngine* engine, CFixtureManager* /*fixtures*/, CSelectionFixture* /*selection*/)
    : CEnginePart(engine, TCmdRecepient::Programmer) {}

CProgrammer::~CProgrammer() = default;

void CProgrammer::Receive(const CCmdItem& /*item*/) {}

void CProgrammer::SetManagers() {}

void CProgrammer::ClearManagers() {}

void CProgrammer::OnClock(float /*delta*/) {}

void CProgrammer::Release(const CFixtureSub* /*sub*/) {}

void CProgrammer::Load(const CCue* /*cue*/) {}

void CProgrammer::Record(CPlayback* /*playback*/) {}

void CProgrammer::Delete(CPlayback* /*playback*/) {}

void CProgrammer::Reset() {}
