#pragma once

// What the show-building benchmarks set up alike: a personality library in a
// temporary folder, the engine root without its thread, a patch that keeps
// every fixture within one universe, and a fixture sub that writes into a
// buffer of its own.

#include "app/App.h"
#include "base/Clock.h"
#include "base/Time.h"
#include "engine/core/Engine.h"
#include "engine/core/Schedular.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/personality/PersManager.h"

#include <array>
#include <filesystem>
#include <string>

class CFixture;
class CPersManufacturer;

// A user manufacturer "Bench" holding the given models, read from a file in a
// temporary folder that goes with the library.
class CBenchLibrary {
public:
    explicit CBenchLibrary(const std::string& models);
    ~CBenchLibrary();
    CBenchLibrary(const CBenchLibrary&) = delete;
    CBenchLibrary& operator=(const CBenchLibrary&) = delete;

    CPersManufacturer* GetManufacturer() const { return m_manufacturer; }
    // The model's personality in its default mode.
    CPersonality Personality(const char* model) const;

private:
    std::filesystem::path m_folder;
    SPersonalityContext m_context;
    CPersManager m_library{m_context};
    CPersManufacturer* m_manufacturer = nullptr;
};

// Simulated time for cycles the benchmark runs itself: the process clock
// stands still while the engine works and moves on by what the scheduler
// sleeps, which takes no time.
struct SBenchSimulatedTime {
    SBenchSimulatedTime() = default;
    SBenchSimulatedTime(const SBenchSimulatedTime&) = delete;
    SBenchSimulatedTime& operator=(const SBenchSimulatedTime&) = delete;

    double simulated = 0.0;
    CSchedular schedular{static_cast<float>(g_hertz_engine),
                         [this] {
                             if (CApp::i_clock != nullptr) {
                                 CApp::i_clock->SetTime(CTime(simulated));
                             }
                         },
                         [this](uint32_t miliseconds) { simulated += miliseconds / 1000.0; }};
};

// The engine root without its thread: the benchmark is the engine thread.
class CBenchEngine : public CEngine {
public:
    CBenchEngine() = default;
};

// A library and an engine whose patch uses it: the patch goes before the
// library does. Shows add their parts, which go before the patch.
struct SBenchShow {
    explicit SBenchShow(const std::string& models) : library(models) {}
    ~SBenchShow();
    SBenchShow(const SBenchShow&) = delete;
    SBenchShow& operator=(const SBenchShow&) = delete;

    // The GUI thread's share, whose reports the benchmark drops.
    void DrainGui();

    CBenchLibrary library;
    CBenchEngine engine;
};

// The universes that `fixtures` fixtures of `width` channels need, as
// BenchPatch places them.
void BenchAddUniverses(CEngine& engine, unsigned fixtures, unsigned width);
// The `n`th fixture of `width` channels, patched so that none crosses a
// universe: 512 / width of them share one.
CFixture* BenchPatch(CEngine& engine, const CPersonality& personality, const char* properties, unsigned n,
                     unsigned width);

// A head's own part, writing into a buffer of its own.
class CBenchSub : public CFixtureSub {
public:
    explicit CBenchSub(const CPersonality& personality = CPersonality())
        : CFixtureSub(nullptr, nullptr, personality, nullptr, nullptr, nullptr) {}
    void SetChannel(unsigned offset, unsigned char value) override { m_dmx[offset & 31u] = value; }
    void Notify(unsigned /*code*/) override {}

    std::array<unsigned char, 32> m_dmx{};
};
