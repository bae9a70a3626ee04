#pragma once

#include <cstdint>
#include <string>

class TiXmlElement;
class TiXmlNode;

// What a personality channel controls. The numbers are stored in files.
enum TRangeType : uint32_t {
    rtOn = 0,
    rtOff = 1,
    rtIdle = 2,
    rtReserved = 3,
    rtControl = 4,
    rtControlLsb = 5,
    rtClosed = 6,
    rtRandom = 7,
    rtLinear = 8,
    rtPulse = 9,
    rtShake = 10,
    rtIndexMsb = 11,
    rtIndexLsb = 12,
    rtRotateCw = 13,
    rtRotateCcw = 14,
    rtNone = 15,
    rtRed = 16,
    rtRedLsb = 17,
    rtGreen = 18,
    rtGreenLsb = 19,
    rtBlue = 20,
    rtBlueLsb = 21,
    rtColdWhite = 22,
    rtColdWhiteLsb = 23,
    rtWarmWhite = 24,
    rtWarmWhiteLsb = 25,
    rtAmber = 26,
    rtAmberLsb = 27,
    rtUv = 28,
    rtUvLsb = 29,
    rtCyan = 30,
    rtCyanLsb = 31,
    rtMagenta = 32,
    rtMagentaLsb = 33,
    rtYellow = 34,
    rtYellowLsb = 35,
    rtHueMsb = 36,
    rtSaturationMsb = 37,
    rtPan = 38,
    rtPanLsb = 39,
    rtTilt = 40,
    rtTiltLsb = 41,
    rtScroll = 42,
    rtFunctionManual = 43,
    rtFunctionScroll = 44,
    rtFunctionRandom = 45,
    rtFunctionRotationCw = 46,
    rtFunctionRotationCcw = 47,
    rtFunctionShake = 48,
    rtFunctionScrollRotationCw = 49,
    rtFunctionScrollRotationCcw = 50,
    rtBlade1A = 51,
    rtBlade1B = 52,
    rtBlade2A = 53,
    rtBlade2B = 54,
    rtBlade3A = 55,
    rtBlade3B = 56,
    rtBlade4A = 57,
    rtBlade4B = 58,
    rtRotation = 59,
    rtSpeed = 60,
    rtZ = 61,
    rtZLsb = 62,
    rtUnknown = 63,
};

// One DMX channel of a personality: its function, offset within the
// footprint and the span of DMX values the function uses. Max may lie below
// min, in which case levels map downward.
class CDmxRange {
public:
    CDmxRange() = default;
    explicit CDmxRange(TRangeType type) : m_type(StoredType(type)) {}
    CDmxRange(TRangeType type, unsigned offset, unsigned char min, unsigned char max)
        : m_offset(offset), m_min(min), m_max(max), m_valid(true), m_type(StoredType(type)) {}

    bool operator==(const CDmxRange& other) const;
    bool operator!=(const CDmxRange& other) const { return !(*this == other); }

    unsigned GetOffset() const { return m_offset; }
    unsigned char GetMin() const { return m_min; }
    unsigned char GetMax() const { return m_max; }
    TRangeType GetType() const { return static_cast<TRangeType>(m_type); }
    bool GetValid() const { return m_valid; }

    void SetMin(int min);
    void SetMax(int max);
    void SetOffset(int offset);
    // A number beyond the types reads as unknown.
    void SetType(TRangeType type) { m_type = StoredType(type); }
    void SetValid(bool valid) { m_valid = valid; }

    unsigned char GetBiggest() const { return m_max > m_min ? m_max : m_min; }
    unsigned char GetSmallest() const { return m_max < m_min ? m_max : m_min; }
    bool InRange(int value) const { return value >= GetSmallest() && value <= GetBiggest(); }

    unsigned char Output(unsigned char level) const;
    // Inline: the engine calls it for every patched channel in every cycle.
    unsigned char Output(float level) const {
        // Written so that NaN falls to 0 instead of reaching the conversion.
        if (!(level > 0.0f)) {
            level = 0.0f;
        } else if (level > 1.0f) {
            level = 1.0f;
        }
        const int span = static_cast<int>(m_max) - static_cast<int>(m_min);
        return static_cast<unsigned char>(static_cast<float>(m_min) + static_cast<float>(span) * level);
    }
    float Input(unsigned char dmx) const;

    static std::string TypeToString(TRangeType type);
    static std::string TypeToStringOldStyle(TRangeType type);
    static TRangeType StringToType(const std::string& name);

    void Save(TiXmlElement* parent) const;
    void Load(TiXmlNode* node);

private:
    static uint8_t StoredType(TRangeType type) { return static_cast<uint8_t>(type <= rtUnknown ? type : rtUnknown); }

    // Eight bytes: a pixel show's units hold tens of thousands of ranges.
    unsigned m_offset = 0;
    unsigned char m_min = 0;
    unsigned char m_max = 255;
    bool m_valid = false;
    uint8_t m_type = rtUnknown;
};
