#pragma once

#include "base/sha1.h"

#include <array>
#include <vector>

// The SHA-1 of a byte block in the byte order sha1sum prints, as firmware
// descriptors carry it in "chksum".
inline std::array<unsigned char, 20> Sha1Bytes(const std::vector<unsigned char>& data) {
    SHA1 sha;
    sha.Reset();
    if (!data.empty()) {
        sha.Input(data.data(), static_cast<unsigned>(data.size()));
    }
    unsigned words[5] = {};
    sha.Result(words);
    std::array<unsigned char, 20> bytes{};
    for (unsigned i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<unsigned char>(words[i / 4] >> (24 - 8 * (i % 4)));
    }
    return bytes;
}
