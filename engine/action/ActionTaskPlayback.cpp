#include "engine/action/ActionTaskPlayback.h"

#include "engine/action/ActionContext.h"
#include "engine/cue/BasePlaybackManager.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/cue/PlaybackManager.h"

#include "base/CueNumber.h"

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr unsigned c_bank_size = CBasePlaybackManager::c_bank_size;
constexpr unsigned c_last_bank = CBasePlaybackManager::c_max_bank - 1;

// A number counted from 1, as an index limited to `last`; 0 counts as 1.
unsigned LimitedIndex(unsigned number, unsigned last) {
    return number == 0 ? 0 : std::min(number - 1, last);
}

std::string BankText(unsigned bank) {
    return std::to_string(bank + 1) + ".x";
}

// The features that act on the playback alone, one row each.
struct SPlaybackFeature {
    TActionTaskFeature feature;
    void (*apply)(CPlayback& playback, float centred, float plain);
};

const SPlaybackFeature c_playback_features[] = {
    {atfeGoPlus, [](CPlayback& playback, float, float) { playback.GoForward(); }},
    {atfeGoMinus, [](CPlayback& playback, float, float) { playback.GoBack(); }},
    {atfeRelease, [](CPlayback& playback, float, float) { playback.Release(); }},
    {atfeSpeed, [](CPlayback& playback, float centred, float) { playback.SetSpeed(centred); }},
    {atfeAttack, [](CPlayback& playback, float, float plain) { playback.SetAttack(plain); }},
    {atfeFxRate, [](CPlayback& playback, float centred, float) { playback.SetFxRate(centred); }},
};

// The intensity functions that run continuously, with their modes.
struct SContinuous {
    TActionTaskFunction function;
    TContinuousMode mode;
};

const SContinuous c_continuous[] = {
    {atfuContinuousDecrement, cmDecrement},
    {atfuContinuousIncrement, cmIncrement},
    {atfuContinuousBounce, cmBounce},
};

} // namespace

CActionTaskPlayback::CActionTaskPlayback(CAction* action, const SActionContext* context, TCmdRecepient recipient,
                                         TActionTaskType type)
    : CActionTask(action, context, recipient, type),
      m_playbacks(context != nullptr ? context->playback_manager : nullptr),
      m_kind(type == attPlaybackButton ? ptButton : ptFader) {
    // The first playback of the first bank.
    CArg first{std::string("1.1")};
    CBaseActionTask::SetIdentifier(first);
    SetupParameters();
}

void CActionTaskPlayback::SetIdentifier(const CArg& identifier) {
    CArg stored = identifier;
    if (identifier.GetType() == arUnsigned) {
        m_index = identifier.GetUnsigned();
        stored = CArg(std::to_string(m_index / c_bank_size + 1) + "." + std::to_string(m_index % c_bank_size + 1));
    } else if (identifier.GetType() == arString) {
        const std::string& text = identifier.GetString();
        unsigned bank = 0;
        unsigned slot = 0;
        if (std::sscanf(text.c_str(), "%u.%u", &bank, &slot) == 2) {
            m_mode = smPlayback;
            m_index = LimitedIndex(bank, c_last_bank) * c_bank_size + LimitedIndex(slot, c_bank_size - 1);
        } else if (std::sscanf(text.c_str(), "%u", &bank) == 1 || std::sscanf(text.c_str(), "bank%u", &bank) == 1) {
            m_mode = smBank;
            m_index = LimitedIndex(bank, c_last_bank);
            stored = CArg(BankText(m_index));
        } else {
            m_mode = smAll;
            stored = CArg(std::string("x.x"));
        }
    }
    CActionTask::SetIdentifier(static_cast<const CArg&>(stored));
}

unsigned CActionTaskPlayback::GetCount() const {
    switch (m_mode) {
    case smPlayback:
        return 1;
    case smBank:
        return c_bank_size;
    case smAll:
        return m_playbacks != nullptr ? c_bank_size * m_playbacks->GetCount(m_kind) : 0;
    }
    return 0;
}

CPlayback* CActionTaskPlayback::GetPlayback(unsigned i) const {
    if (m_playbacks == nullptr) {
        return nullptr;
    }
    switch (m_mode) {
    case smPlayback:
        return m_playbacks->GetItemPlayback(m_kind, m_index);
    case smBank: {
        CPlaybackBank* bank = m_playbacks->GetItem(m_kind, m_index);
        return bank != nullptr ? bank->GetItem(i) : nullptr;
    }
    case smAll:
        return m_playbacks->GetItemPlayback(m_kind, i);
    }
    return nullptr;
}

