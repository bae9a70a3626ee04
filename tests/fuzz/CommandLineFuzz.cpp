// Feeds arbitrary bytes to the command line: each input is cut at line
// feeds, every piece typed and entered, on a small patch with playbacks,
// groups and palettes. Afterwards the history must be within its bounds and
// the patch and the playback banks as they were.

#include "app/App.h"
#include "engine/core/Engine.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/device/BaseDumper.h"
#include "engine/device/Dumper.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/SelectionFixture.h"
#include "tests/fuzz/FuzzEngine.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr unsigned c_fixtures = 12;

const char* const c_line_models = R"(<?xml version="1.0" ?>
<personalities><manufacturer label="Test" revision="1">
    <model label="Dim1" alias="Dim"><part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part></model>
</manufacturer></personalities>
)";

// Lives to the end of the process: destroyed among the statics at exit, it
// notified through images the exit had already destroyed.
CFuzzEngine* g_line_engine = nullptr;
unsigned g_line_items = 0;

// What a slot holds as "swap" exchanges it, in slot order: the labels of
// the groups (their members travel with them, and there are none) and of
// the palettes, the cuelists and bundles of the playbacks.
using TLineSlots = std::vector<std::pair<std::string, std::pair<const void*, uint32_t>>>;

TLineSlots LineGroups() {
    TLineSlots slots;
    CGroupManager& groups = *g_line_engine->GetGroupManager();
    for (unsigned i = 0; i < groups.GetCount(); ++i) {
        slots.push_back({groups.GetItem(i)->GetLabel(), {}});
    }
    return slots;
}

TLineSlots LinePalettes() {
    TLineSlots slots;
    CPaletteManager& palettes = *g_line_engine->GetPaletteManager();
    for (unsigned i = 0; i < palettes.GetCount(); ++i) {
        slots.push_back({palettes.GetItem(i)->GetLabel(), {}});
    }
    return slots;
}

std::vector<CPlayback*> LinePlaybackList() {
    std::vector<CPlayback*> list;
    CPlaybackManager& playbacks = *g_line_engine->GetPlaybackManager();
    for (TPlaybackType type : {ptFader, ptButton}) {
        for (unsigned n = 0; CPlayback* playback = playbacks.GetItemPlayback(type, n); ++n) {
            list.push_back(playback);
        }
    }
    return list;
}

TLineSlots LinePlaybacks() {
    TLineSlots slots;
    for (CPlayback* playback : LinePlaybackList()) {
        slots.push_back({std::string(), {playback->GetCuelist(), playback->GetBundle()}});
    }
    return slots;
}

// Swaps slots back until each holds what it held before the first input.
template <typename FSwap> void LineRestore(const TLineSlots& before, TLineSlots (*now)(), FSwap swap) {
    TLineSlots slots = now();
    for (size_t i = 0; i < before.size() && i < slots.size(); ++i) {
        for (size_t j = i + 1; slots[i] != before[i] && j < slots.size(); ++j) {
            if (slots[j] == before[i]) {
                swap(i, j);
                std::swap(slots[i], slots[j]);
            }
        }
    }
}

// Whether every slot holds what it held before the first input, read in
// place: building the lists of every group's and palette's label after each
// input took a third of the time, and a line seldom swaps anything.
template <typename FLabel> bool LineSameLabels(const TLineSlots& before, unsigned count, FLabel label) {
    if (count != before.size()) {
        return false;
    }
    for (unsigned i = 0; i < count; ++i) {
        if (label(i) != before[i].first) {
            return false;
        }
    }
    return true;
}

bool LineGroupsSame(const TLineSlots& before) {
    const CGroupManager& groups = *g_line_engine->GetGroupManager();
    return LineSameLabels(before, groups.GetCount(), [&groups](unsigned i) { return groups.GetItem(i)->GetLabel(); });
}

bool LinePalettesSame(const TLineSlots& before) {
    const CPaletteManager& palettes = *g_line_engine->GetPaletteManager();
    return LineSameLabels(before, palettes.GetCount(),
                          [&palettes](unsigned i) -> const std::string& { return palettes.GetItem(i)->GetLabel(); });
}

