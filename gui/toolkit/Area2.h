#pragma once

#include "app/Observer.h"
#include "base/Colour8.h"
#include "base/GuiTypes.h"
#include "base/OrvelImage.h"
#include "base/Point.h"
#include "base/Rect.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;
using TTF_Font = struct _TTF_Font;
class CAreaButton;
class CTexture;
class CTextureAdapter;

// A node of the retained GUI tree and the base of every screen element: one
// parent, ordered owned children (the last is painted on top), at most one
// owned popup shown modally over it, a rectangle in the parent's coordinates,
// colours, a font and the visible, enabled and invalid flags. Widgets override
// only the "On" hooks; dispatch and the tree's bookkeeping are the base's.
//
// Everything runs on the GUI thread. An area deleted by a handler while an
// event is being dispatched (RemoveArea, ClearAreas, SetItemArea, a replaced
// or closed popup) leaves the tree at once but is freed when the outermost
// dispatch returns, so that no loop further up touches freed memory; the
// loops skip children that left the list meanwhile.
class CArea2 : public CObserver {
public:
    // The keys that end an area shown as a dialog, as SDL numbers them.
    static constexpr int c_key_return = 13;
    static constexpr int c_key_escape = 27;
    // The keys that windows and lists map to their buttons.
    static constexpr int c_key_tab = 9;
    static constexpr int c_key_delete = 127;
    static constexpr int c_key_insert = 0x40000049;
    static constexpr int c_key_right = 0x4000004F;
    static constexpr int c_key_left = 0x40000050;
    static constexpr int c_key_down = 0x40000051;
    static constexpr int c_key_up = 0x40000052;
    // The program's clipboard user events, posted by the console's clipboard
    // area and the keyboard shortcuts.
    static constexpr int c_event_cut = 4;
    static constexpr int c_event_copy = 5;
    static constexpr int c_event_paste = 6;
    static constexpr int c_event_select_all = 10;

    static constexpr unsigned c_default_font_size = 14;

    // A 100 x 100 area. The creator adds it to the same parent with AddArea.
    CArea2(CArea2* parent, bool copyBackground);
    CArea2(CArea2* parent, bool copyBackground, unsigned width, unsigned height);
    CArea2(CArea2* parent, unsigned width, unsigned height);
    // Deletes the texture, the popup and the children. Gives up the root's
    // focus and the shell's drag source when this area holds them, so that
    // neither points at freed memory.
    ~CArea2() override;
    CArea2(const CArea2&) = delete;
    CArea2& operator=(const CArea2&) = delete;

    // --- virtual slots, in their fixed order ---

    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Marks the saved background stale; lays out and invalidates the area
    // when it is visible or forced; with a resizable window the popup too.
    virtual void Resize(bool force);
    // Once per frame from the shell: closes a popup that set its result,
    // then OnTimer, then every child, hidden ones included. A subtree whose
    // areas all said TimerIdle, and that holds no popup, is passed by until
    // the tree changes or WakeTimers.
    virtual void Timer(float delta);
    // The last Timer found the whole subtree idle and nothing changed since:
    // the next frame's Timer would call no OnTimer.
    bool GetTimersQuiet() const { return m_timer_quiet == i_timer_generation; }
    // Every area's OnTimer is called again from the next frame; the tree's
    // changes call it too.
    static void WakeTimers() {
        ++i_timer_generation;
        ++i_paint_generation;
    }
    // Counts what may leave a shown area to paint: invalidations, changes of
    // visibility and of the tree. While it stays where a frame found nothing
    // to paint, nothing is to paint, and the frame need not walk the tree.
    static uint64_t GetPaintGeneration() { return i_paint_generation; }
    // Deletes the popup; with children also clears fingers and focus,
    // deletes every distinct child and invalidates.
    virtual void ClearAreas();
    virtual void OnExit(bool& veto);
    // Stores and passes the value to every child even when it did not change.
    virtual void SetVisible(bool visible);
    virtual void SetEnabled(bool enabled);
    virtual bool GetEnabled() const { return m_enabled; }
    // With a resizable window the popups of this area and its ancestors are
    // marked too, so they are painted again over the new content.
    virtual void Invalidate();
    virtual void InvalidateRecursive();

