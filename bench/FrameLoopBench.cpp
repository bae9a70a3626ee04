// The shell's frame loop: an idle frame of the whole program over a screen
// of 2,000 areas, and a full repaint of a 1920 x 1080 root on the software
// path. Both run under SDL's dummy video driver in a home folder of their own.
#include "app/UpdateCheck.h"
#include "base/Clock.h"
#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/ScreenPaint.h"
#include "gui/toolkit/Texture.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"
#include "shell/Schedular2.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

// Allocations of the thread that counts: the engine thread of the program
// allocates in its own cycles, which are not the frame's.
thread_local uint64_t t_frame_allocations = 0;

void* operator new(std::size_t size) {
    ++t_frame_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

CRect FrameBenchRect(int left, int top, unsigned width, unsigned height) {
    CRect rect;
    rect.Init(left, top, static_cast<int>(width), static_cast<int>(height));
    return rect;
}

// A home of its own, no update server, no display.
void FrameBenchEnvironment() {
    static std::string home;
    if (home.empty()) {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/frame-bench-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        home = pattern;
    }
    setenv("HOME", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv(CUpdateCheck::c_url_variable, "http://127.0.0.1:9/versions.txt", 1);
}

// 40 panels of 49 widgets under the root: 2,000 areas with the root.
void FrameBenchTree(CArea2& root) {
    for (unsigned p = 0; p < 40; ++p) {
        auto* panel = new CArea2(&root, 100u, 100u);
        panel->SetRect(FrameBenchRect(static_cast<int>(p % 10) * 100, static_cast<int>(p / 10) * 100, 100, 100));
        root.AddArea(panel, false);
        for (unsigned w = 0; w < 49; ++w) {
            auto* widget = new CArea2(panel, 10u, 10u);
            widget->SetRect(FrameBenchRect(static_cast<int>(w % 7) * 12, static_cast<int>(w / 7) * 12, 10, 10));
            panel->AddArea(widget, false);
        }
    }
}

// Allocations of the frame's steps: those of the engine's reports to the
// mirrors and of the logger's hourly save, which are work that arrived, and
// those of the shell's own steps, which an idle frame must not make.
uint64_t g_frame_bench_last = 0;
uint64_t g_frame_bench_arrived = 0;
uint64_t g_frame_bench_own = 0;

void FrameBenchAttribute(const char* step) {
    const uint64_t made = t_frame_allocations - g_frame_bench_last;
    const std::string name = step;
    if (name == "engine clock" || name == "logger clock") {
        g_frame_bench_arrived += made;
    } else {
        g_frame_bench_own += made;
    }
    g_frame_bench_last = t_frame_allocations;
}

// The whole program's frame with nothing invalid: engine reports, mirror
// and logger clocks, events, the area timers and the repaint check. The
// pacer reads the clock but never sleeps. After the timed frames, 5,000
// more are traced to tell the shell's own allocations from the rest.
void BM_IdleFrame(benchmark::State& state) {
    FrameBenchEnvironment();
    char program[] = "LantaraPro";
    char* argv[] = {program, nullptr};
    auto app = std::make_unique<CApp2>(CVersion(1, 6, 16), 1, argv, std::string());
    if (!app->GetStarted() || CApp2::i_area == nullptr) {
        state.SkipWithError("no window");
        return;
    }
    app->ReplacePacer(std::make_unique<CSchedular2>(
        25.0f, [](CClock& reading) { reading.FetchLocalTime(); }, [](uint32_t) {}));
    FrameBenchTree(*CApp2::i_area);
    // The first frames paint everything and settle the queues.
    for (int f = 0; f < 5; ++f) {
        app->Frame();
    }
    const uint64_t before = t_frame_allocations;
    uint64_t frames = 0;
    for (auto _ : state) {
        app->Frame();
        ++frames;
    }
    const uint64_t made = t_frame_allocations - before;
    state.counters["allocations_per_frame"] = frames > 0 ? static_cast<double>(made) / static_cast<double>(frames) : 0;
    state.counters["areas"] = 2001;
    g_frame_bench_last = t_frame_allocations;
    g_frame_bench_arrived = 0;
    g_frame_bench_own = 0;
    CApp2::i_trace = &FrameBenchAttribute;
    for (int f = 0; f < 5000; ++f) {
        app->Frame();
    }
    CApp2::i_trace = nullptr;
    state.counters["own_allocations_in_5000"] = static_cast<double>(g_frame_bench_own);
    state.counters["report_allocations_in_5000"] = static_cast<double>(g_frame_bench_arrived);
    app.reset();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

// Every area of a 1920 x 1080 root painted into the locked screen texture,
// copied into the screen image and presented; with a range of 1 only one
// 10 x 10 widget, as an idle screen's beat display repaints.
void BM_FullSoftwareRepaint(benchmark::State& state) {
    FrameBenchEnvironment();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1920, 1080, 0);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer == nullptr) {
        state.SkipWithError(SDL_GetError());
        SDL_Quit();
        return;
    }
    {
        COrvelImage cache(1920, 1080, CColour8());
        CTexture screen(renderer, cache);
        CAreaMain root(nullptr, 1920, 1080, nullptr);
        FrameBenchTree(root);
        const bool one = state.range(0) == 1;
        CArea2* widget = root.GetItemArea(0)->GetItemArea(0);
        CScreenPaint::RepaintSoftware(renderer, screen, root, nullptr, cache);
        for (auto _ : state) {
            if (one) {
                widget->Invalidate();
            } else {
                root.InvalidateRecursive();
            }
            CScreenPaint::RepaintSoftware(renderer, screen, root, nullptr, cache);
        }
        state.counters["pixels"] = one ? 100.0 : 1920.0 * 1080.0;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(BM_FullSoftwareRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
