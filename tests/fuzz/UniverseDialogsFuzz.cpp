// Feeds the sACN dialog keys, typed digits, switch toggles, set numbers
// and timer frames, and the Art-Net dialog's address field texts, a byte at
// a time: the sACN number must stay within 1 to 63999 and the counter
// never above 63999, and the Art-Net address must be 0.0.0.0 or the one
// the text spells.
//
// Each byte is a step: the top three bits the kind, the low five its
// argument; a text step takes that many of the following bytes as the text.

#include "app/App.h"
#include "base/IpAddress.h"
#include "gui/screens/patch/DialogArtNet.h"
#include "gui/screens/patch/DialogSAcn.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaUpDownTriple.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "media/FontManager.h"
#include "shell/App2.h"
#include "shell/ShellToolkitHost.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void UniverseFuzzResources() {
    char* base = SDL_GetBasePath();
    const std::string program = base != nullptr ? base : "./";
    SDL_free(base);
    const char* fonts = std::getenv("LANTARA_TEST_FONTS");
    CApp2::i_font_man.Load(fonts != nullptr ? std::string(fonts) : program + "../../fonts");
    CToolkitPages::i_glyph_man.Load(program + "../../glyphs");
}

[[noreturn]] void UniverseFuzzFail(const char* what, unsigned value) {
    std::fprintf(stderr, "%s: %u\n", what, value);
    std::abort();
}

// Made once, each over an owner of its own: making them is nearly all of
// an input's time.
struct SUniverseFuzzDialogs {
    CArea2 owners[2] = {{nullptr, false, 800u, 600u}, {nullptr, false, 800u, 600u}};
    CDialogSAcn* sacn;
    CDialogArtNet* artnet;

    SUniverseFuzzDialogs() {
        for (CArea2& owner : owners) {
            owner.SetVisible(true);
        }
        sacn = new CDialogSAcn(&owners[0]);
        owners[0].AddPopup(sacn, false);
        artnet = new CDialogArtNet(&owners[1]);
        owners[1].AddPopup(artnet, false);
    }
};

SUniverseFuzzDialogs& UniverseFuzzDialogs() {
    static SUniverseFuzzDialogs* const dialogs = new SUniverseFuzzDialogs;
    return *dialogs;
}

// The kind of a step, the byte's top three bits; 6 and 7 are texts.
enum TUniverseFuzzStep : unsigned { usKeyDown, usKeyUp, usDigit, usFrame, usToggle, usSet };

constexpr int c_universe_fuzz_keys[] = {
    SDLK_UP, SDLK_DOWN, SDLK_0, SDLK_5, SDLK_9, CArea2::c_key_return, CArea2::c_key_escape, SDLK_a};

int UniverseFuzzKey(unsigned argument) {
    return c_universe_fuzz_keys[argument % (sizeof c_universe_fuzz_keys / sizeof c_universe_fuzz_keys[0])];
}

// Keys up, digit entry over, the switch off and the number 1: each input
// starts from the dialog as it opens.
void UniverseFuzzReset(CDialogSAcn* dialog) {
    bool handled = false;
    dialog->OnKeyUp(SDLK_UP, handled);
    dialog->OnKeyUp(SDLK_DOWN, handled);
    dialog->OnTimer(3.0f);
    dialog->SetSAcnEnabled(false);
    dialog->SetUniverse(1);
}

void UniverseFuzzCheckSAcn(const CDialogSAcn* dialog) {
    const unsigned universe = dialog->GetUniverse();
    if (universe < CDialogSAcn::c_min_universe || universe > CDialogSAcn::c_max_universe) {
        UniverseFuzzFail("sACN universe out of range", universe);
    }
    if (dialog->GetCounter()->GetValueForced() > CDialogSAcn::c_max_universe) {
        UniverseFuzzFail("counter above its maximum", dialog->GetCounter()->GetValueForced());
    }
    if (dialog->GetCounter()->GetEnabled() != dialog->GetSAcnEnabled()) {
        UniverseFuzzFail("counter enabled against the switch", universe);
    }
}

void UniverseFuzzText(CDialogArtNet* dialog, const std::string& text) {
    dialog->GetField()->SetText(text, false, true);
    const std::string shown = dialog->GetField()->GetText();
    const CIpAddress address = dialog->GetIp();
    CIpAddress expected;
    if (!expected.Parse(shown)) {
        expected = CIpAddress();
    }
    if (!(address == expected)) {
        UniverseFuzzFail("Art-Net address differs from the text", address.GetIp());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CShellToolkitHost::Install();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        std::abort();
    }
    UniverseFuzzResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SUniverseFuzzDialogs& dialogs = UniverseFuzzDialogs();
    CDialogSAcn* sacn = dialogs.sacn;
    UniverseFuzzReset(sacn);
    for (size_t i = 0; i < size; ++i) {
        const unsigned kind = data[i] >> 5;
        const unsigned argument = data[i] & 0x1Fu;
        bool handled = false;
        switch (static_cast<TUniverseFuzzStep>(kind)) {
        case usKeyDown:
            sacn->OnKeyDown(UniverseFuzzKey(argument), handled);
            break;
        case usKeyUp:
            sacn->OnKeyUp(UniverseFuzzKey(argument), handled);
            break;
        case usDigit:
            sacn->OnKeyDown(SDLK_0 + static_cast<int>(argument % 10), handled);
            sacn->OnKeyUp(SDLK_0 + static_cast<int>(argument % 10), handled);
            break;
        case usFrame:
            sacn->OnTimer(0.02f * static_cast<float>(argument + 1));
            break;
        case usToggle:
            sacn->SetSAcnEnabled(!sacn->GetSAcnEnabled());
            break;
        case usSet:
            sacn->SetUniverse(argument * 2100u);
            break;
        default: {
            const size_t length = std::min<size_t>(argument, size - i - 1);
            UniverseFuzzText(dialogs.artnet, std::string(reinterpret_cast<const char*>(data + i + 1), length));
            i += length;
            break;
        }
        }
        UniverseFuzzCheckSAcn(sacn);
    }
    return 0;
}
