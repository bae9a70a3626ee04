#pragma once

#include <string>

// A 160-bit SHA-1 digest as five words, H0 first.
class CDigest {
public:
    CDigest() = default;
    explicit CDigest(const unsigned* words);

    // Copies five 32-bit words from `words`.
    void Set(void* words);
    const unsigned* GetResult() const { return m_words; }

    bool operator==(const CDigest& other) const;
    bool operator!=(const CDigest& other) const { return !(*this == other); }

    // Forty upper-case hexadecimal digits.
    std::string GetString() const;
    // Reads a forty-digit text; any other length leaves the digest unchanged.
    void Parse(const std::string& text);

private:
    unsigned m_words[5] = {0, 0, 0, 0, 0};
};
