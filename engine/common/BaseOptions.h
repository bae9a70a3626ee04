#pragma once

#include "app/Arg.h"
#include "base/IpAddress.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

enum TActionSource : uint32_t;
enum TActionTaskType : uint32_t;
enum TActionTouchScreenType : uint32_t;
enum TPatternType : uint32_t;
enum TTimecodeSource : uint32_t;

// The settings that the engine and the GUI mirror of the settings share.
class CBaseOptions {
public:
    CBaseOptions() = default;
    CBaseOptions(const CBaseOptions&) = delete;
    CBaseOptions& operator=(const CBaseOptions&) = delete;
    virtual ~CBaseOptions() = default;

    // The switches on, the forward flags off and both forward lists empty.
    virtual void Reset();

    TTimecodeSource GetTimecodeSource() const { return m_timecode_source; }
    TActionSource GetActionSource() const { return m_action_source; }
    TActionTaskType GetActionTaskType() const { return m_action_task_type; }
    TActionTouchScreenType GetActionTouchScreenType() const { return m_action_touch_screen_type; }
    TPatternType GetPatternType() const { return m_pattern_type; }
    float GetLatitude() const { return m_latitude; }
    float GetLongitude() const { return m_longitude; }
    int GetUtc() const { return m_utc; }
    // The user-interface sounds; also read on the GUI thread.
    bool GetAudioOutEnabled() const { return m_audio_out_enabled; }
    bool Get24HoursClock() const { return m_24hours_clock; }
    bool GetTrackCursor() const { return m_track_cursor; }
    bool GetForwardOsc() const { return m_forward_osc; }
    bool GetForwardUdp() const { return m_forward_udp; }
    // Also read on the GUI thread, at start-up.
    bool GetCheckUpdates() const { return m_check_updates; }
    bool GetAutoSave() const { return m_auto_save; }
    unsigned GetCountForwardOsc() const { return static_cast<unsigned>(m_forwards_osc.size()); }
    unsigned GetCountForwardUdp() const { return static_cast<unsigned>(m_forwards_udp.size()); }
    // The all-zero destination beyond the list.
    CIpAddress GetForwardOsc(unsigned index) const;
    CIpAddress GetForwardUdp(unsigned index) const;

    // A setting's value as it travels in a command argument: the settings
    // read their set commands and the GUI mirror the replies with it.
    template <class TValue> static TValue FromArgument(const CArg& argument) {
        if constexpr (std::is_same_v<TValue, CTime>) {
            return argument.GetTime();
        } else if constexpr (std::is_same_v<TValue, CDate>) {
            return argument.GetDate();
        } else if constexpr (std::is_same_v<TValue, bool>) {
            return static_cast<bool>(argument);
        } else if constexpr (std::is_same_v<TValue, float>) {
            return static_cast<float>(argument);
        } else if constexpr (std::is_same_v<TValue, std::string>) {
            return argument.GetString();
        } else if constexpr (std::is_same_v<TValue, std::filesystem::path>) {
            return std::filesystem::path(argument.GetString());
        } else if constexpr (std::is_same_v<TValue, CArg>) {
            return argument;
        } else if constexpr (std::is_same_v<TValue, unsigned short>) {
            // A port keeps the low 16 bits.
            return static_cast<unsigned short>(argument.GetUnsigned() & 0xFFFFu);
        } else {
            return static_cast<TValue>(argument.GetUnsigned());
        }
    }

protected:
    TTimecodeSource m_timecode_source = TTimecodeSource(0);
    TActionSource m_action_source = TActionSource(0);
    TActionTaskType m_action_task_type = TActionTaskType(0);
    TActionTouchScreenType m_action_touch_screen_type = TActionTouchScreenType(0);
    TPatternType m_pattern_type = TPatternType(0);
    float m_latitude = 52.22f;
    float m_longitude = 4.53f;
    int m_utc = 2;
    std::atomic<bool> m_audio_out_enabled{true};
    bool m_24hours_clock = true;
    bool m_track_cursor = true;
    bool m_forward_osc = false;
    bool m_forward_udp = false;
    std::atomic<bool> m_check_updates{true};
    bool m_auto_save = true;
    std::vector<CIpAddress> m_forwards_osc;
    std::vector<CIpAddress> m_forwards_udp;
};
