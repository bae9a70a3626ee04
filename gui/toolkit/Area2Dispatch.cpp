// Input dispatch of the area tree: which child, popup or own hook receives
// each event, the finger capture and the keyboard focus.
#include "gui/toolkit/Area2.h"

#include "app/App.h"
#include "gui/toolkit/ToolkitHost.h"

#include <algorithm>

namespace {

// MouseDown and MouseDblClick play this sound when they land outside an open popup; the click,
// wheel and drag methods drop such an event silently.
const char* const c_area2_edit_field_class = "CAreaEditField";
const char* const c_area2_refused_sound = "negative";

} // namespace

// Children from the last (topmost) to the first that contain the point,
// until one consumes the event. A handler may change the list: the walk goes
// on below the child it called, wherever that is now, and ends when this
// area itself left the tree.
template <typename TCall> void CArea2::ForLastToFirst(const CPoint& point, bool& handled, TCall call) {
    for (int i = static_cast<int>(m_children.size()) - 1; i >= 0 && !handled && !m_doomed;) {
        CArea2* child = m_children[static_cast<unsigned>(i)];
        // Contains takes the point in this area's coordinates, while the call below gets it
        // relative to the child's own corner. Every level subtracts its child's m_top_left once,
        // so a handler deep in the tree sees local coordinates.
        if (!child->Contains(point)) {
            --i;
            continue;
        }
        call(child, point - child->m_top_left);
        const int found =
            (static_cast<unsigned>(i) < m_children.size() && m_children[static_cast<unsigned>(i)] == child)
                ? i
                : IndexOf(child);
        // A child that is no longer in the list is replaced by its old index, clamped to the
        // shortened list. With five children, child 3 removing itself leaves four, and min(3, 4) -
        // 1 = 2 is the next one below; if only two are left, min(3, 2) - 1 = 1 keeps the index
        // inside the list.
        i = std::min(found >= 0 ? found : i, static_cast<int>(m_children.size())) - 1;
    }
}

// The same in list order.
template <typename TCall> void CArea2::ForFirstToLast(const CPoint& point, bool& handled, TCall call) {
    for (unsigned i = 0; i < m_children.size() && !handled && !m_doomed;) {
        CArea2* child = m_children[i];
        if (!child->Contains(point)) {
            ++i;
            continue;
        }
        call(child, point - child->m_top_left);
        i = IndexAfterCall(child, i);
    }
}

// An open popup takes the press away from the children and from this area's own hook, even when
// the popup leaves it unhandled. Otherwise the children are tried from the top down, and
// OnMouseDown runs when none of them consumed the press.
void CArea2::MouseDown(long finger, const CPoint& point, TMouseButton button, bool& handled) {
    if (!m_visible) {
        return;
    }
    CDispatchScope scope;
    // Comes before the press is delivered, so that a focused area outside the point hears OnBlur
    // before any handler can move the focus. With a popup open Blur returns at once and the focus
    // stays.
    Blur(point);
    if (m_popup != nullptr) {
        if (m_popup->Contains(point)) {
            m_popup->MouseDown(finger, point - m_popup->m_top_left, button, handled);
        } else {
            CToolkitHost::Get().Play(c_area2_refused_sound);
        }
        return;
    }
    ForLastToFirst(point, handled, [&](CArea2* child, const CPoint& local) {
        // Bound before the call, so the binding already exists while the child handles the press.
        // A child that lets the press pass is overwritten by the next one tried, which leaves the
        // finger with the child that consumed it.
        AddFinger(finger, child);
        child->MouseDown(finger, local, button, handled);
    });
    if (!handled && !m_doomed) {
        // Nobody consumed the press, so the last child tried must not keep the finger; otherwise
        // later moves and the release would go to it instead of to this area.
        RemoveFinger(finger);
        OnMouseDown(point, button, handled);
    }
}

