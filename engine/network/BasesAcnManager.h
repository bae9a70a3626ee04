#pragma once

#include <cstdint>
#include <string>

// What the sACN sender shares beyond its server: the default port and the
// source identifiers.
class CBasesAcnManager {
public:
    static constexpr uint16_t c_default_port = 5568;

    CBasesAcnManager() = default;
    CBasesAcnManager(const CBasesAcnManager&) = delete;
    CBasesAcnManager& operator=(const CBasesAcnManager&) = delete;
    virtual ~CBasesAcnManager() = default;

    // A new random version-4 identifier into the 16 bytes at `out`. A failing
    // system random source is logged and replaced by a seeded generator, so
    // that building the engine never fails for it.
    static void MakeCid(char* out);
    // The same as text: 8-4-4-4-12 lower-case hex digits.
    static std::string MakeCid();
};
