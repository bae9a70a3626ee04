// The real window under Xvfb: xdotool's pointer and keys go through X and
// SDL to the shell's dispatch. Skipped where Xvfb or xdotool is missing.
#include "shell/App2.h"

#include "gui/toolkit/Area2.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace app2_x11_test {

// Writes the calls a person's input leads to; motions are left out.
class CX11Recorder : public CArea2 {
public:
    // The size matches the 400 by 300 windows that both tests create, so the positions xdotool
    // sends relative to the window come back unchanged in the log.
    CX11Recorder() : CArea2(nullptr, false, 400, 300) {}
    static std::string P(const CPoint& p) { return std::to_string(p.GetX()) + "," + std::to_string(p.GetY()); }
    void MouseClick(long, const CPoint& p, TMouseButton b, bool&) override {
        log.push_back("Click " + P(p) + " b" + std::to_string(b));
    }
    void MouseDblClick(long, const CPoint& p, TMouseButton b, bool&) override {
        log.push_back("Dbl " + P(p) + " b" + std::to_string(b));
    }
    // Only the three letters that the first test types are logged, so the Ctrl key of ctrl+z
    // leaves no entry of its own. The h digit is the handled flag as it arrives here, before this
    // method could change it.
    void KeyDown(int key, bool& handled) override {
        if (key == 'z' || key == 'h' || key == 'i') {
            log.push_back("KeyDown " + std::to_string(key) + " h" + std::to_string(handled));
        }
    }
    void TextInput(std::string text, bool&) override { log.push_back("Text " + text); }
    void OnUserEvent(int code, bool&) override { log.push_back("User " + std::to_string(code)); }
    std::vector<std::string> log;
};

// The shell's own lookup decides: exit status 0 means the tool is on the PATH. The name goes into
// the command line unquoted, so pass a plain word.
bool X11HasTool(const char* tool) {
    return std::system((std::string("command -v ") + tool + " > /dev/null").c_str()) == 0;
}