void CArea2::MouseUp(long finger, const CPoint& point, bool& handled) {
    if (!m_visible) {
        return;
    }
    CDispatchScope scope;
    if (m_popup != nullptr) {
        // There is no Contains test here, unlike for the press: a button pressed inside the popup
        // must still hear its release when the finger has slid outside.
        m_popup->MouseUp(finger, point - m_popup->m_top_left, handled);
        return;
    }
    if (CArea2* captured = GetFinger(finger); captured != nullptr) {
        DeliverUpAfterCapture(finger, point, captured, handled);
        return;
    }
    ForLastToFirst(point, handled, [&](CArea2* child, const CPoint& local) {
        child->MouseUp(finger, local, handled);
        // No binding existed when this walk began, so this drops one that was made while the child
        // handled the release.
        RemoveFinger(finger);
    });
    if (!handled && !m_doomed) {
        OnMouseUp(point, handled);
    }
}

// The captured child gets the release wherever it is; the binding stays for
// the finger's later moves.
void CArea2::DeliverUpAfterCapture(long finger, const CPoint& point, CArea2* captured, bool& handled) {
    // The local point may be negative or beyond the child's size, since the release can happen
    // anywhere. OnMouseUp of this area is not called on this path, even if the release stays
    // unhandled.
    captured->MouseUp(finger, point - captured->m_top_left, handled);
    // One family variant also offers a release its captured child let pass
    // to the children under the point.
    if (!handled && !m_doomed && CApp::i_application == apPennantAlias) {
        ForLastToFirst(point, handled,
                       [&](CArea2* child, const CPoint& local) { child->MouseUp(finger, local, handled); });
    }
}

// Moves are not offered to the children under the point. They go to the popup, to the child that
// holds the finger, or to this area's own hook.
void CArea2::MouseMove(long finger, const CPoint& point) {
    if (!m_visible) {
        return;
    }
    CDispatchScope scope;
    if (m_popup != nullptr) {
        m_popup->MouseMove(finger, point - m_popup->m_top_left);
        return;
    }
    if (CArea2* captured = GetFinger(finger); captured != nullptr) {
        // While the finger is outside its captured child the move is dropped, not passed to
        // OnMouseMove. The binding stays, so moves resume when the finger comes back in.
        if (captured->Contains(point)) {
            captured->MouseMove(finger, point - captured->m_top_left);
        }
        return;
    }
    OnMouseMove(point);
}

void CArea2::MouseClick(long finger, const CPoint& point, TMouseButton button, bool& handled) {
    if (!m_visible) {
        return;
    }
    CDispatchScope scope;
    if (m_popup != nullptr) {
        if (m_popup->Contains(point)) {
            m_popup->MouseClick(finger, point - m_popup->m_top_left, button, handled);
        }
        return;
    }
    ForLastToFirst(point, handled,
                   [&](CArea2* child, const CPoint& local) { child->MouseClick(finger, local, button, handled); });
    if (!handled && !m_doomed) {
        OnMouseClick(point, button, handled);
    }
}

void CArea2::MouseDblClick(long finger, const CPoint& point, TMouseButton button, bool& handled) {
    if (!m_visible) {
        return;
    }
    CDispatchScope scope;
    if (m_popup != nullptr) {
        if (m_popup->Contains(point)) {
            m_popup->MouseDblClick(finger, point - m_popup->m_top_left, button, handled);
        } else {
            CToolkitHost::Get().Play(c_area2_refused_sound);
        }
        return;
    }
    ForLastToFirst(point, handled,
                   [&](CArea2* child, const CPoint& local) { child->MouseDblClick(finger, local, button, handled); });
    if (!handled && !m_doomed) {
        OnMouseDblClick(point, button, handled);
    }
}

void CArea2::MouseWheel(long finger, const CPoint& point, int delta, bool& handled) {
    if (!m_visible) {
        return;
    }
    CDispatchScope scope;
    if (m_popup != nullptr) {
        if (m_popup->Contains(point)) {
            m_popup->MouseWheel(finger, point - m_popup->m_top_left, delta, handled);
        }
        return;
    }
    ForLastToFirst(point, handled, [&](CArea2* child, const CPoint& local) {
        // The wheel binds the finger just as a press does, so a following MouseMove of the same
        // finger goes to the child that consumed the wheel.
        AddFinger(finger, child);
        child->MouseWheel(finger, local, delta, handled);
    });
    if (!handled && !m_doomed) {
        RemoveFinger(finger);
        OnMouseWheel(point, delta, handled);
    }
}

