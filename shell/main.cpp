#include "shell/App2.h"

#include <csignal>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    CApp::PrepareProcess();
    auto app = std::make_unique<CApp2>(CVersion(1, 6, 16), argc, argv, std::string());
    // Without a renderer there is nothing to show: the shutdown still runs
    // in order, so that the engine's last cycle saves.
    const bool started = app->GetStarted();
    app->Loop();
    // The program is quitting already: a further Ctrl-C or termination must
    // not cut the saves of the shutdown short.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
    app.reset();
    return started ? 0 : 1;
}
