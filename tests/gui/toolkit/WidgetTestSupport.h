#pragma once

#include "Area2TestSupport.h"
#include "GlyphTestSupport.h"

#include "gui/toolkit/AudioOutManager.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/TextureAdapter.h"
#include "gui/toolkit/ToolkitPages.h"

#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Shipped resources and a skin of the tests' own. The shipped glyph pages
// and skin images are loaded once per program into the process-wide
// managers; the skin "widgettest" (a sub-folder of a folder in the program's
// HOME) holds single-colour images that the tests name, and is the current
// skin only while a test asks for it.
class CWidgetTest : public CArea2Test {
public:
    static constexpr const char* c_test_skin = "widgettest";

    static void SetUpTestSuite() {
        CArea2Test::SetUpTestSuite();
        static bool loaded = false;
        if (loaded) {
            return;
        }
        loaded = true;
        const std::filesystem::path shipped = std::filesystem::path(std::getenv("LANTARA_TEST_FONTS")).parent_path();
        if (CToolkitPages::i_glyph_man.GetItem("display") == nullptr) {
            CToolkitPages::i_glyph_man.Load(shipped / "glyphs");
        }
        if (CToolkitPages::i_skin_man.GetCount() == 0) {
            CToolkitPages::i_skin_man.Load(shipped / "skin");
        }
        const std::filesystem::path own = std::filesystem::path(std::getenv("HOME")) / "widget-skins";
        for (const auto& [name, width, height, colour] : TestSkinImages()) {
            GlyphSavePng(own / c_test_skin / (name + ".png"), COrvelImage(width, height, colour));
        }
        CToolkitPages::i_skin_man.Load(own);
    }
    void SetUp() override {
        CArea2Test::SetUp();
        m_skin = CToolkitPages::i_skin_man.GetSkin();
        // Desktop button images carry no suffix.
        TestHost().device = CTestToolkitHost::dvDesktop;
        m_root = std::make_unique<CArea2>(nullptr, false, 800u, 600u);
        m_root->SetVisible(true);
    }
    void TearDown() override {
        m_root.reset();
        CToolkitPages::i_skin_man.SetSkin(m_skin);
        CApp::i_retina = false;
        TestHost().device = CTestToolkitHost::dvUnknown;
        CArea2Test::TearDown();
    }

    struct STestSkinImage {
        std::string name;
        unsigned width;
        unsigned height;
        CColour8 colour;
    };
    // Each image one colour, told apart by its red byte.
    static const std::vector<STestSkinImage>& TestSkinImages() {
        static const std::vector<STestSkinImage> images = {
            {"a_up", 30, 20, CColour8(10, 0, 0, 255)},
            {"b_up", 31, 21, CColour8(20, 0, 0, 255)},
            {"b_down", 31, 21, CColour8(21, 0, 0, 255)},
            {"c_off_up", 32, 22, CColour8(30, 0, 0, 255)},
            {"c_on_down", 32, 22, CColour8(31, 0, 0, 255)},
            {"c_up", 40, 40, CColour8(32, 0, 0, 255)},
            {"d_off_up", 33, 23, CColour8(40, 0, 0, 255)},
            {"d_off_down", 33, 23, CColour8(41, 0, 0, 255)},
            {"d_on_up", 33, 23, CColour8(42, 0, 0, 255)},
            {"d_on_down", 33, 23, CColour8(43, 0, 0, 255)},
            // The high-density tablet's button suffix is "r".
            {"er_up", 34, 24, CColour8(50, 0, 0, 255)},
        };
        return images;
    }

    // Adds the area to the root at the point, shown.
    template <typename TArea> TArea* Place(TArea* area, int left = 10, int top = 10) {
        CRect rect;
        rect.Init(left, top, static_cast<int>(area->GetWidth()), static_cast<int>(area->GetHeight()));
        area->SetRect(rect);
        m_root->AddArea(area, false);
        return area;
    }

    // The area's own paint on a transparent image of its size.
    static COrvelImage Paint(CArea2& area, const CColour8& background = CColour8(0, 0, 0, 0)) {
        COrvelImage image(area.GetWidth(), area.GetHeight(), background);
        CTextureAdapter view(image);
        area.OnPaint(view);
        return image;
    }

