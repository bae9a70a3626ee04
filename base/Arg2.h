#pragma once

#include "base/Colour16.h"
#include "base/Coordinate.h"
#include "base/Digest.h"
#include "base/PossetFx.h"
#include "base/Time.h"

#include <cstdint>
#include <memory>
#include <string>

// The type codes of a control value.
enum TArgument18 : uint32_t {
    a18String = 0,
    a18Unsigned = 1,
    a18Bool = 2,
    a18Float = 3,
    a18Nothing = 4, // never equal to anything
    a18Long = 5,
    a18Coordinate = 6,
    a18PossetFx = 7,
    a18Colour = 8,
    a18Time = 9,
    a18Data = 10,
    a18Digest = 24,
    a18Empty = 29
};

// The small typed value of the GUI's own controls (the XY pad, the fan
// dialog): a code and one member per kind of value. It owns its raw-data
// block. It has no command or file form, only a debug text.
class CArg2 {
public:
    CArg2() = default;
    CArg2(const std::string& text);
    // A literal would otherwise become a flag.
    CArg2(const char* text);
    CArg2(unsigned int value);
    CArg2(bool value);
    CArg2(float value);
    CArg2(unsigned long value);
    CArg2(const CCoordinate& coordinate);
    CArg2(const CPossetFx& fx);
    CArg2(const CColour16& colour);
    CArg2(const CTime& time);
    CArg2(const CDigest& digest);
    CArg2(const CArg2& other);
    CArg2& operator=(const CArg2& other);
    ~CArg2() = default;

    // None of these checks the code.
    operator float() const { return m_float; }
    operator unsigned int() const { return m_unsigned; }
    operator bool() const { return m_unsigned != 0; }
    operator CTime() const { return m_time; }
    operator CCoordinate() const { return m_coordinate; }
    operator CColour16() const { return m_colour; }
    CColour16 GetColour() const { return m_colour; }
    operator CPossetFx() const { return m_fx; }
    // The first 20 bytes of the raw data; all zero when fewer are held.
    operator CDigest() const;
    const std::string& GetString() const { return m_text; }
    uint64_t GetLong() const { return m_long; }
    TArgument18 GetType() const { return m_type; }

    // Makes the value raw data (code 10): a copy of `length` bytes.
    void SetData(const void* data, unsigned length);
    unsigned GetDataLength() const { return m_data ? m_unsigned : 0; }
    const unsigned char* GetData() const { return m_data.get(); }
    // A different code frees the raw data.
    void SetType(TArgument18 type);

    bool operator==(const CArg2& other) const;
    bool operator!=(const CArg2& other) const { return !(*this == other); }

    std::string GetDebugString() const;

private:
    void SetBlock(const void* data, unsigned length);

    TArgument18 m_type = a18Empty;
    CTime m_time;
    CCoordinate m_coordinate;
    CColour16 m_colour;
    CPossetFx m_fx;
    uint64_t m_long = 0;
    // Also the flag and the raw-data length.
    uint32_t m_unsigned = 0;
    std::string m_text;
    float m_float = 0.0f;
    std::unique_ptr<unsigned char[]> m_data;
};
