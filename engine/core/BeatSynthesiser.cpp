#include "engine/core/BeatSynthesiser.h"

CBeatSynthesiser::CBeatSynthesiser(CEngine* engine) : m_engine(engine) {}

CBeatSynthesiser::~CBeatSynthesiser() = default;

void CBeatSynthesiser::SetManagers() {}

void CBeatSynthesiser::ClearManagers() {}

void CBeatSynthesiser::OnClock(float /*delta*/) {}

bool CBeatSynthesiser::GetBreak() const {
    return m_break;
}

void CBeatSynthesiser::SetBreak(bool on) {
    m_break = on;
}
