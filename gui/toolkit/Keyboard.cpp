/*
 * Shows a keyboard on screen and turns mouse presses on it into SDL events. One table of places
 * serves both the hit test and the highlights, so the two agree. Character keys go out as text
 * input, while Backspace and Return go out as key events with a release of their own; the shift
 * and layout keys only change the state kept here. After a change of state UpdateKeys composes the
 * whole picture anew, and OnPaint merely draws the result.
 */
#include "gui/toolkit/Keyboard.h"

#include "app/App.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/ToolkitPages.h"

#include <SDL.h>

#include <array>

const CColour8 CKeyboard::c_key_colour(64, 76, 80, 255);
const CColour8 CKeyboard::c_highlight_colour(88, 0, 83, 255);
const CColour8 CKeyboard::c_dark_colour(49, 61, 66, 255);

namespace {

constexpr unsigned c_keyboard_skin_size = 32;

// One place of the picture: its key in the letter and in the digit layout
// (the same code for keys of both), and its rectangle.
struct SKeyboardPlace {
    int letter;
    int digit;
    int left;
    int top;
    int width;
    int height;
};

// The order matters to Line: c_keyboard_row_starts cuts the table into rows of 11, 10, 11 and 6
// places, so adding or moving a place means adjusting the starts as well.
const std::array<SKeyboardPlace, 38> c_keyboard_places = {{
    {'q', '1', 7, 10, 44, 43},
    {'w', '2', 54, 10, 44, 43},
    {'e', '3', 102, 10, 44, 43},
    {'r', '4', 150, 10, 44, 43},
    {'t', '5', 197, 10, 44, 43},
    {'y', '6', 246, 10, 44, 43},
    {'u', '7', 294, 10, 44, 43},
    {'i', '8', 341, 10, 44, 43},
    {'o', '9', 389, 10, 44, 43},
    {'p', '0', 437, 10, 44, 43},
    {SDLK_BACKSPACE, SDLK_BACKSPACE, 485, 10, 43, 43},
    {'a', '@', 31, 57, 44, 43},
    {'s', '#', 78, 57, 44, 43},
    {'d', '$', 126, 57, 44, 43},
    {'f', '_', 174, 57, 44, 43},
    {'g', '&', 221, 57, 44, 43},
    {'h', '-', 270, 57, 44, 43},
    {'j', '+', 318, 57, 44, 43},
    {'k', '(', 365, 57, 44, 43},
    {'l', ')', 413, 57, 44, 43},
    {SDLK_RETURN, SDLK_RETURN, 460, 57, 73, 43},
    {SDLK_LSHIFT, '=', 7, 104, 43, 43},
    {'z', '\\', 54, 104, 44, 43},
    {'x', '%', 102, 104, 44, 43},
    {'c', '*', 150, 104, 44, 43},
    {'v', '"', 197, 104, 44, 43},
    {'b', '\'', 245, 104, 44, 43},
    {'n', ':', 294, 104, 44, 43},
    {'m', ';', 341, 104, 44, 43},
    {'!', '<', 389, 104, 44, 43},
    {'?', '>', 437, 104, 44, 43},
    {SDLK_RSHIFT, '~', 485, 104, 44, 43},
    {CKeyboard::c_left_num_abc, CKeyboard::c_left_num_abc, 6, 151, 44, 43},
    {'/', '/', 54, 151, 44, 43},
    {' ', ' ', 101, 150, 283, 43},
    {',', ',', 389, 151, 44, 43},
    {'.', '.', 437, 151, 44, 43},
    {CKeyboard::c_right_num_abc, CKeyboard::c_right_num_abc, 485, 151, 44, 43},
}};

// Where each row starts in the table; the last entry ends the fourth.
constexpr std::array<size_t, 5> c_keyboard_row_starts = {0, 11, 21, 32, 38};

// The wide keys, whose column span the row lookups give.
bool KeyboardIsWide(int key) {
    // '=' and '~' are here because they take the places of the two shift keys in the digit layout.
    return key == SDLK_BACKSPACE || key == SDLK_RETURN || key == SDLK_LSHIFT || key == SDLK_RSHIFT || key == '=' ||
           key == '~' || key == ' ';
}

CRect KeyboardRect(const SKeyboardPlace& place) {
    CRect rect;
    rect.Init(place.left, place.top, place.width, place.height);
    return rect;
}

bool KeyboardIsLetter(int key) {
    return key >= 'a' && key <= 'z';
}

void KeyboardPushKey(Uint32 type, int key, int modifier) {
    // SDL copies the event into its queue, so a local one is enough; the braces zero the fields
    // not set below.
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.mod = static_cast<Uint16>(modifier);
    SDL_PushEvent(&event);
}

} // namespace

