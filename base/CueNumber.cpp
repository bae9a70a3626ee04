/*
 * Splits a typed cue number at the first point and reads each side with the same forgiving digit
 * reader. Text behind a second point is ignored.
 */
#include "base/CueNumber.h"

namespace {

// As "%u" scans: blanks, an optional sign, then digits up to the first other
// character; the value modulo 65536. A part without digits is 0.
uint16_t ReadNumberPart(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Masking at each step keeps the product within 32 bits however many digits follow: 65537
        // reads as 1.
        value = (value * 10 + static_cast<uint32_t>(text[i] - '0')) & 0xFFFFu;
    }
    return static_cast<uint16_t>(negative ? (0x10000u - value) & 0xFFFFu : value);
}

} // namespace

CCueNumber::CCueNumber(const std::string& text) {
    const size_t point = text.find('.');
    m_major = ReadNumberPart(text.substr(0, point));
    if (point != std::string::npos) {
        const size_t second = text.find('.', point + 1);
        m_minor = ReadNumberPart(
            text.substr(point + 1, second == std::string::npos ? std::string::npos : second - point - 1));
    }
}

void CCueNumber::ParseOneBased(const std::string& text) {
    *this = CCueNumber(text);
    // Both subtractions wrap in 16 bits: "1.1" is stored as 0 and 0, "2" as 1 and 65535.
    m_major = static_cast<uint16_t>(m_major - 1u);
    m_minor = static_cast<uint16_t>(m_minor - 1u);
}
