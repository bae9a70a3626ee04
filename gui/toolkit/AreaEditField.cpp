/*
 * Edits one line of UTF-8 text with a caret, a selection and an optional label. Typed text,
 * pasting and cutting all pass through the text input handler, which checks the resulting text
 * before taking it, while the key handler deletes directly and hands movement, Enter and Tab on.
 * Cursor and anchor are byte offsets; a selection lies between them in either order, and without
 * one the anchor rests at the text's end. User edits need focus, an enabled area and no read-only
 * mode, whereas setting the text from code does not.
 */
#include "gui/toolkit/AreaEditField.h"

#include "app/App.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/ToolkitPages.h"

#include <SDL.h>

#include <algorithm>

namespace {

constexpr unsigned c_edit_field_width = 200;
constexpr unsigned c_edit_field_height = 40;
constexpr unsigned c_edit_field_font_size = 12;
constexpr unsigned c_edit_field_retina_font_size = 36;
// Share of the width the text part takes with the automatic label width.
constexpr double c_edit_field_text_share = 0.75;
// The label's alignment: right, against the text part.
constexpr TAlignment c_edit_field_label_alignment = 1;
// The double-click box reaches this far beside the text.
constexpr int c_edit_field_double_click_margin = 6;

bool EditFieldIsSpecialKey(int key) {
    switch (key) {
    case CAreaEditField::c_key_tab:
    case CAreaEditField::c_key_return:
    case CAreaEditField::c_key_home:
    case CAreaEditField::c_key_end:
    case CAreaEditField::c_key_right:
    case CAreaEditField::c_key_left:
    case CAreaEditField::c_key_keypad_enter:
    case CAreaEditField::c_key_backspace:
    case CAreaEditField::c_key_delete:
        return true;
    default:
        return false;
    }
}

bool EditFieldIsMoveKey(int key) {
    return key == CAreaEditField::c_key_home || key == CAreaEditField::c_key_end ||
           key == CAreaEditField::c_key_right || key == CAreaEditField::c_key_left;
}

} // namespace

CAreaEditField::CAreaEditField(CArea2* parent, bool numeric, bool label)
    : CArea2(parent, false, c_edit_field_width, CApp::GetRetina() ? 2 * c_edit_field_height : c_edit_field_height),
      m_numeric(numeric), m_label_shown(label) {
    m_class_name = "CAreaEditField";
    SetFontSize(CApp::GetRetina() ? c_edit_field_retina_font_size : c_edit_field_font_size);
    // Created even when it is not shown, so the label methods and the layout can use it without a
    // null test. It must exist before the layout call below.
    m_label = new CAreaLabel(this, false, false);
    m_label->SetAlignment(c_edit_field_label_alignment);
    if (m_label_shown) {
        AddArea(m_label, false);
    }
    OnResize();
}

CAreaEditField::~CAreaEditField() {
    CToolkitHost::Get().ShowKeyboard(false);
    // Releasing unconditionally would take the focus from another area.
    if (HasFocus()) {
        CArea2::ReleaseFocus();
    }
    if (!m_label_shown) {
        delete m_label;
    }
}

// --- text ---

void CAreaEditField::SetText(const std::string& text, bool translate, bool force) {
    // The text is repaired before it is compared, so setting the same malformed text again does
    // not report a second change. A focused field refuses the new text unless forced, which
    // protects what is being typed; a numeric field refuses other text even then.
    const std::string taken = MakeValidUtf8(translate ? CApp::Translate(text, false) : text);
    if (taken == m_text || (HasFocus() && !force) || (m_numeric && !IsNumerical(taken))) {
        return;
    }
    Take(taken);
    Fire(m_on_change, this);
}

void CAreaEditField::SetValue(const std::string& text, bool translate) {
    // Skips the focus and number tests of SetText and does not call back.
    const std::string taken = MakeValidUtf8(translate ? CApp::Translate(text, false) : text);
    if (taken != m_text) {
        Take(taken);
    }
}

void CAreaEditField::Take(const std::string& text) {
    m_text = text;
    m_cursor = static_cast<unsigned>(m_text.size());
    m_anchor = m_cursor;
    m_selection = false;
    Invalidate();
}

// --- label ---