    // Columns and rows holding a pixel of the colour's red, green and blue
    // with some alpha; an empty rectangle when none does.
    static CRect Extent(const CBaseImage& image, const CColour8& colour) {
        int left = 1 << 20;
        int top = 1 << 20;
        int right = -1;
        int bottom = -1;
        for (unsigned y = 0; y < image.GetHeight(); ++y) {
            for (unsigned x = 0; x < image.GetWidth(); ++x) {
                const CColour8 pixel = image.GetPixel(x, y);
                if (pixel.GetRed() == colour.GetRed() && pixel.GetGreen() == colour.GetGreen() &&
                    pixel.GetBlue() == colour.GetBlue() && pixel.GetAlpha() != 0) {
                    left = std::min(left, static_cast<int>(x));
                    top = std::min(top, static_cast<int>(y));
                    right = std::max(right, static_cast<int>(x));
                    bottom = std::max(bottom, static_cast<int>(y));
                }
            }
        }
        CRect rect;
        if (right >= 0) {
            rect.Init(left, top, right - left + 1, bottom - top + 1);
        }
        return rect;
    }
    static unsigned Count(const CBaseImage& image, const CColour8& colour) {
        unsigned count = 0;
        for (unsigned i = 0; i < static_cast<unsigned>(image.GetWidth()) * image.GetHeight(); ++i) {
            if (image.GetPixel(i) == colour) {
                ++count;
            }
        }
        return count;
    }
    static CRect MakeRect(int left, int top, int width, int height) {
        CRect rect;
        rect.Init(left, top, width, height);
        return rect;
    }

    std::unique_ptr<CArea2> m_root;
    std::string m_skin;
};

// Records the callbacks of the widgets as "name sender-class".
struct SWidgetCalls {
    std::vector<std::string> calls;
    std::vector<int> buttons;

    template <int N> static void Record(void* user, CArea2* sender) {
        static const char* const names[] = {"down", "up", "click", "long", "hoover", "stop", "change"};
        static_cast<SWidgetCalls*>(user)->calls.push_back(names[N] + std::string(sender != nullptr ? "" : " null"));
    }
    static void RecordLedDown(void* user, CArea2* sender, int button) {
        Record<0>(user, sender);
        static_cast<SWidgetCalls*>(user)->buttons.push_back(button);
    }
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }
};

// A program folder in the test's HOME whose "audio" folder holds tones
// named after the UI sounds, long enough to be still playing when the test
// looks, and the test host's UI sound player over it, under the dummy audio
// driver.
class CWidgetSoundTest : public CWidgetTest {
public:
    void SetUp() override {
        CWidgetTest::SetUp();
        const std::filesystem::path home = std::getenv("HOME");
        auto platform = std::make_unique<CFakePlatform>();
        platform->DeterminePaths(home.string(), (home / "bin" / "LantaraPro").string(), "LantaraPro");
        CApp::i_platform = std::move(platform);
        for (const char* name : {"hw_down", "hw_up", "positive", "negative"}) {
            WriteTone(home / "bin" / "audio" / (std::string(name) + ".wav"));
        }
        m_player = std::make_unique<CAudioOutManager>(true);
        m_player->Load();
        TestHost().player = m_player.get();
    }
    void TearDown() override {
        Mix_HaltChannel(-1);
        TestHost().player = nullptr;
        m_player.reset();
        CWidgetTest::TearDown();
    }

    // The labels of the sounds playing, then every channel stopped.
    std::vector<std::string> Playing() {
        std::vector<std::string> playing;
        const int channels = Mix_AllocateChannels(-1);
        for (int channel = 0; channel < channels; ++channel) {
            if (Mix_Playing(channel) == 0) {
                continue;
            }
            for (unsigned i = 0; i < m_player->GetCount(); ++i) {
                if (m_player->GetItem(i)->GetData() == Mix_GetChunk(channel)) {
                    playing.push_back(m_player->GetItem(i)->GetLabel());
                }
            }
        }
        Mix_HaltChannel(-1);
        return playing;
    }

    static void WriteTone(const std::filesystem::path& file) {
        const uint32_t rate = 22050;
        const uint32_t frames = rate * 2;
        std::string bytes = "RIFF";
        const auto put = [&bytes](uint32_t value, int size) {
            for (int i = 0; i < size; ++i) {
                bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
            }
        };
        put(36 + frames * 2, 4);
        bytes += "WAVEfmt ";
        put(16, 4);
        put(1, 2);
        put(1, 2);
        put(rate, 4);
        put(rate * 2, 4);
        put(2, 2);
        put(16, 2);
        bytes += "data";
        put(frames * 2, 4);
        for (uint32_t i = 0; i < frames; ++i) {
            put(static_cast<uint16_t>(static_cast<int16_t>(4000.0 * std::sin(i * 0.1))), 2);
        }
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::unique_ptr<CAudioOutManager> m_player;
};
