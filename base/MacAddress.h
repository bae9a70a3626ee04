#pragma once

#include <cstdint>
#include <string>

// The six bytes of a hardware (MAC) address in transmission order.
class CMacAddress {
public:
    static constexpr unsigned c_size = 6;

    CMacAddress() = default;
    explicit CMacAddress(const unsigned char* bytes);

    // Index 0 to 5; beyond that 0 is read and nothing written.
    unsigned char GetByte(unsigned index) const { return index < c_size ? m_bytes[index] : 0; }
    void SetByte(unsigned index, unsigned char value) {
        if (index < c_size) {
            m_bytes[index] = value;
        }
    }

    bool operator==(const CMacAddress& other) const;
    bool operator!=(const CMacAddress& other) const { return !(*this == other); }

    // "00:11:22:33:44:55", upper-case.
    std::string GetString() const;
    // Six hexadecimal numbers of one or two digits, either case, separated by
    // ":"; any other text leaves the address unchanged and gives false.
    bool Parse(const std::string& text);

private:
    uint8_t m_bytes[c_size] = {0, 0, 0, 0, 0, 0};
};
