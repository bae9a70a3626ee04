// The memory walk: every view with each of its tab pages, pressed as their
// buttons do, and every window the display shows, opened and closed,
// walked again and again. What a walk makes must be given back: the memory
// after the second walk is within a twentieth of that after the first, and
// the heap in use after every later walk within a megabyte of it.
// LANTARA_E2E_WALKS gives the number of walks (default 2; `make bench`
// walks 100 times).

#include "E2eRoads.h"

#include "engine/core/Engine.h"
#include "engine/dashboard/BaseDashboardDisplay.h"
#include "engine/personality/PersManager.h"
#include "gui/screens/console/AreaDisplay.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; GCC ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

struct SWalkMemory {
    double resident_mb = 0.0;
    double heap_mb = 0.0;
};

// The sanitizer's allocator keeps its own books; glibc's heap in use else.
SWalkMemory WalkMemory() {
    SWalkMemory memory;
    std::ifstream statm("/proc/self/statm");
    unsigned long size = 0;
    unsigned long resident = 0;
    if (statm >> size >> resident) {
        memory.resident_mb = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
    }
#if defined(__SANITIZE_ADDRESS__)
    memory.heap_mb = static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1048576.0;
#else
    memory.heap_mb = static_cast<double>(mallinfo2().uordblks) / 1048576.0;
#endif
    return memory;
}

// The windows the display shows; the numbers that show nothing are left out.
constexpr TDashDisplayWindow c_walk_windows[] = {
    ddwGroup,
    ddwPalette,
    ddwCuelistManager,
    ddwCuelist,
    ddwCue,
    ddwDeviceManager,
    ddwActionManager,
    ddwActionTimecode,
    ddwAction,
    ddwBank,
    ddwPlaybackGridEdit,
    ddwPlaybackRun,
    ddwPlayback,
    ddwMatrixView,
    ddwLayer,
    ddwPatternManager,
    ddwPattern,
    ddwUniverse,
    ddwPatchView,
    ddwLayoutView,
    ddwGeneralOptions,
    ddwCommunicationOptions,
    ddwFileOptions,
    ddwAbout,
    ddwOutputMonitor,
    ddwGpioMonitor,
    ddwSerialMonitor,
    ddwNetworkMonitor,
};

CPrxDashboardDisplay* WalkDisplay() {
    return E2eMain()->GetRoot()->GetDashboardDisplay();
}

// Two frames, so that what the step opened is painted before the next.
void WalkSettle(CE2eMainThread& main) {
    int frames = 0;
    main.WaitFor("painted", [&frames] { return ++frames > 1; });
}

// Presses and lets go of a display button as its area does on a click,
// and waits until the engine reports it `on`.
void WalkPress(CE2eMainThread& main, TDashDisplayButton button, bool on) {
    main.WaitFor("button " + std::to_string(button) + (on ? " on" : " off"), [button, on, step = 0]() mutable {
        if (step == 0) {
            WalkDisplay()->SetDown(button, true);
            WalkDisplay()->SetDown(button, false);
            step = 1;
        }
        return WalkDisplay()->GetOn(button) == on;
    });
    WalkSettle(main);
}

bool WalkIsOn(CE2eMainThread& main, TDashDisplayButton button, TDashDisplayTab& shows) {
    bool on = false;
    main.WaitFor("button read", [&on, &shows, button] {
        on = WalkDisplay()->GetOn(button);
        shows = WalkDisplay()->GetTab(button);
        return true;
    });
    return on;
}