TLineSlots* g_line_groups = nullptr;
TLineSlots* g_line_palettes = nullptr;
TLineSlots* g_line_playbacks = nullptr;

void LineFuzzFail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzWithoutLeakChecksPerInput(argc, argv);
    FuzzPrepareProcess("fuzz-line");
    g_line_engine = new CFuzzEngine;
    CPersManager* library = g_line_engine->GetPersonalityManager();
    fs::create_directories(library->GetPath() / "User");
    std::ofstream(library->GetPath() / "User" / "Test.xml", std::ios::binary) << c_line_models;
    CPersManufacturer* test = library->Add("Test", true, true);
    test->LoadBlocking();
    CPersModel* model = test->GetItem("Dim1");
    if (model == nullptr) {
        LineFuzzFail("the test model did not load");
    }
    g_line_engine->GetMatrix()->AddLayer();
    for (unsigned i = 0; i < c_fixtures; ++i) {
        g_line_engine->GetFixtureManager()->Add(CPersonality(test, model, model->GetItem(0u)), std::string(), -1, true);
    }
    g_line_engine->GetPlaybackManager()->Clear();
    g_line_engine->GetPlaybackManager()->Add(ptFader, -1, true);
    g_line_engine->GetGroupManager()->GetItem(0)->SetLabel("Front");
    g_line_engine->GetPaletteManager()->GetItem(1)->SetLabel("Red");
    g_line_items = g_line_engine->GetFixtureManager()->GetCount();
    g_line_groups = new TLineSlots(LineGroups());
    g_line_palettes = new TLineSlots(LinePalettes());
    g_line_playbacks = new TLineSlots(LinePlaybacks());
    g_line_engine->DrainToGui([](const CCmdMacro&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CCommandLine& line = *g_line_engine->GetCommandLine();
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos) {
            end = input.size();
        }
        line.Feed(input.substr(start, end - start));
        line.Enter();
        if (line.GetCount() > 7 || line.GetItem(0) != CCommandLine::c_prompt) {
            LineFuzzFail("the history left its bounds");
        }
        start = end + 1;
    }
    if (g_line_engine->GetFixtureManager()->GetCount() != g_line_items ||
        g_line_engine->GetPlaybackManager()->GetCount(ptFader) != 2 ||
        g_line_engine->GetPlaybackManager()->GetCount(ptButton) != 1) {
        LineFuzzFail("a line changed the patch or the playback banks");
    }
    // What a line changes that a later line reads goes back as it was: the
    // selection and the programmer are cleared, swapped groups, palettes
    // and playbacks swapped back, and a dump the line armed is let go, for
    // an armed dumper ignores the next. The patch and the banks are checked
    // above; the history's older lines are only shown, never carried out;
    // the event record and the dumper's list of requests are only read by
    // the screens.
    g_line_engine->GetSelectionFixture()->Clear();
    g_line_engine->GetProgrammer()->Clear();
    if (!LineGroupsSame(*g_line_groups)) {
        LineRestore(*g_line_groups, LineGroups, [](size_t i, size_t j) {
            g_line_engine->GetGroupManager()->Swap(static_cast<unsigned>(i), static_cast<unsigned>(j));
        });
    }
    if (!LinePalettesSame(*g_line_palettes)) {
        LineRestore(*g_line_palettes, LinePalettes, [](size_t i, size_t j) {
            g_line_engine->GetPaletteManager()->Swap(static_cast<unsigned>(i), static_cast<unsigned>(j));
        });
    }
    LineRestore(*g_line_playbacks, LinePlaybacks, [](size_t i, size_t j) {
        const std::vector<CPlayback*> list = LinePlaybackList();
        g_line_engine->GetPlaybackManager()->Swap(list[i], list[j]);
    });
    g_line_engine->GetDumper()->SetState(dmpIdle);
    if (!LineGroupsSame(*g_line_groups) || !LinePalettesSame(*g_line_palettes) ||
        LinePlaybacks() != *g_line_playbacks) {
        LineFuzzFail("a swap was not undone");
    }
    g_line_engine->DrainToGui([](const CCmdMacro&) {});
    return 0;
}
