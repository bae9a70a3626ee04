#pragma once

#include "gui/toolkit/Area2.h"

#include <cstdint>
#include <string>

class CAreaLabel;

// The toolkit's single-line text entry, with an optional label in front of
// it. The text is UTF-8, edited at a byte-indexed cursor with an optional
// selection (the bytes between cursor and anchor); typed text, editing keys,
// the clipboard's user events and the pointer change it while the field
// holds the focus. It can mask its text, refuse edits, take numbers only
// (with a digit limit and an integer range) and clear itself when Backspace
// is held. A text wider than the field shows a window around the cursor cut
// off with "...". Owners hear of clicks, changes, Enter, Tab and the loss of
// the focus through callbacks.
//
// Text that is not valid UTF-8 (from the owner, typing or the clipboard) is
// stored with every invalid byte replaced by U+FFFD, so that cursor and
// anchor always sit on character boundaries within the text.
//
// GUI thread only.
class CAreaEditField : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    // SDL key codes of the keys the field acts on beside CArea2's.
    static constexpr int c_key_backspace = 8;
    static constexpr int c_key_home = 0x4000004A;
    static constexpr int c_key_end = 0x4000004D;
    static constexpr int c_key_keypad_enter = 0x40000058;
    // Pixels between the text and the frame, and between the text rectangle
    // and the inner rectangle the text is drawn in.
    static constexpr int c_text_inset = 10;
    static constexpr unsigned c_inner_shrink = 6;
    // Seconds: caret phase, and how long Backspace is held to clear.
    static constexpr float c_blink_period = 0.5f;
    static constexpr float c_quick_erase_time = 1.0f;

    // 200 x 40 (80 high on a high-density display), font size 12 (36). The
    // label is made always and shown (as a child) only with `label`.
    CAreaEditField(CArea2* parent, bool numeric, bool label);
    // Hides the on-screen keyboard; gives up the focus when it holds it.
    ~CAreaEditField() override;

    // --- text ---

    // Taken when it differs and the field does not hold the focus (or
    // `force`), and for a numeric field only when numerical: cursor at the
    // end, selection removed, repaint, change callback.
    void SetText(const std::string& text, bool translate, bool force);
    // Taken whenever it differs, whatever the focus and the numeric flag;
    // no callback.
    void SetValue(const std::string& text, bool translate);
    std::string GetText() const { return m_text; }

    // --- label ---

    virtual void SetLabel(const std::string& text, bool translate, bool upperCase, bool shrink);
    std::string GetLabel() const;
    // A fixed label width; the text part takes the rest.
    void SetLabelWidth(unsigned width);
    unsigned GetLabelWidth() const;
    bool GetLabelShown() const { return m_label_shown; }
    CAreaLabel* GetLabelArea() const { return m_label; }

    // --- settings ---

    void SetAlignment(TAlignment alignment);
    TAlignment GetAlignment() const { return m_alignment; }
    void SetPasswordMode(bool password);
    bool GetPasswordMode() const { return m_password; }
    void SetReadOnly(bool readOnly) { m_read_only = readOnly; }
    bool GetReadOnly() const { return m_read_only; }
    void SetQuickErase(bool quickErase) { m_quick_erase = quickErase; }
    void SetReleaseOnEnter(bool release) { m_release_on_enter = release; }
    bool GetNumeric() const { return m_numeric; }
    // Also switches the range check on.
    void SetBoundaries(long long minimum, long long maximum);
    void EnabledRange(bool enabled) { m_range_enabled = enabled; }
    // Largest accepted text in bytes; -1 for none.
    void SetDigitLimit(int limit) { m_digit_limit = limit; }

    // --- cursor and selection ---

    // From the byte index (moved back to a character start) to the end.
    void Select(unsigned index);
    void SelectAll();
    // Ends a selection, cursor and anchor at the end.
    void Deselect();
    unsigned GetCursor() const { return m_cursor; }
    unsigned GetAnchor() const { return m_anchor; }
    bool GetSelection() const { return m_selection; }

    // --- callbacks; each fires only with a non-null user pointer ---

    void SetOnClick(void* user, TCallback callback);
    void SetOnChange(void* user, TCallback callback);
    void SetOnEnter(void* user, TCallback callback);
    void SetOnBlur(void* user, TCallback callback);
    void SetOnTab(void* user, TCallback callback);

    // --- what the last paint showed, for hit testing and tests ---

    const std::string& GetPaintedForm() const { return m_painted; }
    int GetWindowStart() const { return m_window_start; }
    CRect GetTextRect() const { return m_text_rect; }
    CRect GetInnerRect() const { return m_inner_rect; }
    CRect GetRenderedTextRect() const { return m_rendered_rect; }
    bool GetCaretVisible() const { return m_caret_visible; }

    // --- UTF-8 helpers ---

    // Bytes of the character a byte starts: 1 to 4, 0 for a continuation
    // byte (and for bytes no valid character starts with).
    static unsigned CharLength(unsigned char byte);
    // One character forward; a cursor on a continuation byte or at the end
    // stays.
    static void MoveNext(const std::string& text, unsigned& cursor);
    // Back to the start of the previous character.
    static void MovePrev(const std::string& text, unsigned& cursor);
    // The text with every byte that starts no valid UTF-8 character
    // replaced by U+FFFD.
    static std::string MakeValidUtf8(const std::string& text);

    // --- numbers ---

    // The whole text is a number as typed so far: an optional sign, digits
    // with an optional point (at least one digit before or after it, the
    // first of them right after the sign or point) and an optional exponent;
    // also a lone sign and the empty text.
    static bool IsNumerical(const std::string& text);
    // Cuts the text's end, at a character boundary, to the digit limit.
    void HandleDigitLimit(std::string& text) const;
    // Reads a leading integer as the C conversion "%li" does (optional
    // sign, decimal, 0x hexadecimal or 0 octal). False when none can be
    // read or it lies beyond 64 bits.
    static bool ReadInteger(const std::string& text, long long& value);
    // With the range enabled, the text the candidate becomes, or false when
    // it is refused: a number inside the range is written back with "%li";
    // one outside, or a text without a number other than "" or a lone
    // sign, is refused. Without the range the candidate as it is.
    bool HandleRange(const std::string& candidate, std::string& result) const;

    // --- painting and hit testing ---

    // Windows `text` into `room` pixels: unfocused its start and "...";
    // focused the part around the cursor with "..." on each cut side. The
    // cursor and anchor become indices into the result; `start` receives
    // the byte of the text where the window begins.
    void CalculateStringToPaint(std::string& text, unsigned room, unsigned& cursor, unsigned& anchor, int& start) const;
    // The number of leading bytes of the text whose width is nearest to x.
    unsigned BinarySearchStringPosition(unsigned x, const std::string& text) const;
    // The byte index for a point of the field, or -1 when it misses the text.
    int CalculatePointToCursorPosition(const CPoint& point) const;
    void SetCursorPosition(const CPoint& point);
    // True for the nine keys of the key table.
    static bool SpecialKey(int key);

    // --- the tree's slots ---

    void SetColourPen(const CColour8& colour) override;
    void ReleaseFocus() override;
    void SetFocus() override;
    void SetFocus(CArea2* area) override;
    void OnPaint(CTexture& target) override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnTextInput(std::string text, bool& handled) override;
    void OnTimer(float delta) override;
    void OnResize() override;
    void OnBlur(const CPoint& point) override;
    void OnUserEvent(int code, bool& handled) override;

    void HandleSpecialKeys(int key, bool& handled);
    void OnEnter(bool& handled);
    void OnTab(bool& handled);

