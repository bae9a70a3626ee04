#include "AllocationCount.h"
#include "BenchBudget.h"
#include "base/Colour16.h"
#include "base/OrvelImage.h"
#include "base/Vector.h"
#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"
#include "engine/matrix/patterns/PatternFactory.h"
#include "engine/matrix/patterns/PatternStaticSwirl.h"
#include "media/FontManager.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// One frame of each gradient and rainbow kind on the matrix's render buffer
// of 128 x 85 pixels (10,880), as a layer renders it 40 times a second: the
// phase moves on every frame, the other inputs stay. Allocations count the
// C++ allocator and the images' own pixel blocks; a steady frame makes none.
// Budget: 0.5 ms a frame (2 % of the cycle), 1 ms for Radial, Spiral and
// Scan at amount 1 and for Fire. The kinds that build on earlier frames
// (swirl, twinkle, fire, confetti) see lastType as the layer sets it, so a
// steady frame neither clears nor rebuilds.
namespace {

constexpr unsigned c_kind_bench_width = 128;
constexpr unsigned c_kind_bench_height = 85;

std::atomic<uint64_t> g_kind_bench_image_allocations{0};

bool PatternKindBenchCountImage() {
    g_kind_bench_image_allocations.fetch_add(1, std::memory_order_relaxed);
    return false;
}

uint64_t PatternKindBenchAllocations() {
    return g_allocations.load(std::memory_order_relaxed) +
           g_kind_bench_image_allocations.load(std::memory_order_relaxed);
}

// The budget of a kind's frame at `amount` percent, as above and below.
double PatternKindBudget(TPatternType type, int64_t amount) {
    if (type == patEqualizer || type == patMatrix) {
        return 0.25e-3;
    }
    const bool wide = amount == 100 && (type == patGradientRadial || type == patGradientSpiral ||
                                        type == patGradientScan || type == patRainbowRadial);
    return wide || type == patFire ? 1e-3 : 0.5e-3;
}

// Arguments: the kind's type, the amount in percent.
void BM_PatternKindRender(benchmark::State& state) {
    const auto type = static_cast<TPatternType>(state.range(0));
    SetBudget(state, PatternKindBudget(type, state.range(1)));
    SetCounterBudget(state, "allocations_per_frame", 0.0);
    COrvelImage::i_fail_allocation = PatternKindBenchCountImage;
    const std::unique_ptr<CPattern> pattern = CPatternFactory::Create(nullptr, type);
    CPatternData data;
    data.colour = CColour8(255, 160, 40, 255);
    data.intensity = 1.0f;
    data.zoom = 0.5f;
    data.size = 0.5f;
    data.amount = static_cast<float>(state.range(1)) / 100.0f;
    data.rotation = 0.1f;
    data.duration = static_cast<double>(pattern->GetDuration());
    data.delta = 0.025f;
    COrvelImage buffer(c_kind_bench_width, c_kind_bench_height, CColour8());
    const auto frame = [&] {
        pattern->Render(data, buffer);
        data.lastType = type;
        data.elapsed = std::fmod(data.elapsed + data.delta, data.duration);
    };
    // Two frames first: the rotation makes the buffer square on the first,
    // and the fire rebuilds for that size on the second.
    frame();
    frame();
    const uint64_t before = PatternKindBenchAllocations();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(buffer.GetData());
        benchmark::ClobberMemory();
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(PatternKindBenchAllocations() - before) / static_cast<double>(state.iterations());
    state.SetLabel(pattern->GetLabel());
    COrvelImage::i_fail_allocation = nullptr;
}
BENCHMARK(BM_PatternKindRender)
    ->ArgsProduct({benchmark::CreateDenseRange(patGradientRadial, patRainbowBlinds, 1), {50}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatternKindRender)
    ->ArgsProduct({{patGradientRadial, patGradientSpiral, patGradientScan, patRainbowRadial}, {100}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatternKindRender)
    ->ArgsProduct({{patStaticFill, patStaticStreak, patStaticSwirl, patTwinkle, patSinus, patCheckerboard, patFire,
                    patConfetti},
                   {50}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatternKindRender)
    ->ArgsProduct({{patCheckerboard, patTwinkle, patConfetti}, {100}})
    ->Unit(benchmark::kMicrosecond);
// Equalizer (random bars) and matrix rain: budget 0.25 ms.
BENCHMARK(BM_PatternKindRender)->ArgsProduct({{patEqualizer, patMatrix}, {50, 100}})->Unit(benchmark::kMicrosecond);

// The shipped fonts beside the program when the build copied them there,
// else the free font they are copied from, under its own name. Returns the
// name to ask for.
std::string PatternKindBenchFonts() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (const auto& folder : {program / "fonts", program.parent_path() / "fonts"}) {
        if (std::filesystem::exists(folder / "Arial.ttf", error)) {
            CApp2::i_font_man.Load(folder);
            CFontManager::Install(&CApp2::i_font_man);
            return "Arial";
        }
    }
    CApp2::i_font_man.Load("/usr/share/fonts/truetype/liberation2");
    CFontManager::Install(&CApp2::i_font_man);
    return "LiberationSans-Regular";
}

// The text kinds at size 50 (amount 1) on a moving phase: the rendered text
// picture is kept while font, text, size and colour stay, so a frame places
// it. "Changing" gives the text a new colour every frame, which renders it
// anew each time. Budget: 0.5 ms for the steady frame.
void PatternKindBenchText(benchmark::State& state, bool changing) {
    static const std::string font = PatternKindBenchFonts();
    const auto type = static_cast<TPatternType>(state.range(0));
    COrvelImage::i_fail_allocation = PatternKindBenchCountImage;
    const std::unique_ptr<CPattern> pattern = CPatternFactory::Create(nullptr, type);
    pattern->GetItem(std::string("Font"))->SetValue(CArg(font));
    CPatternData data;
    data.colour = CColour8(255, 160, 40, 255);
    data.intensity = 1.0f;
    data.zoom = 0.5f;
    data.amount = 1.0f;
    data.duration = 5.0;
    data.delta = 0.025f;
    COrvelImage buffer(c_kind_bench_width, c_kind_bench_height, CColour8());
    unsigned char red = 0;
    const auto frame = [&] {
        if (changing) {
            data.colour.SetRed(red++);
        }
        pattern->Render(data, buffer);
        data.lastType = type;
        data.elapsed = std::fmod(data.elapsed + data.delta, data.duration);
    };
    frame();
    frame();
    const uint64_t before = PatternKindBenchAllocations();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(buffer.GetData());
        benchmark::ClobberMemory();
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(PatternKindBenchAllocations() - before) / static_cast<double>(state.iterations());
    state.counters["text_width"] = data.textPicture.GetWidth();
    state.SetLabel(pattern->GetLabel());
    COrvelImage::i_fail_allocation = nullptr;
}

void BM_PatternKindText(benchmark::State& state) {
    SetBudget(state, 0.5e-3);
    PatternKindBenchText(state, false);
}
BENCHMARK(BM_PatternKindText)->Arg(patTextStatic)->Arg(patTextScrolling)->Unit(benchmark::kMicrosecond);

void BM_PatternKindTextChanging(benchmark::State& state) {
    PatternKindBenchText(state, true);
}
BENCHMARK(BM_PatternKindTextChanging)->Arg(patTextStatic)->Unit(benchmark::kMicrosecond);

// The image kind placing a loaded picture (taken as loaded: the bench puts
// it in scratch under the pattern's path). Arguments: picture width and
// height, zoom and rotation in thousandths, stretch. Budget: 0.5 ms for a
// 640 x 480 picture; 1 ms for a 4000 x 3000 photo at zoom 0.25 and turn 0.1,
// which the kind must not zoom and turn whole.
void BM_PatternKindImage(benchmark::State& state) {
    SetBudget(state, state.range(0) > 640 ? 1e-3 : 0.5e-3);
    COrvelImage::i_fail_allocation = PatternKindBenchCountImage;
    const std::unique_ptr<CPattern> pattern = CPatternFactory::Create(nullptr, patImage);
    const std::filesystem::path path("bench-picture.png");
    pattern->GetItem(std::string("Path"))->SetValue(CArg(path));
    pattern->GetItem(std::string("Stretch"))->SetValue(CArg(state.range(4) != 0));
    CPatternData data;
    const auto width = static_cast<unsigned>(state.range(0));
    const auto height = static_cast<unsigned>(state.range(1));
    data.scratch = std::make_unique<COrvelImage>(width, height, CColour8());
    for (unsigned y = 0; y < height; ++y) {
        CColour8* row = data.scratch->GetPixelRow(y);
        for (unsigned x = 0; x < width; ++x) {
            row[x] = CColour8(static_cast<unsigned char>(x), static_cast<unsigned char>(y), 90, 255);
        }
    }
    data.loadedPath = path;
    data.colour = CColour8(255, 160, 40, 255);
    data.intensity = 0.8f;
    data.zoom = static_cast<float>(state.range(2)) / 1000.0f;
    data.rotation = static_cast<float>(state.range(3)) / 1000.0f;
    data.delta = 0.025f;
    COrvelImage buffer(c_kind_bench_width, c_kind_bench_height, CColour8());
    pattern->Render(data, buffer);
    const uint64_t before = PatternKindBenchAllocations();
    for (auto _ : state) {
        pattern->Render(data, buffer);
        data.lastType = patImage;
        benchmark::DoNotOptimize(buffer.GetData());
        benchmark::ClobberMemory();
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(PatternKindBenchAllocations() - before) / static_cast<double>(state.iterations());
    COrvelImage::i_fail_allocation = nullptr;
}
BENCHMARK(BM_PatternKindImage)
    ->Args({640, 480, 500, 0, 0})
    ->Args({640, 480, 750, 0, 0})
    ->Args({640, 480, 500, 0, 1})
    ->Args({4000, 3000, 250, 100, 0})
    ->Args({4000, 3000, 250, 100, 1})
    ->Unit(benchmark::kMicrosecond);

// The movie kind with a new frame every engine frame: a 640 x 480 MJPG clip
// at 40 frames a second, repeating, into the layer. Budget: 2.5 ms a frame.
void BM_PatternKindMovie(benchmark::State& state) {
    SetBudget(state, 2.5e-3);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lantara-pattern-kind-bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path clip = folder / "clip.avi";
    {
        cv::VideoWriter writer(clip.string(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 40, cv::Size(640, 480));
        for (int i = 0; i < 80; ++i) {
            cv::Mat frame(480, 640, CV_8UC3, cv::Scalar(3 * i, 100, 250 - 3 * i));
            cv::circle(frame, cv::Point(8 * i, 240), 60, cv::Scalar(255, 255, 255), -1);
            writer.write(frame);
        }
    }
    const std::unique_ptr<CPattern> pattern = CPatternFactory::Create(nullptr, patMovie);
    pattern->GetItem(std::string("Path"))->SetValue(CArg(clip));
    pattern->GetItem(std::string("Repeat"))->SetValue(CArg(true));
    CPatternData data;
    data.colour = CColour8(255, 255, 255, 255);
    data.intensity = 1.0f;
    data.zoom = 0.5f;
    data.delta = 0.025f;
    COrvelImage buffer(c_kind_bench_width, c_kind_bench_height, CColour8());
    for (auto _ : state) {
        pattern->Render(data, buffer);
        data.lastType = patMovie;
        benchmark::DoNotOptimize(buffer.GetData());
        benchmark::ClobberMemory();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PatternKindMovie)->Unit(benchmark::kMicrosecond);

// The static swirl on a large layer, 512 x 512: about 1,300 steps a frame.
// The kind counts the black pixels once a frame and keeps the count as its
// steps paint; "EachStepScans" runs the same steps through Cycle, which
// scans the picture for every step as a step alone must. Budget: 2 ms.
void PatternKindBenchSwirl(benchmark::State& state, bool eachStepScans) {
    const std::unique_ptr<CPattern> pattern = CPatternFactory::Create(nullptr, patStaticSwirl);
    const auto& swirl = static_cast<const CPatternStaticSwirl&>(*pattern);
    CPatternData data;
    data.colour = CColour8(255, 160, 40, 255);
    data.intensity = 1.0f;
    data.delta = 0.025f;
    COrvelImage buffer(512, 512, CColour8());
    swirl.Draw(data, buffer);
    data.lastType = patStaticSwirl;
    const auto steps = static_cast<int>(data.delta / (swirl.GetDuration() / (512.0f * 512.0f)));
    for (auto _ : state) {
        if (eachStepScans) {
            for (int i = 0; i < steps; ++i) {
                swirl.Cycle(data, buffer);
            }
        } else {
            swirl.Draw(data, buffer);
        }
        benchmark::DoNotOptimize(buffer.GetData());
        benchmark::ClobberMemory();
    }
    state.counters["steps_per_frame"] = steps;
}

void BM_PatternKindSwirlLarge(benchmark::State& state) {
    SetBudget(state, 2e-3);
    PatternKindBenchSwirl(state, false);
}
BENCHMARK(BM_PatternKindSwirlLarge)->Unit(benchmark::kMicrosecond);

void BM_PatternKindSwirlLargeEachStepScans(benchmark::State& state) {
    PatternKindBenchSwirl(state, true);
}
BENCHMARK(BM_PatternKindSwirlLargeEachStepScans)->Unit(benchmark::kMicrosecond);

// The two ways of measuring Gradient Scan's distance from a pixel to its 14
// lines at amount 1, alone: the length times the sine of an arc-cosine angle
// (two transcendental calls per line and pixel, as written) against the
// projection on the unit normal that the kind uses.
template <class TDistance> void PatternKindBenchScanDistance(benchmark::State& state, TDistance distance) {
    const CPatternDrawing::STurn turn = CPatternDrawing::Turn(0.1f);
    const CVector u(turn.RotatedX(1, 0), turn.RotatedY(1, 0), 0);
    const CVector along(turn.RotatedX(0, 1), turn.RotatedY(0, 1), 0);
    const float s = 12.0f;
    const CVector centre(64, 42, 0);
    for (auto _ : state) {
        float total = 0.0f;
        for (unsigned x = 0; x < c_kind_bench_width; ++x) {
            for (unsigned y = 0; y < c_kind_bench_height; ++y) {
                const CVector pixel(static_cast<float>(x), static_cast<float>(y), 0);
                float g = 0.0f;
                for (int i = -3; i <= 10; ++i) {
                    const CVector q = centre - u * s + u * ((static_cast<float>(i) + 0.3f) * 2.0f * s);
                    g = std::max(g, 1.0f - 5.5f * distance(pixel - q, u, along) / s);
                }
                total += g;
            }
        }
        benchmark::DoNotOptimize(total);
    }
}

void BM_PatternKindScanDistanceArcCosine(benchmark::State& state) {
    PatternKindBenchScanDistance(state, [](const CVector& v, const CVector&, const CVector& along) {
        const double length = v.Length();
        const double c = v.Dot(along) / (length * along.Length());
        const double angle = c >= -1.0 && c <= 1.0 ? std::acos(c) : 0.0;
        return static_cast<float>(length * std::sin(angle));
    });
}
BENCHMARK(BM_PatternKindScanDistanceArcCosine)->Unit(benchmark::kMicrosecond);

void BM_PatternKindScanDistanceProjection(benchmark::State& state) {
    PatternKindBenchScanDistance(
        state, [](const CVector& v, const CVector& u, const CVector&) { return std::fabs(v.Dot(u)); });
}
BENCHMARK(BM_PatternKindScanDistanceProjection)->Unit(benchmark::kMicrosecond);

} // namespace