    // Dispatch. Points are in this area's coordinates; a handler sets
    // `handled` to consume the event and stop it.
    virtual void MouseDown(long finger, const CPoint& point, TMouseButton button, bool& handled);
    virtual void MouseMove(long finger, const CPoint& point);
    virtual void MouseUp(long finger, const CPoint& point, bool& handled);
    virtual void MouseDblClick(long finger, const CPoint& point, TMouseButton button, bool& handled);
    virtual void MouseClick(long finger, const CPoint& point, TMouseButton button, bool& handled);
    virtual void MouseWheel(long finger, const CPoint& point, int delta, bool& handled);
    virtual void MouseHoover(long finger, const CPoint& point);
    virtual void DragDrop(long finger, const CPoint& point, CArea2* source, bool& handled);
    virtual TPointerType DragOver(const CPoint& point, CArea2* source, bool& handled);
    virtual void Gesture(const CPoint& point, bool& handled);

    // Each reaches the whole subtree even when this area's value is unchanged.
    virtual void SetColourPen(const CColour8& colour);
    virtual void SetColourBrush(const CColour8& colour);
    virtual void SetColourFont(const CColour8& colour);

    virtual void KeyDown(int key, bool& handled);
    virtual void KeyUp(int key, bool& handled);
    virtual void TextInput(std::string text, bool& handled);
    // Tells the focused area that a press at the point lies outside it.
    virtual void Blur(const CPoint& point);

    // Fetches the font in style 0 whatever the stored style is.
    virtual void SetFontSize(unsigned size);
    virtual void SetFontStyle(unsigned style);

    // The two paint paths. `offset` is where the parent's origin lies in the
    // screen; the root is called with (0, 0).
    // Fills the child's saved background with what lies beneath it here:
    // this area's own saved background, or its brush.
    virtual void CopyBackground(CArea2* child) const;
    // Software path: paints the invalid areas of the subtree (all of it with
    // `force`) into views of the target's buffer. With a popup open and a
    // window that is not resizable only the popup paints.
    virtual void PaintRecursive(CTextureAdapter& target, const CPoint& offset, bool force);
    // Hardware path: every visible area copies its cached texture, made
    // again where the area is invalid; popups over a dimmed owner.
    virtual void RenderCopyRecursive(SDL_Renderer* renderer, const CPoint& offset);
    // The same for a renderer clipped to `clip` (screen coordinates): areas
    // that lie outside it copy nothing, as their copy would draw nothing,
    // but an invalid one still makes its texture again.
    void RenderCopyClipped(SDL_Renderer* renderer, const CPoint& offset, const CRect& clip);
    // Black at the popup's alpha over the rectangle, except behind a
    // full-size popup.
    virtual void DimBackground(SDL_Renderer* renderer, const CRect& rect);
    // The same on the software path: darkens the part (in this area's
    // coordinates) of the view of this area, where the content beneath the
    // popup was painted.
    virtual void DimView(CTextureAdapter& view, const CRect& part);

    // The focus is held at the root; these climb to it.
    virtual void ReleaseFocus();
    virtual void SetFocus();
    virtual void SetFocus(CArea2* area);

