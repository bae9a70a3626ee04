/*
 * Keeps a tree of screen areas consistent: ownership, geometry, inherited colours, visibility,
 * popups and the frame clock. Changes set flags and raise shared generation counters, which let
 * later paint and timer walks pass by subtrees where nothing happened. Children and popups are
 * unlinked first and then given to DeleteArea, which frees them at once outside a dispatch and
 * otherwise parks them until the outermost CDispatchScope ends. The counters and lists are static
 * and have no lock, so all of it must run on one thread.
 */
#include "gui/toolkit/Area2.h"

#include "app/App.h"
#include "gui/toolkit/AreaButton.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitHost.h"

#include <algorithm>
#include <cstdint>

unsigned CArea2::i_dispatch_depth = 0;
std::vector<CArea2*> CArea2::i_graveyard;
// Starts at 1 so that a new area, whose m_timer_quiet is 0, does not count as already found idle.
uint64_t CArea2::i_timer_generation = 1;
uint64_t CArea2::i_paint_generation = 1;
unsigned CArea2::i_open_popups = 0;
const CArea2* CArea2::i_key_heard = nullptr;
std::vector<CArea2*> CArea2::i_open_popup_list;
bool CArea2::i_key_routed = false;

namespace {

constexpr unsigned c_area2_default_size = 100;
constexpr unsigned c_area2_retina_font_size = 28;
constexpr int c_area2_max_left = 5000;
constexpr int c_area2_max_top = 2500;
const char* const c_area2_default_font = "arial-unicode-ms";

} // namespace

CArea2::CArea2(CArea2* parent, bool copyBackground)
    : CArea2(parent, copyBackground, c_area2_default_size, c_area2_default_size) {}

CArea2::CArea2(CArea2* parent, unsigned width, unsigned height) : CArea2(parent, false, width, height) {}

// m_parent must be set before Initialise, which reads the parent's colours. The area is not in the
// parent's child list yet; AddArea does that.
CArea2::CArea2(CArea2* parent, bool copyBackground, unsigned width, unsigned height)
    : m_parent(parent), m_copy_background(copyBackground), m_width(width), m_height(height) {
    Initialise(width, height);
}

// Colours and font size are copied from the parent once. Later colours arrive through the colour
// setters, which walk the child list; SetFontSize changes its own area only.
void CArea2::Initialise(unsigned width, unsigned height) {
    m_visible = false;
    if (m_parent != nullptr) {
        m_colour_pen = m_parent->m_colour_pen;
        m_colour_brush = m_parent->m_colour_brush;
        m_colour_font = m_parent->m_colour_font;
        m_font_size = m_parent->m_font_size;
    } else {
        m_colour_pen = CColour8(208, 208, 208, 255);
        m_colour_brush = CColour8(0, 0, 0, 0);
        m_colour_font = m_colour_pen.Dim(0.8f);
        m_font_size = CApp::GetRetina() ? c_area2_retina_font_size : c_default_font_size;
    }
    m_font_name = c_area2_default_font;
    m_font = CToolkitHost::Get().Font(m_font_name, m_font_size, 0);
    m_width = width;
    m_height = height;
    m_font_style = 0;
    m_hoover_time = 0.0f;
    m_hoover = false;
    if (m_copy_background) {
        // Both sides must stay at or below 65535 here, as the casts keep only the low 16 bits.
        m_image.Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(height), true);
    }
}

// Runs from DeleteArea or from the end of the outermost dispatch. In the second case m_parent is
// already null, so GetRoot gives the area itself and the focus step is skipped; Doom has done it
// before.
CArea2::~CArea2() {
    // The root keeps the focus for the whole tree; a pointer to a freed
    // area there would be called with the next key.
    if (CArea2* root = GetRoot(); root != this && root->m_focus == this) {
        root->ReleaseFocus();
    }
    CToolkitHost::Get().ForgetDragSource(this);
    delete m_texture;
    m_texture = nullptr;
    // Needs m_parent still set, because with children it invalidates and so climbs to the
    // ancestors. The link is therefore cleared last.
    CArea2::ClearAreas();
    m_fingers.clear();
    m_parent = nullptr;
}

