#pragma once

#include "app/AppTestSupport.h"
#include "base/OrvelImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Writes the image as a PNG file; false when it could not.
inline bool GlyphSavePng(const std::filesystem::path& file, const COrvelImage& image) {
    std::filesystem::create_directories(file.parent_path());
    COrvelImage copy = image;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.GetPixelRow(0), copy.GetWidth(), copy.GetHeight(),
                                                              32, copy.GetWidth() * 4, SDL_PIXELFORMAT_ABGR8888);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

// A test home with a logger whose messages of one source can be read back.
class CGlyphTest : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        CApp::i_logger = std::make_unique<CLogger>(2);
        m_log = LogFolder() / CApp::i_logger->GetFileName();
    }

    std::vector<std::string> Log(const std::string& source) const {
        CApp::i_logger->Save();
        std::vector<std::string> messages;
        const std::string head = "[" + source + "] ";
        for (const std::string& line : ReadLines(m_log)) {
            const auto at = line.find(head);
            if (at != std::string::npos) {
                messages.push_back(line.substr(at + head.size()));
            }
        }
        return messages;
    }

    bool Logged(const std::string& source, const std::string& message) const {
        for (const std::string& line : Log(source)) {
            if (line == message) {
                return true;
            }
        }
        return false;
    }

    // A width x height image of one colour in the file.
    static void Save(const std::filesystem::path& file, unsigned width, unsigned height, const CColour8& colour) {
        ASSERT_TRUE(GlyphSavePng(file, COrvelImage(width, height, colour))) << file;
    }

    std::filesystem::path m_log;
};