void WalkOnce(CE2eMainThread& main) {
    for (unsigned view = ddbStatus; view < ddbPower; ++view) {
        WalkPress(main, static_cast<TDashDisplayButton>(view), true);
        for (unsigned tab = ddbTab0; tab < ddbStatus; ++tab) {
            const auto button = static_cast<TDashDisplayButton>(tab);
            TDashDisplayTab shows = ddtNone;
            // Only the tab buttons that show a page; the status view's
            // pages go on and off each, so each is shown once and the view
            // is left as it was found.
            const bool on = WalkIsOn(main, button, shows);
            if (shows == ddtNone || (on && view == ddbStatus)) {
                continue;
            }
            WalkPress(main, button, true);
            if (view == ddbStatus) {
                WalkPress(main, button, false);
            }
        }
    }
    WalkPress(main, ddbStatus, true);
    for (const TDashDisplayWindow shown : c_walk_windows) {
        main.WaitFor("window " + std::to_string(shown), [shown, asked = false]() mutable {
            if (!asked) {
                WalkDisplay()->AddWindow(shown);
                asked = true;
            }
            return WalkDisplay()->GetWindow() == shown;
        });
        WalkSettle(main);
        main.WaitFor("window " + std::to_string(shown) + " closed", [shown, asked = false]() mutable {
            if (!asked) {
                WalkDisplay()->Close();
                asked = true;
            }
            return WalkDisplay()->GetWindow() != shown;
        });
        WalkSettle(main);
    }
}

SWalkMemory WalkMeasure(CE2eMainThread& main) {
    // Read between frames, the lowest of twenty: a present in flight holds
    // the paint path's buffers for a frame or two (some 14 MB at 1920 x
    // 1080 on the OpenGL path), which are no growth.
    SWalkMemory lowest;
    int frames = 0;
    main.WaitFor("memory", [&lowest, &frames] {
        malloc_trim(0);
        const SWalkMemory now = WalkMemory();
        if (frames == 0 || now.heap_mb < lowest.heap_mb) {
            lowest.heap_mb = now.heap_mb;
        }
        if (frames == 0 || now.resident_mb < lowest.resident_mb) {
            lowest.resident_mb = now.resident_mb;
        }
        return ++frames >= 20;
    });
    return lowest;
}

} // namespace

namespace {

int WalkCount() {
    const char* asked = std::getenv("LANTARA_E2E_WALKS");
    return asked != nullptr && std::atoi(asked) >= 2 ? std::atoi(asked) : 2;
}

} // namespace

// A walk takes some 20 s with the sanitizers on a machine at twice its
// cores' load, and 100 s at three times; the first walk is not measured.
std::chrono::seconds E2eWalkLimit() {
    return std::chrono::seconds(60 + 90 * (WalkCount() + 1));
}

void E2eRunWalk(CE2eMainThread& main, std::string& /*window*/) {
    const int walks = WalkCount();
    E2ePatchDimmers(main, 8);
    main.WaitFor("the personality library is read", [] {
        const CEngine* engine = CApp2::GetEngine();
        return engine != nullptr && engine->GetPersonalityManager() != nullptr &&
               !engine->GetPersonalityManager()->NeedsClock();
    });
    // What the screens make once (textures, glyph pages, the mirrors' first
    // fill) is made by a walk that is not measured.
    WalkOnce(main);
    WalkOnce(main);
    const SWalkMemory first = WalkMeasure(main);
    WalkOnce(main);
    const SWalkMemory second = WalkMeasure(main);
    double highest_heap = second.heap_mb;
    for (int walk = 3; walk <= walks && main.GetFailures() == 0; ++walk) {
        WalkOnce(main);
        const SWalkMemory after = WalkMeasure(main);
        highest_heap = std::max(highest_heap, after.heap_mb);
        if (walk % 10 == 0 || walks <= 20) {
            std::printf("walk %d: resident %.1f MB, heap in use %.2f MB\n", walk, after.resident_mb, after.heap_mb);
        }
    }
    const bool resident_kept = second.resident_mb <= first.resident_mb * 1.05;
    const bool heap_kept = highest_heap <= first.heap_mb + 1.0;
    std::printf("walk: resident %.1f MB after the first walk, %.1f MB after the second (budget <= %.1f) %s\n",
                first.resident_mb, second.resident_mb, first.resident_mb * 1.05, resident_kept ? "ok" : "MISSED");
    std::printf("walk: heap in use %.2f MB after the first walk, at most %.2f MB after %d walks (budget <= %.2f) %s\n",
                first.heap_mb, highest_heap, walks, first.heap_mb + 1.0, heap_kept ? "ok" : "MISSED");
    if (!resident_kept) {
        main.Fail("the second walk keeps the resident memory of the first");
    }
    if (!heap_kept) {
        main.Fail("every walk gives back the heap it took");
    }
}