CArea2::CDispatchScope::~CDispatchScope() {
    if (--i_dispatch_depth != 0) {
        return;
    }
    // Freed in the order they left; an area's parent may already be gone,
    // and everything the parent link served was done when it left.
    while (!i_graveyard.empty()) {
        CArea2* area = i_graveyard.front();
        // Taken off the list before the delete, so that a destructor that opens a dispatch of its
        // own cannot find and free the same area again.
        i_graveyard.erase(i_graveyard.begin());
        area->m_parent = nullptr;
        delete area;
    }
}

// The caller takes the area out of the child list or popup slot first. Timers wake even when the
// freeing is put off, because the tree has changed either way.
void CArea2::DeleteArea(CArea2* area) {
    if (area == nullptr) {
        return;
    }
    WakeTimers();
    if (i_dispatch_depth == 0) {
        delete area;
        return;
    }
    // A doomed area was parked already or lay below one that was. A second entry would free it
    // twice.
    if (area->m_doomed) {
        return;
    }
    area->Doom();
    i_graveyard.push_back(area);
}

// Only flags and outside pointers change here. The subtree keeps its links and memory, as handlers
// further up the stack may still be running in it; TimerWalk and Exit test m_doomed to stop early.
void CArea2::Doom() {
    m_doomed = true;
    if (CArea2* root = GetRoot(); root != this && root->m_focus == this) {
        root->ReleaseFocus();
    }
    CToolkitHost::Get().ForgetDragSource(this);
    for (CArea2* child : m_children) {
        if (!child->m_doomed) {
            child->Doom();
        }
    }
    if (m_popup != nullptr && !m_popup->m_doomed) {
        m_popup->Doom();
    }
}

CArea2* CArea2::GetRoot() {
    CArea2* area = this;
    while (area->m_parent != nullptr) {
        area = area->m_parent;
    }
    return area;
}

const CArea2* CArea2::GetRoot() const {
    const CArea2* area = this;
    while (area->m_parent != nullptr) {
        area = area->m_parent;
    }
    return area;
}

void CArea2::UpdateObserver(CSubject* /*subject*/, unsigned /*code*/) {}

// --- children ---

void CArea2::AddArea(CArea2* child, bool hidden) {
    if (child == nullptr) {
        return;
    }
    // m_parent is not set here, so the child must have been made with this area as its parent.
    // Marks and the search for the root climb that link.
    m_children.push_back(child);
    m_children_changed = true;
    MarkChangedUp();
    WakeTimers();
    child->SetVisible(hidden ? false : m_visible);
    if (child->m_visible) {
        // SetVisible has laid the child out already if its visibility changed, so an OnResize
        // override must bear being called twice in a row.
        child->OnResize();
    }
}

void CArea2::RemoveArea(CArea2* child) {
    m_fingers.clear();
    m_focus = nullptr;
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
    // An area that sits in the popup slot can be removed this way too. It then goes without
    // OnClose.
    if (m_popup == child) {
        SetPopupSlot(nullptr);
    }
    DeleteArea(child);
    Invalidate();
}

// The popup leaves without OnClose, unlike in ClosePopup.
void CArea2::ClearAreas() {
    CArea2* popup = m_popup;
    SetPopupSlot(nullptr);
    DeleteArea(popup);
    if (m_children.empty()) {
        return;
    }
    m_fingers.clear();
    SetFocus(nullptr);
    // Taken out first, so that a child's destructor finds a consistent list.
    std::vector<CArea2*> children;
    children.swap(m_children);
    // Runs from the last child to the first. For {A, B, A} it deletes A at 2 and B at 1, then
    // finds A again behind place 0 and skips it. The search compares pointers only, so it does not
    // touch freed areas.
    for (size_t i = children.size(); i-- > 0;) {
        // A child added twice is deleted once, at its last place.
        if (std::find(children.begin() + static_cast<std::ptrdiff_t>(i) + 1, children.end(), children[i]) ==
            children.end()) {
            DeleteArea(children[i]);
        }
    }
    Invalidate();
}