void CActionTaskPlayback::OnEvent(const CArg& value, unsigned /*depth*/) {
    // A cue may change the banks: the count is read again at every step.
    for (unsigned i = 0; i < GetCount(); ++i) {
        OnEvent(GetPlayback(i), value);
    }
}

float CActionTaskPlayback::EventValue(const CArg& value) {
    switch (value.GetType()) {
    case arString: {
        float parsed = 0.0f;
        return boost::conversion::try_lexical_convert(value.GetString(), parsed) ? parsed : 0.0f;
    }
    case arUnsigned:
        return static_cast<float>(value.GetUnsigned()) / 255.0f;
    case arFloat:
        return static_cast<float>(value);
    case arBool:
        return static_cast<bool>(value) ? 1.0f : 0.0f;
    default:
        return 0.0f;
    }
}

void CActionTaskPlayback::Levels(const CArg& value, float& centred, float& plain) const {
    if (GetFunction() != atfuControl) {
        centred = plain = static_cast<float>(m_parameter1);
        return;
    }
    plain = EventValue(value);
    centred = value.GetMin() == 0.0f ? 2.0f * plain - 1.0f : plain;
}

void CActionTaskPlayback::OnEvent(CPlayback* playback, const CArg& value) {
    if (playback == nullptr) {
        return;
    }
    const TActionTaskFeature feature = GetFeature();
    if (feature == atfeIntensity) {
        OnEventIntensity(playback, value);
        return;
    }
    if (feature == atfeJump) {
        OnEventJump(playback, value);
        return;
    }
    const auto row = std::find_if(std::begin(c_playback_features), std::end(c_playback_features),
                                  [feature](const SPlaybackFeature& each) { return each.feature == feature; });
    if (row != std::end(c_playback_features)) {
        float centred = 0.0f;
        float plain = 0.0f;
        Levels(value, centred, plain);
        row->apply(*playback, centred, plain);
    }
}

void CActionTaskPlayback::OnEventIntensity(CPlayback* playback, const CArg& value) {
    const TActionTaskFunction function = GetFunction();
    const float level = function == atfuControl ? EventValue(value) : static_cast<float>(m_parameter1);
    const auto continuous = std::find_if(std::begin(c_continuous), std::end(c_continuous),
                                         [function](const SContinuous& each) { return each.function == function; });
    if (continuous != std::end(c_continuous)) {
        playback->SetIntensityContinuous(continuous->mode, level);
        return;
    }
    switch (function) {
    case atfuToggle:
        playback->SetIntensity(playback->GetIntensity() == level ? static_cast<float>(m_parameter2) : level);
        break;
    case atfuDecrement:
        playback->SetIntensity(playback->GetIntensity() - level);
        break;
    case atfuIncrement:
        playback->SetIntensity(playback->GetIntensity() + level);
        break;
    case atfuStopContinuous:
        playback->SetIntensityContinuous(cmOff, 0.0f);
        break;
    default:
        playback->SetIntensity(level);
        break;
    }
}

void CActionTaskPlayback::OnEventJump(CPlayback* playback, const CArg& value) {
    if (GetFunction() == atfuSet) {
        // Counted from 1; 0 wraps past every cue and is ignored.
        playback->Jump(m_parameter1.GetUnsigned() - 1u, false);
        return;
    }
    if (GetFunction() != atfuControl) {
        return;
    }
    switch (value.GetType()) {
    case arFloat:
        playback->Jump(static_cast<float>(value), false);
        break;
    case arString:
        playback->Jump(CCueNumber(value.GetString()), false);
        break;
    case arCueNumber:
        playback->Jump(static_cast<CCueNumber>(value), false);
        break;
    default:
        playback->Jump(CCueNumber(static_cast<uint16_t>(value.GetUnsigned() & 0xFFFFu), 0), false);
        break;
    }
}

void CActionTaskPlayback::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter2.SetType(arUnknown));
    TArgumentType first = arUnknown;
    switch (GetFunction()) {
    case atfuToggle:
        first = arPercentage;
        static_cast<void>(parameter2.SetType(arPercentage));
        break;
    case atfuSet:
        first = GetFeature() == atfeJump ? arUnsigned
                : (GetFeature() == atfeIntensity || GetFeature() == atfeSpeed || GetFeature() == atfeAttack ||
                   GetFeature() == atfeFxRate)
                    ? arPercentage
                    : arUnknown;
        break;
    case atfuDecrement:
    case atfuIncrement:
    case atfuContinuousDecrement:
    case atfuContinuousIncrement:
    case atfuContinuousBounce:
        first = arPercentage;
        break;
    default:
        break;
    }
    static_cast<void>(parameter1.SetType(first));
}
