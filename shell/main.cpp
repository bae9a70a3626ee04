#include "shell/App2.h"

#include <memory>
#include <string>

int main(int argc, char** argv) {
    CApp::PrepareProcess();
    auto app = std::make_unique<CApp2>(CVersion(1, 6, 16), argc, argv, std::string());
    app->Loop();
    app.reset();
    return 0;
}