private:
    struct CCallback {
        void* user = nullptr;
        TCallback function = nullptr;
    };
    static void Fire(const CCallback& callback, CArea2* sender);

    // Keys, typing and clipboard edits act only then.
    bool Editable() const;
    void ClampCursor();
    // Takes a text: cursor and anchor at the end, no selection, repaint.
    void Take(const std::string& text);
    // Ends a selection (or keeps none), cursor and anchor at the end.
    void RemoveSelection();
    // The selected bytes, or the whole text when there is no selection.
    std::string ClipboardText() const;
    void Cut();
    void Copy();
    void Paste();
    // Width of the text in the field's font.
    unsigned TextWidth(const std::string& text) const;
    unsigned LineHeight() const;
    // The unfocused window: the longest start of whole characters that
    // fits with "..." behind it.
    void WindowFromStart(std::string& text, unsigned room) const;
    // The focused window around the cursor.
    void WindowAroundCursor(std::string& text, unsigned room, unsigned& cursor, unsigned& anchor, int& start) const;
    // Selection and caret over the painted text.
    void PaintSelectionAndCaret(CTexture& target, const std::string& painted, unsigned cursor, unsigned anchor);

    std::string m_text;
    unsigned m_cursor = 0;
    bool m_selection = false;
    unsigned m_anchor = 0;
    bool m_read_only = false;
    bool m_password = false;
    bool m_numeric;
    int m_digit_limit = -1;
    bool m_range_enabled = false;
    long long m_minimum = INT64_MIN;
    long long m_maximum = INT64_MAX;
    bool m_quick_erase = true;
    bool m_release_on_enter = true;
    TAlignment m_alignment = 0;
    bool m_automatic_label_width = true;
    unsigned m_label_width = 0;
    // A child only when shown; else owned here.
    CAreaLabel* m_label = nullptr;
    bool m_label_shown;
    CRect m_text_rect;
    COrvelImage m_frame;
    // What the frame was fetched and filled for.
    bool m_frame_ready = false;
    unsigned m_frame_width = 0;
    unsigned m_frame_height = 0;
    CColour8 m_frame_pen;
    CRect m_inner_rect;
    CRect m_rendered_rect;
    std::string m_painted;
    int m_window_start = 0;
    float m_blink_time = 0.0f;
    bool m_caret_visible = false;
    bool m_backspace_held = false;
    float m_erase_time = 0.0f;
    CCallback m_on_click;
    CCallback m_on_change;
    CCallback m_on_enter;
    CCallback m_on_blur;
    CCallback m_on_tab;
};
