// Hands arbitrary bytes as one request datagram to the touch-panel server of
// an engine without its thread, whose action manager holds two touch-panel
// actionlists of three actions and pages; then runs the queued events. No
// socket is opened, so answers go nowhere.

#include "app/App.h"
#include "app/Platform.h"
#include "base/Clock.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Engine.h"
#include "engine/network/BaseUdpServer.h"
#include "engine/network/TouchManager.h"

#include <SDL_net.h>
#include <arpa/inet.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class CTouchFuzzPlatform : public CPlatform {
public:
    CTouchFuzzPlatform() : CPlatform(osLinux) {}
    void OpenUrl(const std::string&) override {}
    void RunInShell(const std::filesystem::path&) override {}
    void RetrieveIpAddress(std::vector<CIpAddress>& list) const override { list.clear(); }
};

class CTouchFuzzEngine : public CEngine {
public:
    CTouchFuzzEngine() = default;
};

CTouchFuzzEngine* g_touch_engine = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CApp::PrepareProcess();
    CBaseUdpServer::i_servers_allowed = false;
    const char* home = std::getenv("HOME");
    std::string pattern = std::string(home != nullptr ? home : "/tmp") + "/fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    auto platform = std::make_unique<CTouchFuzzPlatform>();
    platform->DeterminePaths(pattern, pattern + "/bin/LantaraPro", "LantaraPro");
    CApp::i_platform = std::move(platform);
    CApp::i_clock = std::make_unique<CClock>();
    CApp::i_clock->FetchLocalTime();
    g_touch_engine = new CTouchFuzzEngine;
    CActionManager* actions = g_touch_engine->GetActionManager();
    for (int l = 0; l < 2; ++l) {
        CActionlist* list = actions->Add(asPennant);
        list->SetLabel("List" + std::to_string(l));
        list->AddPage("Front");
        list->AddPage("Back");
        for (int a = 0; a < 3; ++a) {
            CAction* action = list->Add();
            action->SetLabel("Action" + std::to_string(a));
            action->SetType(static_cast<TActionTouchScreenType>(a * 4));
            action->SetColour(CColour8(static_cast<unsigned char>(a * 80), uint8_t{10}, uint8_t{200}));
            action->SetConfirm(a == 1);
            action->SetTrigger(CActionTrigger(attUnsigned, a == 2 ? afDown : afChange));
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Exactly the input's bytes, so that reading beyond them is caught.
    std::vector<Uint8> bytes(data, data + size);
    UDPpacket packet{};
    packet.data = bytes.data();
    packet.len = static_cast<int>(size);
    packet.maxlen = static_cast<int>(size);
    packet.address.host = htonl(0x7F000001u);
    packet.address.port = htons(40000);
    g_touch_engine->GetTouchManager()->HandleIncomming(&packet);
    // The engine thread's part: the queued values run and are let go.
    g_touch_engine->GetActionManager()->OnClock(0.025f);
    g_touch_engine->DrainToGui([](const CCmdMacro&) {});
    return 0;
}
