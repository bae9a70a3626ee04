#pragma once

#include "base/Colour8.h"
#include "base/OrvelImage.h"
#include "base/Rect.h"
#include "gui/toolkit/Area2.h"

// A keyboard drawn from a skin picture and worked by finger or mouse: a
// letter and a digit-and-symbol layout of four rows. A key press pushes the
// SDL events a physical keyboard would (text for characters, key down and
// up for backspace and enter), so that the shell's dispatch hands them to
// the focused field. The shell paints it above the root area and offers it
// every press first. GUI thread only.
class CKeyboard : public CArea2 {
public:
    // Key codes of the two layout switch keys.
    static constexpr int c_left_num_abc = 9999;
    static constexpr int c_right_num_abc = 8888;

    // Reads caps lock and the shifts from the physical keyboard, and takes
    // the size of the letter picture.
    explicit CKeyboard(CArea2* parent);

    // The key's rectangle in the picture; false, the rectangle unchanged,
    // for a code of no key.
    bool KeyToRect(int key, CRect& rect) const;
    // The key of the current layout under the point; letters in upper case
    // while a shift is on. False between and outside the keys.
    bool MouseToKey(const CPoint& point, int& key) const;
    // Composes the picture over the key colours, with the key highlighted
    // (0 for none), and repaints.
    void UpdateKeys(int pressedKey);
    void SetNumericLayout(bool digits);
    bool GetNumericLayout() const { return m_digits; }
    // The event of a key press; the shifts stay as they are.
    void PushEvent(int key);

    // The left edge and top of a key of the first to fourth row; for
    // backspace, enter, the shift places and space also the distance from
    // its first to its last column. False, all unchanged, for a key of
    // another row.
    bool LineA(int& left, int& top, int& width, int key) const { return Line(0, left, top, width, key); }
    bool LineB(int& left, int& top, int& width, int key) const { return Line(1, left, top, width, key); }
    bool LineC(int& left, int& top, int& width, int key) const { return Line(2, left, top, width, key); }
    bool LineD(int& left, int& top, int& width, int key) const { return Line(3, left, top, width, key); }

    bool GetLeftShift() const { return m_left_shift; }
    bool GetRightShift() const { return m_right_shift; }
    bool GetCapsLock() const { return m_caps_lock; }
    const COrvelImage& GetComposed() const { return m_composed; }

    void SetVisible(bool visible) override;

    static const CColour8 c_key_colour;
    static const CColour8 c_highlight_colour;
    static const CColour8 c_dark_colour;

protected:
    void OnPaint(CTexture& target) override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    // Double clicks never reach the areas behind the keyboard.
    void OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) override;

private:
    void LoadPicture();
    bool Line(unsigned row, int& left, int& top, int& width, int key) const;
    // The modifier of a backspace or enter press.
    int PressModifier() const;
    bool InsideKeyboard(const CPoint& point) const;
    void PaintShift(int key, bool active);

    COrvelImage m_picture;
    COrvelImage m_composed;
    bool m_caps_lock = false;
    bool m_left_shift = false;
    bool m_right_shift = false;
    bool m_digits = false;
};
