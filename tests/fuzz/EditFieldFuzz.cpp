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
#include "shell/App2.h"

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
    CApp::i_glyph_man.Load(program + "../../glyphs");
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

void EditFuzzPaint(CAreaEditField& field) {
    COrvelImage image(field.GetWidth(), field.GetHeight(), CColour8(0, 0, 0, 255));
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

void EditFuzzOperation(CEditFuzzInput& in, CArea2& root, CAreaEditField*& field) {
    bool handled = false;
    switch (in.Byte() % 13) {
    case 0:
        field->OnTextInput(in.Bytes(in.Byte() % 16), handled);
        break;
    case 1: {
        const uint8_t which = in.Byte();
        CApp2::i_shift = (which & 0x80) != 0;
        field->OnKeyDown(c_edit_fuzz_keys[(which & 0x7F) % std::size(c_edit_fuzz_keys)], handled);
        CApp2::i_shift = false;
        break;
    }
    case 2: {
        // Up to 64 KiB, so that long pastes meet the windowing.
        const size_t length = static_cast<size_t>(in.Byte()) << (in.Byte() % 9);
        const std::string text = in.Bytes(length);
        SDL_SetClipboardText(text.c_str());
        field->OnUserEvent(CAreaEditField::c_event_paste, handled);
        break;
    }
    case 3: {
        EditFuzzPaint(*field);
        const int x = in.Byte() % (field->GetWidth() + 10);
        const int y = field->GetRenderedTextRect().GetTop() + 2;
        if ((in.Byte() & 1) != 0) {
            field->OnMouseDblClick(CPoint(x, y), mbLeft, handled);
        } else {
            field->OnMouseDown(CPoint(x, y), mbLeft, handled);
        }
        break;
    }
    case 4: {
        const std::string text = field->GetText();
        const bool numeric = !field->GetNumeric();
        root.RemoveArea(field);
        field = EditFuzzField(root, numeric, text);
        break;
    }
    case 5: {
        const uint8_t limit = in.Byte();
        field->SetDigitLimit(limit == 255 ? -1 : limit % 40);
        break;
    }
    case 6: {
        const auto low = static_cast<int8_t>(in.Byte());
        const auto span = in.Byte();
        if (span == 0) {
            field->EnabledRange(false);
        } else {
            field->SetBoundaries(low * 1000LL, low * 1000LL + span * 10000LL);
        }
        break;
    }
    case 7:
        field->SetPasswordMode((in.Byte() & 1) != 0);
        break;
    case 8: {
        const int events[] = {CAreaEditField::c_event_cut, CAreaEditField::c_event_copy,
                              CAreaEditField::c_event_select_all, CAreaEditField::c_event_paste};
        field->OnUserEvent(events[in.Byte() % 4], handled);
        break;
    }
    case 9:
        field->OnTimer(static_cast<float>(in.Byte()) / 100.0f);
        break;
    case 10:
        field->OnKeyUp(CAreaEditField::c_key_backspace, handled);
        break;
    case 11:
        if ((in.Byte() & 1) != 0) {
            field->SetValue(in.Bytes(in.Byte() % 32), false);
        } else {
            field->SetText(in.Bytes(in.Byte() % 32), false, true);
        }
        break;
    default:
        if (in.Byte() % 3 == 0) {
            field->ReleaseFocus();
        } else {
            field->SetFocus();
        }
        field->Select(in.Byte());
        EditFuzzPaint(*field);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        std::abort();
    }
    EditFuzzResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CEditFuzzInput in(data, size);
    CArea2 root(nullptr, false, 800u, 600u);
    root.SetVisible(true);
    CAreaEditField* field = EditFuzzField(root, (in.Byte() & 1) != 0, std::string());
    while (in.More()) {
        EditFuzzOperation(in, root, field);
        const std::string text = field->GetText();
        if (!EditFuzzOnBoundary(text, field->GetCursor()) || !EditFuzzOnBoundary(text, field->GetAnchor())) {
            std::fprintf(stderr, "cursor %u anchor %u off the %zu-byte text\n", field->GetCursor(), field->GetAnchor(),
                         text.size());
            std::abort();
        }
    }
    return 0;
}