    // Hooks for widgets; the base does nothing unless said otherwise.
    // The target is of the area's size, (0, 0) at its top-left, and already
    // holds the area's starting background.
    virtual void OnPaint(CTexture& target);
    // Paints the area into a new cached texture when it is invalid, then
    // copies the cache to the renderer at the rectangle (screen coordinates).
    virtual void OnRenderCopy(SDL_Renderer* renderer, const CRect& rect);
    virtual void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled);
    virtual void OnMouseMove(const CPoint& point);
    virtual void OnMouseHoover(const CPoint& point);
    virtual void OnMouseHooverStop();
    virtual void OnMouseUp(const CPoint& point, bool& handled);
    virtual void OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled);
    virtual void OnMouseClick(const CPoint& point, TMouseButton button, bool& handled);
    virtual void OnMouseWheel(const CPoint& point, int delta, bool& handled);
    virtual void OnDragDrop(const CPoint& point, CArea2* source, bool& handled);
    // The no-drop pointer unless a target overrides it.
    virtual TPointerType OnDragOver(const CPoint& point, CArea2* source, bool& handled);
    virtual void OnGesture(const CPoint& point, bool& handled);
    virtual void OnKeyDown(int key, bool& handled);
    virtual void OnKeyUp(int key, bool& handled);
    virtual void OnTextInput(std::string text, bool& handled);
    // The base has nothing to do and says TimerIdle; an override that
    // works does not call it.
    virtual void OnTimer(float delta);
    // Lays out the children for the area's size.
    virtual void OnResize();
    // False; the tree never calls it.
    virtual bool OnPaintOverlay(CPoint& point, COrvelImage& image) const;
    // After the visibility changed.
    virtual void OnVisible();
    // Whether showing this area shows that child too; the base says yes. An
    // area that shows one child of several says no for the others, which
    // then are never laid out and never build their pictures while hidden.
    virtual bool ShowsChild(const CArea2* child) const;
    // The focused area lost the focus by a press outside it.
    virtual void OnBlur(const CPoint& point);
    // This area's popup is closing with that result; it is deleted afterwards.
    virtual void OnClose(CArea2* popup, TModalResult result);
    virtual void OnUserEvent(int code, bool& handled);
    // The area shrunk by 4 pixels on each side.
    virtual CRect GetClientRect() const;

    // --- children ---

    // Appends the child (duplicates too), shows or hides it with this area
    // and lays it out when shown; a hidden child is laid out once it is
    // shown, so that it builds no pictures before. Null is ignored.
    void AddArea(CArea2* child, bool hidden);
    // Clears fingers and focus, takes every occurrence out of the list and
    // deletes the child, also when it was no child.
    void RemoveArea(CArea2* child);
    // Replaces the child at the index, deleting the old one; out of range
    // only invalidates. Null is ignored.
    void SetItemArea(unsigned index, CArea2* area);
    // Null when out of range.
    CArea2* GetItemArea(unsigned index) const;
    unsigned GetCountArea() const { return static_cast<unsigned>(m_children.size()); }
    // The first occurrence, or -1.
    int IndexOf(const CArea2* child) const;
    // The index in the parent's list; 0 for the root, -1 when missing.
    int GetIndex() const;
    // The first child in list order containing the point (hidden ones too),
    // with `deep` down to the deepest such area; this area when none does.
    CArea2* GetArea(const CPoint& point, bool deep);
    CArea2* GetParent() const { return m_parent; }

    // --- geometry ---

    CPoint GetTopLeft() const { return m_top_left; }
    int GetLeft() const { return m_top_left.GetX(); }
    int GetTop() const { return m_top_left.GetY(); }
    unsigned GetWidth() const { return m_width; }
    unsigned GetHeight() const { return m_height; }
    int GetBottom() const { return m_top_left.GetY() + static_cast<int>(m_height); }
    CRect GetRect() const;
    CRect GetRectRelative() const;
    // Summed over the ancestors, the root's own top-left included.
    CPoint GetTopLeftAbsolute() const;
    CRect GetRectAbsolute() const;
    // The point is in the parent's coordinates.
    bool Contains(const CPoint& point) const { return GetRect().Contains(point); }
    // Clamped to the monitor's size, both bounds included.
    void SetTopLeft(const CPoint& point);
    // Clamped to 0 .. 5000.
    void SetLeft(int x);
    // At most 2500; negative values stay.
    void SetTop(int y);
    void SetWidth(unsigned width);
    void SetHeight(unsigned height);
    void SetWidthAndHeight(unsigned width, unsigned height, bool force);
    void SetWidthAndHeight(const COrvelImage& image);
    // The top-left is stored unclamped; only a new size lays out.
    void SetRect(const CRect& rect);
    // Shrinks the longer side so that height / width comes near the ratio.
    void ShrinkToProportion(float ratio);

    // --- colours and font ---

    CColour8 GetColourPen() const { return m_colour_pen; }
    CColour8 GetColourBrush() const { return m_colour_brush; }
    CColour8 GetColourFont() const { return m_colour_font; }
    // Takes effect at the next size or style change.
    void SetFontName(const std::string& name) { m_font_name = name; }
    const std::string& GetFontName() const { return m_font_name; }
    unsigned GetFontSize() const { return m_font_size; }
    unsigned GetFontStyle() const { return m_font_style; }
    // Null when the font manager has no such font.
    TTF_Font* GetFont() const { return m_font; }

    // --- state ---

    bool GetVisible() const { return m_visible; }
    void SetCopyBackground(bool copy) { m_copy_background = copy; }
    bool GetCopyBackground() const { return m_copy_background; }
    TModalResult GetModalResult() const { return m_modal_result; }
    void SetPopupBackgroundAlpha(unsigned char alpha) { m_popup_background_alpha = alpha; }
    unsigned char GetPopupBackgroundAlpha() const { return m_popup_background_alpha; }
    void SetFocusAbility(bool ability) { m_focus_ability = ability; }
    bool GetFocusAbility() const { return m_focus_ability; }
    const std::string& GetMyClassName() const { return m_class_name; }
    const COrvelImage& GetImage() const { return m_image; }
    bool GetHoover() const { return m_hoover; }
    // Tells the shell that a drag may start from this area.
    void DragStart();

    // --- invalidation ---

    // Marks the popups of this area and of every ancestor, nothing else.
    void InvalidatePopupBackwardsRecursively();
    void InvalidateBackground() { m_background_invalid = true; }
    bool IsInvalid() const { return m_invalid; }
    bool IsBackgroundInvalid() const { return m_background_invalid; }
    // False for a hidden area; else whether it, its popup or a child needs
    // painting. Subtrees in which nothing was invalidated since the last
    // look are passed by, so an idle frame asks next to nothing.
    bool GetInvalidatedRecursive() const;
    // False when no child subtree was invalidated since a look at this area
    // found none invalid (and no popup is open anywhere); true may be either.
    bool MayHoldInvalid() const { return m_children_changed || !MayPassUnchanged(); }
    // The part of `clip` the next paint walk of this area changes, with this
    // area at `offset`: the union of the visible invalid areas beneath it,
    // and of owners whose popup just opened (their darkening), each clipped
    // to its parents as the walk's views clip it. Empty when none is.
    virtual CRect GetInvalidatedRect(const CPoint& offset, const CRect& clip) const;
    // With false the parent validates its subtree (one level up only);
    // with true, or at the root, this subtree is validated.
    void Validate(bool recursive);

    // --- popups ---

    // Closes an open popup first (OnClose with its result), then places and
    // shows the new one. On the software path the content beneath is marked
    // valid. Null is ignored.
    void AddPopup(CArea2* popup, bool fullSize);
    // OnClose with mrCancel, then the popup is deleted.
    void ClosePopup();
    CArea2* GetPopup() const { return m_popup; }
    // Places the popup over this area.
    void DrawPopupWindow();
    // The same placement after the window size changed.
    void UpdatePopupAreas();
    // The placement on phones and tablets.
    void DrawPopupWindowForMobile(CPoint& position);

    // OnExit of every direct child, then the own one unless vetoed.
    bool Exit(bool& veto);

    // --- input helpers ---

    void UserEvent(int code, bool& handled);
    void AddFinger(long finger, CArea2* child);
    void RemoveFinger(const CArea2* child);
    void RemoveFinger(long finger);
    CArea2* GetFinger(long finger) const;
    CArea2* GetFocus() const { return m_focus; }
    // False for the root.
    bool HasFocus() const;
    bool HasFocus(const CArea2* area) const;
    // The parent's OnMouseMove with the point unchanged.
    void LoopBackOnMouseMove(const CPoint& point);
    void ClearRecursivelyHoover();

    // The shell copies an SDL texture to the screen; points in this area's
    // coordinates.
    void PaintRect(const CPoint& point, SDL_Texture* texture);
    void PaintRect(const CRect& destination, const CRect& source, SDL_Texture* texture);
    // The disabled look: every second pixel (pairs on a high-density
    // display) in the brush colour, a checkerboard.
    void GrayOut(CBaseImage& image) const;

    // --- text (Area2Text.cpp) ---
    // Text is UTF-8. A width is the measured width of the whole string, a
    // height always the font's line skip; both 0 without a font. The static
    // forms need no tree and run on any thread: every call into the font
    // library happens under the process-wide text lock.

    static constexpr const char* c_fallback_font = "arial-unicode-ms";
    // Growth in FitTextInBox stops here, so missing sizes cannot loop forever.
    static constexpr unsigned c_fit_largest_size = 512;

    // The rectangle becomes (0, 0, width, height) in the area's font.
    void GetTextSize(const std::string& text, CRect& rect) const;
    void GetTextSize(const std::string& text, unsigned& width, unsigned& height) const;
    // In the area's font name at that size, style 0.
    void GetTextSize(const std::string& text, unsigned& width, unsigned& height, unsigned size) const;
    static void GetTextSize(const std::string& text, unsigned& width, unsigned& height, TTF_Font* font);
    // Sets only the width and height; the top-left stays.
    static void GetTextSize(const std::string& text, CRect& rect, TTF_Font* font);

    // Replace the image with the rendered text; nothing happens for a null
    // font or an empty text, and a failed rendering leaves the image as it was.
    void CreateText(COrvelImage& image, const std::string& text, const CColour8& colour) const;
    static void CreateText(COrvelImage& image, const std::string& text, const CColour8& colour, TTF_Font* font);
    // The area's font name and style at that size, or the fallback font at
    // the same size and style when that font lacks a character of the text.
    void CreateText(COrvelImage& image, const std::string& text, const CColour8& colour, unsigned size) const;
    // `second` has no effect.
    static void CreateText(COrvelImage& image, const std::string& text, const CColour8& colour, const CColour8& second,
                           TTF_Font* font);

    // Blend the text into the target so that its aligned point lies on the
    // anchor; nothing happens into a target of width or height 0. A text
    // wider than the target leaves it from the anchor (CTextRender::Room) is
    // cut with an ellipsis after a whole character (FitWidth), except in the
    // form with `placed`, whose caller scrolls its text.
    void RenderTextToImage(CBaseImage& target, const std::string& text, const CColour8& colour, const CPoint& anchor,
                           TAlignment horizontal, TAlignment vertical) const;
    // `placed` receives where the text went; unchanged when nothing was drawn.
    void RenderTextToImage(CBaseImage& target, const std::string& text, const CColour8& colour, const CPoint& anchor,
                           TAlignment horizontal, TAlignment vertical, CRect& placed) const;
    void RenderTextToImage(CBaseImage& target, const std::string& text, const CColour8& colour, unsigned size,
                           const CPoint& anchor, TAlignment horizontal, TAlignment vertical) const;
    static void RenderTextToImage(CBaseImage& target, const std::string& text, const CColour8& colour,
                                  const std::string& fontName, unsigned size, const CPoint& anchor,
                                  TAlignment horizontal, TAlignment vertical);
    // `background` has no effect in both.
    static void RenderTextToImage(CBaseImage& target, const std::string& text, const CColour8& background,
                                  const CColour8& colour, TTF_Font* font, const CPoint& anchor, TAlignment horizontal,
                                  TAlignment vertical);
    static void RenderTextToImage(CBaseImage& target, const std::string& text, const CColour8& background,
                                  const CColour8& colour, const std::string& fontName, unsigned size,
                                  const CPoint& anchor, TAlignment horizontal, TAlignment vertical);
    // Moves the anchor to the image's top-left corner.
    static void AlignmentForImageRender(TAlignment horizontal, TAlignment vertical, CPoint& point,
                                        const COrvelImage& image);

    // One line centred on the anchor no wider than `maxWidth`: in the area's
    // font when it fits, else at the size ShrinkTextByReducingFontSize
    // reaches, cut with an ellipsis when even that is too wide. For keys
    // and buttons, whose few words read better smaller than cut.
    void RenderTextShrunk(CBaseImage& target, const std::string& text, const CColour8& colour, const CPoint& anchor,
                          unsigned maxWidth) const;
    // The text as CreateText at that size draws it within the width: cut
    // after a whole character with an ellipsis when it is wider (the buffer
    // of CTextRender::FitWidth).
    const std::string& FitWidth(const std::string& text, unsigned maxWidth, unsigned size) const;

    // Fitting measures in the area's font name, style 0; a text fits when
    // its width is at most the limit.
    // Lowers the size until the text fits, to `smallest` at the least (taken
    // unmeasured).
    static constexpr unsigned c_fit_smallest_size = 9;
    void ShrinkTextByReducingFontSize(unsigned maxWidth, unsigned& size, const std::string& text,
                                      unsigned smallest = c_fit_smallest_size) const;
    // Cuts the middle out, two bytes a pass, until the text fits or has 6
    // bytes or fewer; cuts never split a UTF-8 character.
    void ShrinkTextByReplacingWithDots(unsigned maxWidth, unsigned size, std::string& text) const;
    // Both, size first.
    void ShrinkText(unsigned maxWidth, unsigned& size, std::string& text) const;
    // Grows or shrinks the size so that the text fits the box.
    void FitTextInBox(unsigned maxWidth, unsigned maxHeight, unsigned& size, std::string& text) const;
    static void LabelSecondLine(std::string& text);

    // --- arrangement (Area2Arrange.cpp) ---
    // Equal cells of the rectangle, the gap between neighbours. Refused
    // (everything stays) above 3839 wide or at 5 or less high; null entries
    // get no cell.
    void ArrangeControls(const std::vector<CArea2*>& areas, const CRect& rect, unsigned gap, TOrientation orientation);
    // The same into rectangles; refused above 2047 wide.
    void ArrangeControls(std::vector<CRect*>& rects, const CRect& rect, unsigned gap, TOrientation orientation);
    // Eight rows of up to eight; areas past the 64th get no cell.
    void ArrangeControlsGrid(const std::vector<CArea2*>& areas, const CRect& rect, unsigned gap);
    // The size a dialog asking for that size should take, at (0, 0).
    CRect CalculateSize(unsigned width, unsigned height) const;

