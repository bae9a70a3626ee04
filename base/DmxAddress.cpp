/*
 * Reads a typed DMX address field by field, where a field ends at a point, a colon or the end of
 * the text. Values are stored as soon as their field is read, so a failure further on does not
 * undo them.
 */
#include "base/DmxAddress.h"

namespace {

// An optional sign and decimal digits making up the whole field, below 2^32;
// a minus negates modulo 2^32.
bool ReadField(const char* begin, const char* end, uint32_t& value) {
    bool negative = false;
    if (begin != end && (*begin == '+' || *begin == '-')) {
        negative = *begin == '-';
        ++begin;
    }
    if (begin == end) {
        return false;
    }
    uint64_t number = 0;
    for (const char* p = begin; p != end; ++p) {
        if (*p < '0' || *p > '9') {
            return false;
        }
        number = number * 10 + static_cast<uint64_t>(*p - '0');
        // Tested after each digit, so that the 64-bit number cannot overflow however long the
        // field is.
        if (number > 0xFFFFFFFFull) {
            return false;
        }
    }
    value = static_cast<uint32_t>(number);
    if (negative) {
        value = 0u - value;
    }
    return true;
}

} // namespace

bool CDmxAddress::Load(const std::string& text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    for (int field = 0; field < 5; ++field) {
        const char* q = p;
        while (q != end && *q != '.' && *q != ':') {
            ++q;
        }
        uint32_t number = 0;
        // A separator at the end leaves an empty field, so "1:5:" returns false although universe
        // 0 and address 5 are already stored.
        if (!ReadField(p, q, number)) {
            return false;
        }
        if (field == 0) {
            universe = static_cast<uint8_t>(number - 1);
        } else if (field == 1) {
            // The third to fifth fields must be numbers too, but their values are dropped.
            address = static_cast<uint16_t>(number);
        }
        if (q == end) {
            return true;
        }
        p = q + 1;
    }
    // Fields after the fifth are never looked at.
    return true;
}