// Unlike AddArea this neither shows nor lays out the new area, which is left to the caller. Out of
// range the area is not taken over and stays the caller's.
void CArea2::SetItemArea(unsigned index, CArea2* area) {
    if (area == nullptr) {
        return;
    }
    if (index < m_children.size()) {
        CArea2* old = m_children[index];
        RemoveFinger(old);
        m_children[index] = area;
        WakeTimers();
        // Deleted once even when it also sat at another place.
        if (std::find(m_children.begin(), m_children.end(), old) == m_children.end()) {
            DeleteArea(old);
        }
    }
    Invalidate();
}

CArea2* CArea2::GetItemArea(unsigned index) const {
    return index < m_children.size() ? m_children[index] : nullptr;
}

int CArea2::IndexOf(const CArea2* child) const {
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    return found == m_children.end() ? -1 : static_cast<int>(found - m_children.begin());
}

int CArea2::GetIndex() const {
    return m_parent == nullptr ? 0 : m_parent->IndexOf(this);
}

// The point is in this area's coordinates and is moved into the child's for the next level: (30,
// 40) becomes (10, 30) in a child at (20, 10). Of overlapping children the first wins, which is
// the one painted lowest.
CArea2* CArea2::GetArea(const CPoint& point, bool deep) {
    for (CArea2* child : m_children) {
        if (child->Contains(point)) {
            return deep ? child->GetArea(point - child->m_top_left, true) : child;
        }
    }
    return this;
}

// --- geometry ---

CRect CArea2::GetRect() const {
    CRect rect;
    rect.Init(m_top_left.GetX(), m_top_left.GetY(), static_cast<int>(m_width), static_cast<int>(m_height));
    return rect;
}

CRect CArea2::GetRectRelative() const {
    return CRect(static_cast<int>(m_width), static_cast<int>(m_height));
}

CPoint CArea2::GetTopLeftAbsolute() const {
    CPoint point;
    for (const CArea2* area = this; area != nullptr; area = area->m_parent) {
        point += area->m_top_left;
    }
    return point;
}

CRect CArea2::GetRectAbsolute() const {
    CRect rect = GetRect();
    const CPoint absolute = GetTopLeftAbsolute();
    rect.Init(absolute.GetX(), absolute.GetY(), rect.GetWidth(), rect.GetHeight());
    return rect;
}

void CArea2::SetTopLeft(const CPoint& point) {
    const CPoint monitor = CToolkitHost::Get().MonitorSize();
    // The inner max keeps the upper bound at 0 or more, because std::clamp needs a lower bound
    // that does not exceed the upper one.
    const CPoint clamped(std::clamp(point.GetX(), 0, std::max(0, monitor.GetX())),
                         std::clamp(point.GetY(), 0, std::max(0, monitor.GetY())));
    if (clamped == m_top_left) {
        return;
    }
    m_top_left = clamped;
    // On the software path the saved background depends on the position.
    if (m_copy_background && !CToolkitHost::Get().Accelerated()) {
        Resize(false);
    }
}

// With a saved background this lays out again on the hardware path too, unlike SetTopLeft. Without
// one the new place is only stored, and nothing is invalidated.
void CArea2::SetLeft(int x) {
    x = std::clamp(x, 0, c_area2_max_left);
    if (x == m_top_left.GetX()) {
        return;
    }
    m_top_left = CPoint(x, m_top_left.GetY());
    if (m_copy_background) {
        Resize(false);
    }
}

void CArea2::SetTop(int y) {
    y = std::min(y, c_area2_max_top);
    if (y == m_top_left.GetY()) {
        return;
    }
    m_top_left = CPoint(m_top_left.GetX(), y);
    if (m_copy_background) {
        Resize(false);
    }
}

void CArea2::SetWidth(unsigned width) {
    if (width != m_width) {
        m_width = width;
        ResizeAlongSide(&COrvelImage::SetWidth, width);
    }
}

void CArea2::SetHeight(unsigned height) {
    if (height != m_height) {
        m_height = height;
        ResizeAlongSide(&COrvelImage::SetHeight, height);
    }
}

// The new side is already stored in the area. The image follows before Resize, so that OnResize
// finds both at the same size.
void CArea2::ResizeAlongSide(void (COrvelImage::*side)(unsigned), unsigned value) {
    if (m_copy_background) {
        (m_image.*side)(value);
    }
    Resize(false);
}

