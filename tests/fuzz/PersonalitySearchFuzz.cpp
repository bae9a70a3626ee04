// Feeds the personality picker's add form a sequence of operations read
// from the input, over a library the real engine read once per run: one
// user and two factory manufacturers, all loaded and mirrored. Each pair
// of bytes is an operation and its argument: a typed text of the argument
// (one or two bytes, a multi-byte UTF-8 sign included), Backspace, Tab,
// an arrow key, Enter, a click on a row, or timer time. After every
// operation the three personality selections must hold only children of
// their parents.

#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "gui/screens/console/AreaCleanerLantaraPro.h"
#include "gui/screens/patch/DialogPersonality.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/ToolkitPages.h"
#include "media/FontManager.h"
#include "proxy/ProxyLantara.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxSelectionPersManufacturer.h"
#include "proxy/personality/PrxSelectionPersMode.h"
#include "proxy/personality/PrxSelectionPersModel.h"
#include "shell/App2.h"
#include "shell/ShellToolkitHost.h"
#include "tests/fuzz/FuzzEngine.h"
#include "tests/proxy/personality/PersPickerLibrary.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

enum TPersFuzzOperation : uint8_t {
    pfText,
    pfTextPair,
    pfBackspace,
    pfTab,
    pfRight,
    pfLeft,
    pfDown,
    pfUp,
    pfClick,
    pfTimer,
    pfCount
};

[[noreturn]] void PersFuzzFail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The engine, the mirror and the selection cleaner, made once per run.
struct SPersFuzzLibrary {
    SPersFuzzLibrary() : proxy(&engine) {
        engine.SetProxy(&proxy);
        CPersManager* library = engine.GetPersonalityManager();
        WritePersPickerLibrary(library->GetPath());
        library->Load();
        for (unsigned i = 0; i < library->GetCount(); ++i) {
            library->GetItem(i)->LoadBlocking();
        }
        CCmdItem everything(TCmdRecepient::PersManager, TCmdCommand::Notify);
        everything.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
        proxy.GetPersonalityManager()->Receive(everything);
        Settle();
        for (unsigned i = 0; i < proxy.GetPersonalityManager()->GetCount(); ++i) {
            proxy.GetPersonalityManager()->GetItem(i)->Load();
        }
        Settle();
        cleaner = std::make_unique<CAreaCleanerLantaraPro>(&root, &proxy);
    }
    void Settle() {
        for (int round = 0; round < 40; ++round) {
            engine.GetPersonalityManager()->OnClock();
            proxy.OnClock(0.04f);
            for (int i = 0; i < 20; ++i) {
                bool carried = false;
                engine.DrainToEngine([&](const CCmdMacro& macro) {
                    carried = true;
                    CCmdMacro copy(macro);
                    engine.HandleCommand(copy);
                });
                engine.DrainToGui([&](const CCmdMacro& macro) {
                    carried = true;
                    proxy.SendToProxy(macro);
                });
                if (!carried) {
                    break;
                }
            }
        }
    }

    CFuzzEngine engine;
    CProxyLantara proxy;
    CArea2 root{nullptr, false, 1920u, 1080u};
    std::unique_ptr<CAreaCleanerLantaraPro> cleaner;
};

SPersFuzzLibrary& PersFuzzLibrary() {
    static SPersFuzzLibrary* const library = new SPersFuzzLibrary;
    return *library;
}

void PersFuzzCheck(CProxyLantara& proxy) {
    const CPrxPersManager* manager = proxy.GetPersonalityManager();
    for (const CPrxPersManufacturer* maker : proxy.GetSelectionManufacturer()->GetList()) {
        if (manager->IndexOf(maker) < 0) {
            PersFuzzFail("a chosen manufacturer is not the library's");
        }
    }
    const CPrxPersManufacturer* maker = proxy.GetSelectionManufacturer()->GetItem(0);
    for (const CPrxPersModel* model : proxy.GetSelectionModel()->GetList()) {
        if (maker == nullptr || maker->IndexOf(model) < 0) {
            PersFuzzFail("a chosen model is not the chosen manufacturer's");
        }
    }
    const CPrxPersModel* model = proxy.GetSelectionModel()->GetItem(0);
    for (const CPrxPersMode* mode : proxy.GetSelectionMode()->GetList()) {
        if (model == nullptr || model->IndexOf(mode) < 0) {
            PersFuzzFail("a chosen mode is not the chosen model's");
        }
    }
}

void PersFuzzOperation(CArea2& root, CDialogPersonality& dialog, uint8_t operation, uint8_t argument) {
    bool handled = false;
    const int keys[] = {SDLK_RIGHT, SDLK_LEFT, SDLK_DOWN, SDLK_UP};
    switch (static_cast<TPersFuzzOperation>(operation % pfCount)) {
    case pfText:
        dialog.OnTextInput(std::string(1, static_cast<char>(argument)), handled);
        break;
    case pfTextPair:
        // Two bytes: a UTF-8 sign of two bytes, or two signs.
        dialog.OnTextInput(std::string{static_cast<char>(0xC0u | (argument >> 6)), static_cast<char>(argument)},
                           handled);
        break;
    case pfBackspace:
    case pfTab:
        root.KeyDown(operation % pfCount == pfBackspace ? 8 : 9, handled);
        root.KeyUp(operation % pfCount == pfBackspace ? 8 : 9, handled);
        break;
    case pfRight:
    case pfLeft:
    case pfDown:
    case pfUp: {
        const int key = keys[operation % pfCount - pfRight];
        root.KeyDown(key, handled);
        root.KeyUp(key, handled);
        break;
    }
    case pfClick: {
        CAreaGrid* list = dialog.GetList(static_cast<CDialogPersonality::TList>(argument % 3));
        CDialogPersonality::WrapperSelect(&dialog, list, 0, argument / 3u % 8u);
        break;
    }
    case pfTimer:
    case pfCount:
        root.Timer(static_cast<float>(argument) / 50.0f);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzPrepareProcess("personality-search");
    CShellToolkitHost::Install();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        std::abort();
    }
    char* base = SDL_GetBasePath();
    const std::string program = base != nullptr ? base : "./";
    SDL_free(base);
    const char* fonts = std::getenv("LANTARA_TEST_FONTS");
    CApp2::i_font_man.Load(fonts != nullptr ? std::string(fonts) : program + "../../fonts");
    CToolkitPages::i_glyph_man.Load(program + "../../glyphs");
    PersFuzzLibrary();
    return 0;
}

// Each input opens a picker of its own, for the picker keeps its search,
// its lists and their scroll state from its opening on: building the
// window and its rounded frames is most of an input's time, and the
// target runs at a few hundred inputs a second rather than a thousand.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SPersFuzzLibrary& library = PersFuzzLibrary();
    auto* dialog = new CDialogPersonality(&library.root, &library.proxy, true);
    library.root.AddArea(dialog, false);
    for (size_t i = 0; i + 1 < size; i += 2) {
        PersFuzzOperation(library.root, *dialog, data[i], data[i + 1]);
        PersFuzzCheck(library.proxy);
        if (dialog->GetModalResult() != mrOpen) {
            break;
        }
    }
    library.root.RemoveArea(dialog);
    // What the dialog asked of the engine is dropped: everything is loaded.
    library.engine.DrainToEngine([](const CCmdMacro&) {});
    return 0;
}