void CAreaEditField::SetLabel(const std::string& text, bool translate, bool upperCase, bool shrink) {
    m_label->SetLabel(text, translate, upperCase, shrink);
}

std::string CAreaEditField::GetLabel() const {
    return m_label->GetLabel();
}

void CAreaEditField::SetLabelWidth(unsigned width) {
    m_label_width = width;
    m_automatic_label_width = false;
    OnResize();
    Invalidate();
}

unsigned CAreaEditField::GetLabelWidth() const {
    return m_label->GetWidth();
}

// --- settings ---

void CAreaEditField::SetAlignment(TAlignment alignment) {
    if (alignment != m_alignment) {
        m_alignment = alignment;
        Invalidate();
    }
}

void CAreaEditField::SetPasswordMode(bool password) {
    m_password = password;
    Invalidate();
}

void CAreaEditField::SetBoundaries(long long minimum, long long maximum) {
    // Text already in the field is not checked against the new limits.
    m_minimum = minimum;
    m_maximum = maximum;
    m_range_enabled = true;
}

// --- cursor and selection ---

void CAreaEditField::Select(unsigned index) {
    // Selects from the index to the end, with the cursor at the front. In a, é, b (4 bytes) index
    // 2 lies inside é and moves back to 1.
    m_cursor = std::min(index, static_cast<unsigned>(m_text.size()));
    // Back to the start of the character the index lies in.
    while (m_cursor > 0 && m_cursor < m_text.size() && CharLength(static_cast<unsigned char>(m_text[m_cursor])) == 0) {
        --m_cursor;
    }
    m_anchor = static_cast<unsigned>(m_text.size());
    m_selection = true;
    Invalidate();
}

void CAreaEditField::SelectAll() {
    m_cursor = 0;
    m_anchor = static_cast<unsigned>(m_text.size());
    m_selection = true;
    Invalidate();
}

void CAreaEditField::Deselect() {
    if (m_selection) {
        RemoveSelection();
        Invalidate();
    }
}

// Drops the marking, not the text. The cursor goes to the end only if something was selected.
void CAreaEditField::RemoveSelection() {
    if (m_selection) {
        m_cursor = static_cast<unsigned>(m_text.size());
    }
    m_selection = false;
    m_anchor = static_cast<unsigned>(m_text.size());
}

// Run before the text is split, because substr throws when its start lies past the end.
void CAreaEditField::ClampCursor() {
    const auto size = static_cast<unsigned>(m_text.size());
    m_cursor = std::min(m_cursor, size);
    m_anchor = std::min(m_anchor, size);
}

// --- callbacks ---

void CAreaEditField::Fire(const CCallback& callback, CArea2* sender) {
    if (callback.user != nullptr && callback.function != nullptr) {
        callback.function(callback.user, sender);
    }
}

void CAreaEditField::SetOnClick(void* user, TCallback callback) {
    m_on_click = {user, callback};
}
void CAreaEditField::SetOnChange(void* user, TCallback callback) {
    m_on_change = {user, callback};
}
void CAreaEditField::SetOnEnter(void* user, TCallback callback) {
    m_on_enter = {user, callback};
}
void CAreaEditField::SetOnBlur(void* user, TCallback callback) {
    m_on_blur = {user, callback};
}
void CAreaEditField::SetOnTab(void* user, TCallback callback) {
    m_on_tab = {user, callback};
}

// --- focus ---

void CAreaEditField::SetFocus() {
    CArea2::SetFocus();
}

void CAreaEditField::SetFocus(CArea2* area) {
    // Only a newly gained focus restarts the blinking; a further click in the focused field leaves
    // it running.
    if (area == this && !HasFocus()) {
        // The caret stays hidden for the first half second.
        m_blink_time = 0.0f;
        m_caret_visible = false;
    }
    CToolkitHost::Get().ShowKeyboard(area != nullptr);
    CArea2::SetFocus(area);
}

void CAreaEditField::ReleaseFocus() {
    CToolkitHost::Get().ShowKeyboard(false);
    CArea2::ReleaseFocus();
}

bool CAreaEditField::Editable() const {
    return !m_read_only && m_enabled && HasFocus();
}

// --- typing ---

