#pragma once

#include "app/MirrorTable.h"

#include <climits>
#include <cmath>

// What the audio input shares with its GUI mirror: the input switch and
// the chosen device, and the rows through which both ends speak of them.
class CBaseAudioInManager {
public:
    CBaseAudioInManager(const CBaseAudioInManager&) = delete;
    CBaseAudioInManager& operator=(const CBaseAudioInManager&) = delete;

    bool GetEnabled() const { return m_enabled; }
    // The audio library's device index; -1 while none is chosen.
    int GetDevice() const { return m_device; }

    // A device number as it travels (a float): the whole numbers of the
    // signed 32-bit range; false for anything else, which is ignored.
    static bool DeviceFromValue(float value, int& device) {
        if (!std::isfinite(value) || value != std::trunc(value) || value < static_cast<float>(INT_MIN) ||
            value >= -static_cast<float>(INT_MIN)) {
            return false;
        }
        device = static_cast<int>(value);
        return true;
    }

    // The device-list count (each end keeps its list its own way), the
    // switch and the device, which travels as a float. A code no row names
    // asks for all three.
    static const CMirrorTable<CBaseAudioInManager>& MirrorTable() {
        using B = CBaseAudioInManager;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorCountRow<B>(ncList, TCmdCommand::GetCount),
            MirrorMember<&B::m_enabled>(ncEnabled, TCmdCommand::ccGetEnabled, TCmdCommand::ccSetEnabled),
            {{ncAudioDevice, TCmdCommand::ccGetAudioDevice, TCmdCommand::ccSetAudioDevice, arFloat},
             [](const B& state) { return CArg(static_cast<float>(state.m_device)); },
             [](B& state, const CArg& value) {
                 int device = -1;
                 return DeviceFromValue(static_cast<float>(value), device) &&
                        MirrorStoreChanged(state.m_device, device);
             }},
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    CBaseAudioInManager() = default;
    ~CBaseAudioInManager() = default;

    bool m_enabled = false;
    int m_device = -1;
};
