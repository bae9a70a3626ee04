/*
 * Starts and deletes the shell in a temporary home folder and checks what existed at each point of
 * its life. The fixture sets its hooks before a shell is made; the fake platform, the mirror
 * root's trace and the update server's handler then append to one list, so the order across these
 * objects can be compared as a single vector. Much of the shell's state is static, so a test holds
 * one shell at a time and TearDown resets what would leak into the next. Two tests at the end do
 * without the fixture and check the quit event and the mapping from variant to OEM family.
 */
#include "shell/App2.h"

#include "app/AppTestSupport.h"
#include "app/LanguageManager.h"
#include "app/Logger.h"
#include "app/TestHttpServer.h"
#include "app/UpdateCheck.h"
#include "base/Clock.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What each object found of the others when it was made or deleted.
struct CTrace {
    // In the order things happened. Tests compare the whole list or look for one exact entry.
    std::vector<std::string> steps;
};

// Points at the fixture's trace between SetUp and TearDown. The writers below use it without a
// null check, so a shell or platform has to be gone before TearDown clears it.
CTrace* i_trace = nullptr;

// A file that cannot be opened gives an empty list, and a last line without a newline still
// counts.
std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Appends a word for each service that exists at this moment, so "platform made: clock" means that
// the logger, languages and engine were not there yet. The words have a fixed order, which says
// nothing about the order of creation.
std::string State(const char* step) {
    std::string state = step;
    state += CApp::i_clock ? " clock" : "";
    state += CApp::i_logger ? " logger" : "";
    state += CApp::i_language_man != nullptr ? " languages" : "";
    state += CApp2::GetEngine() != nullptr ? " engine" : "";
    return state;
}

// The mirror root's first mirror made and last deleted, and its routing.
void TraceProxy(const char* step) {
    // As a std::string the step is compared by its characters, not by its address.
    const std::string text = step;
    if (text == "create PersonalityManager") {
        i_trace->steps.push_back(State("proxy made:"));
    } else if (text == "delete GoboManager") {
        i_trace->steps.push_back(State("proxy deleted:"));
    } else if (text.rfind("route ", 0) == 0) {
        // Kept word for word, because Routed looks for the exact text, such as "route Dumper".
        i_trace->steps.push_back(text);
    }
}

// Records the services at both ends of the platform's life. The derived destructor runs before the
// base's, so the second entry is written while the platform is still whole.
class CTracingPlatform : public CFakePlatform {
public:
    CTracingPlatform() { i_trace->steps.push_back(State("platform made:")); }
    ~CTracingPlatform() override { i_trace->steps.push_back(State("platform deleted:")); }
};

// Starts and stops the shell in a home and working folder of the test's own.
class App2 : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the buffer has to be writable and holds the
        // real folder name afterwards.
        std::string pattern = std::string(std::getenv("HOME")) + "/app2-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_home = pattern;
        // The program path has no folder, so the resources are found in the working folder.
        m_previous_folder = fs::current_path();
        fs::create_directories(m_home / "install" / "languages");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a shell reads it. With two languages in it, the later check for English tests a
        // selection.
        std::ofstream(m_home / "install" / "languages" / "en.xml")
            << R"(<show><languages><l label="English"><p ref="Open">Open it</p></l>)"
               R"(<l label="Deutsch"><p ref="Open">Öffnen</p></l></languages></show>)";
        fs::current_path(m_home / "install");
        // Lets SDL start its video part on a machine without a display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // Both hooks are set before a shell exists, because its constructor already reports
        // through them.
        i_trace = &m_trace;
        CProxyLantara::i_trace = &TraceProxy;
    }
    void TearDown() override {
        fs::current_path(m_previous_folder);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv(CUpdateCheck::c_url_variable);
        // These statics outlive the shell; an address or an update found in one test would
        // otherwise show up in the next.
        CApp::i_list_ip_address.clear();
        CApp::i_update_available = false;
        CApp::i_update_version = CVersion();
        CApp::i_update_url.clear();
        CApp::i_application = apUnknown;
        CApp::i_version = CVersion();
        CProxyLantara::i_trace = nullptr;
        i_trace = nullptr;
    }

    // The update check asks a port where nothing listens any more.
    static void UseNoUpdateServer() {
        // Declared outside the block because the server has to be destroyed, and its port given
        // up, before the address is used.
        std::string address;
        {
            CTestHttpServer server([](CTestHttpServer&, int, const std::string&) {});
            address = server.GetUrl();
        }
        setenv(CUpdateCheck::c_url_variable, address.c_str(), 1);
    }

    // The shell, with no update server, and one report of the engine for
    // the mirrors queued.
    std::unique_ptr<CApp2> StartWithAReport() {
        UseNoUpdateServer();
        char* argv[] = {m_program, nullptr};
        // The shell outlives this function, so the program name is a member of the fixture and not
        // a local.
        auto app = std::make_unique<CApp2>(CVersion(1, 2, 3), 1, argv, std::string(), Platform());
        // Drops what the constructor recorded, so that a match in Routed comes from after the
        // start.
        m_trace.steps.clear();
        CCmdMacro macro;
        macro.Add(CCmdItem(TCmdRecepient::Dumper, TCmdCommand::GetState));
        // Only queues the request. The report reaches the mirrors when the test clocks the engine
        // or runs the frame loop.
        app->GetEngine()->Send(macro);
        return app;
    }
    bool Routed(const std::string& step) const {
        return std::find(m_trace.steps.begin(), m_trace.steps.end(), step) != m_trace.steps.end();
    }

    // The factory captures the fixture, which has to be alive when the shell calls it.
    CApp::TPlatformFactory Platform() {
        return [this](const std::string& programPath, TApplication application) {
            auto platform = std::make_unique<CTracingPlatform>();
            // With the test's folder as home, the program's data ends up under Marrowfield in that
            // folder and not in the user's own.
            platform->DeterminePaths(m_home.string(), programPath, CApp::ApplicationToString(application));
            // A loopback address, so nothing the list reaches could leave the machine.
            platform->addresses = {CIpAddress("127.0.0.5")};
            return platform;
        };
    }

    // Ten letters and the closing zero. It is an array and not a literal because argv takes
    // writable characters.
    char m_program[11] = "LantaraPro";
    fs::path m_home;
    fs::path m_previous_folder;
    CTrace m_trace;
};