void CAreaEditField::OnTextInput(std::string text, bool& handled) {
    if (!Editable()) {
        return;
    }
    ClampCursor();
    const std::string input = MakeValidUtf8(text);
    // The cursor may lie on either side of the anchor. Typing 9 into 12345 with cursor 3 and
    // anchor 1 gives start 1, end 3, head 19 and candidate 1945; once accepted, the cursor ends at
    // 2.
    const unsigned start = m_selection ? std::min(m_cursor, m_anchor) : m_cursor;
    const unsigned end = m_selection ? std::max(m_cursor, m_anchor) : m_cursor;
    const std::string head = m_text.substr(0, start) + input;
    std::string candidate = head + m_text.substr(end);
    bool taken = false;
    // The number test takes the whole resulting text, not the input alone.
    if (!m_numeric || IsNumerical(candidate)) {
        HandleDigitLimit(candidate);
        std::string result;
        if (HandleRange(candidate, result)) {
            m_text = result;
            taken = true;
        }
    }
    m_selection = false;
    m_anchor = static_cast<unsigned>(m_text.size());
    // A refused input leaves the cursor where the replaced part began.
    m_cursor = taken ? static_cast<unsigned>(head.size()) : start;
    // The accepted text may be shorter than head once the digit limit and the range have been
    // applied.
    ClampCursor();
    // Fires for refused input as well.
    Fire(m_on_change, this);
    handled = true;
    Invalidate();
}

// --- keys ---

bool CAreaEditField::SpecialKey(int key) {
    return EditFieldIsSpecialKey(key);
}

void CAreaEditField::OnKeyDown(int key, bool& handled) {
    // Ctrl combinations are left alone; cut, copy, paste and select all come in through
    // OnUserEvent.
    if (!Editable() || CToolkitHost::Get().Ctrl()) {
        return;
    }
    ClampCursor();
    const unsigned start = m_selection ? std::min(m_cursor, m_anchor) : m_cursor;
    const unsigned end = m_selection ? std::max(m_cursor, m_anchor) : m_cursor;
    std::string before = m_text.substr(0, start);
    std::string after = m_text.substr(end);
    if (key == c_key_backspace || key == c_key_delete) {
        // With a selection neither branch runs: leaving out the part between before and after is
        // the whole deletion.
        if (!m_selection && key == c_key_backspace) {
            unsigned last = static_cast<unsigned>(before.size());
            MovePrev(before, last);
            before.resize(last);
        } else if (!m_selection && !after.empty()) {
            // A stray continuation byte has length 0; taking at least one byte lets Delete remove
            // it too.
            after.erase(0, std::max(1u, CharLength(static_cast<unsigned char>(after[0]))));
        }
        m_text = before + after;
        m_cursor = static_cast<unsigned>(before.size());
        // The deleted selection is gone: its anchor would point past the
        // text or into a character.
        m_selection = false;
        m_anchor = static_cast<unsigned>(m_text.size());
        handled = true;
        Fire(m_on_change, this);
        // For Backspace this starts the hold time. The selection must be cleared first, or without
        // Shift the call would only end the selection and return.
        HandleSpecialKeys(key, handled);
    } else {
        // Runs for every other key too, before the key acts, so a call does not prove that the
        // text changed.
        Fire(m_on_change, this);
        if (SpecialKey(key)) {
            HandleSpecialKeys(key, handled);
        }
    }
    if (handled) {
        Invalidate();
    }
}

