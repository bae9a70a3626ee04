#include "base/Arg2.h"

#include "base/NumberText.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned c_digest_size = 20;

} // namespace

CArg2::CArg2(const std::string& text) : m_type(a18String), m_text(text) {}

CArg2::CArg2(const char* text) : m_type(a18String), m_text(text ? text : "") {}

CArg2::CArg2(unsigned int value) : m_type(a18Unsigned), m_unsigned(value) {}

CArg2::CArg2(bool value) : m_type(a18Bool), m_unsigned(value ? 1u : 0u) {}

CArg2::CArg2(float value) : m_type(a18Float), m_float(value) {}

CArg2::CArg2(unsigned long value) : m_type(a18Long), m_long(value) {}

CArg2::CArg2(const CCoordinate& coordinate) : m_type(a18Coordinate), m_coordinate(coordinate) {}

CArg2::CArg2(const CPossetFx& fx) : m_type(a18PossetFx), m_fx(fx) {}

CArg2::CArg2(const CColour16& colour) : m_type(a18Colour), m_colour(colour) {}

CArg2::CArg2(const CTime& time) : m_type(a18Time), m_time(time) {}

CArg2::CArg2(const CDigest& digest) : m_type(a18Digest) {
    SetBlock(digest.GetResult(), c_digest_size);
}

CArg2::CArg2(const CArg2& other)
    : m_type(other.m_type), m_time(other.m_time), m_coordinate(other.m_coordinate), m_colour(other.m_colour),
      m_fx(other.m_fx), m_long(other.m_long), m_unsigned(other.m_unsigned), m_text(other.m_text),
      m_float(other.m_float) {
    if (other.m_data) {
        SetBlock(other.m_data.get(), other.m_unsigned);
    }
}

CArg2& CArg2::operator=(const CArg2& other) {
    if (this == &other) {
        return *this;
    }
    m_type = other.m_type;
    m_time = other.m_time;
    m_coordinate = other.m_coordinate;
    m_colour = other.m_colour;
    m_fx = other.m_fx;
    m_long = other.m_long;
    m_text = other.m_text;
    m_float = other.m_float;
    m_unsigned = other.m_unsigned;
    if (other.m_data) {
        SetBlock(other.m_data.get(), other.m_unsigned);
    } else {
        m_data.reset();
    }
    return *this;
}

// The copy is made before the old block goes, so that data from inside that
// block is still readable.
void CArg2::SetBlock(const void* data, unsigned length) {
    std::unique_ptr<unsigned char[]> block;
    if (data && length > 0) {
        block = std::make_unique<unsigned char[]>(length);
        std::memcpy(block.get(), data, length);
    } else {
        length = 0;
    }
    m_data = std::move(block);
    m_unsigned = length;
}

void CArg2::SetData(const void* data, unsigned length) {
    m_type = a18Data;
    SetBlock(data, length);
}

void CArg2::SetType(TArgument18 type) {
    if (type == m_type) {
        return;
    }
    m_type = type;
    if (m_data) {
        m_data.reset();
        m_unsigned = 0;
    }
}

CArg2::operator CDigest() const {
    if (!m_data || m_unsigned < c_digest_size) {
        return CDigest();
    }
    unsigned words[5];
    std::memcpy(words, m_data.get(), sizeof words);
    return CDigest(words);
}

bool CArg2::operator==(const CArg2& other) const {
    if (m_type != other.m_type) {
        return false;
    }
    switch (m_type) {
    case a18String:
        return m_text == other.m_text;
    case a18Unsigned:
    case a18Bool:
        return m_unsigned == other.m_unsigned;
    case a18Float:
        return m_float == other.m_float;
    case a18Long:
        return m_long == other.m_long;
    case a18Coordinate:
        return m_coordinate == other.m_coordinate;
    case a18PossetFx:
        return m_fx == other.m_fx;
    case a18Colour:
        return m_colour == other.m_colour;
    case a18Time:
        return m_time == other.m_time;
    case a18Data:
        return GetDataLength() == other.GetDataLength() &&
               (GetDataLength() == 0 || std::memcmp(m_data.get(), other.m_data.get(), GetDataLength()) == 0);
    default:
        // Nothing, digests, the empty value and unknown codes.
        return false;
    }
}

std::string CArg2::GetDebugString() const {
    char buffer[64];
    switch (static_cast<uint32_t>(m_type)) {
    case a18String:
        return m_text;
    case a18Unsigned:
        return std::to_string(m_unsigned);
    case a18Bool:
        return m_unsigned != 0 ? "true" : "false";
    case a18Float:
        return numbertext::FormatFloat(m_float);
    case a18Long:
        std::snprintf(buffer, sizeof buffer, "0x%llX", static_cast<unsigned long long>(m_long));
        return buffer;
    case a18Coordinate: {
        std::string text;
        text << m_coordinate;
        return text;
    }
    case a18PossetFx: {
        std::string text;
        text << m_fx;
        return text;
    }
    case a18Colour:
        return m_colour.GetStringRgbaw();
    case a18Data:
        return std::to_string(GetDataLength()) + " bytes of raw data";
    case a18Empty:
    case 30:
        return "-";
    default:
        return "?";
    }
}