// Follows one shell through its life with two witnesses: the trace shows which services existed at
// each step, and the log file, read after the shell is gone, shows the order of the messages.
TEST_F(App2, StartsAndShutsDownInOrder) {
    CTestHttpServer server([this](CTestHttpServer&, int socket, const std::string&) {
        // The check comes last: everything else exists by now.
        m_trace.steps.push_back(State("update check:") + (CApp::GetLanguageManager() != nullptr
                                                              ? " " + CApp::GetLanguageManager()->GetSelected()
                                                              : std::string()));
        // The reply is read as version 9.1.0 and the address before the last bar. That is newer
        // than the shell's 1.2.3, so an update has to be reported.
        CTestHttpServer::SendAll(socket, CTestHttpServer::Reply("LantaraPro|9|1|0|https://example.invalid/new|"));
    });
    // Set before the shell is made, since the check is part of its constructor.
    setenv(CUpdateCheck::c_url_variable, server.GetUrl().c_str(), 1);

    char program[] = "LantaraPro";
    // A flag the shell does not know must not stop the start or switch on the software renderer.
    char flag[] = "--unknown";
    char* argv[] = {program, flag, nullptr};
    // Lives outside the block, as the logger that knows the path is gone when the file is read.
    fs::path log;
    {
        CApp2 app(CVersion(1, 2, 3), 2, argv, std::string(), Platform());
        EXPECT_TRUE(CApp::IsMainThread());
        EXPECT_EQ(CApp::i_application, apLantaraPro);
        EXPECT_EQ(CApp::i_operating_system, osLinux);
        EXPECT_EQ(CApp::GetVersion(), CVersion(1, 2, 3));
        EXPECT_FALSE(CApp::i_force_software_renderer);
        EXPECT_EQ(CToolkitPages::i_skin_man.GetSkin(), "LantaraPro");

        for (const fs::path& folder : {m_home / "Marrowfield" / "LantaraPro" / "Logs",
                                       m_home / "Marrowfield" / "Common" / "Languages" / "Factory",
                                       m_home / "Marrowfield" / "Common" / "Languages" / "User"}) {
            EXPECT_TRUE(fs::is_directory(folder)) << folder;
        }
        // The test wrote this file to install/languages; the start has to bring it to the Factory
        // folder.
        EXPECT_TRUE(fs::exists(m_home / "Marrowfield" / "Common" / "Languages" / "Factory" / "en.xml"));
        EXPECT_EQ(CApp::GetIpAddressList(), std::vector<CIpAddress>{CIpAddress("127.0.0.5")});

        // The settings' reset selected English while the engine was made.
        EXPECT_EQ(CApp::GetLanguageManager()->GetSelected(), "English");
        EXPECT_EQ(app.GetEngine()->GetOptions()->GetLanguage(), "English");
        EXPECT_EQ(CApp2::i_engine, app.GetEngine());
        // The language file says "Open", so the lookup has to ignore case.
        EXPECT_EQ(CApp::Translate("open", false), "Open it");

        // True as soon as the constructor returns, so the start waits for the server's answer.
        EXPECT_TRUE(CApp::IsUpdateAvailable());
        EXPECT_EQ(CApp2::GetUpdateVersion(), CVersion(9, 1, 0));
        EXPECT_EQ(CApp2::GetUpdateUrl(), "https://example.invalid/new");
        log = CApp::i_logger->GetFolder() / CApp::i_logger->GetFileName();
    }
    // The mirror root comes after the engine and goes after it (see the log
    // below): the engine's pointer is already cleared.
    EXPECT_EQ(m_trace.steps, (std::vector<std::string>{
                                 "platform made: clock", "proxy made: clock logger languages engine",
                                 "update check: clock logger languages engine English",
                                 "proxy deleted: clock logger languages", "platform deleted: clock logger languages"}));

    EXPECT_EQ(CApp2::GetEngine(), nullptr);
    // Afterwards nothing is left to log to or translate with.
    EXPECT_FALSE(CApp::i_platform);
    EXPECT_FALSE(CApp::i_logger);
    EXPECT_FALSE(CApp::i_clock);
    EXPECT_EQ(CApp::GetLanguageManager(), nullptr);
    // This is the same thread as in the block above; the answer changes because the shell is gone.
    EXPECT_FALSE(CApp::IsMainThread());
    CApp::Log("App", "nowhere", 1);
    // Without a language manager the key comes back unchanged.
    EXPECT_EQ(CApp::Translate("open", false), "open");

    const std::vector<std::string> lines = ReadLines(log);
    std::vector<std::string> messages;
    // The shell's own lines about SDL and the machine come right before the
    // environment's; they are taken out here, as they depend on the machine.
    std::vector<std::string> machine;
    for (const std::string& line : lines) {
        // Cuts off the first bracketed field: the +2 skips "] " and keeps the second bracket, so a
        // line ending in "] [App] Text" becomes "[App] Text".
        const std::string message = line.substr(line.find("] [") + 2);
        // rfind from position 0 can match only at the start, which makes it a test for a prefix.
        if (message.rfind("[App] Platform: ", 0) == 0 || message.rfind("[App] Number of logical CPU cores: ", 0) == 0 ||
            message.rfind("[App] Display #", 0) == 0) {
            machine.push_back(message);
            // Machine lines are not added to messages, so its last entry stays the same through
            // their whole run and each of them is held against the same predecessor.
            EXPECT_EQ(messages.back(), "[GlyphManager] 0 glyph pages loaded:") << message;
            continue;
        }
        messages.push_back(message);
    }
    // The platform and the core count are expected on each machine; the number of display lines is
    // left open.
    ASSERT_GE(machine.size(), 2u);
    EXPECT_EQ(machine[0], "[App] Platform: Linux");
    EXPECT_EQ(machine[1].rfind("[App] Number of logical CPU cores: ", 0), 0u);
    // An assertion, because the range of fourteen below would run past the end of a shorter list.
    ASSERT_GE(messages.size(), 14u);
    const std::string data = (m_home / "Marrowfield").string();
    // The skin and glyph pages load right after the logger opens; this
    // program folder has neither.
    EXPECT_EQ(std::vector<std::string>(messages.begin(), messages.begin() + 14),
              (std::vector<std::string>{
                  "[Logger] Open", "[SkinManager] Loading from \"skin\"", "[SkinManager] 1 glyph pages loaded:",
                  "[SkinManager] Page \"skin\" loaded 0 images from skin", "[GlyphManager] Loading from \"glyphs\"",
                  "[GlyphManager] 0 glyph pages loaded:", "[App] Binary path: ",
                  "[App] Application Data path: " + data + "/LantaraPro", "[App] Common Data path: " + data + "/Common",
                  "[App] Resources Specific path: ", "[App] Resources Shared path: ", "[App] 1 IP address found:",
                  "[App] - 127.0.0.5", "[LanguageManager] Loading from \"" + data + "/Common\""}));
    EXPECT_EQ(messages.back(), "[Logger] Close");
    const auto engine_gone = std::find(messages.begin(), messages.end(), "[EngineThread] Close");
    // The rest of this line varies, so only its beginning is compared.
    const auto proxy_gone = std::find_if(messages.begin(), messages.end(), [](const std::string& message) {
        return message.rfind("[Proxy] Proxy received ", 0) == 0;
    });
    EXPECT_LT(engine_gone, proxy_gone);
    // Needed beside the comparison above: were the proxy's line missing, its iterator would be the
    // end, and an engine line found anywhere would still come before it.
    EXPECT_NE(proxy_gone, messages.end());
}

