#include "engine/network/BasesAcnManager.h"

#include "app/App.h"

#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_generators.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <chrono>
#include <cstring>
#include <random>

namespace {

constexpr TLogLevel kSacnCidLogLevel = 0;

// Version-4 bits of RFC 4122 over 16 random bytes.
void SacnCidFallback(unsigned char* bytes) {
    static std::mt19937_64 generator(
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()) ^
        reinterpret_cast<uintptr_t>(&generator));
    for (int i = 0; i < 16; i += 8) {
        const uint64_t word = generator();
        std::memcpy(bytes + i, &word, 8);
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0Fu) | 0x40u);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3Fu) | 0x80u);
}

boost::uuids::uuid SacnNewUuid() {
    boost::uuids::uuid id{};
    try {
        boost::uuids::random_generator generator;
        id = generator();
    } catch (const std::exception& error) {
        CApp::Log("CBasesAcnManager", std::string("No system random source, using a fallback: ") + error.what(),
                  kSacnCidLogLevel);
        SacnCidFallback(id.data);
    }
    return id;
}

} // namespace

void CBasesAcnManager::MakeCid(char* out) {
    const boost::uuids::uuid id = SacnNewUuid();
    std::memcpy(out, id.data, id.size());
}

std::string CBasesAcnManager::MakeCid() {
    return boost::uuids::to_string(SacnNewUuid());
}
