#pragma once

// Gobo libraries of the tests' own making, read by the real gobo manager
// mirror: folders with their "library.txt" and small BMP pictures, made in
// the test's resources folder.

#include "app/App.h"
#include "proxy/fixture/PrxGoboManager.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace gobo_picker_support {

// A picture of a ring in its own grey, so that each gobo looks apart.
inline void WriteGoboPicture(const std::filesystem::path& file, unsigned shade) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return;
    }
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int d = (x - 16) * (x - 16) + (y - 16) * (y - 16);
            const uint32_t grey = (d > 60 && d < 200) ? 255 : shade % 200;
            pixels[y * (surface->pitch / 4) + x] = 0xFF000000u | grey << 16 | grey << 8 | grey;
        }
    }
    SDL_SaveBMP(surface, file.string().c_str());
    SDL_FreeSurface(surface);
}

// A library folder named `name` with that prefix and one picture per label.
inline void WriteGoboLibrary(const std::string& name, const std::string& prefix,
                             const std::vector<std::string>& labels) {
    const std::filesystem::path folder = CApp::GetPathResourcesShared() / "glyphs" / "gobo" / name;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "library.txt") << "prefix = \"" << prefix << "\"\nnotes = \"" << name << "\"\n";
    unsigned shade = 0;
    for (const std::string& label : labels) {
        WriteGoboPicture(folder / (label + ".bmp"), shade += 23);
    }
}

// Labels "<stem>01" .. for a library of `count` gobos.
inline std::vector<std::string> GoboLabels(const std::string& stem, unsigned count) {
    std::vector<std::string> labels;
    for (unsigned i = 1; i <= count; ++i) {
        labels.push_back(stem + (i < 10 ? "0" : "") + std::to_string(i));
    }
    return labels;
}

} // namespace gobo_picker_support
