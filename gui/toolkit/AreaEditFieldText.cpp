// The edit field's character and number rules: UTF-8 steps, repair of
// invalid UTF-8, the numeric pattern, the digit limit and the range.
#include "gui/toolkit/AreaEditField.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

bool EditFieldIsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

bool EditFieldIsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool EditFieldIsSign(char c) {
    return c == '+' || c == '-';
}

// Bytes of the well-formed character at `at` (no overlong form, no
// surrogate, nothing above U+10FFFF), or 0.
unsigned EditFieldValidLength(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const unsigned length = CAreaEditField::CharLength(lead);
    if (length == 0 || lead == 0xC0 || lead == 0xC1 || lead > 0xF4 || at + length > text.size()) {
        return 0;
    }
    for (unsigned i = 1; i < length; ++i) {
        if (!EditFieldIsContinuation(byte(at + i))) {
            return 0;
        }
    }
    if (length >= 3) {
        const unsigned char second = byte(at + 1);
        const bool overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
        const bool surrogate = lead == 0xED && second >= 0xA0;
        const bool beyond = lead == 0xF4 && second >= 0x90;
        if (overlong || surrogate || beyond) {
            return 0;
        }
    }
    return length;
}

std::size_t EditFieldDigits(const std::string& text, std::size_t at) {
    while (at < text.size() && EditFieldIsDigit(text[at])) {
        ++at;
    }
    return at;
}

int EditFieldDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 99;
}

bool EditFieldIsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

unsigned CAreaEditField::CharLength(unsigned char byte) {
    if (byte < 0x80u) {
        return 1;
    }
    if ((byte & 0xE0u) == 0xC0u) {
        return 2;
    }
    if ((byte & 0xF0u) == 0xE0u) {
        return 3;
    }
    if ((byte & 0xF8u) == 0xF0u) {
        return 4;
    }
    return 0;
}

void CAreaEditField::MoveNext(const std::string& text, unsigned& cursor) {
    if (cursor >= text.size()) {
        return;
    }
    const unsigned step = CharLength(static_cast<unsigned char>(text[cursor]));
    cursor = std::min(cursor + step, static_cast<unsigned>(text.size()));
}

void CAreaEditField::MovePrev(const std::string& text, unsigned& cursor) {
    cursor = std::min(cursor, static_cast<unsigned>(text.size()));
    if (cursor == 0) {
        return;
    }
    --cursor;
    while (cursor > 0 && EditFieldIsContinuation(static_cast<unsigned char>(text[cursor]))) {
        --cursor;
    }
}

std::string CAreaEditField::MakeValidUtf8(const std::string& text) {
    std::size_t at = 0;
    // Most text is valid: no copy then.
    while (at < text.size()) {
        const unsigned length = EditFieldValidLength(text, at);
        if (length == 0) {
            break;
        }
        at += length;
    }
    if (at == text.size()) {
        return text;
    }
    std::string valid = text.substr(0, at);
    while (at < text.size()) {
        const unsigned length = EditFieldValidLength(text, at);
        if (length == 0) {
            valid += "\xEF\xBF\xBD";
            ++at;
        } else {
            valid.append(text, at, length);
            at += length;
        }
    }
    return valid;
}

// The pattern [+-]?(?=[.]?[0-9])[0-9]*(?:[.][0-9]*)?(?:[Ee][+-]?[0-9]+)?
// matched over the whole text by one left-to-right pass: every part is
// greedy and none can give back what the next needs, so no backtracking is
// wanted. (A regular-expression engine recurses per digit here and runs out
// of stack on long pasted texts.)
bool CAreaEditField::IsNumerical(const std::string& text) {
    if (text.empty() || (text.size() == 1 && EditFieldIsSign(text[0]))) {
        return true;
    }
    std::size_t at = EditFieldIsSign(text[0]) ? 1 : 0;
    const bool digitNext = at < text.size() && EditFieldIsDigit(text[at]);
    const bool pointDigitNext = at + 1 < text.size() && text[at] == '.' && EditFieldIsDigit(text[at + 1]);
    if (!digitNext && !pointDigitNext) {
        return false;
    }
    at = EditFieldDigits(text, at);
    if (at < text.size() && text[at] == '.') {
        at = EditFieldDigits(text, at + 1);
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && EditFieldIsSign(text[at])) {
            ++at;
        }
        const std::size_t digits = EditFieldDigits(text, at);
        if (digits == at) {
            return false;
        }
        at = digits;
    }
    return at == text.size();
}

void CAreaEditField::HandleDigitLimit(std::string& text) const {
    if (m_digit_limit < 0 || text.size() <= static_cast<std::size_t>(m_digit_limit)) {
        return;
    }
    auto end = static_cast<unsigned>(m_digit_limit);
    // A character the limit would split goes whole.
    while (end > 0 && EditFieldIsContinuation(static_cast<unsigned char>(text[end]))) {
        --end;
    }
    text.resize(end);
}

bool CAreaEditField::ReadInteger(const std::string& text, long long& value) {
    std::size_t at = 0;
    while (at < text.size() && EditFieldIsSpace(text[at])) {
        ++at;
    }
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && EditFieldIsSign(text[at])) {
        ++at;
    }
    int base = 10;
    if (at < text.size() && text[at] == '0') {
        base = 8;
        const bool hex = at + 2 < text.size() && (text[at + 1] == 'x' || text[at + 1] == 'X') &&
                         EditFieldDigitValue(text[at + 2]) < 16;
        if (hex) {
            base = 16;
            at += 2;
        }
    }
    if (at >= text.size() || EditFieldDigitValue(text[at]) >= base) {
        return false;
    }
    // Accumulated negatively so that the smallest value fits too.
    long long result = 0;
    for (; at < text.size() && EditFieldDigitValue(text[at]) < base; ++at) {
        const int digit = EditFieldDigitValue(text[at]);
        if (result < (INT64_MIN + digit) / base) {
            return false;
        }
        result = result * base - digit;
    }
    if (!negative) {
        if (result == INT64_MIN) {
            return false;
        }
        result = -result;
    }
    value = result;
    return true;
}

bool CAreaEditField::HandleRange(const std::string& candidate, std::string& result) const {
    if (!m_range_enabled) {
        result = candidate;
        return true;
    }
    long long value = 0;
    if (!ReadInteger(candidate, value)) {
        // Nothing to compare: what is typed on the way to a number passes.
        if (candidate.empty() || (candidate.size() == 1 && EditFieldIsSign(candidate[0]))) {
            result = candidate;
            return true;
        }
        return false;
    }
    if (value < m_minimum || value > m_maximum) {
        return false;
    }
    char written[32];
    std::snprintf(written, sizeof written, "%lli", value);
    result = written;
    return true;
}
