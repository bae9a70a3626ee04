// The console end to end: the real shell runs its frames on the main thread
// with the engine's thread running, while a driver thread walks one road,
// driving the window with xdotool as a person would and waiting, with
// bounded waits, for the mirrors and areas to show the result. The checks
// are made between frames on the main thread. Each road starts the program
// from a fresh home under an X server of its own.
//   lantara_console_e2e --road NAME          one road; exit code 0 when all hold
//   lantara_console_e2e --shots DIR [--size N] [--software_renderer]
//                                            screenshots of the console's states
// Holding power ends a road, which then must end with exit code 0.

#include "E2eRoads.h"
#include "E2eXServer.h"

#include "SimDiscovery.h"
#include "engine/device/CoreNetSettings.h"
#include "shell/App2.h"

#include <csignal>
#include <fstream>

namespace {

using namespace std::chrono_literals;

// The roads, one CTest test each (tests/CMakeLists.txt names them).
// Every road but the unreadable show's starts on an empty data folder, whose
// first start holds no bank: each adds the fader bank an operator adds first.
const SE2eRoadRow c_roads[] = {
    {"start", nullptr, &E2eFirstStartBanks, &E2eRunStart, nullptr, false},
    {"unreadable-show", &E2eWriteUnreadableShow, nullptr, &E2eRunUnreadableShow, &E2eUnreadableShowKept, false},
    {"patch", nullptr, &E2eFirstStartBanks, &E2eRunPatch, nullptr, true},
    {"status", nullptr, &E2eFirstStartBanks, &E2eRunStatus, nullptr, false},
    {"programmer", nullptr, &E2eFirstStartBanks, &E2eRunProgrammer, nullptr, false},
    {"record", nullptr, &E2eFirstStartBanks, &E2eRunRecord, nullptr, false},
    {"playback", nullptr, &E2eFirstStartBanks, &E2eRunPlayback, nullptr, false},
    {"monitor", nullptr, &E2eFirstStartBanks, &E2eRunMonitor, nullptr, true},
    {"options", nullptr, &E2eFirstStartBanks, &E2eRunOptions, nullptr, false},
    {"actions", nullptr, &E2eFirstStartBanks, &E2eRunActions, nullptr, false},
    {"operator", nullptr, &E2eFirstStartBanks, &E2eRunOperator, &E2eRoadShowSaved, false},
    {"walk", nullptr, &E2eFirstStartBanks, &E2eRunWalk, nullptr, false, &E2eWalkLimit},
};

const SE2eRoadRow* E2eFindRoad(const std::string& name) {
    for (const SE2eRoadRow& road : c_roads) {
        if (name == road.name) {
            return &road;
        }
    }
    return nullptr;
}

// The road's steps, then power held; a road that failed is ended at once, as
// its window may be in no state to find the power key.
void E2eWalk(CE2eMainThread& main, const SE2eRoadRow& road) {
    if (road.first != nullptr) {
        road.first(main);
    }
    std::string window = E2eConsoleWindow(main);
    if (!window.empty()) {
        road.run(main, window);
    }
    if (window.empty() || main.GetFailures() > 0) {
        CApp2::ExitApplication();
        return;
    }
    E2eHoldPower(main, window);
}

// The whole X screen at a failed step, into LANTARA_E2E_FAILURES (default
// the working folder's endtoend-failures/), as ROAD-N.png.
void E2eShotOfFailure(const std::string& road, int failure) {
    const char* folder = std::getenv("LANTARA_E2E_FAILURES");
    const std::filesystem::path path = folder != nullptr ? folder : "endtoend-failures";
    std::error_code error;
    std::filesystem::create_directories(path, error);
    const std::filesystem::path file =
        std::filesystem::absolute(path / (road + "-" + std::to_string(failure) + ".png"));
    if (E2eRun("timeout 20 import -window root '" + file.string() + "'") == 0) {
        std::printf("shot of the failure: %s\n", file.c_str());
    }
}

int E2eUsage(const char* self) {
    std::fprintf(stderr, "usage: %s --road NAME | --shots DIR [--size N] [--software_renderer]\nroads:", self);
    for (const SE2eRoadRow& road : c_roads) {
        std::fprintf(stderr, " %s", road.name);
    }
    std::fprintf(stderr, "\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path shots;
    bool software = false;
    const SE2eRoadRow* road = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--shots" && i + 1 < argc) {
            shots = argv[++i];
        } else if (argument == "--size" && i + 1 < argc) {
            g_e2e_screen_size = std::atoi(argv[++i]);
        } else if (argument == "--software_renderer") {
            software = true;
        } else if (argument == "--road" && i + 1 < argc && (road = E2eFindRoad(argv[i + 1])) != nullptr) {
            ++i;
        } else {
            return E2eUsage(argv[0]);
        }
    }
    if ((road == nullptr) == shots.empty()) {
        return E2eUsage(argv[0]);
    }
    const std::string name = road != nullptr ? road->name : "shots";
    CE2eXServer xserver(1920, 1080);
    if (xserver.GetDisplay().empty()) {
        return 1;
    }
    // A home of its own, and an update server where nothing listens. Homes
    // go where LANTARA_E2E_HOMES says (CTest: the build folder), so that a
    // failed road's stays there to look into.
    const char* homes = std::getenv("LANTARA_E2E_HOMES");
    const std::filesystem::path parent = homes != nullptr ? homes : std::filesystem::temp_directory_path().string();
    std::error_code made;
    std::filesystem::create_directories(parent, made);
    std::string pattern = (parent / "lantara-e2e-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return 2;
    }
    setenv("HOME", pattern.c_str(), 1);
    const std::filesystem::path data = std::filesystem::path(pattern) / "Marrowfield" / "LantaraPro";
    if (road != nullptr && road->prepare != nullptr) {
        road->prepare(data);
    }
    // A second language beside the shipped English, as a user adds one.
    const std::filesystem::path languages =
        std::filesystem::path(pattern) / "Marrowfield" / "Common" / "Languages" / "User";
    std::filesystem::create_directories(languages);
    std::ofstream(languages / "Test.xml", std::ios::binary)
        << "<show><languages><language label=\"Test\"><phrase ref=\"Latitude\">Breite</phrase>"
           "<phrase ref=\"Change\">Aendern</phrase></language></languages></show>";
    setenv("LANTARA_UPDATE_URL", "http://127.0.0.1:9/versions.txt", 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // The program's own name beside its resources, as `make run` starts it.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    std::string program = (self.parent_path() / "LantaraPro").string();
    std::vector<std::string> arguments = {program};
    if (software) {
        arguments.emplace_back("--software_renderer");
    }
    std::vector<char*> args;
    for (std::string& argument : arguments) {
        args.push_back(argument.data());
    }
    args.push_back(nullptr);

    std::unique_ptr<CDeviceSimulator> simulator;
    std::unique_ptr<CSimDiscovery> responder;
    if (road != nullptr && road->simulator) {
        simulator = std::make_unique<CDeviceSimulator>();
        responder = std::make_unique<CSimDiscovery>(*simulator);
        CCoreNetSettings& net = CCoreNetSettings::i_settings;
        net.discovery_port = responder->GetPort();
        net.discovery_destinations = {CIpAddress::c_local_host};
        net.discovery_local_broadcasts = false;
        g_e2e_simulator = simulator.get();
    }

    CApp::PrepareProcess();
    CApp2::i_trace = &E2eTrace;
    auto app =
        std::make_unique<CApp2>(CVersion(1, 6, 16), static_cast<int>(arguments.size()), args.data(), std::string());
    CApp2::i_trace = nullptr;
    if (!app->GetStarted()) {
        std::printf("FAILED no renderer\n");
        return 1;
    }
    CE2eMainThread main;
    int failure = 0;
    main.SetFailed([&name, &failure](const std::string&) { E2eShotOfFailure(name, ++failure); });
    std::string tag;
    if (!shots.empty()) {
        std::filesystem::create_directories(shots);
        tag = (g_e2e_screen_size >= 0 ? std::to_string(g_e2e_screen_size) : std::string("default")) +
              (software ? "-software" : "-hardware");
    }
    std::thread driver([&] {
        if (road != nullptr) {
            E2eWalk(main, *road);
        } else {
            E2eShots(main, shots, tag);
        }
    });
    // The frames run here; a run that never ends is ended after 5 minutes
    // (a road takes well under two; a screenshot run walks every screen).
    const std::chrono::seconds limit = road == nullptr          ? 900s
                                       : road->limit != nullptr ? road->limit()
                                                                : std::chrono::seconds(300s);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool late = false;
    while (!app->GetQuit()) {
        app->Frame();
        main.Answer();
        if (!late && std::chrono::steady_clock::now() > deadline) {
            late = true;
            main.Fail("the program ends by itself (power held)");
            main.Stop();
            CApp2::ExitApplication();
        }
    }
    main.Stop();
    driver.join();
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
    app.reset();
    if (road != nullptr && road->after != nullptr && !road->after(data)) {
        main.Fail("the data folder holds what the road left");
    }
    if (main.GetFailures() == 0) {
        std::printf("%s: 0 failed\n", name.c_str());
    } else {
        std::printf("%s: %d failed, the first at: %s\n", name.c_str(), main.GetFailures(),
                    main.GetFirstFailure().c_str());
    }
    // A failed run's home is kept to look into.
    if (main.GetFailures() == 0) {
        std::error_code ignored;
        std::filesystem::remove_all(pattern, ignored);
    } else {
        std::printf("home kept: %s\n", pattern.c_str());
    }
    return main.GetFailures() == 0 ? 0 : 1;
}
