#pragma once

#include "app/MirrorTable.h"
#include "base/CueTypes.h"
#include "engine/common/PlaybackType.h"

#include <cstdint>
#include <string>

// What a playback button does.
enum TPlaybackFunction : uint32_t {
    pfFlash = 0,
    pfSolo = 1,
    pfGoPlus = 2,
    pfGoMinus = 3,
    pfRelease = 4,
    pfNone = 5,
};

// The automatic level change of a playback.
enum TContinuousMode : uint32_t {
    cmOff = 0,
    cmIncrement = 1,
    cmDecrement = 2,
    cmBounce = 3,
};

// The fields of a playback that the engine playback and its GUI mirror
// share. The setters belong to those classes.
class CBasePlayback {
public:
    static constexpr uint32_t c_default_bundle = 0;
    static constexpr float c_default_speed = 0.5f;
    static constexpr float c_default_attack = 0.5f;
    static constexpr TPlaybackFunction i_default_button_tertiair = pfGoMinus;
    static constexpr TPlaybackFunction i_default_button_quadruple = pfRelease;

    explicit CBasePlayback(TPlaybackType type) : m_type(type), m_intensity(GetDefaultIntensity(type)) {}

    TPlaybackType GetType() const { return m_type; }
    // The label of the assigned cuelist; the state, step and step count are
    // the cuelist's, mirrored.
    const std::string& GetLabel() const { return m_label; }
    TPlayState GetState() const { return m_state; }
    unsigned GetStepIndex() const { return m_step_index; }
    unsigned GetStepCount() const { return m_step_count; }
    TPlaybackFunction GetFunctionButtonPrimair() const { return m_function_primair; }
    TPlaybackFunction GetFunctionButtonSecundair() const { return m_function_secundair; }
    TPlaybackFunction GetFunctionButtonTertiair() const { return m_function_tertiair; }
    TPlaybackFunction GetFunctionButtonQuadruple() const { return m_function_quadruple; }
    uint32_t GetBundle() const { return m_bundle; }
    bool GetFaderStart() const { return m_fader_start; }
    bool GetBackground() const { return m_background; }
    bool GetFlash() const { return m_flash; }
    bool GetSolo() const { return m_solo; }
    float GetIntensity() const { return m_intensity; }
    float GetSpeed() const { return m_speed; }
    float GetAttack() const { return m_attack; }
    float GetFxRate() const { return m_fx_rate; }

    // Faders start down, every other kind at full.
    static float GetDefaultIntensity(TPlaybackType type) { return type == ptFader ? 0.0f : 1.0f; }
    // "" beyond "-"; the reading ignores case and gives 5 when nothing matches.
    static std::string FunctionToString(TPlaybackFunction function);
    static TPlaybackFunction StringToFunction(const std::string& text);
    // "" beyond "Unknown"; the reading ignores case and gives 8 when nothing
    // matches.
    static std::string CommandToString(TPlaybackCommand command);
    static TPlaybackCommand StringToCommand(const std::string& text);

    // The values the mirror keeps, in the order a code 0 asks for them; a
    // code no row names asks for all of them. The step reports with its own
    // code here, while the engine playback reports it with the cuelist's
    // index code, which the mirror takes as the step's.
    static const CMirrorTable<CBasePlayback>& MirrorTable() {
        using B = CBasePlayback;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_bundle>(ncBundle, C::ccGetBundle, C::ccSetBundle),
            MirrorMember<&B::m_label>(ncLabel, C::GetLabel, C::ccAssign),
            MirrorMember<&B::m_state>(ncState, C::GetState),
            MirrorMember<&B::m_intensity>(NotifyAttribute(atDimmer), C::ccGetIntensity),
            MirrorMember<&B::m_speed>(ncSpeed, C::GetSpeed),
            MirrorMember<&B::m_attack>(ncAttack, C::GetAttack),
            MirrorMember<&B::m_fx_rate>(ncFxRate, C::ccGetFxRate),
            MirrorMember<&B::m_step_index>(ncStepIndex, C::ccGetIndex),
            MirrorMember<&B::m_step_count>(ncList, C::GetCount),
            MirrorMember<&B::m_fader_start>(ncFaderStart, C::ccGetFaderStart, C::ccSetFaderStart),
            MirrorMember<&B::m_background>(ncBackground, C::ccGetBackground, C::ccSetBackground),
            MirrorMember<&B::m_function_primair>(ncButtonFunction, C::ccGetFunctionPrimair, C::ccSetFunctionPrimair),
            MirrorMember<&B::m_function_secundair>(ncButtonFunction, C::ccGetFunctionSecundair,
                                                   C::ccSetFunctionSecundair),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    TPlaybackType m_type;
    TPlaybackFunction m_function_primair = pfFlash;
    TPlaybackFunction m_function_secundair = pfGoPlus;
    TPlaybackFunction m_function_tertiair = i_default_button_tertiair;
    TPlaybackFunction m_function_quadruple = i_default_button_quadruple;
    uint32_t m_bundle = c_default_bundle;
    bool m_fader_start = false;
    bool m_background = false;
    bool m_flash = false;
    bool m_solo = false;
    float m_intensity;
    float m_speed = c_default_speed;
    float m_attack = c_default_attack;
    float m_fx_rate = 0.0f;
    std::string m_label;
    TPlayState m_state = psUnknown;
    unsigned m_step_index = 0;
    unsigned m_step_count = 0;
};