// Xvfb on the first free display from :140 on; -1 when none starts.
pid_t X11StartServer(std::string& display) {
    // Twenty numbers are tried, 140 to 159. An existing socket file counts as a display in use and
    // its number is skipped.
    for (int number = 140; number < 160; ++number) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        if (access(socket.c_str(), F_OK) == 0) {
            continue;
        }
        display = ":" + std::to_string(number);
        const pid_t pid = fork();
        if (pid == 0) {
            execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            // Reached only when execlp fails. _exit ends the child without running the exit
            // handlers or flushing the output buffers it copied from the test process.
            _exit(127);
        }
        // The socket file appearing is the sign that the server listens. 100 rounds of 50 ms give
        // it about five seconds.
        for (int wait = 0; wait < 100; ++wait) {
            if (access(socket.c_str(), F_OK) == 0) {
                return pid;
            }
            // WNOHANG only polls. A server that ended early, for example with 127 because it could
            // not be run, stops the wait at once instead of using up the five seconds.
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return -1;
}

TEST(App2X11, XdotoolReachesTheRootArea) {
    if (!X11HasTool("Xvfb") || !X11HasTool("xdotool")) {
        GTEST_SKIP() << "Xvfb or xdotool missing";
    }
    std::string display;
    const pid_t server = X11StartServer(display);
    ASSERT_GT(server, 0);
    // Both variables must be set before SDL starts its video part, which picks the driver and
    // connects to the display at that moment.
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("lantara input check", 0, 0, 400, 300, SDL_WINDOW_SHOWN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_StartTextInput();
    CX11Recorder root;
    root.SetVisible(true);
    // The dispatch finds the recorder through this static pointer. It points to a local object, so
    // it is set back to null before the test returns.
    CApp2::i_area = &root;
    CPoint last;
    bool quit = false;
    // The window shows and takes the focus before anything is sent.
    const auto pump = [&](int ms) {
        // Runs the dispatch for at least the given time with pauses of 5 ms. The last position and
        // the quit flag are captured by reference and carry over from one call to the next.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            CApp2::DispatchEvents(last, quit);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    pump(300);
    const std::string tool = "DISPLAY=" + display + " xdotool ";
    int status = -1;
    // xdotool runs in its own thread because std::system blocks until the script ends, while this
    // thread has to keep dispatching events. Only this thread touches the log.
    std::thread driver([&] {
        const std::string w = "$(" + tool + "search --name 'lantara input check' | head -n 1)";
        // The one-second sleep keeps the click at 50,60 from pairing with the next one. The two
        // clicks at 100,100 are 100 ms apart and are meant to pair.
        status = std::system((tool + "windowfocus --sync " + w + " mousemove --window " + w +
                              " 50 60 click 1 sleep 1 mousemove --window " + w +
                              " 100 100 click --repeat 2 --delay 100 1 sleep 0.5 key ctrl+z sleep 0.3 type hi")
                                 .c_str());
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // Nine is the number of entries expected below. When fewer come, the loop gives up after 15
    // seconds and the comparison shows what is missing.
    while (std::chrono::steady_clock::now() < end && root.log.size() < 9) {
        pump(20);
    }
    // The join must come before status is read, since the thread writes it. The pump after it lets
    // surplus events reach the log, where they would fail the comparison.
    driver.join();
    pump(200);
    EXPECT_EQ(status, 0);
    // 122, 104 and 105 are the codes of z, h and i. Ctrl+z arrives already handled and gives a
    // user event but no text, while the plain letters arrive unhandled and are followed by their
    // text.
    EXPECT_EQ(root.log,
              std::vector<std::string>({"Click 50,60 b1", "Click 100,100 b1", "Dbl 100,100 b1", "KeyDown 122 h1",
                                        "User 8", "KeyDown 104 h0", "Text h", "KeyDown 105 h0", "Text i"}));
    CApp2::i_area = nullptr;
    CApp2::i_ctrl = false;
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("DISPLAY");
    // The server goes last, after SDL has closed its connection, because Xlib by default ends the
    // process when its server disappears. waitpid then reaps the child.
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

// The two clicks of a double click, read by SDL in two frames with a slow
// one between: they pair by the X server's times, not by when SDL read them.
TEST(App2X11, ADoubleClickPairsAcrossASlowFrame) {
    if (!X11HasTool("Xvfb") || !X11HasTool("xdotool")) {
        GTEST_SKIP() << "Xvfb or xdotool missing";
    }
    std::string display;
    const pid_t server = X11StartServer(display);
    ASSERT_GT(server, 0);
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // As the shell's start does.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_Window* window = SDL_CreateWindow("lantara slow frame", 0, 0, 400, 300, SDL_WINDOW_SHOWN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    CX11Recorder root;
    root.SetVisible(true);
    CApp2::i_area = &root;
    CPoint last;
    bool quit = false;
    const auto pump = [&](int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            CApp2::DispatchEvents(last, quit);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    pump(300);
    const std::string tool = "DISPLAY=" + display + " xdotool ";
    int status = -1;
    std::thread driver([&] {
        const std::string w = "$(" + tool + "search --name 'lantara slow frame' | head -n 1)";
        status = std::system(
            (tool + "windowfocus --sync " + w + " mousemove --window " + w + " 80 80 click 1 sleep 0.1 click 1")
                .c_str());
    });
    // The first release is read; then a frame of 700 ms, during which the
    // second one comes.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // Short pumps of 5 ms end soon after the first click is logged, so that the second click, sent
    // 0.1 s later, falls into the sleep that follows.
    while (std::chrono::steady_clock::now() < end && root.log.empty()) {
        pump(5);
    }
    // Nothing is dispatched here, so the two clicks are read at least 700 ms apart although X
    // stamped them about 100 ms apart.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    driver.join();
    pump(200);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(root.log, std::vector<std::string>({"Click 80,80 b1", "Dbl 80,80 b1"}));
    CApp2::i_area = nullptr;
    // This static outlives the test. Resetting it keeps a later test's click from being judged
    // against the clicks made here.
    CApp2::i_previous_double_click_ticks = -1;
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("DISPLAY");
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

} // namespace app2_x11_test
