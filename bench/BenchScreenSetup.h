#pragma once

// What the screen benchmarks set up alike: SDL's dummy video driver with the
// shipped fonts, glyph pages and skin, a temporary home under a platform that
// does nothing outside, and network settings that stay on loopback.

#include "app/Platform.h"

class CEngine;
class CProxyLantara;

#include <filesystem>
#include <string>
#include <vector>

// A Linux platform that opens, runs and finds nothing outside the program.
class CBenchPlatform : public CPlatform {
public:
    CBenchPlatform() : CPlatform(osLinux) {}
    void OpenUrl(const std::string&) override {}
    void RunInShell(const std::filesystem::path&) override {}
    void RetrieveIpAddress(std::vector<CIpAddress>& list) const override { list.clear(); }
};

// SDL's dummy video driver (unless SDL_VIDEODRIVER names another), started.
void BenchScreenVideo();

// BenchScreenVideo, and once per program the shipped fonts alone: the folder
// LANTARA_TEST_FONTS names when set, else the program's own.
void BenchScreenFonts();

// BenchScreenFonts, and once per program the glyph pages and skin: beside
// LANTARA_TEST_FONTS when set, else the program's own.
void BenchScreenResources();

// A fresh folder "<name>-XXXXXX" in the temporary folder (or "<name>" there
// when none can be made), installed as the home of a CBenchPlatform whose
// program lies in `program`, by default the home's "bin".
std::filesystem::path BenchScreenHome(const char* name, const std::filesystem::path& program = {});

// Discovery and broadcasts go to loopback alone.
void BenchLoopbackNetwork();

// Carries items both ways between an engine without its thread and its root
// proxy until a round carries none, for at most `rounds` rounds.
void BenchSettle(CEngine& engine, CProxyLantara& proxy, int rounds = 100);