TEST_F(App2, TheEngineReportsToTheMirrorRoot) {
    const std::unique_ptr<CApp2> app = StartWithAReport();
    // One clock call by hand takes the place of a frame and delivers the queued report before it
    // returns.
    app->GetEngine()->OnClockUi(0.04f);
    EXPECT_TRUE(Routed("route Dumper"));
}

TEST_F(App2, StartsWithoutAnUpdateServer) {
    UseNoUpdateServer();
    char program[] = "LantaraPro";
    char flag[] = "--software_renderer";
    char* argv[] = {program, flag, nullptr};
    CApp2 app(CVersion(1, 2, 3), 2, argv, std::string(), Platform());
    EXPECT_TRUE(CApp::i_force_software_renderer);
    EXPECT_FALSE(CApp::IsUpdateAvailable());
    EXPECT_EQ(CApp2::GetUpdateVersion(), CVersion());
    EXPECT_EQ(CApp2::GetUpdateUrl(), "");
    // TearDown does not reset this flag, so the test does it for those that follow.
    CApp::i_force_software_renderer = false;
}

TEST_F(App2, TheFrameLoopCarriesReportsUntilAQuitFromAnotherThread) {
    const std::unique_ptr<CApp2> started = StartWithAReport();
    CApp2& app = *started;
    EXPECT_FALSE(app.GetQuit());
    // As the engine thread quits: the quit, then an event that waits for
    // the next frame.
    std::thread quitter([] {
        // Gives the loop time to run frames, so that the report is carried before the quit
        // arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        CApp2::ExitApplication();
        CApp::PostUserEvent(5);
    });
    app.Loop();
    // After the join the user event has surely been posted, so the poll below cannot come too
    // early.
    quitter.join();
    EXPECT_TRUE(app.GetQuit());
    EXPECT_TRUE(Routed("route Dumper"));
    SDL_Event event;
    // The event behind the quit has to be first in the queue: the loop neither handled nor dropped
    // it.
    ASSERT_EQ(SDL_PollEvent(&event), 1);
    EXPECT_EQ(event.type, static_cast<Uint32>(SDL_USEREVENT));
    EXPECT_EQ(event.user.code, 5);
}

