// Drives a focused edit field with a sequence of operations read from the
// input: typed text, keys with and without Shift, pastes, clicks, clipboard
// events, time, owner texts and the numeric, digit-limit, range and
// password settings. After every operation the cursor and the anchor must
// lie on character boundaries within the text.
//
// Each operation is one byte (its kind, the byte modulo the number of
// kinds) followed by the bytes it reads; a missing byte reads as 0.

#include "app/App.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/TextureAdapter.h"
#include "gui/toolkit/ToolkitPages.h"
#include "media/FontManager.h"
#include "shell/App2.h"
#include "shell/ShellToolkitHost.h"
#include "tests/fuzz/FuzzProcess.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The fonts and glyphs the build copies beside the program.
void EditFuzzResources() {
    char* base = SDL_GetBasePath();
    const std::string program = base != nullptr ? base : "./";
    SDL_free(base);
    const char* fonts = std::getenv("LANTARA_TEST_FONTS");
    CApp2::i_font_man.Load(fonts != nullptr ? std::string(fonts) : program + "../../fonts");
    CToolkitPages::i_glyph_man.Load(program + "../../glyphs");
}

class CEditFuzzInput {
public:
    CEditFuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_at < m_size; }
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::string Bytes(size_t count) {
        const size_t taken = std::min(count, m_size - m_at);
        std::string text(reinterpret_cast<const char*>(m_data + m_at), taken);
        m_at += taken;
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

constexpr size_t c_edit_fuzz_largest_text = size_t{1} << 20;

const int c_edit_fuzz_keys[] = {
    CAreaEditField::c_key_backspace,    CAreaEditField::c_key_delete,
    CAreaEditField::c_key_home,         CAreaEditField::c_key_end,
    CAreaEditField::c_key_left,         CAreaEditField::c_key_right,
    CAreaEditField::c_key_tab,          CAreaEditField::c_key_return,
    CAreaEditField::c_key_keypad_enter, 'a',
};

bool EditFuzzOnBoundary(const std::string& text, unsigned at) {
    return at <= text.size() && (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0u) != 0x80u);
}

// One picture for every paint, as a window's back buffer is: what an
// earlier paint left in it changes pixels only, never the field.
void EditFuzzPaint(CAreaEditField& field) {
    static COrvelImage image;
    if (image.GetWidth() != field.GetWidth() || image.GetHeight() != field.GetHeight()) {
        image = COrvelImage(field.GetWidth(), field.GetHeight(), CColour8(0, 0, 0, 255));
    }
    CTextureAdapter view(image);
    field.OnPaint(view);
}

// The field is made again for the numeric flag, which only its
// constructor takes; the text, settings that matter and focus carry over.
CAreaEditField* EditFuzzField(CArea2& root, bool numeric, const std::string& text) {
    auto* field = new CAreaEditField(&root, numeric, true);
    root.AddArea(field, false);
    field->SetValue(text, false);
    field->SetFocus();
    return field;
}

struct SEditFuzzState {
    CEditFuzzInput& in;
    CArea2& root;
    CAreaEditField*& field;
};

void EditFuzzType(SEditFuzzState& s) {
    bool handled = false;
    s.field->OnTextInput(s.in.Bytes(s.in.Byte() % 16), handled);
}

void EditFuzzKey(SEditFuzzState& s) {
    const uint8_t which = s.in.Byte();
    CApp2::i_shift = (which & 0x80) != 0;
    bool handled = false;
    s.field->OnKeyDown(c_edit_fuzz_keys[(which & 0x7F) % std::size(c_edit_fuzz_keys)], handled);
    CApp2::i_shift = false;
}

// Up to 64 KiB, so that long pastes meet the windowing.
void EditFuzzPaste(SEditFuzzState& s) {
    const size_t length = static_cast<size_t>(s.in.Byte()) << (s.in.Byte() % 9);
    const std::string text = s.in.Bytes(length);
    SDL_SetClipboardText(text.c_str());
    bool handled = false;
    s.field->OnUserEvent(CAreaEditField::c_event_paste, handled);
}

void EditFuzzClick(SEditFuzzState& s) {
    EditFuzzPaint(*s.field);
    const int x = s.in.Byte() % (static_cast<int>(s.field->GetWidth()) + 10);
    const int y = s.field->GetRenderedTextRect().GetTop() + 2;
    bool handled = false;
    if ((s.in.Byte() & 1) != 0) {
        s.field->OnMouseDblClick(CPoint(x, y), mbLeft, handled);
    } else {
        s.field->OnMouseDown(CPoint(x, y), mbLeft, handled);
    }
}

