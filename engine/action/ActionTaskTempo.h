#pragma once

#include "engine/action/ActionTask.h"

#include <optional>

class CAction;
class CBeatSynthesiser;
struct SActionContext;

// Tempo: sets the beat synthesiser's tempo from parameter 1 (and 2), one
// beat up or down, or from the event. A tempo of 0 or above c_max_bpm is
// never set. Engine thread.
class CActionTaskTempo : public CActionTask {
public:
    static constexpr unsigned c_max_bpm = 1000;

    CActionTaskTempo(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    // Unsigned tempos for "Set" and "Toggle" (the second one "Toggle"'s).
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    // The tempo the function makes of the event, from the current one;
    // none when nothing is to be set.
    std::optional<unsigned> NewBpm(const CArg& value, unsigned current) const;

private:
    CBeatSynthesiser* m_beat;
};
