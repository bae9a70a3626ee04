/*
 * Reads and writes numbers with std::from_chars and std::to_chars, which ignore the process
 * locale. The float readers first decide which characters belong to the number, by the decimal
 * grammar or the special words, and only then convert exactly those characters. A result reaches
 * the caller's variable only after the conversion has succeeded.
 */
#include "base/NumberText.h"

#include "base/Tvar.h"

#include <cctype>
#include <charconv>
#include <system_error>

namespace numbertext {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of a decimal number at the start of `text` (sign, digits with an
// optional point, optional exponent), or 0 when none is there.
size_t DecimalLength(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // A point alone is no number: "5." and ".5" pass, "." and "+." end here.
    if (digits == 0) {
        return 0;
    }
    // An exponent counts only when a digit follows it, so i moves on just then: "2e+5" has length
    // 4, while "2e" and "2e+" have length 1.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) {
                ++j;
            }
            i = j;
        }
    }
    return i;
}

// from_chars refuses a leading "+"; the texts allow it.
bool Convert(std::string_view text, float& value) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars would take the "-" left over from "+-5" as a sign of its own.
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    float result = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    value = result;
    return true;
}

bool IsSpecial(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    return tvar::EqualsIC(text, "nan") || tvar::EqualsIC(text, "inf") || tvar::EqualsIC(text, "infinity");
}

} // namespace

std::string FormatFloat(float value) {
    char buffer[64];
    // A sign, nine digits, a point and an exponent fit well within 64 characters, so the error
    // code is not looked at; 0.1f gives "0.100000001".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 9);
    return std::string(buffer, result.ptr);
}

std::string FormatFixed(double value, int decimals) {
    // 309 integer digits at most, plus the decimals.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // The longest doubles, with sign and point, leave room for 89 decimals; a text that does not
    // fit becomes empty.
    if (result.ec != std::errc()) {
        return std::string();
    }
    return std::string(buffer, result.ptr);
}

bool ParseFloat(std::string_view text, float& value) {
    // Demanding the full length refuses blanks and trailing text, and also "inf" and "nan", which
    // from_chars alone would take.
    if (text.empty() || DecimalLength(text) != text.size()) {
        return false;
    }
    return Convert(text, value);
}

bool ParseFloatOrSpecial(std::string_view text, float& value) {
    if (IsSpecial(text)) {
        return Convert(text, value);
    }
    return ParseFloat(text, value);
}

bool ParseUnsigned(std::string_view text, uint32_t& value) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        return false;
    }
    uint64_t number = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) {
            return false;
        }
        number = number * 10 + static_cast<uint64_t>(text[i] - '0');
        // Checked after each digit, so number is at most 42949672959 here and the 64-bit product
        // cannot wrap.
        if (number > 0xFFFFFFFFull) {
            return false;
        }
    }
    // "-1" becomes 4294967295; the mask turns the 2^32 that "-0" yields back into 0.
    value = static_cast<uint32_t>(negative ? (0x100000000ull - number) & 0xFFFFFFFFull : number);
    return true;
}

const char* ScanFloat(const char* text, float& value) {
    if (text == nullptr) {
        return nullptr;
    }
    while (std::isspace(static_cast<unsigned char>(*text))) {
        ++text;
    }
    const std::string_view rest(text);
    // The special words, as "%f" takes them.
    const char* p = text;
    if (*p == '+' || *p == '-') {
        ++p;
    }
    // "infinity" comes before "inf" so that the longer word is consumed whole; "infinite" still
    // matches "inf", and the scan ends behind its third letter.
    for (std::string_view word : {"infinity", "inf", "nan"}) {
        size_t n = 0;
        while (n < word.size() && tvar::LowerAscii(p[n]) == word[n]) {
            ++n;
        }
        if (n == word.size()) {
            const size_t length = static_cast<size_t>(p - text) + n;
            return Convert(rest.substr(0, length), value) ? text + length : nullptr;
        }
    }
    const size_t length = DecimalLength(rest);
    if (length == 0) {
        return nullptr;
    }
    float result = 0.0f;
    if (!Convert(rest.substr(0, length), result)) {
        return nullptr;
    }
    value = result;
    return text + length;
}

} // namespace numbertext