TEST_F(App2, ASwitchedOffUpdateCheckAsksNobody) {
    unsigned requests = 0;
    // The answer offers a newer version, so a request that did go out would show in the count and
    // in the update flag.
    CTestHttpServer server([&requests](CTestHttpServer&, int socket, const std::string&) {
        ++requests;
        CTestHttpServer::SendAll(socket, CTestHttpServer::Reply("LantaraPro|9|1|0|https://example.invalid/new|"));
    });
    setenv(CUpdateCheck::c_url_variable, server.GetUrl().c_str(), 1);
    const fs::path data = m_home / "Marrowfield" / "LantaraPro";
    // No shell has run in this home yet, so the test makes the folder for the options itself.
    fs::create_directories(data);
    std::ofstream(data / "options.xml") << "<orvel><options><check_updates>off</check_updates></options></orvel>";
    char program[] = "LantaraPro";
    char* argv[] = {program, nullptr};
    {
        CApp2 app(CVersion(1, 2, 3), 1, argv, std::string(), Platform());
        EXPECT_FALSE(CApp::IsUpdateAvailable());
        EXPECT_EQ(CApp2::GetUpdateVersion(), CVersion());
    }
    // Counted after the shell is gone, so a request during shutdown would be noticed too.
    EXPECT_EQ(requests, 0u);
}

TEST(App2Services, ExitApplicationPostsAQuitEvent) {
    // Without SDL's events it is a no-op.
    CApp2::ExitApplication();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Starting SDL's events may queue some of its own; they are dropped so that the quit is the
    // first one found.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    CApp2::ExitApplication();
    SDL_Event event;
    ASSERT_EQ(SDL_PollEvent(&event), 1);
    EXPECT_EQ(event.type, static_cast<Uint32>(SDL_QUIT));
    EXPECT_EQ(SDL_PollEvent(&event), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(App2Services, TheOemFamilyFollowsTheVariant) {
    const TApplication previous = CApp::i_application;
    for (int variant = 0; variant <= 19; ++variant) {
        CApp::i_application = TApplication(variant);
        // Variants 1, 8 and 13 belong to omOem and 9 to omNorvane; the other values from 0 to 19
        // fall back to omMaker.
        const TOem expected = variant == 1 || variant == 8 || variant == 13 ? omOem
                              : variant == 9                                ? omNorvane
                                                                            : omMaker;
        EXPECT_EQ(CApp2::GetOemApplication(), expected) << variant;
    }
    CApp::i_application = previous;
    // No shell exists here, and both getters have to answer null instead of failing.
    EXPECT_EQ(CApp2::GetAudioOutManager(), nullptr);
    EXPECT_EQ(CApp2::GetEngine(), nullptr);
}

} // namespace