// `force` makes a hidden area lay out as well, but only for a new size; with an equal size it has
// no effect.
void CArea2::SetWidthAndHeight(unsigned width, unsigned height, bool force) {
    if (width == m_width && height == m_height) {
        return;
    }
    m_width = width;
    m_height = height;
    if (m_copy_background) {
        m_image.Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(height), true);
    }
    Resize(force);
}

void CArea2::SetWidthAndHeight(const COrvelImage& image) {
    SetWidthAndHeight(image.GetWidth(), image.GetHeight(), false);
}

void CArea2::SetRect(const CRect& rect) {
    m_top_left = rect.GetTopLeft();
    // A negative side becomes 0. Cast directly, -1 would turn into a width of 4294967295.
    const auto width = static_cast<unsigned>(std::max(0, rect.GetWidth()));
    const auto height = static_cast<unsigned>(std::max(0, rect.GetHeight()));
    if (width == m_width && height == m_height) {
        return;
    }
    m_width = width;
    m_height = height;
    if (m_copy_background) {
        m_image.Resize(rect, true);
    }
    Resize(false);
}

// An area of 200 x 100 has the proportion 0.5. For a ratio of 1 the width drops to 0.5 / 1 * 200 =
// 100; for 0.25 the height drops to 0.25 / 0.5 * 100 = 50. Fractions are cut off. A width of 0
// returns first, as it would be the divisor.
void CArea2::ShrinkToProportion(float ratio) {
    if (m_width == 0) {
        return;
    }
    const float current = static_cast<float>(m_height) / static_cast<float>(m_width);
    unsigned width = m_width;
    unsigned height = m_height;
    if (ratio > current) {
        width = static_cast<unsigned>(current / ratio * static_cast<float>(m_width));
    } else if (ratio < current) {
        height = static_cast<unsigned>(ratio / current * static_cast<float>(m_height));
    }
    SetWidthAndHeight(width, height, false);
}

// --- colours and font ---

void CArea2::SetColourPen(const CColour8& colour) {
    SetColourDown(&CArea2::m_colour_pen, &CArea2::SetColourPen, colour);
}

void CArea2::SetColourBrush(const CColour8& colour) {
    SetColourDown(&CArea2::m_colour_brush, &CArea2::SetColourBrush, colour);
}

void CArea2::SetColourFont(const CColour8& colour) {
    SetColourDown(&CArea2::m_colour_font, &CArea2::SetColourFont, colour);
}

// Calling through the member pointer is still a virtual call, so a child's override hears the
// colour. Children are told even when the own colour is equal, as one may have been given another
// since. The popup is not in m_children and keeps its colours.
void CArea2::SetColourDown(CColour8 CArea2::*field, void (CArea2::*setter)(const CColour8&), const CColour8& colour) {
    if (!(colour == this->*field)) {
        this->*field = colour;
        Invalidate();
    }
    for (CArea2* child : m_children) {
        (child->*setter)(colour);
    }
}

void CArea2::SetFontSize(unsigned size) {
    if (size == m_font_size) {
        return;
    }
    m_font_size = size;
    m_font = CToolkitHost::Get().Font(m_font_name, size, 0);
    Invalidate();
}

void CArea2::SetFontStyle(unsigned style) {
    if (style == m_font_style) {
        return;
    }
    m_font_style = style;
    m_font = CToolkitHost::Get().Font(m_font_name, m_font_size, style);
    Invalidate();
}

// --- state ---

void CArea2::SetVisible(bool visible) {
    // The order matters: m_visible is stored first because Resize lays out only a visible area,
    // the children follow the layout, and OnVisible comes last, when the subtree has its new
    // state.
    if (visible != m_visible) {
        m_visible = visible;
        ++i_paint_generation;
        if (visible) {
            // What was invalidated while hidden shows now.
            m_children_changed = true;
            MarkChangedUp();
        }
        Resize(false);
        // A hidden area paints nothing, so the parent has to paint over the place it leaves.
        if (!visible && m_parent != nullptr) {
            m_parent->Invalidate();
        }
        for (CArea2* child : m_children) {
            child->SetVisible(m_visible && ShowsChild(child));
        }
        OnVisible();
        return;
    }
    // Without a change the value still goes down. Showing a visible area once more therefore shows
    // a child that was hidden on its own, unless ShowsChild says no.
    for (CArea2* child : m_children) {
        child->SetVisible(visible && ShowsChild(child));
    }
}

