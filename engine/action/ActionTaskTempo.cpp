#include "engine/action/ActionTaskTempo.h"

#include "engine/action/ActionContext.h"
#include "engine/fixture/BeatSynthesiser.h"

#include <cmath>

namespace {

// A Float counts 0 to 1 as 0 to 60; NaN and infinity have no tempo.
std::optional<unsigned> TempoOfEvent(const CArg& value) {
    if (value.GetType() != arFloat) {
        return value.GetUnsigned();
    }
    const double bpm = std::trunc(static_cast<double>(static_cast<float>(value)) * 60.0);
    if (!std::isfinite(bpm) || bpm < 0.0 || bpm > CActionTaskTempo::c_max_bpm) {
        return std::nullopt;
    }
    return static_cast<unsigned>(bpm);
}

} // namespace

CActionTaskTempo::CActionTaskTempo(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attTempo),
      m_beat(context != nullptr ? context->beat_synthesiser : nullptr) {
    SetupParameters();
}

std::optional<unsigned> CActionTaskTempo::NewBpm(const CArg& value, unsigned current) const {
    std::optional<unsigned> bpm;
    switch (GetFunction()) {
    case atfuSet:
        bpm = m_parameter1.GetUnsigned();
        break;
    case atfuToggle:
        bpm = m_parameter1.GetUnsigned() == current ? m_parameter2.GetUnsigned() : m_parameter1.GetUnsigned();
        break;
    case atfuDecrement:
        bpm = current - 1;
        break;
    case atfuIncrement:
        bpm = current + 1;
        break;
    default:
        bpm = TempoOfEvent(value);
        break;
    }
    if (bpm && (*bpm == 0 || *bpm > c_max_bpm)) {
        return std::nullopt;
    }
    return bpm;
}

void CActionTaskTempo::OnEvent(const CArg& value, unsigned /*depth*/) {
    if (m_beat == nullptr || GetFeature() != atfeTempo) {
        return;
    }
    if (const std::optional<unsigned> bpm = NewBpm(value, m_beat->GetBpm())) {
        m_beat->SetBpm(*bpm);
    }
}

void CActionTaskTempo::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    const bool set = GetFunction() == atfuSet || GetFunction() == atfuToggle;
    static_cast<void>(parameter1.SetType(set ? arUnsigned : arUnknown));
    static_cast<void>(parameter2.SetType(GetFunction() == atfuToggle ? arUnsigned : arUnknown));
}
