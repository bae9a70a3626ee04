#include "shell/App2.h"

#include "app/AppTestSupport.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/ScreenPaint.h"
#include "gui/toolkit/ToolkitPages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

std::map<std::string, unsigned>* i_idle_invalid = nullptr;
// The areas that asked in the frame being traced.
std::map<std::string, unsigned> i_idle_frame;
unsigned* i_idle_repaints = nullptr;
unsigned* i_idle_beats = nullptr;

// The areas that asked for the repaint: those invalid with no invalid child.
void IdleCollect(const CArea2* area, std::map<std::string, unsigned>& names) {
    if (area == nullptr || !area->GetInvalidatedRecursive()) {
        return;
    }
    bool child = false;
    for (unsigned i = 0; i < area->GetCountArea(); ++i) {
        const CArea2* item = area->GetItemArea(i);
        if (item != nullptr && item->GetInvalidatedRecursive()) {
            child = true;
            IdleCollect(item, names);
        }
    }
    if (!child) {
        ++names[area->GetMyClassName()];
    }
}

void IdleTrace(const char* step) {
    const std::string name = step;
    if (name == "timer" && i_idle_invalid != nullptr) {
        i_idle_frame.clear();
        IdleCollect(CApp2::i_area, i_idle_frame);
        for (const auto& [area, count] : i_idle_frame) {
            (*i_idle_invalid)[area] += count;
        }
    } else if (name == "repaint" && i_idle_repaints != nullptr) {
        // The beat display's dots blink with the tempo: their own.
        const bool beat = i_idle_frame.size() == 1 && i_idle_frame.begin()->first == "CDot";
        ++*(beat ? i_idle_beats : i_idle_repaints);
    }
}

// The console started on an empty show, its start settled: boot messages,
// first reports, first paints.
void IdleConsole(const std::function<void(CApp2& app)>& check) {
    namespace fs = std::filesystem;
    std::string pattern = std::string(std::getenv("HOME")) + "/idle-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path home = pattern;
    const fs::path previous = fs::current_path();
    fs::create_directories(home / "install");
    fs::current_path(home / "install");
    const fs::path data = home / "Marrowfield" / "LantaraPro";
    fs::create_directories(data);
    std::ofstream(data / "options.xml") << "<orvel><options><check_updates>off</check_updates></options></orvel>";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    char program[] = "LantaraPro";
    char* argv[] = {program, nullptr};
    {
        CApp2 app(CVersion(1, 2, 3), 1, argv, std::string(),
                  [&home](const std::string& programPath, TApplication application) {
                      auto platform = std::make_unique<CFakePlatform>();
                      platform->DeterminePaths(home.string(), programPath, CApp::ApplicationToString(application));
                      platform->addresses = {CIpAddress("127.0.0.5")};
                      return platform;
                  });
        EXPECT_TRUE(app.GetStarted());
        if (app.GetStarted()) {
            for (int frame = 0; frame < 200; ++frame) {
                app.Frame();
            }
            check(app);
        }
    }
    // Each start loads the pages again, onto those it found: a later start
    // in this process finds none, as the program's does.
    CToolkitPages::i_skin_man.Clear();
    CToolkitPages::i_glyph_man.Clear();
    fs::current_path(previous);
    unsetenv("SDL_VIDEODRIVER");
    CApp::i_application = apUnknown;
    CApp::i_version = CVersion();
}

CArea2* IdleFind(CArea2* area, const std::string& name) {
    if (area == nullptr || area->GetMyClassName() == name) {
        return area;
    }
    for (unsigned i = 0; i < area->GetCountArea(); ++i) {
        if (CArea2* found = IdleFind(area->GetItemArea(i), name); found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// Left alone it paints nothing: no area invalidates itself while what it
// shows stays, so no frame is painted or presented but for the beat
// display's own blinks.
TEST(App2Idle, AnIdleConsolePresentsNothingButTheBeat) {
    IdleConsole([](CApp2& app) {
        std::map<std::string, unsigned> invalid;
        unsigned repaints = 0;
        unsigned beats = 0;
        i_idle_invalid = &invalid;
        i_idle_repaints = &repaints;
        i_idle_beats = &beats;
        CApp2::i_trace = &IdleTrace;
        for (int frame = 0; frame < 100; ++frame) {
            app.Frame();
        }
        CApp2::i_trace = nullptr;
        i_idle_invalid = nullptr;
        i_idle_repaints = nullptr;
        i_idle_beats = nullptr;
        std::string names;
        for (const auto& [name, count] : invalid) {
            names += " " + name + " x" + std::to_string(count);
        }
        EXPECT_EQ(repaints, 0u) << "areas that asked:" << names;
        EXPECT_LE(beats, 20u) << "two blinks a second at most";
    });
}

// With the beat display hidden, frames in which nothing changes present
// nothing; a change presents one frame, and then the loop is quiet again.
TEST(App2Idle, AFrameIsPresentedOnlyAfterAChange) {
    IdleConsole([](CApp2& app) {
        CArea2* beat = IdleFind(CApp2::i_area, "CDisplayBeat");
        ASSERT_NE(beat, nullptr);
        beat->SetVisible(false);
        for (int frame = 0; frame < 5; ++frame) {
            app.Frame();
        }
        const unsigned long quiet = CScreenPaint::GetPresentCount();
        for (int frame = 0; frame < 50; ++frame) {
            app.Frame();
        }
        EXPECT_EQ(CScreenPaint::GetPresentCount(), quiet);
        CArea2* changed = IdleFind(CApp2::i_area, "CAreaButton");
        ASSERT_NE(changed, nullptr);
        changed->Invalidate();
        for (int frame = 0; frame < 50; ++frame) {
            app.Frame();
        }
        EXPECT_EQ(CScreenPaint::GetPresentCount(), quiet + 1);
    });
}
