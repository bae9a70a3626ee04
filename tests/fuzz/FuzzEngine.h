#pragma once

// What every fuzz target that builds an engine root shares: a platform
// without a network or a desktop, data folders of its own in a scratch
// folder, a fixed process clock and no servers.

#include "app/App.h"
#include "app/Platform.h"
#include "base/Clock.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/common/ActionTrigger.h"
#include "engine/core/Engine.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/PatternPage.h"
#include "engine/network/BaseUdpServer.h"
#include "tests/fuzz/FuzzProcess.h"

#include <SDL_net.h>
#include <arpa/inet.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CFuzzPlatform : public CPlatform {
public:
    CFuzzPlatform() : CPlatform(osLinux) {}
    void OpenUrl(const std::string&) override {}
    void RunInShell(const std::filesystem::path&) override {}
    void RetrieveIpAddress(std::vector<CIpAddress>& list) const override { list.clear(); }
};

// The engine root without its thread.
class CFuzzEngine : public CEngine {
public:
    CFuzzEngine() = default;
};

// `name` makes the data folder's name; aborts when it cannot be made.
inline void FuzzPrepareProcess(const char* name = "fuzz") {
    CApp::PrepareProcess();
    // The engine roots built here open no network servers.
    CBaseUdpServer::i_servers_allowed = false;
    const std::string pattern = FuzzScratchFolder(name).string();
    auto platform = std::make_unique<CFuzzPlatform>();
    platform->DeterminePaths(pattern, pattern + "/bin/LantaraPro", "LantaraPro");
    CApp::i_platform = std::move(platform);
    CApp::i_clock = std::make_unique<CClock>();
    CApp::i_clock->SetDate(CDate(2024, 6, 1));
    CApp::i_clock->SetTime(CTime(12, 0, 0));
}

// A datagram from 127.0.0.1 of exactly the input's bytes, kept in `bytes`, so
// that reading beyond them is caught.
inline UDPpacket FuzzDatagram(std::vector<Uint8>& bytes, const uint8_t* data, size_t size, uint16_t port) {
    bytes.assign(data, data + size);
    UDPpacket packet{};
    packet.data = bytes.data();
    packet.len = static_cast<int>(size);
    packet.maxlen = static_cast<int>(size);
    packet.address.host = htonl(0x7F000001u);
    packet.address.port = htons(port);
    return packet;
}

// A list of the source with one action per show-object task, each taking
// the event, triggered by `prefix` and the task's name ("palette", "group",
// "selection", "pattern", "universe", "programmer"); the first pattern page
// holds a movie pattern, whose path an event may name.
inline void FuzzAddShowObjectList(CEngine* engine, TActionSource source, const std::string& prefix) {
    struct STask {
        const char* name;
        TActionTaskType type;
        TActionTaskFeature feature;
        TActionTaskFunction function;
        const char* parameter1;
    };
    const STask tasks[] = {
        {"palette", attPalette, atfeIntensity, atfuControl, nullptr},
        {"group", attGroup, atfeSelect, atfuControl, nullptr},
        {"selection", attSelection, atfeSelect, atfuControl, "1.1"},
        {"pattern", attPattern, atfeParameterString, atfuControl, "Path"},
        {"universe", attUniverse, atfeMaster, atfuControl, nullptr},
        {"programmer", attProgrammer, atfeClear, atfuSet, nullptr},
    };
    if (CPatternPage* page = engine->GetPatternManager()->Add(-1, true, false)) {
        page->Add(patMovie, true);
    }
    CActionlist* list = engine->GetActionManager()->Add(source);
    for (const STask& each : tasks) {
        CAction* action = list->Add();
        CActionTrigger trigger(attString, afChange);
        trigger.SetValue(CArg(prefix + each.name));
        action->SetTrigger(trigger);
        CActionTask* task = action->Add(each.type);
        task->SetFeature(each.feature);
        task->SetFunction(each.function);
        if (each.parameter1 != nullptr) {
            task->SetParameter1(CArg(std::string(each.parameter1)));
        }
    }
}

// A list of that source whose action on `text` holds a task of every
// dashboard type, so that inputs press and move the dashboards. The keypad
// task enters the line, which keeps the command line from growing.
inline void FuzzDashboardActions(CActionManager& actions, TActionSource source, const std::string& text) {
    CAction* action = actions.Add(source)->Add();
    CActionTrigger trigger(attString, afChange);
    trigger.SetValue(CArg(text));
    action->SetTrigger(trigger);
    for (unsigned type = attDashboardPlaybackFader; type <= attDashboardPaletteGrid; ++type) {
        CActionTask* task = action->Add(static_cast<TActionTaskType>(type));
        if (type == attDashboardCommand) {
            task->SetFeature(atfeEnter);
        }
    }
}