// Overwrites the children's own state: a child disabled on its own is enabled again whenever this
// area is enabled, even if the area was so before.
void CArea2::SetEnabled(bool enabled) {
    if (enabled != m_enabled) {
        m_enabled = enabled;
        WakeTimers();
        Invalidate();
    }
    for (CArea2* child : m_children) {
        child->SetEnabled(m_enabled);
    }
}

void CArea2::DragStart() {
    CToolkitHost::Get().DragStart(this);
}

// --- invalidation ---

void CArea2::Invalidate() {
    // A hidden area keeps this flag. Looks pass it by until SetVisible marks the ancestors again,
    // and then it paints.
    m_invalid = true;
    MarkChangedUp();
    ++i_paint_generation;
    if (CToolkitHost::Get().Resizable()) {
        InvalidatePopupBackwardsRecursively();
    }
}

// The popups need no mark on the ancestors: GetInvalidatedRecursive asks m_popup before it reads
// m_children_changed, and no children are passed by while a popup is open.
void CArea2::InvalidatePopupBackwardsRecursively() {
    for (CArea2* area = this; area != nullptr; area = area->m_parent) {
        if (area->m_popup != nullptr) {
            area->m_popup->m_invalid = true;
        }
    }
}

// Climbs to the root without stopping at an ancestor that is already marked. A hidden area keeps
// its mark while a look clears those above it, so a set flag proves nothing about the ancestors.
void CArea2::MarkChangedUp() {
    for (CArea2* area = m_parent; area != nullptr; area = area->m_parent) {
        area->m_children_changed = true;
    }
}

// Adds before it subtracts, so replacing the only popup takes the count from 1 to 2 and back to 1.
// The old popup is neither told nor deleted here; the callers do that with the pointer they kept.
void CArea2::SetPopupSlot(CArea2* popup) {
    i_open_popups += popup != nullptr ? 1u : 0u;
    i_open_popups -= m_popup != nullptr && i_open_popups > 0 ? 1u : 0u;
    if (m_popup != nullptr) {
        std::erase(i_open_popup_list, m_popup);
    }
    if (popup != nullptr) {
        i_open_popup_list.push_back(popup);
    }
    m_popup = popup;
}

void CArea2::InvalidateRecursive() {
    Invalidate();
    for (CArea2* child : m_children) {
        child->InvalidateRecursive();
    }
}

bool CArea2::GetInvalidatedRecursive() const {
    if (!m_visible) {
        return false;
    }
    // Returns before the children are asked, so m_children_changed stays as it is and they are
    // looked at once this area is valid.
    if (m_invalid || (m_popup != nullptr && m_popup->GetInvalidatedRecursive())) {
        return true;
    }
    if (!m_children_changed && MayPassUnchanged()) {
        return false;
    }
    // Every child is asked, so that each clears its own flag on the way.
    bool found = false;
    for (const CArea2* child : m_children) {
        // The call stands left of the ||, since the other order would skip the remaining children
        // after the first hit.
        found = child->GetInvalidatedRecursive() || found;
    }
    m_children_changed = found;
    return found;
}

// Without `recursive` the reach is wider: the parent validates, so the siblings lose their flags
// too. Popups are not reached, and m_children_changed stays set until the next look clears it.
void CArea2::Validate(bool recursive) {
    if (!recursive && m_parent != nullptr) {
        m_parent->Validate(true);
        return;
    }
    for (CArea2* child : m_children) {
        child->Validate(true);
    }
    m_invalid = false;
}

// A hidden area is not laid out unless forced. SetVisible calls this again when the area is shown,
// which makes up for it.
void CArea2::Resize(bool force) {
    if (m_copy_background) {
        m_background_invalid = true;
    }
    if (m_visible || force) {
        OnResize();
        Invalidate();
    }
    if (m_popup != nullptr && CToolkitHost::Get().Resizable()) {
        m_popup->OnResize();
        m_popup->Invalidate();
    }
}

