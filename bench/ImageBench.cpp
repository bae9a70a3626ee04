/*
 * Times single image operations on small pictures, and repeats some of them on a view whose rows
 * are not contiguous. BenchRun() and BenchRunView() hold the timed loops: each pass reloads the
 * background, applies the operation passed in and keeps the result alive for the optimizer. The
 * source pictures are built once, on first use, and shared as constants. Reloading is part of the
 * measured time, so an operation's own cost is its result less that of BM_Copy or BM_ViewCopy. The
 * text loader at the end runs a loop of its own.
 */
#include "base/OrvelImage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// The matrix draws its patterns into a picture of 128 x 85 pixels (64
// universes of RGB cells) every engine cycle of 25 ms. Each run starts from
// a fresh copy of the pictures, so that no run meets pixels a former one
// already made equal; BM_Copy is that copy alone.
namespace {

// 128 x 85 is 10,880 cells, or 170 for each of 64 universes; 170 RGB cells fill 510 channels.
constexpr unsigned c_bench_width = 128;
constexpr unsigned c_bench_height = 85;

// Smooth colour waves like a pattern's, with alphas that vary across it.
COrvelImage BenchPicture(float phase, bool translucent) {
    COrvelImage image(c_bench_width, c_bench_height, CColour8(0u));
    for (unsigned y = 0; y < c_bench_height; ++y) {
        for (unsigned x = 0; x < c_bench_width; ++x) {
            const float fx = static_cast<float>(x) * 0.07f + phase;
            const float fy = static_cast<float>(y) * 0.11f;
            // Maps a sine of -1 to 1 onto 0 to 255, so the cast can't overflow; a sine of 0 gives
            // 127.5, cut to 127.
            const auto wave = [](float v) { return static_cast<unsigned char>(127.5f + 127.5f * std::sin(v)); };
            // Translucent pictures run through the whole range of alphas, so blending can't get by
            // on opaque or empty pixels alone.
            const unsigned char alpha = translucent ? wave(fx * 0.5f - fy) : 255;
            image.SetPixel(x, y, CColour8(wave(fx + fy), wave(fx * 1.3f), wave(fy * 1.7f + 2.0f), alpha));
        }
    }
    return image;
}

const COrvelImage& BenchBack() {
    static const COrvelImage picture = BenchPicture(0.0f, false);
    return picture;
}

const COrvelImage& BenchFront() {
    static const COrvelImage picture = BenchPicture(1.3f, true);
    return picture;
}

// A smaller picture to stretch up, as the matrix does with pattern frames.
const COrvelImage& BenchSmall() {
    static const COrvelImage picture = [] {
        // Whole division makes this 42 x 28 pixels. Stretching back to 128 x 85 is then a factor
        // of about 3.05 by 3.04, not a whole number in either direction.
        COrvelImage image(c_bench_width / 3, c_bench_height / 3, CColour8(0u));
        image.StretchDraw(BenchFront(), true);
        return image;
    }();
    return picture;
}

template <class TOperation> void BenchRun(benchmark::State& state, TOperation operation) {
    // Declared outside the loop, so that later copies can reuse its memory if the assignment
    // allows it.
    COrvelImage image;
    for (auto _ : state) {
        image = BenchBack();
        operation(image);
        // Without these two calls the compiler could see that the pixels are never read and drop
        // the work.
        benchmark::DoNotOptimize(image.GetData());
        benchmark::ClobberMemory();
    }
    // Counts destination pixels, so rates compare across operations even where the source is
    // smaller or shifted.
    state.SetItemsProcessed(state.iterations() * c_bench_width * c_bench_height);
}

// The same picture seen through a view onto a wider buffer whose rows lie
// further apart, like a sub-rectangle of a texture.
class CBenchStrideView : public CBaseImage {
public:
    // One spare row above the picture and one below: 87 rows of 189 pixels, 16,443 in all. The
    // last visible pixel is at 85 x 189 + 7 + 127 = 16,199, well inside.
    CBenchStrideView() : m_memory(c_stride * (c_bench_height + 2)) {
        m_width = c_bench_width;
        m_height = c_bench_height;
    }
    // Copies row by row because the gaps between rows rule out one block copy. The picture must be
    // at least as large as the view, as full rows are read from it.
    void Load(const CBaseImage& picture) {
        for (unsigned y = 0; y < m_height; ++y) {
            const CColour8* row = picture.GetPixelRow(y);
            std::copy(row, row + m_width, Row(y));
        }
    }
    // Declaring one overload hides the base's others of that name, so the forwarding ones are
    // spelled out here and for SetPixel().
    CColour8 GetPixel(const CPoint& p) const override { return CBaseImage::GetPixel(p); }
    CColour8 GetPixel(unsigned int x, unsigned int y) const override {
        // A read outside the picture gives CColour8(0u), and a write outside is dropped, so the
        // padding is not reached through these calls.
        return x < m_width && y < m_height ? Row(y)[x] : CColour8(0u);
    }
    CColour8 GetPixel(unsigned int index) const override { return CBaseImage::GetPixel(index); }
    void SetPixel(unsigned int x, unsigned int y, const CColour8& colour) override {
        if (x < m_width && y < m_height) {
            Row(y)[x] = colour;
        }
    }
    void SetPixel(unsigned int index, const CColour8& colour) override { CBaseImage::SetPixel(index, colour); }
    void SetPixel(const CPoint& p, const CColour8& colour) override { CBaseImage::SetPixel(p, colour); }
    // Rows past the last give null, so callers must check or stay below the height.
    const CColour8* GetPixelRow(unsigned int y) const override { return y < m_height ? Row(y) : nullptr; }
    CColour8* GetPixelRow(unsigned int y) override { return y < m_height ? Row(y) : nullptr; }

private:
    static constexpr unsigned c_stride = c_bench_width + 61;
    // Row 0 starts at 196 and row 1 at 385. The 61 spare pixels are split into 7 on the left and
    // 54 on the right, so code that takes rows to be adjacent would draw into the gaps.
    const CColour8* Row(unsigned y) const { return m_memory.data() + (y + 1) * c_stride + 7; }
    CColour8* Row(unsigned y) { return m_memory.data() + (y + 1) * c_stride + 7; }