protected:
    // For an area that ends as a dialog does: the modal result is OK or
    // Cancel when `source` is that button; true when it was one of them.
    bool EndOn(const CArea2* source, const CArea2* ok, const CArea2* cancel);
    // The standard keys of such an area: return clicks `ok`, escape clicks
    // `cancel`; either may be null. True when a button was clicked.
    static bool ClickForKey(int key, CAreaButton* ok, CAreaButton* cancel);
    // The same for the key going down: the button is pressed.
    static bool PressForKey(int key, CAreaButton* ok, CAreaButton* cancel);

    COrvelImage m_image;
    CPoint m_top_left;
    CArea2* m_parent;
    CArea2* m_popup = nullptr;
    std::vector<CArea2*> m_children;
    CColour8 m_colour_pen;
    CColour8 m_colour_brush;
    CColour8 m_colour_font;
    TModalResult m_modal_result = mrOpen;
    bool m_copy_background;
    bool m_visible = false;
    bool m_enabled = true;
    bool m_invalid = true;
    bool m_background_invalid = true;
    std::string m_class_name;
    TTF_Font* m_font = nullptr;
    unsigned m_font_size = c_default_font_size;
    std::string m_font_name;
    unsigned m_font_style = 0;
    float m_hoover_time = 0.0f;
    bool m_hoover = false;
    CTexture* m_texture = nullptr;
    // The hardware path's texture is locked to change a part of it: made
    // streaming. Else it is fixed, and SDL keeps no second copy of it.
    bool m_texture_lockable = false;
    unsigned m_width;
    unsigned m_height;
    bool m_popup_full_size = false;
    unsigned char m_popup_background_alpha = 127;
    std::map<long, CArea2*> m_fingers;
    bool m_focus_ability = false;
    CArea2* m_focus = nullptr;

    // Software path: whether the walk is beneath an open popup, where an
    // area that paints must paint whole so that it can be darkened once.
    static bool PaintingUnderPopup() { return i_dimmers != nullptr; }
    // From OnTimer: nothing to do this frame, nor in any frame until the
    // area calls WakeTimers; an idle GUI then walks next to nothing.
    void TimerIdle() { m_timer_idle = true; }

