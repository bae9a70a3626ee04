/*
 * Gives edit field tests a fresh root area each and helpers that call a field's handlers directly
 * and return the handled flag. A test adds a field with Field, drives it through Key, Type or
 * Event, and reads the outcome through Paint or Clipboard. The shift state lives in the shared
 * test host, so Key drops it again after the call.
 */
#pragma once

#include "Area2TestSupport.h"

#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/TextureAdapter.h"
#include "gui/toolkit/ToolkitPages.h"

#include <filesystem>
#include <memory>

// A root of 800 x 600 with a white font on an opaque dark brush, the glyph
// pages copied beside the tests (for the frames) and the test host's held keys
// and display density put back after every test.
class CEditFieldTest : public CArea2Test {
public:
    static constexpr int c_field_left = 100;
    static constexpr int c_field_top = 100;

    static void SetUpTestSuite() {
        CArea2Test::SetUpTestSuite();
        // The pages are process-wide, so a later suite in the same process finds them filled and
        // skips the load.
        if (CToolkitPages::i_glyph_man.GetCount() == 0) {
            const char* fonts = std::getenv("LANTARA_TEST_FONTS");
            ASSERT_NE(fonts, nullptr);
            CToolkitPages::i_glyph_man.Load(std::filesystem::path(fonts).parent_path() / "glyphs");
        }
    }
    void SetUp() override {
        CArea2Test::SetUp();
        m_root = std::make_unique<CArea2>(nullptr, false, 800u, 600u);
        m_root->SetColourFont(CColour8(255, 255, 255, 255));
        m_root->SetColourBrush(CColour8(20, 30, 40, 255));
        m_root->SetColourPen(CColour8(200, 200, 200, 255));
        m_root->SetVisible(true);
    }
    void TearDown() override {
        m_root.reset();
        TestHost().shift = false;
        TestHost().ctrl = false;
        CApp::i_retina = false;
        CArea2Test::TearDown();
    }

    // A shown field under the root at (100, 100).
    CAreaEditField* Field(bool numeric = false, bool label = false) {
        auto* field = new CAreaEditField(m_root.get(), numeric, label);
        field->SetRect(CRecArea::MakeRect(c_field_left, c_field_top, field->GetWidth(), field->GetHeight()));
        m_root->AddArea(field, false);
        return field;
    }
    static COrvelImage Paint(CArea2& area) {
        // The image starts in the area's own brush colour, so pixels that OnPaint leaves alone
        // show that colour.
        COrvelImage image(area.GetWidth(), area.GetHeight(), area.GetColourBrush());
        CTextureAdapter view(image);
        area.OnPaint(view);
        return image;
    }
    static bool OnBoundary(const std::string& text, unsigned at) {
        // UTF-8 continuation bytes have the form 10xxxxxx. In a text of the two bytes C3 A9,
        // positions 0 and 2 are boundaries and 1 is not, since A9 & C0 is 80.
        return at <= text.size() && (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0u) != 0x80u);
    }
    static bool Key(CAreaEditField& field, int key, bool shift = false) {
        TestHost().shift = shift;
        bool handled = false;
        field.OnKeyDown(key, handled);
        TestHost().shift = false;
        return handled;
    }
    static bool Type(CAreaEditField& field, const std::string& text) {
        bool handled = false;
        field.OnTextInput(text, handled);
        return handled;
    }
    static bool Event(CAreaEditField& field, int code) {
        bool handled = false;
        field.OnUserEvent(code, handled);
        return handled;
    }
    static std::string Clipboard() {
        // SDL hands over an allocated string, so it is copied before it is freed.
        char* text = SDL_GetClipboardText();
        std::string copy = text != nullptr ? text : "";
        SDL_free(text);
        return copy;
    }

    std::unique_ptr<CArea2> m_root;
};
