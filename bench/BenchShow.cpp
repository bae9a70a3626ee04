/*
 * Builds a patched show on an engine: a library read from a file written on the spot, then
 * universes, then fixtures packed into them. BenchAddUniverses and BenchPatch work out the
 * fixtures per universe separately, so both need the same width, from 1 to 512. The fixtures'
 * personalities refer to the library's manufacturer, so SBenchShow clears the patch before its
 * members go.
 */
#include "BenchShow.h"

#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/universe/UniverseManager.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

CBenchLibrary::CBenchLibrary(const std::string& models) {
    std::string pattern = (fs::temp_directory_path() / "lantara-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) {
        m_folder = pattern;
    }
    m_library.SetPath(m_folder);
    fs::create_directories(m_folder / "User");
    std::ofstream(m_folder / "User" / "Bench.xml", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
           "<personalities><manufacturer label=\"Bench\" revision=\"1\">"
        << models << "</manufacturer></personalities>\n";
    // Comes after the file is written and closed, since LoadBlocking reads it.
    m_manufacturer = new CPersManufacturer(&m_library, nullptr, nullptr, "xml");
    m_manufacturer->SetLabel("Bench", true);
    m_manufacturer->SetUser(true, true);
    m_manufacturer->LoadBlocking();
}

CBenchLibrary::~CBenchLibrary() {
    delete m_manufacturer;
    // With an error code, remove_all reports a failed removal without throwing from the
    // destructor.
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

CPersonality CBenchLibrary::Personality(const char* model) const {
    return CPersonality(m_manufacturer, m_manufacturer->GetItem(model), nullptr);
}

SBenchShow::~SBenchShow() {
    engine.GetFixtureManager()->Clear();
}

void SBenchShow::DrainGui() {
    engine.DrainToGui([](const CCmdMacro&) {});
}

void BenchAddUniverses(CEngine& engine, unsigned fixtures, unsigned width) {
    const unsigned per_universe = 512 / width;
    // Rounds up: 12 fixtures of 100 channels, five to a universe, need (12 + 4) / 5 = 3 universes,
    // and no fixtures need none.
    for (unsigned u = 0; u < (fixtures + per_universe - 1) / per_universe; ++u) {
        engine.GetUniverseManager()->Add(false);
    }
}

CFixture* BenchPatch(CEngine& engine, const CPersonality& personality, const char* properties, unsigned n,
                     unsigned width) {
    const unsigned per_universe = 512 / width;
    CFixture* fixture = engine.GetFixtureManager()->Add(personality, properties, -1, true);
    CDmxAddress address;
    // Fixture 7 of width 100 lands in universe 7 / 5 = 1 at address 2 * 100 + 1 = 201. The
    // universe index is kept in 8 bits, so it must stay below 256.
    address.universe = static_cast<uint8_t>(n / per_universe);
    address.address = static_cast<uint16_t>(n % per_universe * width + 1);
    fixture->SetAddress(address, true);
    return fixture;
}
