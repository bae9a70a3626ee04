// The shell with its window under SDL's dummy video driver: start-up and
// shutdown order, the window and renderer, the frame loop, quitting and the
// resolution restart.
#include "shell/App2.h"

#include "app/AppTestSupport.h"
#include "app/Logger.h"
#include "app/TestHttpServer.h"
#include "app/UpdateCheck.h"
#include "engine/TestEngine.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "gui/screens/playback/AreaTempo.h"
#include "gui/toolkit/Area2.h"
#include "shell/AreaMain.h"

#include <SDL.h>
#include <SDL_net.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace app2_window_test {

namespace fs = std::filesystem;

// What the shell reported, and what the test does at a step.
std::vector<std::string>* g_app2_window_steps = nullptr;
// Called inside the shell's own step, so a test can change statics or post events at an exact
// point of a start or a frame.
std::function<void(const std::string&)> g_app2_window_hook;

void App2WindowTrace(const char* step) {
    // The step is stored before the hook runs, so a hook finds its own step already in the list.
    // Both targets may be unset and are checked separately.
    if (g_app2_window_steps != nullptr) {
        g_app2_window_steps->push_back(step);
    }
    if (g_app2_window_hook) {
        g_app2_window_hook(step);
    }
}

// Takes the place of SDLNet_Init, which also reports failure as -1.
int App2WindowFailingNet() {
    return -1;
}

// The engine's finished cycles, counted on its thread.
std::atomic<unsigned> g_app2_window_cycles{0};

void App2WindowEngineTrace(const char* step) {
    // Other steps of the engine are ignored. The string_view makes this a comparison of characters
    // and not of pointers.
    if (std::string_view(step) == "cycle Post") {
        ++g_app2_window_cycles;
    }
}

