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
#include "gui/toolkit/DialogNumber.h"
#include "gui/toolkit/DialogNumberDotSeparated.h"
#include "gui/toolkit/DialogString.h"
#include "gui/toolkit/FontManager.h"
#include "gui/toolkit/GlyphManager.h"
#include "shell/App2.h"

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
    CApp::i_glyph_man.Load(program + "../../glyphs");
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

void ValueFuzzNumberDialog(CArea2& root, const std::string& input, unsigned minimum) {
    auto* dialog = new CDialogNumber(&root);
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
    root.RemoveArea(dialog);
}

void ValueFuzzStringDialog(CArea2& root, const std::string& input, bool ip) {
    auto* dialog = new CDialogString(&root);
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
    root.RemoveArea(dialog);
}

void ValueFuzzDotDialog(CArea2& root, const std::string& input) {
    auto* dialog = new CDialogNumberDotSeparated(&root);
    dialog->SetMajorMin(1);
    dialog->SetMajorMax(512);
    dialog->SetMinorMax(512);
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
    root.RemoveArea(dialog);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        std::abort();
    }
    ValueFuzzResources();
    CApp2::i_idevice = idDesktop;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const uint8_t flags = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    CArea2 root(nullptr, false, 1920u, 1080u);
    root.SetVisible(true);
    ValueFuzzNumberDialog(root, text, (flags & 0x7Fu) * 3u);
    ValueFuzzStringDialog(root, text, (flags & 0x80u) != 0);
    ValueFuzzDotDialog(root, text);
    return 0;
}
