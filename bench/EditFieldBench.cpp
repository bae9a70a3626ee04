#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "gui/toolkit/AreaDip.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/TextureAdapter.h"
#include "gui/toolkit/ToolkitPages.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr unsigned c_edit_bench_width = 1920;
constexpr unsigned c_edit_bench_height = 1080;

// The fonts and glyph pages the build copies beside the tests (the folder
// LANTARA_TEST_FONTS names and "glyphs" beside it), else the program's own.
void EditBenchResources() {
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    BenchScreenFonts();
    if (const char* folder = std::getenv("LANTARA_TEST_FONTS"); folder != nullptr) {
        CToolkitPages::i_glyph_man.Load(std::filesystem::path(folder).parent_path() / "glyphs");
    } else {
        CToolkitPages::i_glyph_man.Load();
    }
}

CRect EditBenchRect(int left, int top, unsigned width, unsigned height) {
    CRect rect;
    rect.Init(left, top, static_cast<int>(width), static_cast<int>(height));
    return rect;
}

// SDL's software renderer on a 1920 x 1080 surface under the dummy driver,
// its screen texture and a root area.
struct SEditBenchScreen {
    SEditBenchScreen() {
        EditBenchResources();
        root = std::make_unique<CArea2>(nullptr, false, c_edit_bench_width, c_edit_bench_height);
        root->SetColourBrush(CColour8(30, 30, 30, 255));
        root->SetColourFont(CColour8(235, 235, 235, 255));
        root->SetColourPen(CColour8(180, 190, 210, 255));
        root->SetVisible(true);
    }
    ~SEditBenchScreen() { root.reset(); }
    template <typename TArea> TArea* Add(TArea* area, int left, int top, unsigned width) {
        area->SetRect(EditBenchRect(left, top, width, area->GetHeight()));
        root->AddArea(area, false);
        return area;
    }
    CBenchSoftwareScreen canvas{c_edit_bench_width, c_edit_bench_height};
    std::unique_ptr<CArea2> root;
};

std::string EditBenchText(unsigned length) {
    const std::string words = "the quick brown fox jumps over the lazy dog ";
    std::string text;
    while (text.size() < length) {
        text += words;
    }
    text.resize(length);
    return text;
}

// A labelled field made, added to the tree (which lays it out) and removed
// again, as the fuzz target does for every numeric toggle.
void BM_EditFieldConstruct(benchmark::State& state) {
    SEditBenchScreen bench;
    for (auto _ : state) {
        auto* field = new CAreaEditField(bench.root.get(), false, true);
        bench.root->AddArea(field, false);
        bench.root->RemoveArea(field);
    }
}
BENCHMARK(BM_EditFieldConstruct)->Unit(benchmark::kMicrosecond);

// One character typed into (or, every second time, erased from) a focused
// field holding 200 characters, through the tree's dispatch, then the paint
// traversal of the screen that repaints the field. Budget: 0.3 ms.
void BM_EditFieldTypeAndPaint(benchmark::State& state) {
    SetBudget(state, 0.3e-3);
    SEditBenchScreen bench;
    auto* field = bench.Add(new CAreaEditField(bench.root.get(), false, true), 100, 100, 400);
    field->SetValue(EditBenchText(200), false);
    field->SetFocus();
    for (int i = 0; i < 100; ++i) {
        bool handled = false;
        field->OnKeyDown(CAreaEditField::c_key_left, handled);
    }
    bench.canvas.GetTexture().Lock();
    CTextureAdapter whole(bench.canvas.GetTexture());
    bench.root->PaintRecursive(whole, CPoint(), true);
    bool type = true;
    for (auto _ : state) {
        bool handled = false;
        if (type) {
            bench.root->TextInput("x", handled);
        } else {
            bench.root->KeyDown(CAreaEditField::c_key_backspace, handled);
        }
        type = !type;
        bench.root->PaintRecursive(whole, CPoint(), false);
    }
    bench.canvas.GetTexture().Unlock();
    state.counters["bytes"] = static_cast<double>(field->GetText().size());
}
BENCHMARK(BM_EditFieldTypeAndPaint)->Unit(benchmark::kMicrosecond);

// A 1920 x 1080 page of 40 edit fields (labels, wide texts, a password, a
// selection, disabled ones) and 10 DIP switches repainted whole on the
// software path: clear, lock, paint, cache copy, unlock, copy, present.
// Budget: 10 ms.
void BM_EditFieldPageFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SEditBenchScreen bench;
    for (unsigned i = 0; i < 40; ++i) {
        auto* field = bench.Add(new CAreaEditField(bench.root.get(), i % 4 == 3, i % 2 == 0),
                                40 + static_cast<int>(i / 20) * 460, 20 + static_cast<int>(i % 20) * 50, 420);
        field->SetLabel("Field " + std::to_string(i), false, false, false);
        field->SetValue(i % 4 == 3 ? std::to_string(i * 1234) : EditBenchText(20 + i * 3), false);
        field->SetPasswordMode(i % 10 == 5);
        field->SetEnabled(i % 10 != 7);
        if (i % 10 == 2) {
            field->Select(4);
        }
    }
    for (unsigned i = 0; i < 10; ++i) {
        auto* dip = bench.Add(new CAreaDip(bench.root.get()), 1000, 20 + static_cast<int>(i) * 60, 400);
        dip->Set(i * 97);
    }
    for (auto _ : state) {
        bench.root->InvalidateRecursive();
        benchmark::DoNotOptimize(bench.canvas.Repaint(*bench.root));
    }
    state.counters["areas"] = 1 + 40 + 20 + 10;
}
BENCHMARK(BM_EditFieldPageFullRepaint)->Unit(benchmark::kMillisecond);

// One paint of a field holding a megabyte pasted text, focused in its
// middle and unfocused (its start): the windowing must not measure the
// text once per character.
void BM_EditFieldMegabytePaint(benchmark::State& state) {
    SEditBenchScreen bench;
    auto* field = bench.Add(new CAreaEditField(bench.root.get(), false, false), 100, 100, 400);
    field->SetValue(EditBenchText(1 << 20), false);
    if (state.range(0) != 0) {
        field->SetFocus();
        field->Select(1 << 19);
        bool handled = false;
        field->OnKeyDown(CAreaEditField::c_key_left, handled);
    }
    COrvelImage image(field->GetWidth(), field->GetHeight(), CColour8(0, 0, 0, 255));
    CTextureAdapter view(image);
    for (auto _ : state) {
        field->OnPaint(view);
    }
    state.counters["painted"] = static_cast<double>(field->GetPaintedForm().size());
}
BENCHMARK(BM_EditFieldMegabytePaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
