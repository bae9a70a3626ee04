#include "app/App.h"

#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    CApp::PrepareProcess();
    std::printf("LantaraPro\n");
    return 0;
}