// A missing file gives an empty string, so a search for an expected line then fails in the test.
std::string App2WindowRead(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The steps from `first` on, up to and including `last`.
std::vector<std::string> App2WindowSlice(const std::vector<std::string>& steps, const std::string& first,
                                         const std::string& last) {
    auto from = std::find(steps.begin(), steps.end(), first);
    // Searches from `first` onwards, so an earlier `last` does not count. If `first` is missing,
    // both iterators are the end and the result is empty. From a, b, c, d with b and c the result
    // is b, c.
    auto to = std::find(from, steps.end(), last);
    return to == steps.end() ? std::vector<std::string>() : std::vector<std::string>(from, to + 1);
}

// An area that refuses to let the program end while `refuse` is set.
class CApp2WindowVeto : public CArea2 {
public:
    explicit CApp2WindowVeto(CArea2* parent) : CArea2(parent, false) {}
    void OnExit(bool& veto) override {
        ++asked;
        // Keeps a veto that another area has already raised, and can only add its own.
        veto = veto || refuse;
    }
    bool refuse = true;
    int asked = 0;
};

// A popup that says when it is deleted.
class CApp2WindowPopup : public CArea2 {
public:
    CApp2WindowPopup(CArea2* parent, bool& gone) : CArea2(parent, false, 200, 100), m_gone(gone) {}
    ~CApp2WindowPopup() override { m_gone = true; }

private:
    // Refers to a flag in the test, which has to outlive the popup, as the destructor writes to
    // it.
    bool& m_gone;
};

class App2Window : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::string(std::getenv("HOME")) + "/window-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_home = pattern;
        m_previous_folder = fs::current_path();
        // Left empty: this program finds no skin, languages or icon beside it unless a test puts
        // them there.
        fs::create_directories(m_home / "install");
        fs::current_path(m_home / "install");
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The update check asks a port where nothing listens any more.
        std::string address;
        {
            CTestHttpServer server([](CTestHttpServer&, int, const std::string&) {});
            address = server.GetUrl();
        }
        setenv(CUpdateCheck::c_url_variable, address.c_str(), 1);
        g_app2_window_steps = &m_steps;
        // Hooked up before Start, because most of the recorded steps happen in the shell's
        // constructor.
        CApp2::i_trace = &App2WindowTrace;
    }
    void TearDown() override {
        CEngine::i_trace = nullptr;
        CApp2::i_trace = nullptr;
        g_app2_window_steps = nullptr;
        // Hooks capture the fixture or locals of the test body, so none may stay behind for a
        // later shell to call.
        g_app2_window_hook = nullptr;
        // Puts the real network start back after the test that replaced it.
        CApp2::i_net_init = &SDLNet_Init;
        CApp2::i_restart_screen_resolution = false;
        CApp::i_force_software_renderer = false;
        fs::current_path(m_previous_folder);
        // One test names a driver that does not exist; the dummy driver is set again so that later
        // tests in this process do not inherit that name.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        unsetenv(CUpdateCheck::c_url_variable);
        CApp::i_list_ip_address.clear();
        CApp::i_application = apUnknown;
        CApp::i_version = CVersion();
    }

    CApp::TPlatformFactory Platform() {
        return [this](const std::string& programPath, TApplication application) {
            auto platform = std::make_unique<CFakePlatform>();
            platform->DeterminePaths(m_home.string(), programPath, CApp::ApplicationToString(application));
            platform->addresses = {CIpAddress("127.0.0.5")};
            return platform;
        };
    }

    // Builds the arguments as main would get them and makes the shell. Strings and pointers are
    // members because the shell returned here outlives the call.
    std::unique_ptr<CApp2> Start(const std::vector<std::string>& flags = {}) {
        m_arguments = {"LantaraPro"};
        m_arguments.insert(m_arguments.end(), flags.begin(), flags.end());
        m_argv.clear();
        // The pointers are taken only when all the strings are in place; a vector that grew
        // afterwards could move them and leave the pointers dangling.
        for (std::string& argument : m_arguments) {
            m_argv.push_back(argument.data());
        }
        // Closes the list as in main's argv. The argument count passed below leaves it out.
        m_argv.push_back(nullptr);
        auto app = std::make_unique<CApp2>(CVersion(1, 6, 16), static_cast<int>(m_arguments.size()), m_argv.data(),
                                           std::string(), Platform());
        // Remembered now, as the tests read the log after the logger is gone.
        m_log = CApp::i_logger->GetFolder() / CApp::i_logger->GetFileName();
        return app;
    }

    // Ends the loop from another thread, as the engine does, after `frames` frames.
    // m_frames_at_post is the first frame that ends after the quit was posted.
    void QuitAfter(int frames) {
        // Takes over the one hook there is. A test that needs its own steps as well has to copy
        // this hook and call it from its own.
        g_app2_window_hook = [this, frames](const std::string& step) {
            if (step != "pacer post") {
                return;
            }
            // Looks at the flag before the frame is counted, so the value is the number of frames
            // that had ended earlier. If the quit is posted between the ends of frames 50 and 51,
            // it becomes 50.
            if (m_quit_posted.load() && m_frames_at_post < 0) {
                m_frames_at_post = m_frames;
            }
            // Equality and not "at least", so the thread is started once; assigning to a thread
            // that is still joinable would end the program.
            if (++m_frames == frames) {
                m_quitter = std::thread([this] {
                    CApp2::ExitApplication();
                    // Set after the event is posted, so whoever reads true knows that the quit is
                    // already in the queue.
                    m_quit_posted.store(true);
                });
            }
        };
    }
    void JoinQuitter() {
        // The thread does not exist if the loop ended before the wanted frame. One that was
        // started has to be joined before the fixture is destroyed.
        if (m_quitter.joinable()) {
            m_quitter.join();
        }
    }

    size_t Count(const std::string& step) const { return std::count(m_steps.begin(), m_steps.end(), step); }

    // Before Start: the frames of a test that counts repaints then keep step
    // with the engine thread, so that what the screens asked is answered by
    // the next frame however the threads are scheduled.
    static void KeepStepWithTheEngine() { CEngine::i_trace = &App2WindowEngineTrace; }
    // At a frame's start: until a whole engine cycle ran since the last frame
    // (two ends, the first of which may be of a cycle begun before).
    static void WaitForAnEngineCycle() {
        // Needs KeepStepWithTheEngine before Start, or the count stands still and the wait runs
        // into its limit. From a count of 7 it waits for 9.
        const unsigned start = g_app2_window_cycles.load();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (g_app2_window_cycles.load() < start + 2) {
            // Turns an engine that stands still into a failed test instead of one that hangs.
            if (std::chrono::steady_clock::now() > limit) {
                ADD_FAILURE() << "the engine ran no cycle";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    fs::path m_home;
    fs::path m_previous_folder;
    fs::path m_log;
    std::vector<std::string> m_steps;
    std::vector<std::string> m_arguments;
    std::vector<char*> m_argv;
    int m_frames = 0;
    // Stays -1 as long as no frame ended with the quit seen as posted.
    int m_frames_at_post = -1;
    // Atomic, because the quitting thread writes it while the loop's thread reads it.
    std::atomic<bool> m_quit_posted{false};
    std::thread m_quitter;
};

TEST_F(App2Window, StartsAndShutsDownInOrder) {
    {
        // The logger's default level drops the level-3 line of the device kind.
        g_app2_window_hook = [](const std::string& step) {
            if (step == "SDL_Init") {
                // "SDL_Init" is the first step reported, and the logger exists by then, so the
                // level is raised before the device kind is logged.
                CApp::i_logger->SetLevel(3);
            }
        };
        auto app = Start();
        g_app2_window_hook = nullptr;
        EXPECT_TRUE(app->GetStarted());
        // The engine comes before the window, whose size is taken from the engine's options, and
        // the proxy before the root area, which holds it as its root.
        EXPECT_EQ(m_steps, (std::vector<std::string>{"SDL_Init", "SDLNet_Init", "addresses", "log info", "pacer",
                                                     "display mode", "device", "languages", "sounds", "engine",
                                                     "last action", "language managers", "fonts", "monitor size",
                                                     "window", "proxy", "root area", "event filter", "update check"}));
        EXPECT_EQ(CApp2::i_idevice, idDesktop);
        EXPECT_FALSE(CApp::GetRetina());
        EXPECT_EQ(CApp2::i_display_mode, CPoint(1024, 768));
        ASSERT_NE(dynamic_cast<CAreaMain*>(CApp2::i_area), nullptr);
        EXPECT_EQ(static_cast<CAreaMain*>(CApp2::i_area)->GetRoot(), CApp2::GetProxy());
        EXPECT_EQ(CApp2::i_area->GetMyClassName(), "CAreaMain");
        // The default size comes from the options and is larger than the dummy display of
        // 1024x768.
        EXPECT_EQ(CApp2::i_area->GetWidth(), 1280u);
        EXPECT_EQ(CApp2::i_area->GetHeight(), 800u);
        EXPECT_TRUE(CApp2::i_area->GetVisible());
        // Leaves only the steps of the shutdown for the comparison after the block.
        m_steps.clear();
    }
    // Not simply the start in reverse: the engine was made before the proxy and is also deleted
    // before it. The area goes first, while the renderer and window still exist.
    EXPECT_EQ(m_steps, (std::vector<std::string>{"root area deleted", "screen texture deleted", "renderer destroyed",
                                                 "window destroyed", "engine deleted", "proxy deleted",
                                                 "sounds deleted", "SDLNet_Quit", "SDL_Quit", "pacer deleted"}));
    EXPECT_EQ(CApp2::i_area, nullptr);
    EXPECT_EQ(CApp2::i_window, nullptr);
    EXPECT_EQ(CApp2::i_renderer, nullptr);
    EXPECT_EQ(CApp2::GetEngine(), nullptr);

    const std::string log = App2WindowRead(m_log);
    // Pieces of lines are enough. The line about the cores stops before the number, which depends
    // on the machine.
    for (const char* line :
         {"[App] Platform: Linux",
          "[App] Number of logical CPU cores: ", "[App] Display #0 (1024x768) offers mode #0 (1024x768).",
          "[CApp] Desktop device detected.", "[App] Renderer in use: software", "[App] Video driver in use: dummy"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
    // The dummy driver has no hardware renderer.
    EXPECT_NE(log.find("[App] Failed to create a hardware renderer: '"), std::string::npos) << log;
    EXPECT_NE(log.find("' falling back to software renderer..."), std::string::npos) << log;
    // The log line of the shutdown comes before the engine's last words.
    EXPECT_LT(log.find("[App] debug counter = 0"), log.find("[EngineThread] Close"));
}

TEST_F(App2Window, TheWindowHasTheOptionsSizeAndTheSoftwarePath) {
    struct SWindowCase {
        std::vector<std::string> flags;
        const char* logged;
    };
    // Without the flag a hardware renderer is tried and fails under the dummy driver; with it the
    // software path is taken at once. Both have to end in the same window.
    for (const SWindowCase& c : {SWindowCase{{}, "[App] Failed to create a hardware renderer: '"},
                                 SWindowCase{{"--software_renderer"}, "[App] Forcing software renderer"}}) {
        SCOPED_TRACE(c.logged);
        {
            auto app = Start(c.flags);
            ASSERT_TRUE(app->GetStarted());
            ASSERT_NE(CApp2::i_window, nullptr);
            int width = 0;
            int height = 0;
            SDL_GetWindowSize(CApp2::i_window, &width, &height);
            // The static resolution has to agree with what SDL says about the real window.
            EXPECT_EQ(CApp2::i_screen_resolution.width, static_cast<uint32_t>(width));
            EXPECT_EQ(CApp2::i_screen_resolution.height, static_cast<uint32_t>(height));
            EXPECT_EQ(CApp2::GetWindowSize(), CPoint(1280, 800));
            EXPECT_STREQ(SDL_GetWindowTitle(CApp2::i_window), "LantaraPro");
            EXPECT_FALSE(CApp2::GetAccelerated());
            EXPECT_FALSE(CApp2::IsResizable());
            EXPECT_EQ(Count("window icon"), 0u) << "no icon beside this program";
        }
        const std::string log = App2WindowRead(m_log);
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_NE(log.find("[App] Renderer in use: "), std::string::npos) << log;
        // The steps pile up over both rounds, so they are cleared for the count of the next one.
        m_steps.clear();
    }
}

TEST_F(App2Window, TheIconBesideTheProgramBecomesTheWindowsIcon) {
    const char* program = std::getenv("LANTARA_PROGRAM");
    // Checked first, as a path must not be made from a null pointer.
    ASSERT_NE(program, nullptr);
    const fs::path icon = fs::path(program).parent_path() / "icon" / "icon_transparent_032.png";
    ASSERT_TRUE(fs::is_regular_file(icon)) << icon;
    fs::create_directories(m_home / "install" / "icon");
    // The program path has no folder, so the icon is looked up from the working folder, which is
    // install.
    fs::copy_file(icon, m_home / "install" / "icon" / "icon_transparent_032.png");
    auto app = Start();
    EXPECT_TRUE(app->GetStarted());
    EXPECT_EQ(Count("window icon"), 1u);
}

TEST_F(App2Window, AFailingNetworkStartIsPrintedAndTheWindowStillOpens) {
    CApp2::i_net_init = &App2WindowFailingNet;
    // Capturing begins before Start, as the message is printed inside the constructor.
    testing::internal::CaptureStdout();
    auto app = Start();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("ERROR SDLNet_Init\n"), std::string::npos) << printed;
    // A failed network start is only reported; the shell counts as started all the same.
    EXPECT_TRUE(app->GetStarted());
    EXPECT_NE(CApp2::i_window, nullptr);
    EXPECT_NE(CApp2::i_area, nullptr);
}

TEST_F(App2Window, WithoutAVideoDriverTheShellShutsDownInOrder) {
    // A driver name unknown to SDL makes its start fail, and with it each later step that needs a
    // window.
    setenv("SDL_VIDEODRIVER", "none-such", 1);
    testing::internal::CaptureStdout();
    {
        auto app = Start();
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_NE(printed.find("ERROR SDL_Init: "), std::string::npos) << printed;
        // The constructor does not throw. A caller learns of the failure only by asking
        // GetStarted.
        EXPECT_FALSE(app->GetStarted());
        EXPECT_EQ(CApp2::i_renderer, nullptr);
        EXPECT_EQ(CApp2::i_area, nullptr);
        // Nothing after the window is made, and the loop does not run.
        EXPECT_EQ(m_steps.back(), "monitor size");
        // On a shell that did not start, Loop has to return at once; the last step stays the same,
        // so not even one frame began.
        app->Loop();
        EXPECT_EQ(m_steps.back(), "monitor size");
        EXPECT_EQ(CApp2::GetMonitorSize(), CPoint());
        m_steps.clear();
    }
    // The same list as after a full start: the steps are reported even though no window, renderer
    // or area was ever made.
    EXPECT_EQ(m_steps, (std::vector<std::string>{"root area deleted", "screen texture deleted", "renderer destroyed",
                                                 "window destroyed", "engine deleted", "proxy deleted",
                                                 "sounds deleted", "SDLNet_Quit", "SDL_Quit", "pacer deleted"}));
    const std::string log = App2WindowRead(m_log);
    EXPECT_NE(log.find("[App] Failed to create any type of renderer: '"), std::string::npos) << log;
    EXPECT_NE(log.find("' exiting now..."), std::string::npos) << log;
    EXPECT_NE(log.find("[EngineThread] Close"), std::string::npos) << log;
}

// The tempo display animates with the engine's beat; tests that count
// repaints hide it so that only what they do paints.
static void App2WindowHideTempo(CArea2* area) {
    // Accepts null, so a caller can pass the root area without looking at it first.
    if (area == nullptr) {
        return;
    }
    if (dynamic_cast<CAreaTempo*>(area) != nullptr) {
        area->SetVisible(false);
        // What lies inside a hidden tempo display is not visited, as it is not drawn either.
        return;
    }
    // Goes down through the whole tree, since the tempo display can sit at any depth.
    for (unsigned i = 0; i < area->GetCountArea(); ++i) {
        App2WindowHideTempo(area->GetItemArea(i));
    }
}

TEST_F(App2Window, EachFrameRunsItsStepsInOrderAndPaintsOnlyWhatIsInvalid) {
    // Has to come before Start, so that the engine's cycles are counted from its first one.
    KeepStepWithTheEngine();
    auto app = Start();
    App2WindowHideTempo(CApp2::i_area);
    QuitAfter(4);
    bool checked_cache = false;
    // The hook set by QuitAfter is copied before it is replaced, because the new one passes each
    // step on to it.
    auto quit = g_app2_window_hook;
    g_app2_window_hook = [&](const std::string& step) {
        if (step == "pacer pre") {
            // Gives the engine a whole cycle before the frame starts, so that its answers to the
            // last frame are there and the number of repaints does not depend on the scheduling.
            WaitForAnEngineCycle();
        }
        if (step == "repaint") {
            // The software path leaves the painted frame in the screen image.
            EXPECT_EQ(CApp2::i_render_cache.GetWidth(), 1280u);
            EXPECT_EQ(CApp2::i_render_cache.GetHeight(), 800u);
            // The middle and the very last pixel, so a frame painted only in part would be
            // noticed.
            EXPECT_EQ(CApp2::i_render_cache.GetPixel(640u, 400u), CColour8(48, 48, 48, 255));
            EXPECT_EQ(CApp2::i_render_cache.GetPixel(1279u, 799u), CColour8(48, 48, 48, 255));
            checked_cache = true;
        }
        // The quitting hook counts after this check, so m_frames is 1 at the end of the second
        // frame. A later frame has to clear the flag, and the count of two below shows that it
        // adds no repaint step.
        if (step == "pacer post" && m_frames == 1) {
            CApp2::i_repaint_screen = true;
        }
        // Called last, as this is where the frame is counted and the quit started.
        quit(step);
    };
    app->Loop();
    JoinQuitter();
    EXPECT_TRUE(app->GetQuit());
    EXPECT_TRUE(checked_cache);
    EXPECT_FALSE(CApp2::i_repaint_screen);
    const std::vector<std::string> frame = {"pacer pre", "restart check", "engine clock", "proxy clock", "logger clock",
                                            "events",    "resize",        "timer",        "repaint",     "pacer post"};
    // The slice is the first frame, which contains "repaint" because the new tree has not been
    // painted yet.
    EXPECT_EQ(App2WindowSlice(m_steps, "pacer pre", "pacer post"), frame);
    // Only the first frame found the new tree invalid, but for the
    // programmer panel, which repaints once more in the next frame, when the
    // engine's answers to the first frame's questions come back.
    EXPECT_EQ(Count("repaint"), 2u);
    // At least four, since the quit comes from another thread and a few more frames may pass
    // before it is seen.
    EXPECT_GE(Count("pacer post"), 4u);
    EXPECT_EQ(Count("timer"), Count("pacer post"));
}

TEST_F(App2Window, AnExposedWindowIsPaintedWhole) {
    KeepStepWithTheEngine();
    auto app = Start();
    App2WindowHideTempo(CApp2::i_area);
    // The event made below has to carry this id, or it would not belong to the shell's window.
    const Uint32 window = SDL_GetWindowID(CApp2::i_window);
    g_app2_window_hook = [&](const std::string& step) {
        if (step == "pacer pre") {
            WaitForAnEngineCycle();
        }
        if (step != "pacer post") {
            return;
        }
        ++m_frames;
        // Posted at the end of frames 3 and 5, so a later frame handles each of them. The quit at
        // frame 8 leaves both enough time.
        if (m_frames == 3 || m_frames == 5) {
            // As X reports a window that lost what it showed.
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.windowID = window;
            event.window.event = m_frames == 3 ? SDL_WINDOWEVENT_EXPOSED : SDL_WINDOWEVENT_FOCUS_GAINED;
            // SDL copies the event into its queue, so a local one is enough.
            SDL_PushEvent(&event);
        }
        if (m_frames == 8) {
            // The quit comes from the loop's own thread here, so there is no thread to join.
            CApp2::ExitApplication();
        }
    };
    app->Loop();
    // The first frame, the programmer panel's with the engine's answers, and
    // the one after the exposure; focus paints nothing.
    EXPECT_EQ(Count("repaint"), 3u);
}

TEST_F(App2Window, AQuitFromAnotherThreadEndsTheRunAndTheEngineSaves) {
    {
        auto app = Start();
        QuitAfter(50);
        app->Loop();
        JoinQuitter();
        EXPECT_TRUE(app->GetQuit());
        // The quit is seen in the next event dispatch at the latest; the
        // quitting thread itself may start late on a busy machine.
        EXPECT_GE(m_frames, 50);
        // The loop may end before a frame sees the quit as posted; the bound is then unknown and
        // is not checked.
        if (m_frames_at_post >= 0) {
            // If the value is 50, the loop may have counted 52 frames at most.
            EXPECT_LE(m_frames, m_frames_at_post + 2);
        }
    }
    // Checked after the block, since the options are expected on disk once the shell has been
    // deleted.
    EXPECT_TRUE(fs::is_regular_file(m_home / "Marrowfield" / "LantaraPro" / "options.xml"));
}

TEST_F(App2Window, AVetoedQuitKeepsTheLoopAndTheEventsBehindIt) {
    auto app = Start();
    auto* veto = new CApp2WindowVeto(CApp2::i_area);
    CApp2::i_area->AddArea(veto, false);
    // Start-up leaves events of its own in the queue; without them the counts below are exact.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    CApp2::ExitApplication();
    CApp2::ExitApplication();
    CApp::PostUserEvent(5);
    // One dispatch meets both quits, but the area is asked once and the second quit goes with the
    // first. The user event behind them has to stay.
    app->PollEvents();
    EXPECT_FALSE(app->GetQuit());
    EXPECT_EQ(veto->asked, 1);
    SDL_Event events[4];
    // Looks without removing. There is room for four, so an event too many would show in the
    // count.
    ASSERT_EQ(SDL_PeepEvents(events, 4, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1);
    EXPECT_EQ(events[0].type, static_cast<Uint32>(SDL_USEREVENT));
    EXPECT_EQ(events[0].user.code, 5);

    veto->refuse = false;
    CApp2::ExitApplication();
    // SDL hands out what was queued when a poll began; the rest comes next frame.
    for (int frame = 0; frame < 3 && !app->GetQuit(); ++frame) {
        // The user event is still ahead of the new quit, so one poll may not be enough; three are
        // the limit, so that a lost quit fails the test instead of blocking it.
        app->PollEvents();
    }
    EXPECT_TRUE(app->GetQuit());
    // Asked once for the refused quit and once for the granted one.
    EXPECT_EQ(veto->asked, 2);
}

TEST_F(App2Window, AScreenSizeChangeOnTheEngineThreadRebuildsTheWindow) {
    auto app = Start();
    CArea2* first_area = CApp2::i_area;
    const Uint32 first_window = SDL_GetWindowID(CApp2::i_window);
    bool popup_gone = false;
    // Belongs to the old tree. Its flag shows whether the rebuild really deleted that tree with
    // its popup.
    auto* popup = new CApp2WindowPopup(CApp2::i_area, popup_gone);
    CApp2::i_area->AddPopup(popup, false);
    // -1 means that no restart has been seen.
    int after_restart = -1;
    g_app2_window_hook = [&](const std::string& step) {
        // The frame is counted here, and only at "pacer post", as the && stops before the
        // increment at other steps. The conditions further down rely on the new count.
        if (step == "pacer post" && ++m_frames == 2) {
            // As the options screen does: the setting changes on the engine thread.
            CCmdItem item(TCmdRecepient::Options, TCmdCommand::ccSetScreenSize);
            item.SetArgument1(CArg(static_cast<unsigned>(ssXga)));
            CCmdMacro macro;
            macro.Add(item);
            // Handed to the engine to carry out; the loop learns of the new size later, through
            // its restart check.
            app->GetEngine()->Receive(macro);
        }
        if (step == "window restarted") {
            after_restart = m_frames;
        }
        // Two more frames after the rebuild give the new tree time to be painted: a restart seen
        // at 3 ends the loop at 5. Frame 200 is the way out if no restart comes.
        if (step == "pacer post" && ((after_restart >= 0 && m_frames == after_restart + 2) || m_frames == 200)) {
            CApp2::ExitApplication();
        }
    };
    app->Loop();
    // Still -1 if nothing happened, and never below 2 otherwise, as the size is changed at the end
    // of frame 2.
    ASSERT_GE(after_restart, 2) << "no restart within 200 frames";
    EXPECT_TRUE(popup_gone);
    // A new id proves that the window was made again and not just resized.
    EXPECT_NE(SDL_GetWindowID(CApp2::i_window), first_window);
    ASSERT_NE(dynamic_cast<CAreaMain*>(CApp2::i_area), nullptr);
    EXPECT_EQ(CApp2::i_area->GetPopup(), nullptr);
    EXPECT_EQ(CApp2::GetWindowSize(), CPoint(1024, 768));
    EXPECT_EQ(CApp2::i_area->GetWidth(), 1024u);
    EXPECT_EQ(CApp2::i_render_cache.GetWidth(), 1024u);
    EXPECT_EQ(CApp2::i_render_cache.GetHeight(), 768u);
    // The new tree was painted whole after the rebuild: the programmer
    // panel's opaque black face lies there.
    EXPECT_EQ(CApp2::i_render_cache.GetPixel(1000u, 700u), CColour8(0, 0, 0, 255));
    EXPECT_EQ(Count("window restarted"), 1u);
    (void)first_area;
}

TEST_F(App2Window, ThePassThroughsReachThePlatform) {
    auto app = Start();
    // The cast holds because the fixture's factory makes this type.
    auto* platform = static_cast<CFakePlatform*>(CApp::i_platform.get());
    CApp2::OpenUrl("https://example.invalid/");
    CApp2::OpenFolder();
    // Without a name an empty one is passed on, hence the entry "OpenFolder " with its trailing
    // space.
    CApp2::OpenFolder("History");
    CApp2::OpenFolderCommon("Backups");
    CApp2::OpenFolderResources("skin");
    CApp2::ImportFile();
    CApp2::ImportFile("a.xml");
    CApp2::ExportFile("b.xml");
    // The base layer opens no resources folder and imports and exports nothing.
    EXPECT_EQ(platform->calls, (std::vector<std::string>{"OpenUrl https://example.invalid/", "OpenFolder ",
                                                         "OpenFolder History", "OpenFolderCommon Backups"}));
    // This program never dims behind a popup.
    const COrvelImage before = CApp2::i_render_cache;
    CApp2::i_render_cache = COrvelImage(4, 4, CColour8(10, 20, 30, 255));
    CApp2::DimBackground();
    EXPECT_EQ(CApp2::i_render_cache.GetPixel(1u, 1u), CColour8(10, 20, 30, 255));
    // Put back so that the shell is deleted with the cache it painted itself.
    CApp2::i_render_cache = before;
}

// --- display-device kinds and window sizes, without a window ---

TEST(App2Kinds, NamesAndKindsOfDisplays) {
    // Names are compared without regard to case, but as a whole: "iPhone6plusx" is not taken for
    // iPhone6plus.
    EXPECT_EQ(CApp2::StringToiDevice("ipadretina"), idIPadRetina);
    EXPECT_EQ(CApp2::StringToiDevice("DESKTOP"), idDesktop);
    EXPECT_EQ(CApp2::StringToiDevice("-"), idUnknown);
    EXPECT_EQ(CApp2::StringToiDevice(""), idUnknown);
    EXPECT_EQ(CApp2::StringToiDevice("iPhone6plusx"), idUnknown);
    EXPECT_EQ(CApp2::iDeviceToString(idIPhone6Plus), "iPhone6plus");
    // This kind has no name of its own and gives the same "-" as a value out of range, so a name
    // does not always lead back to its kind.
    EXPECT_EQ(CApp2::iDeviceToString(idPhoneXr6), "-");
    EXPECT_EQ(CApp2::iDeviceToString(TiDevice(12)), "-");
    EXPECT_EQ(CApp2::iDeviceToString(TiDevice(-1)), "-");
    for (int kind = 0; kind <= 12; ++kind) {
        // Kinds 0, 8, 10 and 11 are not retina. The value 12, which names no kind, still counts as
        // retina.
        const bool retina = kind != 0 && kind != 8 && kind != 10 && kind != 11;
        EXPECT_EQ(CApp2::DetermineRetina(TiDevice(kind)), retina) << kind;
    }
}

// The first four fields are what the shell knows at the start, the rest what it has to conclude
// from them.
struct SKindCase {
    TOperatingSystem os;
    TApplication application;
    const char* device;
    CPoint display;
    TiDevice kind;
    bool retina;
    const char* suffix;
    const char* button_suffix;
};

TEST(App2Kinds, TheKindFollowsSystemVariantAndDisplay) {
    const TOperatingSystem os = CApp::i_operating_system;
    const TApplication application = CApp::i_application;
    // On Linux apRemote takes the kind from the device name and falls back to idIPhone3 for an
    // unknown one. On iOS the display size decides, either way up: 1242x2208 and 2208x1242 both
    // give idIPhone6Plus.
    const std::vector<SKindCase> cases = {
        {osLinux, apLantaraPro, "", CPoint(), idDesktop, false, "", ""},
        {osLinux, apProgrammer, "", CPoint(), idIPad, false, "", ""},
        {osLinux, apRemote, "", CPoint(), idIPhone3, false, "3", "3"},
        {osLinux, apRemote, "iphone6", CPoint(), idIPhone6, true, "5", "4"},
        {osLinux, apRemote, "unknown device", CPoint(), idIPhone3, false, "3", "3"},
        {osIos, apRemote, "", CPoint(1242, 2208), idIPhone6Plus, true, "5", "4"},
        {osIos, apRemote, "", CPoint(2208, 1242), idIPhone6Plus, true, "5", "4"},
        {osIos, apRemote, "", CPoint(320, 480), idIPhone3, false, "3", "3"},
        {osIos, apRemote, "", CPoint(1125, 2436), idPhoneXr5, true, "xr", "xr"},
        {osIos, apRemote, "", CPoint(1536, 2048), idIPadRetina, true, "r", "r"},
        {osIos, apRemote, "", CPoint(768, 1024), idIPad, false, "", ""},
        {osAndroid, apRemote, "devTablet", CPoint(), idIPadRetina, true, "r", "r"},
        {osAndroid, apPennant, "", CPoint(720, 1280), idIPad, true, "", ""},
        {osAndroid, apLantaraPro, "", CPoint(), idUnknown, true, "0", "0"},
    };
    for (const SKindCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.os) + " " + std::to_string(c.application) + " " + c.device);
        CApp::i_operating_system = c.os;
        CApp::i_application = c.application;
        // DetermineDevice reads the display mode and the two statics above, so they are set first.
        CApp2::i_display_mode = c.display;
        CApp2::DetermineDevice(c.device);
        EXPECT_EQ(CApp2::i_idevice, c.kind);
        // This does not follow from the kind alone: idIPad is expected as not retina on iOS but as
        // retina on Android.
        EXPECT_EQ(CApp::GetRetina(), c.retina);
        EXPECT_EQ(CApp2::AppendDevice("fader"), std::string("fader") + c.suffix);
        EXPECT_EQ(CApp2::AppendDeviceForButton("button"), std::string("button") + c.button_suffix);
    }
    // These tests have no fixture, so the statics are put back by hand.
    CApp::i_operating_system = os;
    CApp::i_application = application;
    CApp2::i_display_mode = CPoint();
    CApp2::i_idevice = idUnknown;
    CApp::i_retina = false;
}

struct SSizeCase {
    TApplication application;
    TScreenSize option;
    int width;
    int height;
    int flags;
    // Null where the title is not checked.
    const char* title;
};

TEST(App2Kinds, WindowSizeAndFlagsByVariantAndOption) {
    // A full-screen window takes its size from the display, which SDL knows only while video runs.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const TOperatingSystem os = CApp::i_operating_system;
    const TApplication application = CApp::i_application;
    CApp::i_operating_system = osLinux;
    CTestEngine engine;
    // GetResolution reads the options through this static pointer. It refers to a local engine and
    // is cleared before that goes out of scope.
    CApp2::i_engine = &engine;
    // Not each variant follows the option: apMManager stays at 800x600 even for ssFullHd, and
    // apLantara answers ssWxga with 1024x768. Only the full-screen rows expect flags, and they
    // differ between the two variants.
    const std::vector<SSizeCase> cases = {
        {apLantaraPro, ssWxga, 1280, 800, 0, "LantaraPro"},
        {apLantaraPro, ssFullScreen, 1024, 768, 0x1001, "LantaraPro"},
        {apLantaraPro, ssFullHd, 1920, 1080, 0, "LantaraPro"},
        {apLantara, ssWxga, 1024, 768, 0, "Lantara"},
        {apLantara, ssSxga, 1280, 1024, 0, "Lantara"},
        {apLantara, ssFullScreen, 1024, 768, 0x1, "Lantara"},
        {apMBuilder, ssXgaPlus, 1024, 768, 0, nullptr},
        {apMBuilder, ssWsvga, 1024, 600, 0, nullptr},
        {apMManager, ssFullHd, 800, 600, 0, nullptr},
        {apProgrammer, ssWxga, 768, 1024, 0, "Posset Programmer"},
        {apRemote, ssWxga, 320, 480, 0, "Posset Remote"},
        {apDuriraroz, ssWxga, 800, 600, 0, nullptr},
        {apPennant, ssWxga, 0, 0, 0, nullptr},
    };
    for (const SSizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.application) + " option " + std::to_string(c.option));
        CApp::i_application = c.application;
        // Keeps the order of a real start, where the device is settled before the window is made.
        CApp2::DetermineDevice("");
        engine.GetOptions()->SetScreenSize(c.option);
        // Zeroed for each row, so a size from the row before cannot pass for the result. For
        // apPennant zero is the expected size.
        int width = 0;
        int height = 0;
        int flags = 0;
        CApp2::GetResolution(width, height, flags);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(flags, c.flags);
        if (c.title != nullptr) {
            EXPECT_EQ(CApp2::ApplicationToTitle(c.application), c.title);
        }
    }
    CApp2::i_engine = nullptr;
    // Cleared along with the rest, so that no later shell begins with a restart pending.
    CApp2::i_restart_screen_resolution = false;
    CApp::i_operating_system = os;
    CApp::i_application = application;
    CApp2::i_idevice = idUnknown;
    CApp::i_retina = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace app2_window_test
