#pragma once

#include "base/Time.h"

#include <cstdint>
#include <string>

// Frame-rate codes as MIDI time code and Art-Net carry them.
enum TTimecodeFps : uint32_t {
    tf24 = 0,
    tf25 = 1,
    tf30Drop = 2, // 29.97 drop-frame, counted as 30
    tf30 = 3
};

// A show timecode position: hours, minutes, seconds and frames at 24, 25 or
// 30 frames per second. Hour 24, minute and second 60 mean "don't care" in
// the text forms.
class CTimecode {
public:
    // Hundredths of a second at which each frame starts.
    static const unsigned char i_24fps[24];
    static const unsigned char i_30fps[30];
    // The 30 fps frame of each hundredth of a second.
    static const unsigned char i_huns_to_30fps[100];
    static const char* const c_regex_pattern;

    CTimecode() = default;
    explicit CTimecode(const CTime& time);
    explicit CTimecode(const std::string& text);

    unsigned char GetHour() const { return m_hour; }
    unsigned char GetMinute() const { return m_minute; }
    unsigned char GetSecond() const { return m_second; }
    unsigned char GetFrame() const { return m_frame; }
    void SetHour(unsigned char hour) { m_hour = hour; }
    void SetMinute(unsigned char minute) { m_minute = minute; }
    void SetSecond(unsigned char second) { m_second = second; }
    void SetFrame(unsigned char frame);
    void SetFps(TTimecodeFps fps) { m_fps = fps; }
    static unsigned int GetNumberOfFrames(TTimecodeFps fps);

    operator CTime() const;

    CTimecode& operator+=(const CTimecode& other);
    CTimecode& operator-=(const CTimecode& other);

    bool operator==(const CTimecode& other) const;
    bool operator!=(const CTimecode& other) const { return !(*this == other); }
    bool operator<(const CTimecode& other) const { return GetPosition() < other.GetPosition(); }
    bool operator>(const CTimecode& other) const { return GetPosition() > other.GetPosition(); }
    bool operator<=(const CTimecode& other) const { return GetPosition() <= other.GetPosition(); }
    bool operator>=(const CTimecode& other) const { return GetPosition() >= other.GetPosition(); }

    std::string GetString() const;
    void Load(const std::string& text);
    bool Parse(const std::string& text);

    void IncrementHours();
    void DecrementHours();
    void IncrementMinutes();
    void DecrementMinutes();
    bool IncrementMinutesPossible() const { return m_minute < 59; }
    bool DecrementMinutesPossible() const { return m_minute != 0; }
    void IncrementSeconds();
    void DecrementSeconds();
    bool IncrementSecondsPossible() const { return m_second < 59; }
    bool DecrementSecondsPossible() const { return m_second != 0; }
    void IncrementFrames();
    void DecrementFrames();
    bool IncrementFramesPossible() const { return m_frame < 29; }
    bool DecrementFramesPossible() const { return m_frame != 0; }

private:
    // Hour, minute, second and frame in one number, for ordering.
    uint32_t GetPosition() const {
        return (uint32_t{m_hour} << 24) | (uint32_t{m_minute} << 16) | (uint32_t{m_second} << 8) | m_frame;
    }
    int64_t GetTotalFrames(unsigned int frames_per_second) const;
    void SetTotalFrames(int64_t frames);

    unsigned char m_hour = 0;
    unsigned char m_minute = 0;
    unsigned char m_second = 0;
    unsigned char m_frame = 0;
    TTimecodeFps m_fps = tf30;
};
