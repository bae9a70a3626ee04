// Sets the input as the typed text of the address and time dialogs' fields
// and checks that "Ok" is enabled exactly when the text is valid, by a
// reading of its own that uses no regular expression: the IP dialog with
// and without port (then an octet or a port step), both fields of the
// network settings, the MAC dialog (with its six-byte reader) and the date
// and time fields.
//
// The first byte chooses: bit 0 the port, bit 1 the zero address allowed,
// bits 2-4 the step button (octets 1 to 4, the port), bit 5 up or down.
// The rest is the text; the network settings split it at its middle.

#include "app/App.h"
#include "base/IpAddress.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/dialogs/DialogDateAndTime.h"
#include "gui/toolkit/dialogs/DialogIp.h"
#include "gui/toolkit/dialogs/DialogIpAndSubnet.h"
#include "gui/toolkit/dialogs/DialogMacAddress.h"
#include "media/FontManager.h"
#include "shell/App2.h"
#include "shell/ShellToolkitHost.h"

#include <SDL.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void AddressFuzzResources() {
    char* base = SDL_GetBasePath();
    const std::string program = base != nullptr ? base : "./";
    SDL_free(base);
    const char* fonts = std::getenv("LANTARA_TEST_FONTS");
    CApp2::i_font_man.Load(fonts != nullptr ? std::string(fonts) : program + "../../fonts");
    CToolkitPages::i_glyph_man.Load(program + "../../glyphs");
}

[[noreturn]] void AddressFuzzFail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
    std::abort();
}

// Decimal digits [from, to) of at most `digits`, at most `limit`.
bool AddressFuzzNumber(const std::string& text, size_t from, size_t to, size_t digits, unsigned limit,
                       unsigned& value) {
    if (to <= from || to - from > digits) {
        return false;
    }
    value = 0;
    for (size_t i = from; i < to; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
    }
    return value <= limit;
}

// Four octets of one to three digits of at most 255, then with a port ":"
// and one to five digits of at most 65535; `first` receives the first octet.
bool AddressFuzzIpForm(const std::string& text, bool port, unsigned& first) {
    size_t at = 0;
    for (int part = 0; part < 4; ++part) {
        const size_t stop = part < 3 ? text.find('.', at) : (port ? text.find(':', at) : text.size());
        unsigned octet = 0;
        if (stop == std::string::npos || !AddressFuzzNumber(text, at, stop, 3, 255, octet)) {
            return false;
        }
        if (part == 0) {
            first = octet;
        }
        at = stop + 1;
    }
    unsigned value = 0;
    return !port || AddressFuzzNumber(text, at, text.size(), 5, 65535, value);
}

bool AddressFuzzIpValid(const std::string& text, bool port) {
    unsigned first = 0;
    return AddressFuzzIpForm(text, port, first) && first != 0;
}

bool AddressFuzzIpOk(const std::string& text, bool port, bool zero) {
    std::string upper = text;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return (zero && upper == "0.0.0.0:0") || AddressFuzzIpValid(text, port);
}

// Four octets without port; any first octet.
bool AddressFuzzPlainValid(const std::string& text) {
    unsigned first = 0;
    return AddressFuzzIpForm(text, false, first);
}

bool AddressFuzzTwoOrX(const std::string& text, size_t at, unsigned limit) {
    const char a = text[at];
    const char b = text[at + 1];
    if ((a == 'x' || a == 'X') && (b == 'x' || b == 'X')) {
        return true;
    }
    unsigned value = 0;
    return AddressFuzzNumber(text, at, at + 2, 2, limit, value);
}

bool AddressFuzzDateValid(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    bool anyYear = true;
    for (size_t i = 0; i < 4; ++i) {
        anyYear = anyYear && (text[i] == 'x' || text[i] == 'X');
    }
    unsigned year = 0;
    return (anyYear || AddressFuzzNumber(text, 0, 4, 4, 9999, year)) && AddressFuzzTwoOrX(text, 5, 12) &&
           AddressFuzzTwoOrX(text, 8, 31);
}

// The dialogs live across inputs, each open over an owner of its own: made
// once, they leave the time to the checks. Every input sets whole texts.
template <typename TDialog> TDialog* AddressFuzzOpen(TDialog* (*make)(CArea2*)) {
    auto* owner = new CArea2(nullptr, false, 800u, 600u);
    owner->SetVisible(true);
    TDialog* dialog = make(owner);
    owner->AddPopup(dialog, false);
    return dialog;
}

