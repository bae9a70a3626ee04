#include "engine/programmer/FxAdmin.h"

#include "base/Fx.h"
#include "engine/core/BeatSynthesiser.h"

#include <atomic>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// x brought into [0, period). Remainders keep a huge step from looping and an
// infinite one from reaching the output; what is not finite counts as 0.
double Wrap(double x, double period) {
    // Each cycle moves by less than a turn: most calls end here.
    if (x >= 0.0 && x < period) {
        return x;
    }
    if (!std::isfinite(x)) {
        return 0.0;
    }
    double r = std::fmod(x, period);
    if (r < 0.0) {
        r += period;
    }
    // A tiny negative remainder rounds up to the period itself.
    return r < period ? r : 0.0;
}

double Finite(double x) {
    return std::isfinite(x) ? x : 0.0;
}

std::atomic<const CBeatSynthesiser*> g_beat{nullptr};

} // namespace

CFxAdmin::CFxAdmin(TArgumentType type) : m_value(type) {}

bool CFxAdmin::GetBreak() const {
    const CBeatSynthesiser* beat = g_beat.load(std::memory_order_acquire);
    return beat != nullptr && beat->GetBreak();
}

void CFxAdmin::SetBeatSynthesiser(const CBeatSynthesiser* beat) {
    g_beat.store(beat, std::memory_order_release);
}

void CFxAdmin::Reset(bool random) {
    m_angle = 0.0;
    m_phase = random ? static_cast<double>(std::rand()) * CFx::c_double_pi / 2147483647.0 : 0.0;
}

void CFxAdmin::AddTimeDelta(double delta) {
    if (GetBreak()) {
        return;
    }
    delta = Finite(delta);
    m_angle = Wrap(m_angle + delta, CFx::c_double_pi);
    const double flip = m_flip_time + delta;
    if (flip >= std::numbers::pi || flip < 0.0) {
        m_flip_time = Wrap(flip, std::numbers::pi);
        m_flip_pending = true;
    } else {
        m_flip_time = flip;
    }
}

void CFxAdmin::SubtractTime(double delta) {
    if (GetBreak()) {
        return;
    }
    delta = Finite(delta);
    m_angle = Finite(m_angle - delta);
    m_flip_time = Finite(m_flip_time - delta);
}

void CFxAdmin::SetPhase(double phase) {
    m_phase = Finite(phase);
}

double CFxAdmin::GetPosition() const {
    return Wrap(Finite(m_phase * CFx::c_double_pi) + m_angle, CFx::c_double_pi);
}