// --- popups ---

void CArea2::AddPopup(CArea2* popup, bool fullSize) {
    if (popup == nullptr) {
        return;
    }
    // Out of the slot before OnClose, so that a popup opened there is not
    // closed a second time and the old one is deleted once.
    if (CArea2* old = m_popup; old != nullptr) {
        SetPopupSlot(nullptr);
        OnClose(old, old->m_modal_result);
        SetFocus(nullptr);
        DeleteArea(old);
        // The software screen still shows the old popup over the darkened
        // content: all of it paints afresh beneath the new one.
        if (!CToolkitHost::Get().Accelerated()) {
            Invalidate();
        }
    }
    SetPopupSlot(popup);
    MarkChangedUp();
    WakeTimers();
    m_popup_full_size = fullSize;
    m_popup_opened = true;
    // Placed before it is shown, so that the layout started by SetVisible works from the placed
    // rectangle.
    DrawPopupWindow();
    // A resizable window paints the content beneath a popup only on a full
    // repaint, so it keeps what it shows; a fixed one paints what changes
    // beneath the popup and darkens it.
    if (!CToolkitHost::Get().Accelerated() && CToolkitHost::Get().Resizable()) {
        Validate(false);
    }
    popup->SetVisible(m_visible);
}

// The slot is empty before OnClose runs, so the handler may open the next popup; only the old one,
// kept in the local pointer, is deleted. The handler gets mrCancel whatever result the popup had
// set.
void CArea2::ClosePopup() {
    CArea2* popup = m_popup;
    if (popup == nullptr) {
        return;
    }
    SetPopupSlot(nullptr);
    OnClose(popup, mrCancel);
    DeleteArea(popup);
    SetFocus(nullptr);
    Invalidate();
}

// --- clock and exit ---

void CArea2::Timer(float delta) {
    TimerWalk(delta);
}

// The popup is served first, then this area, then its children. The result tells the parent
// whether the subtree was idle, and one busy area keeps all its ancestors in the walk.
bool CArea2::TimerWalk(float delta) {
    if (m_timer_quiet == i_timer_generation) {
        return true;
    }
    const uint64_t generation = i_timer_generation;
    CDispatchScope scope;
    if (CArea2* popup = m_popup; popup != nullptr) {
        popup->TimerWalk(delta);
        // The slot is compared again because the popup's own timer may have closed or replaced it.
        // Its memory can still be read, as the scope above puts off the freeing.
        if (m_popup == popup && popup->m_modal_result != mrOpen) {
            SetPopupSlot(nullptr);
            OnClose(popup, popup->m_modal_result);
            DeleteArea(popup);
            SetFocus(nullptr);
            Invalidate();
        }
    }
    // The popup's timer or OnClose may have removed this very area. It then gets no OnTimer, and
    // false keeps the caller from noting the subtree as idle.
    if (m_doomed) {
        return false;
    }
    m_timer_idle = false;
    OnTimer(delta);
    // An open popup rules out quiet, because its result has to be looked at in each frame.
    bool quiet = m_timer_idle && m_popup == nullptr;
    for (unsigned i = 0; i < m_children.size() && !m_doomed;) {
        CArea2* child = m_children[i];
        // The call comes first, so that a child gets its timer even after a busy sibling.
        quiet = child->TimerWalk(delta) && quiet;
        i = IndexAfterCall(child, i);
    }
    // A subtree that changed while it was walked is walked again.
    if (quiet && generation == i_timer_generation) {
        m_timer_quiet = generation;
    }
    return quiet;
}

// With {A, B, C} and B just called at 1: if A left, B is now at 0 and the result is 1, which is C.
// If B itself left, the result stays 1, which is again C.
unsigned CArea2::IndexAfterCall(const CArea2* child, unsigned index) const {
    if (index < m_children.size() && m_children[index] == child) {
        return index + 1;
    }
    // The list changed under the handler: go on after the child where it is
    // now, or with whatever moved into its place when it left.
    const int found = IndexOf(child);
    return found >= 0 ? static_cast<unsigned>(found) + 1 : index;
}