CKeyboard::CKeyboard(CArea2* parent) : CArea2(parent, false) {
    const SDL_Keymod modifiers = SDL_GetModState();
    m_caps_lock = (modifiers & KMOD_CAPS) != 0;
    m_left_shift = (modifiers & KMOD_LSHIFT) != 0;
    m_right_shift = (modifiers & KMOD_RSHIFT) != 0;
    // The picture comes first, since the area and the composed image take their size from it and
    // UpdateKeys needs both images.
    LoadPicture();
    SetWidthAndHeight(m_picture.GetWidth(), m_picture.GetHeight(), false);
    m_composed = COrvelImage(m_picture.GetWidth(), m_picture.GetHeight(), c_key_colour);
    UpdateKeys(0);
}

void CKeyboard::LoadPicture() {
    m_picture = CToolkitPages::i_skin_man.Get(m_digits ? "keyboard2" : "keyboard", c_keyboard_skin_size);
}

bool CKeyboard::KeyToRect(int key, CRect& rect) const {
    // A shifted letter shows on its key.
    const int lower = key >= 'A' && key <= 'Z' ? key + 32 : key;
    for (const SKeyboardPlace& place : c_keyboard_places) {
        // Both layouts are searched whichever is showing. This is unambiguous for the characters,
        // as none of them stands on two different places.
        if (place.letter == lower || place.digit == lower) {
            rect = KeyboardRect(place);
            return true;
        }
    }
    return false;
}

// The row must be 0 to 3, since the entry after it is read as the end. The width is written for
// wide keys only, one less than the place has (72 for Return), and otherwise stays as the caller
// set it. Capitals are not folded here as they are in KeyToRect.
bool CKeyboard::Line(unsigned row, int& left, int& top, int& width, int key) const {
    for (size_t i = c_keyboard_row_starts[row]; i < c_keyboard_row_starts[row + 1]; ++i) {
        const SKeyboardPlace& place = c_keyboard_places[i];
        if (place.letter != key && place.digit != key) {
            continue;
        }
        left = place.left;
        top = place.top;
        if (KeyboardIsWide(key)) {
            width = place.width - 1;
        }
        return true;
    }
    return false;
}

bool CKeyboard::MouseToKey(const CPoint& point, int& key) const {
    for (const SKeyboardPlace& place : c_keyboard_places) {
        if (!KeyboardRect(place).Contains(point)) {
            continue;
        }
        key = m_digits ? place.digit : place.letter;
        // Shift acts on letters alone, so '!' and '?' of the letter layout stay themselves. Taking
        // off 32 makes 'q' (113) into 'Q' (81).
        if (!m_digits && KeyboardIsLetter(key) && (m_left_shift || m_right_shift)) {
            key -= 32;
        }
        return true;
    }
    return false;
}

void CKeyboard::PaintShift(int key, bool active) {
    CRect rect;
    if (KeyToRect(key, rect)) {
        m_composed.FillRect(active ? c_highlight_colour : c_key_colour, rect);
    }
}

// Composes from the bottom up: key colour, darker areas, highlights, and the picture blended over
// them last, so that the fills do not cover the lettering.
void CKeyboard::UpdateKeys(int pressedKey) {
    m_composed.Fill(c_key_colour, false);
    CRect row;
    row.Init(0, 150, static_cast<int>(m_composed.GetWidth()), 43);
    m_composed.FillRect(c_dark_colour, row);
    CRect shift;
    shift.Init(7, 104, 43, 42);
    m_composed.FillRect(c_dark_colour, shift);
    CRect block;
    block.Init(389, 104, 140, 42);
    m_composed.FillRect(c_dark_colour, block);
    CRect pressed;
    if (pressedKey != 0 && KeyToRect(pressedKey, pressed)) {
        m_composed.FillRect(c_highlight_colour, pressed);
    }
    // The pressed shift key is painted even when its flag is off. A second press switches the
    // shift off, and this puts the key colour back over the highlight just drawn.
    if (pressedKey == SDLK_LSHIFT || m_left_shift) {
        PaintShift(SDLK_LSHIFT, m_left_shift);
    }
    if (pressedKey == SDLK_RSHIFT || m_right_shift) {
        PaintShift(SDLK_RSHIFT, m_right_shift);
    }
    m_composed.Blend(m_picture);
    Invalidate();
}