    std::vector<CColour8> m_memory;
};

// Same loop as BenchRun(), but the operation is given a view and the reload goes through Load().
template <class TOperation> void BenchRunView(benchmark::State& state, TOperation operation) {
    CBenchStrideView view;
    for (auto _ : state) {
        view.Load(BenchBack());
        operation(view);
        benchmark::DoNotOptimize(view.GetPixelRow(0));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * c_bench_width * c_bench_height);
}

void BM_Copy(benchmark::State& state) {
    BenchRun(state, [](COrvelImage&) {});
}
BENCHMARK(BM_Copy);

void BM_Draw(benchmark::State& state) {
    // The shift of (3, -2) leaves an overlap of 125 x 83 pixels, so clipping on both axes is part
    // of the work.
    BenchRun(state, [](COrvelImage& i) { i.Draw(CPoint(3, -2), BenchFront(), false); });
}
BENCHMARK(BM_Draw);

void BM_Blend(benchmark::State& state) {
    BenchRun(state, [](COrvelImage& i) { i.Blend(CPoint(3, -2), BenchFront()); });
}
BENCHMARK(BM_Blend);

void BM_Mix(benchmark::State& state) {
    BenchRun(state, [](COrvelImage& i) { i.Mix(CPoint(3, -2), BenchFront()); });
}
BENCHMARK(BM_Mix);

void BM_Dim(benchmark::State& state) {
    BenchRun(state, [](COrvelImage& i) { i.Dim(0.6f); });
}
BENCHMARK(BM_Dim);

void BM_Filter(benchmark::State& state) {
    BenchRun(state, [](COrvelImage& i) { i.Filter(CColour8(255, 180, 40, 255)); });
}
BENCHMARK(BM_Filter);

void BM_DrawHtp(benchmark::State& state) {
    BenchRun(state, [](COrvelImage& i) { i.DrawHtp(CPoint(3, -2), BenchFront()); });
}
BENCHMARK(BM_DrawHtp);

void BM_ApplyMask(benchmark::State& state) {
    BenchRun(state, [](COrvelImage& i) { i.ApplyMask(BenchFront()); });
}
BENCHMARK(BM_ApplyMask);

void BM_Interpolate(benchmark::State& state) {
    BenchRun(state, [](COrvelImage& i) { i.Interpolate(BenchBack(), BenchFront(), 0.37f); });
}
BENCHMARK(BM_Interpolate);

void BM_StretchNearest(benchmark::State& state) {
    BenchRun(state, [](COrvelImage& i) { i.StretchDraw(BenchSmall(), false); });
}
BENCHMARK(BM_StretchNearest);

void BM_Saturate(benchmark::State& state) {
    BenchRun(state, [](COrvelImage& i) { i.Saturate(0.4f); });
}
BENCHMARK(BM_Saturate);

void BM_StretchBilinear(benchmark::State& state) {
    BenchRun(state, [](COrvelImage& i) { i.StretchDraw(BenchSmall(), true); });
}
BENCHMARK(BM_StretchBilinear);

void BM_RotateFluent(benchmark::State& state) {
    BenchRun(state, [](COrvelImage& i) { i.RotateFluent(0.13); });
}
BENCHMARK(BM_RotateFluent);

void BM_ViewCopy(benchmark::State& state) {
    BenchRunView(state, [](CBaseImage&) {});
}
BENCHMARK(BM_ViewCopy);

void BM_ViewDraw(benchmark::State& state) {
    // The view operations get the same arguments as their namesakes on COrvelImage, so a
    // difference in time comes from the kind of target and not from the input.
    BenchRunView(state, [](CBaseImage& i) { i.Draw(CPoint(3, -2), BenchFront(), false); });
}
BENCHMARK(BM_ViewDraw);

void BM_ViewBlend(benchmark::State& state) {
    BenchRunView(state, [](CBaseImage& i) { i.Blend(CPoint(3, -2), BenchFront()); });
}
BENCHMARK(BM_ViewBlend);

void BM_ViewMix(benchmark::State& state) {
    BenchRunView(state, [](CBaseImage& i) { i.Mix(CPoint(3, -2), BenchFront()); });
}
BENCHMARK(BM_ViewMix);

void BM_ViewStretchNearest(benchmark::State& state) {
    BenchRunView(state, [](CBaseImage& i) { i.StretchDraw(BenchSmall(), false); });
}
BENCHMARK(BM_ViewStretchNearest);

void BM_ViewStretchBilinear(benchmark::State& state) {
    BenchRunView(state, [](CBaseImage& i) { i.StretchDraw(BenchSmall(), true); });
}
BENCHMARK(BM_ViewStretchBilinear);

void BM_ViewTint(benchmark::State& state) {
    // An alpha of 90 is about 35 percent, so every pixel has to be mixed rather than kept or
    // replaced.
    BenchRunView(state, [](CBaseImage& i) { i.Blend(CColour8(20, 40, 200, 90)); });
}
BENCHMARK(BM_ViewTint);

void BM_Tint(benchmark::State& state) {
    BenchRun(state, [](COrvelImage& i) { i.Blend(CColour8(20, 40, 200, 90)); });
}
BENCHMARK(BM_Tint);

// The old text form: a few tokens that make a large image, whose last
// token fills the rest of it.
void BM_LoadOldFill(benchmark::State& state) {
    // For 128 the text reads "128 128 FF00 00FF": two sizes, then two tokens for 16,384 pixels.
    const std::string text = std::to_string(state.range(0)) + " " + std::to_string(state.range(0)) + " FF00 00FF";
    COrvelImage image;
    for (auto _ : state) {
        image.LoadOld(text);
        benchmark::DoNotOptimize(image.GetData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}
// The larger side gives 26,214,400 pixels from a text just as short, so the time is that of
// filling, not of parsing.
BENCHMARK(BM_LoadOldFill)->Arg(128)->Arg(5120);

} // namespace