void CAreaEditField::HandleSpecialKeys(int key, bool& handled) {
    const bool shift = CToolkitHost::Get().Shift();
    // Shift with a movement key pins the anchor at the old cursor: from 2 in abcd, Shift and Right
    // select c with anchor 2 and cursor 3, and Shift and Left then bring the cursor back and end
    // the selection.
    if (shift && !m_selection && EditFieldIsMoveKey(key)) {
        m_selection = true;
        m_anchor = m_cursor;
    }
    // With 1 to 3 selected, Left puts the cursor at 1 and Right at 3; other keys leave it where it
    // is.
    if (!shift && m_selection) {
        // A selection is only ended, whatever the key.
        if (key == c_key_left) {
            m_cursor = std::min(m_cursor, m_anchor);
        } else if (key == c_key_right) {
            m_cursor = std::max(m_cursor, m_anchor);
        }
        m_selection = false;
        m_anchor = static_cast<unsigned>(m_text.size());
        handled = true;
        return;
    }
    const auto size = static_cast<unsigned>(m_text.size());
    switch (key) {
    case c_key_home:
        m_cursor = 0;
        m_selection = m_selection && m_anchor != 0;
        handled = true;
        break;
    case c_key_end:
        m_cursor = size;
        m_selection = m_selection && m_anchor != size;
        handled = true;
        break;
    case c_key_right:
        MoveNext(m_text, m_cursor);
        m_selection = m_selection && m_cursor != m_anchor;
        handled = true;
        break;
    case c_key_left:
        MovePrev(m_text, m_cursor);
        m_selection = m_selection && m_cursor != m_anchor;
        handled = true;
        break;
    case c_key_return:
    case c_key_keypad_enter:
        // Returns instead of breaking out: the callback may have changed the text, and the last
        // step would then store an outdated size as the anchor.
        OnEnter(handled);
        return;
    case c_key_tab:
        OnTab(handled);
        return;
    case c_key_backspace:
        // Further presses without a release in between, as key repeat sends them, must not restart
        // the time.
        if (!m_backspace_held) {
            m_erase_time = 0.0f;
        }
        m_backspace_held = true;
        return;
    default:
        return;
    }
    if (!m_selection) {
        m_anchor = size;
    }
}

void CAreaEditField::OnEnter(bool& handled) {
    Invalidate();
    RemoveSelection();
    // Without a user pointer handled stays as it came, so the key can still be used elsewhere.
    if (m_on_enter.user != nullptr) {
        Fire(m_on_enter, this);
        handled = true;
    }
    // Comes after the callback, so the handler runs while the field still has the focus.
    if (m_release_on_enter) {
        ReleaseFocus();
    }
}

void CAreaEditField::OnTab(bool& handled) {
    Invalidate();
    RemoveSelection();
    if (m_on_tab.user != nullptr) {
        Fire(m_on_tab, this);
        handled = true;
    }
}

void CAreaEditField::OnKeyUp(int key, bool& handled) {
    if (key == c_key_backspace && Editable()) {
        m_backspace_held = false;
        handled = true;
    }
}

// --- time ---

void CAreaEditField::OnTimer(float delta) {
    // Focus and enabling wake the timers again.
    if (!m_enabled || !HasFocus()) {
        TimerIdle();
        return;
    }
    if (m_blink_time > c_blink_period) {
        m_caret_visible = !m_caret_visible;
        Invalidate();
        m_blink_time = 0.0f;
    } else {
        m_blink_time += delta;
    }
    // Once the held time reaches the limit the whole text is erased, with force because the field
    // has the focus. The time then stays at or above the limit, so this happens once for each
    // hold.
    if (m_backspace_held && m_quick_erase && m_erase_time < c_quick_erase_time) {
        m_erase_time += delta;
        if (m_erase_time >= c_quick_erase_time) {
            SetText("", false, true);
        }
    }
}

// --- pointer ---

void CAreaEditField::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    if (button == mbLeft) {
        SetFocus(this);
        // RemoveSelection can move the cursor to the end, so the position from the pointer has to
        // be set after it.
        RemoveSelection();
        SetCursorPosition(point);
        Invalidate();
        handled = true;
    }
    Fire(m_on_click, this);
}

void CAreaEditField::OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) {
    if (button != mbLeft) {
        return;
    }
    const int from = m_rendered_rect.GetLeft() - c_edit_field_double_click_margin;
    // A hidden text is measured as one asterisk for each byte, so é counts as two.
    const std::string masked = m_password ? std::string(m_text.size(), '*') : m_text;
    const int to = m_rendered_rect.GetLeft() + static_cast<int>(TextWidth(masked)) + c_edit_field_double_click_margin;
    const bool inside = point.GetX() >= from && point.GetX() <= to && point.GetY() >= m_text_rect.GetTop() &&
                        point.GetY() < m_text_rect.GetBottom();
    if (inside) {
        SelectAll();
        handled = true;
    }
}

void CAreaEditField::OnBlur(const CPoint& point) {
    // A press on the on-screen keyboard must not end the entry. Its test wants absolute
    // coordinates, so the area's own position is added.
    if (CToolkitHost::Get().KeyboardContains(point + GetTopLeftAbsolute())) {
        return;
    }
    Invalidate();
    RemoveSelection();
    Fire(m_on_blur, this);
    ReleaseFocus();
}