void CKeyboard::SetNumericLayout(bool digits) {
    if (digits == m_digits) {
        return;
    }
    m_digits = digits;
    LoadPicture();
    UpdateKeys(0);
}

// Reports a single modifier, never a combination: caps lock goes before left shift, and left shift
// before right.
int CKeyboard::PressModifier() const {
    if (m_caps_lock) {
        return KMOD_CAPS;
    }
    if (m_left_shift) {
        return KMOD_LSHIFT;
    }
    return m_right_shift ? KMOD_RSHIFT : 0;
}

void CKeyboard::PushEvent(int key) {
    if (key == SDLK_BACKSPACE || key == SDLK_RETURN) {
        KeyboardPushKey(SDL_KEYDOWN, key, PressModifier());
        return;
    }
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // One byte is enough because the character keys of the table are ASCII. The zeroed event
    // supplies the terminator, and MouseToKey has already applied the shift to the letter.
    event.text.text[0] = static_cast<char>(key);
    SDL_PushEvent(&event);
}

void CKeyboard::SetVisible(bool visible) {
    // Composing without a pressed key removes a highlight left from before; the shift and layout
    // states are kept.
    UpdateKeys(0);
    CArea2::SetVisible(visible);
}

void CKeyboard::OnPaint(CTexture& target) {
    target.Draw(CPoint(), m_composed, false);
}

bool CKeyboard::InsideKeyboard(const CPoint& point) const {
    return point.GetX() >= 0 && point.GetY() >= 0 && point.GetX() < static_cast<int>(GetWidth()) &&
           point.GetY() < static_cast<int>(GetHeight());
}

void CKeyboard::OnMouseDown(const CPoint& point, TMouseButton /*button*/, bool& handled) {
    if (!GetEnabled()) {
        return;
    }
    int key = 0;
    if (MouseToKey(point, key)) {
        if (key == SDLK_LSHIFT) {
            // Each shift key toggles its own flag and clears the other, so at most one is on after
            // a press.
            m_left_shift = !m_left_shift;
            m_right_shift = false;
        } else if (key == SDLK_RSHIFT) {
            m_right_shift = !m_right_shift;
            m_left_shift = false;
        } else if (key == c_left_num_abc || key == c_right_num_abc) {
            m_digits = !m_digits;
            LoadPicture();
        } else {
            PushEvent(key);
            // Shift holds for one key only. It is dropped after the event is pushed, because
            // PushEvent still reads the flags for Backspace and Return.
            m_left_shift = false;
            m_right_shift = false;
        }
        CToolkitHost::Get().Play("keystroke");
        // This comes after the changes of state, so the picture already shows the new shift flags
        // and layout.
        UpdateKeys(key);
        handled = true;
    }
    // A press in the gap between two keys also counts as handled, though it sends nothing.
    if (InsideKeyboard(point)) {
        handled = true;
    }
}

void CKeyboard::OnMouseUp(const CPoint& point, bool& handled) {
    if (!GetEnabled()) {
        return;
    }
    int key = 0;
    if (MouseToKey(point, key)) {
        if (key == SDLK_BACKSPACE || key == SDLK_RETURN) {
            const bool shifted = m_caps_lock || m_left_shift || m_right_shift;
            KeyboardPushKey(SDL_KEYUP, key, shifted ? KMOD_LSHIFT : 0);
        }
        // The pressed highlight goes on release, while a shift that is still on keeps its own.
        UpdateKeys(0);
        handled = true;
    }
    if (InsideKeyboard(point)) {
        handled = true;
    }
}

void CKeyboard::OnMouseDblClick(const CPoint& /*point*/, TMouseButton /*button*/, bool& handled) {
    handled = true;
}