// A veto does not stop the remaining children from being asked, so an OnExit must not take it for
// granted that the exit will happen. A `veto` already true on entry skips the own hook.
bool CArea2::Exit(bool& veto) {
    CDispatchScope scope;
    for (unsigned i = 0; i < m_children.size() && !m_doomed;) {
        CArea2* child = m_children[i];
        if (child != nullptr) {
            child->OnExit(veto);
        }
        i = IndexAfterCall(child, i);
    }
    if (!veto) {
        OnExit(veto);
    }
    return veto;
}

// --- hooks ---

void CArea2::OnExit(bool& /*veto*/) {}
void CArea2::OnPaint(CTexture& /*target*/) {}
void CArea2::OnMouseDown(const CPoint& /*point*/, TMouseButton /*button*/, bool& /*handled*/) {}
void CArea2::OnMouseMove(const CPoint& /*point*/) {}
void CArea2::OnMouseHoover(const CPoint& /*point*/) {}
void CArea2::OnMouseHooverStop() {}
void CArea2::OnMouseUp(const CPoint& /*point*/, bool& /*handled*/) {}
void CArea2::OnMouseDblClick(const CPoint& /*point*/, TMouseButton /*button*/, bool& /*handled*/) {}
void CArea2::OnMouseClick(const CPoint& /*point*/, TMouseButton /*button*/, bool& /*handled*/) {}
void CArea2::OnMouseWheel(const CPoint& /*point*/, int /*delta*/, bool& /*handled*/) {}
void CArea2::OnDragDrop(const CPoint& /*point*/, CArea2* /*source*/, bool& /*handled*/) {}
TPointerType CArea2::OnDragOver(const CPoint& /*point*/, CArea2* /*source*/, bool& /*handled*/) {
    return ptNoDrop;
}
void CArea2::OnGesture(const CPoint& /*point*/, bool& /*handled*/) {}
void CArea2::OnKeyDown(int /*key*/, bool& /*handled*/) {}
void CArea2::OnKeyUp(int /*key*/, bool& /*handled*/) {}
void CArea2::OnTextInput(std::string /*text*/, bool& /*handled*/) {}
void CArea2::OnTimer(float /*delta*/) {
    TimerIdle();
}
void CArea2::OnResize() {}
bool CArea2::OnPaintOverlay(CPoint& /*point*/, COrvelImage& /*image*/) const {
    return false;
}
void CArea2::OnVisible() {}
bool CArea2::ShowsChild(const CArea2* /*child*/) const {
    return true;
}
void CArea2::OnBlur(const CPoint& /*point*/) {}
void CArea2::OnClose(CArea2* /*popup*/, TModalResult /*result*/) {}
void CArea2::OnUserEvent(int /*code*/, bool& /*handled*/) {}

CRect CArea2::GetClientRect() const {
    CRect rect = GetRectRelative();
    rect.Shrink(4);
    return rect;
}

// Only records the result. The owner's next TimerWalk sees that it is no longer mrOpen and closes
// the popup. A null source is refused, as it would otherwise match a button that was passed as
// null.
bool CArea2::EndOn(const CArea2* source, const CArea2* ok, const CArea2* cancel) {
    if (source == nullptr || (source != ok && source != cancel)) {
        return false;
    }
    m_modal_result = source == ok ? mrOk : mrCancel;
    return true;
}

// A key whose button is null gives false, so the caller can leave the key unhandled.
bool CArea2::ClickForKey(int key, CAreaButton* ok, CAreaButton* cancel) {
    CAreaButton* button = key == c_key_return ? ok : key == c_key_escape ? cancel : nullptr;
    if (button == nullptr) {
        return false;
    }
    button->ClickUp();
    return true;
}

// Chooses the button as ClickForKey does. Both need the same buttons, so that ClickDown and the
// later ClickUp reach the same one.
bool CArea2::PressForKey(int key, CAreaButton* ok, CAreaButton* cancel) {
    CAreaButton* button = key == c_key_return ? ok : key == c_key_escape ? cancel : nullptr;
    if (button == nullptr) {
        return false;
    }
    button->ClickDown();
    return true;
}