// --- clipboard ---

std::string CAreaEditField::ClipboardText() const {
    if (!m_selection) {
        return m_text;
    }
    const unsigned cursor = std::min(m_cursor, static_cast<unsigned>(m_text.size()));
    const unsigned anchor = std::min(m_anchor, static_cast<unsigned>(m_text.size()));
    const unsigned start = std::min(cursor, anchor);
    return m_text.substr(start, std::max(cursor, anchor) - start);
}

void CAreaEditField::Copy() {
    // A hidden text never reaches the desktop's clipboard, where any
    // program could read it.
    const std::string text = ClipboardText();
    if (!m_password && !text.empty()) {
        SDL_SetClipboardText(text.c_str());
    }
}

void CAreaEditField::Cut() {
    if (m_password) {
        return;
    }
    const bool whole = !m_selection;
    if (whole && m_text.empty()) {
        return;
    }
    // Copying comes before the edit test: a read-only field still copies its text but keeps it.
    Copy();
    if (!Editable()) {
        return;
    }
    if (whole) {
        // Cutting without a selection takes the whole text, as copying does, so everything is
        // selected and then replaced by an empty input. That input passes the same number and
        // range checks as typing.
        m_cursor = 0;
        m_anchor = static_cast<unsigned>(m_text.size());
        m_selection = true;
    }
    bool ignored = false;
    OnTextInput("", ignored);
}

void CAreaEditField::Paste() {
    char* clipboard = SDL_GetClipboardText();
    // The text is copied before SDL_free releases the buffer; a null result counts as an empty
    // clipboard.
    const std::string text = clipboard != nullptr ? clipboard : "";
    SDL_free(clipboard);
    // An empty clipboard pastes nothing rather than deleting a selection.
    if (!text.empty()) {
        bool ignored = false;
        OnTextInput(text, ignored);
    }
}

void CAreaEditField::OnUserEvent(int code, bool& handled) {
    if (handled || !HasFocus()) {
        return;
    }
    switch (code) {
    case c_event_cut:
        Cut();
        break;
    case c_event_copy:
        Copy();
        break;
    case c_event_paste:
        Paste();
        break;
    case c_event_select_all:
        SelectAll();
        break;
    default:
        return;
    }
    Invalidate();
    handled = true;
}

// --- layout ---

void CAreaEditField::OnResize() {
    CRect rect;
    rect.Init(0, 0, static_cast<int>(m_width), static_cast<int>(m_height));
    rect.Shrink(1);
    // With an inner width of 198 the automatic text part takes 148 pixels, and in an area 200 wide
    // it starts at 52. A fixed label wider than the area leaves 0 rather than a negative width.
    const int width = m_automatic_label_width ? static_cast<int>(rect.GetWidth() * c_edit_field_text_share)
                                              : std::max(0, rect.GetWidth() - static_cast<int>(m_label_width));
    m_text_rect.Init(static_cast<int>(m_width) - width, rect.GetTop(), width, rect.GetHeight());
    CRect label = rect;
    label.SetWidth(std::max(0, m_text_rect.GetLeft()));
    m_label->SetRect(label);
    const unsigned frameWidth = static_cast<unsigned>(m_text_rect.GetWidth());
    const unsigned frameHeight = static_cast<unsigned>(m_text_rect.GetHeight());
    // A construction lays the field out three times at the same size; the
    // copy and fill of the frame were most of its cost.
    if (m_frame_ready && frameWidth == m_frame_width && frameHeight == m_frame_height && m_colour_pen == m_frame_pen) {
        return;
    }
    CToolkitPages::i_glyph_man.GetFrame(m_frame, frameWidth, frameHeight, false, false);
    m_frame.Fill(m_colour_pen, true);
    m_frame_ready = true;
    m_frame_width = frameWidth;
    m_frame_height = frameHeight;
    // Kept because the frame is stored already tinted, so a new pen colour has to fail the test
    // above.
    m_frame_pen = m_colour_pen;
}

void CAreaEditField::SetColourPen(const CColour8& colour) {
    CArea2::SetColourPen(colour);
    m_frame.Fill(colour, true);
    // Recorded so that the next layout of the same size does not build the frame again.
    m_frame_pen = colour;
}