void EditFuzzToggleNumeric(SEditFuzzState& s) {
    const std::string text = s.field->GetText();
    const bool numeric = !s.field->GetNumeric();
    s.root.RemoveArea(s.field);
    s.field = EditFuzzField(s.root, numeric, text);
}

void EditFuzzDigitLimit(SEditFuzzState& s) {
    const uint8_t limit = s.in.Byte();
    s.field->SetDigitLimit(limit == 255 ? -1 : limit % 40);
}

void EditFuzzRange(SEditFuzzState& s) {
    const auto low = static_cast<int8_t>(s.in.Byte());
    const auto span = s.in.Byte();
    if (span == 0) {
        s.field->EnabledRange(false);
    } else {
        s.field->SetBoundaries(low * 1000LL, low * 1000LL + span * 10000LL);
    }
}

void EditFuzzPassword(SEditFuzzState& s) {
    s.field->SetPasswordMode((s.in.Byte() & 1) != 0);
}

// Copy and paste in turn double the text: past a megabyte the paste is
// left out, so that one input cannot grow it without bound.
void EditFuzzClipboard(SEditFuzzState& s) {
    const int events[] = {CAreaEditField::c_event_cut, CAreaEditField::c_event_copy, CAreaEditField::c_event_select_all,
                          CAreaEditField::c_event_paste};
    const int event = events[s.in.Byte() % std::size(events)];
    if (event == CAreaEditField::c_event_paste && s.field->GetText().size() > c_edit_fuzz_largest_text) {
        return;
    }
    bool handled = false;
    s.field->OnUserEvent(event, handled);
}

void EditFuzzTime(SEditFuzzState& s) {
    s.field->OnTimer(static_cast<float>(s.in.Byte()) / 100.0f);
}

void EditFuzzRelease(SEditFuzzState& s) {
    bool handled = false;
    s.field->OnKeyUp(CAreaEditField::c_key_backspace, handled);
}

void EditFuzzOwnerText(SEditFuzzState& s) {
    const bool value = (s.in.Byte() & 1) != 0;
    const std::string text = s.in.Bytes(s.in.Byte() % 32);
    if (value) {
        s.field->SetValue(text, false);
    } else {
        s.field->SetText(text, false, true);
    }
}

void EditFuzzFocusSelect(SEditFuzzState& s) {
    if (s.in.Byte() % 3 == 0) {
        s.field->ReleaseFocus();
    } else {
        s.field->SetFocus();
    }
    s.field->Select(s.in.Byte());
    EditFuzzPaint(*s.field);
}

// One row per kind of operation.
void (*const c_edit_fuzz_operations[])(SEditFuzzState&) = {
    EditFuzzType,       EditFuzzKey,       EditFuzzPaste,       EditFuzzClick,     EditFuzzToggleNumeric,
    EditFuzzDigitLimit, EditFuzzRange,     EditFuzzPassword,    EditFuzzClipboard, EditFuzzTime,
    EditFuzzRelease,    EditFuzzOwnerText, EditFuzzFocusSelect,
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    CShellToolkitHost::Install();
    FuzzWithoutLeakChecksPerInput(argc, argv);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        std::abort();
    }
    EditFuzzResources();
    return 0;
}

// Each input builds its field anew, as the numeric flag is the
// constructor's, and paints it as it clicks and selects: the field's window
// and the rendering of its text into images are most of an input's time,
// and the target runs at several hundred inputs a second rather than a
// thousand.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CEditFuzzInput in(data, size);
    // Every input starts from the same clipboard, and with a new field in
    // the root window made once: the field holds all an input changes, the
    // root only its list of children, its focus and its touches, which
    // ClearAreas empties after every input.
    SDL_SetClipboardText("");
    static CArea2* const window = [] {
        auto* made = new CArea2(nullptr, false, 800u, 600u);
        made->SetVisible(true);
        return made;
    }();
    CArea2& root = *window;
    CAreaEditField* field = EditFuzzField(root, (in.Byte() & 1) != 0, std::string());
    SEditFuzzState state{in, root, field};
    while (in.More()) {
        c_edit_fuzz_operations[in.Byte() % std::size(c_edit_fuzz_operations)](state);
        const std::string text = field->GetText();
        if (!EditFuzzOnBoundary(text, field->GetCursor()) || !EditFuzzOnBoundary(text, field->GetAnchor())) {
            std::fprintf(stderr, "cursor %u anchor %u off the %zu-byte text\n", field->GetCursor(), field->GetAnchor(),
                         text.size());
            std::abort();
        }
    }
    root.ClearAreas();
    return 0;
}