// Hovering has no handled flag: every child containing the point is told, overlapping ones
// included, and an open popup does not keep the event from the children. The area's own hook runs
// just for an area without children and popup.
void CArea2::MouseHoover(long finger, const CPoint& point) {
    if (!m_visible) {
        return;
    }
    CDispatchScope scope;
    if (m_popup != nullptr && m_popup->Contains(point)) {
        m_popup->MouseHoover(finger, point - m_popup->m_top_left);
    }
    for (unsigned i = 0; i < m_children.size() && !m_doomed;) {
        CArea2* child = m_children[i];
        if (child->Contains(point)) {
            child->MouseHoover(finger, point - child->m_top_left);
        } else if (child->m_hoover) {
            // The pointer has left this child. Its hook runs while m_hoover is still set, then the
            // flag is cleared and everything below the child is cleared too, because the point is
            // not passed down to those areas any more.
            child->OnMouseHooverStop();
            child->m_hoover = false;
            for (CArea2* grandChild : child->m_children) {
                grandChild->ClearRecursivelyHoover();
            }
        }
        i = IndexAfterCall(child, i);
    }
    if (m_popup == nullptr && m_children.empty() && !m_doomed) {
        OnMouseHoover(point);
    }
}

void CArea2::ClearRecursivelyHoover() {
    if (m_hoover) {
        OnMouseHooverStop();
    }
    m_hoover = false;
    // The descent does not depend on this area's own flag, since a hovered area can lie below one
    // that is not marked. The list is iterated directly, so an OnMouseHooverStop hook must not add
    // or remove children here.
    for (CArea2* child : m_children) {
        child->ClearRecursivelyHoover();
    }
}

void CArea2::DragDrop(long finger, const CPoint& point, CArea2* source, bool& handled) {
    if (!m_visible) {
        return;
    }
    CDispatchScope scope;
    if (m_popup != nullptr) {
        if (m_popup->Contains(point)) {
            m_popup->DragDrop(finger, point - m_popup->m_top_left, source, handled);
        }
        return;
    }
    // Drops are offered in list order, so of two overlapping children the lower one is asked
    // first, the reverse of a press. The finger is bound and released by the same scheme as in
    // MouseDown.
    ForFirstToLast(point, handled, [&](CArea2* child, const CPoint& local) {
        AddFinger(finger, child);
        child->DragDrop(finger, local, source, handled);
    });
    if (!handled && !m_doomed) {
        RemoveFinger(finger);
        OnDragDrop(point, source, handled);
    }
}

TPointerType CArea2::DragOver(const CPoint& point, CArea2* source, bool& handled) {
    if (!m_visible) {
        return ptNoDrop;
    }
    CDispatchScope scope;
    if (m_popup != nullptr) {
        return m_popup->Contains(point) ? m_popup->DragOver(point - m_popup->m_top_left, source, handled) : ptNoDrop;
    }
    // Each child tried overwrites the answer, but it counts only if the event was consumed. As the
    // walk stops at the consumer, the value left is the consumer's; answers of children that
    // passed are discarded in favour of OnDragOver.
    TPointerType answer = ptNoDrop;
    ForFirstToLast(point, handled,
                   [&](CArea2* child, const CPoint& local) { answer = child->DragOver(local, source, handled); });
    if (handled) {
        return answer;
    }
    return m_doomed ? ptNoDrop : OnDragOver(point, source, handled);
}

void CArea2::Gesture(const CPoint& point, bool& handled) {
    if (!m_visible) {
        return;
    }
    CDispatchScope scope;
    if (m_popup != nullptr) {
        // Passed on wherever the point lies, as with a release, so the popup may get a point
        // outside its own bounds.
        m_popup->Gesture(point - m_popup->m_top_left, handled);
        return;
    }
    ForLastToFirst(point, handled, [&](CArea2* child, const CPoint& local) { child->Gesture(local, handled); });
    if (!handled && !m_doomed) {
        OnGesture(point, handled);
    }
}

