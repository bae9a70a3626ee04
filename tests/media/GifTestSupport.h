/*
 * Gives the GIF tests their tools: colours from plain numbers, a repeatable random source,
 * whole-file reading and writing, flat lists of a file's pixels, and a fixture. The fixture sets
 * up a folder and a fresh logger, and later filters that logger's file for the codec's messages.
 */
#pragma once

#include "app/AppTestSupport.h"
#include "media/Gif.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using TGifBytes = std::vector<unsigned char>;

inline CColour8 GifRgb(unsigned r, unsigned g, unsigned b, unsigned a = 255) {
    return CColour8(static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b),
                    static_cast<unsigned char>(a));
}

// The C library's classic generator: the golden file's script repeats it.
class CGifTestRandom {
public:
    explicit CGifTestRandom(uint32_t seed) : m_state(seed) {}
    unsigned Next() {
        // The product wraps at 32 bits and the mask keeps 31 of them; the upper 15 are returned,
        // so results run from 0 to 32767. Seed 1 gives the state 1103527590 and returns 16838.
        m_state = (m_state * 1103515245u + 12345u) & 0x7FFFFFFFu;
        return m_state >> 16;
    }

private:
    uint32_t m_state;
};

// A missing file gives an empty list and no error, so a caller that needs the data checks for
// that.
inline TGifBytes GifReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return TGifBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void GifWriteBytes(const std::filesystem::path& file, const TGifBytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Every raster byte of every frame, in order.
inline TGifBytes GifIndices(const CGif& gif) {
    TGifBytes indices;
    for (unsigned f = 0; f < gif.GetCount(); ++f) {
        const CGifImage* frame = gif.GetItem(f);
        // Frame sizes leave no trace in the list: a 2 x 3 and a 3 x 2 frame with the same bytes
        // look equal, so sizes need their own check.
        for (unsigned i = 0; i < frame->GetWidth() * frame->GetHeight(); ++i) {
            indices.push_back(frame->GetRaster(i));
        }
    }
    return indices;
}

// Red, green and blue of every pixel of every frame, in order.
inline TGifBytes GifColours(const CGif& gif) {
    TGifBytes rgb;
    for (unsigned f = 0; f < gif.GetCount(); ++f) {
        const CGifImage* frame = gif.GetItem(f);
        for (unsigned y = 0; y < frame->GetHeight(); ++y) {
            for (unsigned x = 0; x < frame->GetWidth(); ++x) {
                // The colour table is already applied here, and alpha is left out of the list.
                const CColour8 c = frame->GetPixel(x, y);
                rgb.insert(rgb.end(), {c.GetRed(), c.GetGreen(), c.GetBlue()});
            }
        }
    }
    return rgb;
}

// A folder of the test's own below HOME, with a logger whose messages of
// the GIF codec can be read back.
class CGifTest : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        CApp::i_logger = std::make_unique<CLogger>(2);
        // The log's name comes from the logger, so the logger has to exist first.
        m_log = LogFolder() / CApp::i_logger->GetFileName();
        m_folder = m_home / "gif";
        std::filesystem::create_directories(m_folder);
    }

    std::filesystem::path File(const std::string& name) const { return m_folder / name; }

    std::vector<std::string> GifLog() const {
        // The logger saves first, so that messages it still holds are in the file when it is read.
        CApp::i_logger->Save();
        std::vector<std::string> messages;
        for (const std::string& line : ReadLines(m_log)) {
            const auto at = line.find("[Gif] ");
            if (at != std::string::npos) {
                messages.push_back(line.substr(at + 6));
            }
        }
        return messages;
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_log;
};
