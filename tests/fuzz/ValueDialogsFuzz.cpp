// Sets the input as the field text of the number, text and dotted-number
// dialogs, as typing or a paste would leave it, and runs their checks and
// getters. "Ok" must be enabled exactly when the text passes a check made
// here without the dialogs' own code, and the number dialog must read the
// value the digits spell.
//
// The first byte picks the number dialog's minimum and whether the text
// dialog also asks for an IPv4 address; the rest is the text.

#include "app/App.h"
#include "base/IpAddress.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/dialogs/DialogNumber.h"
#include "gui/toolkit/dialogs/DialogNumberDotSeparated.h"
#include "gui/toolkit/dialogs/DialogString.h"
#include "media/FontManager.h"
#include "shell/App2.h"
#include "shell/ShellToolkitHost.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void ValueFuzzResources() {
    char* base = SDL_GetBasePath();
    const std::string program = base != nullptr ? base : "./";
    SDL_free(base);
    const char* fonts = std::getenv("LANTARA_TEST_FONTS");
    CApp2::i_font_man.Load(fonts != nullptr ? std::string(fonts) : program + "../../fonts");
    CToolkitPages::i_glyph_man.Load(program + "../../glyphs");
}

[[noreturn]] void ValueFuzzFail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s for the %zu-byte text\n", what, text.size());
    std::abort();
}

bool ValueFuzzDigits(const std::string& text) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Digits as a number; false above 32 bits.
bool ValueFuzzNumber(const std::string& digits, uint64_t& value) {
    value = 0;
    for (char c : digits) {
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > UINT32_MAX) {
            return false;
        }
    }
    return true;
}

// The dialogs live across inputs, made once, each over a root of its own as
// when it was the only one open: making them
// drew their captions and buttons, nearly all of an input's time. Each
// input first gives the field back the text a new dialog has (which also
// puts the cursor at its end and drops the selection), and the dotted
// dialog its numbers 0 and 0, for a part too large to read keeps the
// number it had; the minimum and the IP check are set by every input.
// Nothing else of a dialog is changed here.
struct SValueFuzzDialogs {
    CArea2 roots[3] = {{nullptr, false, 1920u, 1080u}, {nullptr, false, 1920u, 1080u}, {nullptr, false, 1920u, 1080u}};
    CDialogNumber* number;
    CDialogString* string;
    CDialogNumberDotSeparated* dotted;
    std::string number_text;
    std::string string_text;
    std::string dotted_text;

    SValueFuzzDialogs() {
        for (CArea2& root : roots) {
            root.SetVisible(true);
        }
        number = new CDialogNumber(&roots[0]);
        string = new CDialogString(&roots[1]);
        dotted = new CDialogNumberDotSeparated(&roots[2]);
        dotted->SetMajorMin(1);
        dotted->SetMajorMax(512);
        dotted->SetMinorMax(512);
        number_text = number->GetEditField()->GetText();
        string_text = string->GetEditField()->GetText();
        dotted_text = dotted->GetEditField()->GetText();
    }
};

SValueFuzzDialogs& ValueFuzzDialogs() {
    static SValueFuzzDialogs* const dialogs = new SValueFuzzDialogs;
    return *dialogs;
}

void ValueFuzzNumberDialog(const std::string& input, unsigned minimum) {
    SValueFuzzDialogs& all = ValueFuzzDialogs();
    CDialogNumber* dialog = all.number;
    dialog->GetEditField()->SetValue(all.number_text, false);
    dialog->SetMin(minimum);
    dialog->GetEditField()->SetText(input, false, true);
    const std::string text = dialog->GetEditField()->GetText();
    uint64_t value = 0;
    const bool valid = !text.empty() && text.size() <= CDialogNumber::c_match_limit && ValueFuzzDigits(text) &&
                       ValueFuzzNumber(text, value) && value >= minimum;
    if (dialog->GetOkButton()->GetEnabled() != valid) {
        ValueFuzzFail("number: Ok disagrees with the check", text);
    }
    if (valid && dialog->Get() != value) {
        ValueFuzzFail("number: Get differs from the digits", text);
    }
    (void)dialog->Get();
}

void ValueFuzzStringDialog(const std::string& input, bool ip) {
    SValueFuzzDialogs& all = ValueFuzzDialogs();
    CDialogString* dialog = all.string;
    dialog->GetEditField()->SetValue(all.string_text, false);
    dialog->SetIpValidation(ip);
    dialog->Set(input);
    const std::string text = dialog->Get();
    const bool valid = text.find_first_of(CDialogString::c_default_invalid_chars) == std::string::npos &&
                       text.size() <= CDialogString::c_max_length && (!ip || CIpAddress::Validate(text));
    if (dialog->GetOkButton()->GetEnabled() != valid) {
        ValueFuzzFail("string: Ok disagrees with the check", text);
    }
    if (dialog->GetClearButton()->GetEnabled() == text.empty()) {
        ValueFuzzFail("string: the clear button disagrees with the text", text);
    }
}

void ValueFuzzDotDialog(const std::string& input) {
    SValueFuzzDialogs& all = ValueFuzzDialogs();
    CDialogNumberDotSeparated* dialog = all.dotted;
    dialog->SetValue("0.0");
    dialog->GetEditField()->SetValue(all.dotted_text, false);
    dialog->SetValue(input);
    const std::string text = dialog->GetEditField()->GetText();
    const std::size_t point = text.find('.');
    const std::string major = text.substr(0, point);
    const std::string minor = point == std::string::npos ? std::string() : text.substr(point + 1);
    uint64_t major_value = 0;
    uint64_t minor_value = 0;
    const bool valid = point != std::string::npos && !major.empty() && !minor.empty() &&
                       text.size() <= 2 * CDialogNumber::c_match_limit && ValueFuzzDigits(major) &&
                       ValueFuzzDigits(minor) && ValueFuzzNumber(major, major_value) &&
                       ValueFuzzNumber(minor, minor_value) && major_value >= 1 && major_value <= 512 &&
                       minor_value <= 512;
    if (dialog->GetOkButton()->GetEnabled() != valid || dialog->GetValid() != valid) {
        ValueFuzzFail("dotted: Ok disagrees with the check", text);
    }
    const std::string value = dialog->GetValue();
    if (valid && value != std::to_string(major_value) + "." + std::to_string(minor_value)) {
        ValueFuzzFail("dotted: the value differs from the text", text);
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
    ValueFuzzResources();
    CApp2::i_idevice = idDesktop;
    ValueFuzzDialogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const uint8_t flags = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    ValueFuzzNumberDialog(text, (flags & 0x7Fu) * 3u);
    ValueFuzzStringDialog(text, (flags & 0x80u) != 0);
    ValueFuzzDotDialog(text);
    return 0;
}