// --- keys, text and user events ---

// The visible children in list order until one consumes the event.
template <typename TCall> void CArea2::ForVisibleChildren(bool& handled, TCall call) {
    for (unsigned i = 0; i < m_children.size() && !handled && !m_doomed;) {
        CArea2* child = m_children[i];
        if (child->m_visible) {
            call(child);
        }
        i = IndexAfterCall(child, i);
    }
}

// The focused area gets the key first; when it lets it pass, the key goes on
// down the tree but passes the focused area by: an edit field that heard a
// key twice would report each change twice.
template <typename TValue>
void CArea2::DispatchKeyLike(void (CArea2::*dispatch)(TValue, bool&), void (CArea2::*hook)(TValue, bool&),
                             const TValue& value, bool& handled) {
    CDispatchScope scope;
    if (m_popup != nullptr) {
        (m_popup->*dispatch)(value, handled);
        return;
    }
    // Saved and put back at the end because dispatches nest: each level of the tree runs this
    // method, and an inner one must not erase the mark an outer one still needs.
    const CArea2* const heard_before = i_key_heard;
    if (CArea2* focus = m_focus; focus != nullptr && focus->m_visible) {
        (focus->*dispatch)(value, handled);
        // Set after the focused area's own dispatch. The levels below compare against it and skip
        // that area; the pointer is compared, not followed, so it serves even if the handler
        // removed the area.
        i_key_heard = focus;
    }
    ForVisibleChildren(handled, [&](CArea2* child) {
        if (child != i_key_heard) {
            (child->*dispatch)(value, handled);
        }
    });
    i_key_heard = heard_before;
    if (!handled && !m_doomed) {
        (this->*hook)(value, handled);
    }
}

template <typename TValue>
bool CArea2::DispatchToModal(void (CArea2::*dispatch)(TValue, bool&), const TValue& value, bool& handled) {
    // While a key is being delivered to a popup the flag stops the areas inside it from searching
    // again, so they dispatch in the normal way.
    CArea2* const modal = i_key_routed ? nullptr : ModalPopupOver();
    if (modal == nullptr) {
        return false;
    }
    CDispatchScope scope;
    // The popup's own dispatch reaches its focused field as one of its
    // children, after the popup's overrides (a dialog ends a selection
    // before Return reaches its field).
    i_key_routed = true;
    (modal->*dispatch)(value, handled);
    // A plain false restores the old state, because this point is reached only if the flag was
    // clear on entry.
    i_key_routed = false;
    // True means the event was routed, not that it was consumed: the caller stops either way, and
    // handled may still be false.
    return true;
}

// Searches from the end of the list, so if two popups opened below this area are both shown, the
// later entry wins. Popups whose owner lies in another branch are passed over.
CArea2* CArea2::ModalPopupOver() const {
    for (auto it = i_open_popup_list.rbegin(); it != i_open_popup_list.rend(); ++it) {
        CArea2* const popup = *it;
        const CArea2* const owner = popup->m_parent;
        if (popup->m_visible && !popup->m_doomed && owner != nullptr && owner->m_visible && owner->LiesWithin(this)) {
            return popup;
        }
    }
    return nullptr;
}

bool CArea2::LiesWithin(const CArea2* area) const {
    for (const CArea2* step = this; step != nullptr; step = step->m_parent) {
        // An area lies within itself, so a popup owned directly by the area asked is found too.
        if (step == area) {
            return true;
        }
    }
    return false;
}

void CArea2::KeyDown(int key, bool& handled) {
    if (DispatchToModal(&CArea2::KeyDown, key, handled)) {
        return;
    }
    DispatchKeyLike(&CArea2::KeyDown, &CArea2::OnKeyDown, key, handled);
}

// A release takes the usual way even while a popup is shown, so that what
// took the press before the popup opened lets go.
void CArea2::KeyUp(int key, bool& handled) {
    DispatchKeyLike(&CArea2::KeyUp, &CArea2::OnKeyUp, key, handled);
}

