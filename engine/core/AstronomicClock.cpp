#include "engine/core/AstronomicClock.h"
#include "engine/core/Engine.h"

CAstronomicClock::CAstronomicClock(CEngine* engine) : CEnginePart(engine, TCmdRecepient::AstronomicClock) {}

CAstronomicClock::~CAstronomicClock() = default;

void CAstronomicClock::Receive(const CCmdItem& /*item*/) {}

void CAstronomicClock::SetManagers() {}

void CAstronomicClock::ClearManagers() {}

void CAstronomicClock::OnClock(float /*delta*/) {}