private:
    // Counts the dispatches in progress; the outermost frees the areas that
    // left the tree meanwhile.
    class CDispatchScope {
    public:
        CDispatchScope() { ++i_dispatch_depth; }
        ~CDispatchScope();
        CDispatchScope(const CDispatchScope&) = delete;
        CDispatchScope& operator=(const CDispatchScope&) = delete;
    };
    static unsigned i_dispatch_depth;
    static std::vector<CArea2*> i_graveyard;
    // Counts the tree's changes and WakeTimers calls, from 1.
    static uint64_t i_timer_generation;
    static uint64_t i_paint_generation;
    // Software path: an owner whose popup lies over the part of the tree
    // being walked, and the next one further out.
    struct SDimmer {
        CArea2* owner;
        CTextureAdapter* view;
        CPoint origin;
        // The popup's rectangle in screen coordinates, and whether the walk
        // painted beneath it.
        CRect popup;
        bool popup_hit;
        SDimmer* outer;
    };
    static SDimmer* i_dimmers;
    // The focused area that has heard the key being dispatched; the walk
    // down the tree passes it by.
    static const CArea2* i_key_heard;
    // The open popups, in the order they opened: the last shown one over a
    // tree is the modal dialog that keys and text go to.
    static std::vector<CArea2*> i_open_popup_list;
    // A key or text is being dispatched and has found its way: the areas it
    // reaches do not look for a modal popup again.
    static bool i_key_routed;

    void Initialise(unsigned width, unsigned height);
    CArea2* GetRoot();
    const CArea2* GetRoot() const;
    // Deletes at once, or at the end of the event being dispatched.
    static void DeleteArea(CArea2* area);
    // Marks the subtree as gone and lets go of focus and drag source.
    void Doom();
    // The next child to try after `child`, which sat at `index`, when the
    // list may have changed under the handler.
    unsigned IndexAfterCall(const CArea2* child, unsigned index) const;
    // The placement shared by DrawPopupWindow and UpdatePopupAreas.
    void PlacePopup();
    // Keeps the popup 20 pixels lower than this area and lays it out.
    void LimitPopupHeight();
    void DeliverUpAfterCapture(long finger, const CPoint& point, CArea2* captured, bool& handled);
    template <typename TCall> void ForLastToFirst(const CPoint& point, bool& handled, TCall call);
    template <typename TCall> void ForFirstToLast(const CPoint& point, bool& handled, TCall call);
    template <typename TCall> void ForVisibleChildren(bool& handled, TCall call);
    // Lays the starting background into the view, paints and clears both
    // invalid flags. With `force` what lies beneath has just painted: a
    // transparent area keeps those pixels as its background.
    void PaintOwn(CTextureAdapter& view, bool force);
    void PaintChildren(CTextureAdapter& view, const CPoint& origin, bool force);
    // Software path, window not resizable: the owner's content where it
    // changed, darkened as the hardware path does, and the popup over it.
    void PaintUnderPopup(CTextureAdapter& view, const CPoint& origin, bool dirty, bool force);
    // Darkens the rectangle (screen coordinates) once for every popup the
    // walk is beneath, and notes whether it lies under those popups.
    static void DimUnderPopups(const CRect& rect);
    // Keys and text: the popup only, else the focus, the visible children
    // and the own hook.
    template <typename TValue>
    void DispatchKeyLike(void (CArea2::*dispatch)(TValue, bool&), void (CArea2::*hook)(TValue, bool&),
                         const TValue& value, bool& handled);
    // A press or a text while a popup over this subtree is shown: to that
    // popup only, and to nothing behind it (a focus left there included),
    // whether the popup took it or not. False when no popup is shown or the
    // event is already on its way inside one.
    template <typename TValue>
    bool DispatchToModal(void (CArea2::*dispatch)(TValue, bool&), const TValue& value, bool& handled);
    // The last opened popup that is shown over this subtree; null for none.
    CArea2* ModalPopupOver() const;
    // This area is the given one or lies beneath it, through popups' owners.
    bool LiesWithin(const CArea2* area) const;
    // After one side changed: the saved background follows, then the layout.
    void ResizeAlongSide(void (COrvelImage::*side)(unsigned), unsigned value);
    // Stores a colour when it differs and hands it to every child.
    void SetColourDown(CColour8 CArea2::*field, void (CArea2::*setter)(const CColour8&), const CColour8& colour);

    // Timer for one area; true when the subtree had nothing to do.
    bool TimerWalk(float delta);

    // Left the tree during an event and waits there to be freed.
    bool m_doomed = false;
    // False only when no child subtree holds an invalid area: set along the
    // parent chain by every invalidation and by new children, cleared by a
    // look that found nothing. Popups lie outside the parent chains, so
    // while one is open every look walks the whole tree.
    mutable bool m_children_changed = true;
    static unsigned i_open_popups;
    // Sets the flag above on every ancestor.
    void MarkChangedUp();
    // Every change of the popup slot passes here, for the count of open popups.
    void SetPopupSlot(CArea2* popup);
    // The walk may pass by the children of an area whose flag is clear.
    static bool MayPassUnchanged() { return i_open_popups == 0; }
    // The last OnTimer called TimerIdle.
    bool m_timer_idle = false;
    // The generation in which the subtree was found idle; 0 for none.
    uint64_t m_timer_quiet = 0;
    // Software path: the popup has not been painted since it opened, so the
    // owner's screen is darkened once and the popup paints whole over it.
    bool m_popup_opened = false;
};