// Index: bit 0 the port, bit 1 the zero address allowed.
CDialogIp* AddressFuzzIpDialog(unsigned index) {
    static CDialogIp* const dialogs[4] = {
        AddressFuzzOpen<CDialogIp>([](CArea2* o) { return new CDialogIp(o, false); }),
        AddressFuzzOpen<CDialogIp>([](CArea2* o) { return new CDialogIp(o, true); }),
        AddressFuzzOpen<CDialogIp>([](CArea2* o) {
            auto* d = new CDialogIp(o, false);
            d->AllowZeroAddress();
            return d;
        }),
        AddressFuzzOpen<CDialogIp>([](CArea2* o) {
            auto* d = new CDialogIp(o, true);
            d->AllowZeroAddress();
            return d;
        }),
    };
    return dialogs[index & 3];
}

void AddressFuzzIp(const std::string& text, uint8_t choice) {
    const bool port = (choice & 1) != 0;
    const bool zero = (choice & 2) != 0;
    CDialogIp* dialog = AddressFuzzIpDialog(choice);
    CArea2* owner = dialog->GetParent();
    dialog->GetField()->SetFocus();
    dialog->GetField()->SetText(text, false, true);
    owner->Timer(0.04f);
    const std::string taken = dialog->GetField()->GetText();
    if (dialog->GetOkButton()->GetEnabled() != AddressFuzzIpOk(taken, port, zero)) {
        AddressFuzzFail("IP dialog check", taken);
    }
    // A button press blurs the field first.
    dialog->GetField()->ReleaseFocus();
    const unsigned button = ((choice >> 2) & 7) % 5;
    CAreaButtonSoft* step = (choice & 0x20) != 0 ? dialog->GetUpButton(button) : dialog->GetDownButton(button);
    if (step != nullptr) {
        dialog->OnChange(step);
        const std::string stepped = dialog->GetField()->GetText();
        if (dialog->GetOkButton()->GetEnabled() != AddressFuzzIpOk(stepped, port, zero)) {
            AddressFuzzFail("IP dialog step", stepped);
        }
        // A step always writes a whole address.
        unsigned first = 0;
        if (!AddressFuzzIpForm(stepped, port, first)) {
            AddressFuzzFail("IP dialog step text", stepped);
        }
    }
    (void)dialog->Get();
}

void AddressFuzzSubnet(const std::string& text) {
    static CDialogIpAndSubnet* const dialog =
        AddressFuzzOpen<CDialogIpAndSubnet>([](CArea2* o) { return new CDialogIpAndSubnet(o, true, false); });
    const std::string ip = text.substr(0, text.size() / 2);
    const std::string mask = text.substr(text.size() / 2);
    dialog->GetIpField()->SetText(ip, false, true);
    dialog->GetSubnetField()->SetText(mask, false, true);
    const bool valid = AddressFuzzPlainValid(dialog->GetIpField()->GetText()) &&
                       AddressFuzzPlainValid(dialog->GetSubnetField()->GetText());
    if (dialog->GetOkButton()->GetEnabled() != valid) {
        AddressFuzzFail("network settings check", text);
    }
    (void)dialog->GetIp();
    (void)dialog->GetSubnet();
}

void AddressFuzzMac(const std::string& text) {
    static CDialogMacAddress* const dialog =
        AddressFuzzOpen<CDialogMacAddress>([](CArea2* o) { return new CDialogMacAddress(o); });
    dialog->Set(text);
    const std::string taken = dialog->Get();
    const bool valid = taken.find_first_of("\\\"?*/<>|") == std::string::npos && taken.size() <= 17;
    if (dialog->GetOkButton()->GetEnabled() != valid) {
        AddressFuzzFail("MAC dialog check", taken);
    }
    (void)dialog->GetMac();
}

void AddressFuzzDateAndTime(const std::string& text) {
    static CDialogDateAndTime* const dialog =
        AddressFuzzOpen<CDialogDateAndTime>([](CArea2* o) { return new CDialogDateAndTime(o); });
    CArea2& owner = *dialog->GetParent();
    dialog->GetDateField()->SetText(text, false, true);
    dialog->GetTimeField()->SetText(text, false, true);
    owner.Timer(0.04f);
    const std::string taken = dialog->GetDateField()->GetText();
    const bool dateValid = AddressFuzzDateValid(taken);
    const bool timeValid = CDialogDateAndTime::IsValidTime(taken);
    if (dialog->GetOkButton()->GetEnabled() != (dateValid && timeValid)) {
        AddressFuzzFail("date and time check", taken);
    }
    // The same text as a time alone, the date valid.
    dialog->GetDateField()->SetText("2024-05-17", false, true);
    owner.Timer(0.04f);
    if (dialog->GetOkButton()->GetEnabled() != timeValid) {
        AddressFuzzFail("time check", taken);
    }
    (void)dialog->Get();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CShellToolkitHost::Install();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        std::abort();
    }
    AddressFuzzResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const uint8_t choice = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    AddressFuzzIp(text, choice);
    AddressFuzzSubnet(text);
    AddressFuzzMac(text);
    AddressFuzzDateAndTime(text);
    return 0;
}