void CArea2::TextInput(std::string text, bool& handled) {
    if (DispatchToModal(&CArea2::TextInput, text, handled)) {
        return;
    }
    DispatchKeyLike(&CArea2::TextInput, &CArea2::OnTextInput, text, handled);
}

// Every child checks its own visibility.
void CArea2::UserEvent(int code, bool& handled) {
    if (!m_visible) {
        return;
    }
    CDispatchScope scope;
    if (m_popup != nullptr) {
        // A popup does not shut out user events: unless it consumes the event, the children and
        // then this area's hook get it as well.
        m_popup->UserEvent(code, handled);
    }
    for (unsigned i = 0; i < m_children.size() && !handled && !m_doomed;) {
        CArea2* child = m_children[i];
        child->UserEvent(code, handled);
        i = IndexAfterCall(child, i);
    }
    if (!handled && !m_doomed) {
        OnUserEvent(code, handled);
    }
}

// Tells the focused area that a press fell outside it. The whole subtree is walked, hidden
// children included, with the point rebased at each level. The focus is not released here; that is
// left to OnBlur.
void CArea2::Blur(const CPoint& point) {
    if (m_popup != nullptr) {
        return;
    }
    CDispatchScope scope;
    for (unsigned i = 0; i < m_children.size() && !m_doomed;) {
        CArea2* child = m_children[i];
        child->Blur(point - child->m_top_left);
        i = IndexAfterCall(child, i);
    }
    // The root is excluded by its missing parent, and a press inside the focused area leaves it
    // alone.
    if (m_doomed || m_parent == nullptr || GetRectRelative().Contains(point)) {
        return;
    }
    if (GetRoot()->m_focus == this) {
        OnBlur(point);
    }
}

// --- fingers ---

void CArea2::AddFinger(long finger, CArea2* child) {
    const auto found = m_fingers.find(finger);
    if (found == m_fingers.end()) {
        if (child != nullptr) {
            m_fingers.emplace(finger, child);
        }
    } else if (child != nullptr) {
        found->second = child;
    } else {
        m_fingers.erase(found);
    }
}

void CArea2::RemoveFinger(const CArea2* child) {
    // Several fingers can be bound to one child, so the whole map is swept: with fingers 1 and 2
    // on the same child, both entries go.
    std::erase_if(m_fingers, [child](const auto& entry) { return entry.second == child; });
}

void CArea2::RemoveFinger(long finger) {
    m_fingers.erase(finger);
}

CArea2* CArea2::GetFinger(long finger) const {
    const auto found = m_fingers.find(finger);
    return found == m_fingers.end() ? nullptr : found->second;
}

// --- focus ---

void CArea2::SetFocus(CArea2* area) {
    if (area == nullptr) {
        ReleaseFocus();
        return;
    }
    if (area->m_class_name == c_area2_edit_field_class) {
        CToolkitHost::Get().StartTextInput();
    }
    if (m_parent != nullptr) {
        m_parent->SetFocus(area);
        return;
    }
    if (m_focus != nullptr) {
        m_focus->Invalidate();
    }
    m_focus = area;
    WakeTimers();
}

void CArea2::SetFocus() {
    SetFocus(this);
}

// Clears m_focus on this area and all its ancestors, whichever area holds the focus, without
// calling OnBlur.
void CArea2::ReleaseFocus() {
    if (m_parent != nullptr) {
        m_parent->ReleaseFocus();
    }
    m_focus = nullptr;
}

bool CArea2::HasFocus() const {
    // The root itself never reports focus here, as it has no parent.
    return m_parent != nullptr && GetRoot()->m_focus == this;
}

bool CArea2::HasFocus(const CArea2* area) const {
    // Passing null asks whether nothing has the focus.
    return GetRoot()->m_focus == area;
}

void CArea2::LoopBackOnMouseMove(const CPoint& point) {
    if (m_parent != nullptr) {
        // Calls the parent's hook, not its MouseMove: that would send the move back to the child
        // holding the finger, and a child calling this from its own move hook would loop. The
        // point is passed unchanged, so the caller chooses its coordinates.
        m_parent->OnMouseMove(point);
    }
}
