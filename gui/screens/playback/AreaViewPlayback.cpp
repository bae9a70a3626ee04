/*
 * Keeps a playback's label and its two badges as ready-made pictures, so that painting only
 * composes them. A notification from the playback rebuilds the pictures it touches and invalidates
 * the tile; a selection change redraws the label in swapped colours. Both subjects are observed
 * from the moment the tile is shown until it is hidden. Changes made while it is hidden are
 * missed, so showing the tile first attaches and then rebuilds everything from the present state.
 */
#include "gui/screens/playback/AreaViewPlayback.h"

#include "base/NotifyCode.h"
#include "gui/toolkit/Texture.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxSelectionPlayback.h"

#include <string>

namespace {

const CColour8 c_view_green(0, 255, 0, 255);
const CColour8 c_view_red(255, 0, 0, 255);
const CColour8 c_view_black(0, 0, 0, 255);
// Alpha 0: a tile without a badge blends an empty picture, and what lies beneath stays visible.
const CColour8 c_view_clear(0, 0, 0, 0);
const CColour8 c_view_bundle(87, 253, 233, 255);
const CColour8 c_view_yellow(255, 255, 0, 255);
constexpr unsigned c_view_label_size = 9;
constexpr unsigned c_view_badge_size = 8;
// Below this label width in pixels an unselected tile gets no text; a selected one is still filled
// and written.
constexpr unsigned c_view_least_plain = 10;
// The playback's codes that change its label.
constexpr unsigned c_view_codes_label[] = {ncButtonFunction, ncCaption, ncLabel};

} // namespace

CAreaViewPlayback::CAreaViewPlayback(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false), m_selection(root != nullptr ? root->GetSelectionPlayback() : nullptr) {
    m_class_name = "CAreaViewPlayback";
    m_colour_pen = c_view_green;
    MakeBundle();
    MakeBackground();
}

CAreaViewPlayback::~CAreaViewPlayback() = default;

// Does nothing when already attached, so a repeated visibility call does not observe a subject
// twice.
void CAreaViewPlayback::Attach() {
    if (m_attached) {
        return;
    }
    m_attached = true;
    if (m_playback != nullptr) {
        AddSubject(m_playback);
    }
    if (m_selection != nullptr) {
        AddSubject(m_selection);
    }
}

void CAreaViewPlayback::Detach() {
    if (!m_attached) {
        return;
    }
    m_attached = false;
    RemoveAllSubjects();
}

void CAreaViewPlayback::SetPlayback(CPrxPlayback* playback) {
    if (playback == m_playback) {
        return;
    }
    if (m_attached && m_playback != nullptr) {
        RemoveSubject(m_playback);
    }
    m_playback = playback;
    // A hidden tile only remembers the playback; OnVisible observes it and builds the pictures
    // later.
    if (!GetVisible()) {
        return;
    }
    if (m_playback != nullptr) {
        AddSubject(m_playback);
    }
    // The flag still belongs to the previous playback and must be worked out again before
    // MakeLabel, which draws from it.
    m_selected = InSelection();
    MakeLabel();
    MakeBundle();
    MakeBackground();
    Invalidate();
}

void CAreaViewPlayback::SetSelected(bool selected) {
    if (selected != m_selected) {
        m_selected = selected;
        MakeLabel();
        MakeBundle();
        Invalidate();
    }
}

bool CAreaViewPlayback::InSelection() const {
    if (m_selection == nullptr || m_playback == nullptr) {
        return false;
    }
    for (unsigned i = 0; i < m_selection->GetCount(); ++i) {
        if (m_selection->GetItem(i) == m_playback) {
            return true;
        }
    }
    return false;
}

std::string CAreaViewPlayback::GetLabelText() const {
    if (m_playback == nullptr || m_playback->GetLabel().empty()) {
        return "-";
    }
    return m_playback->GetLabel();
}

// The label is two pixels smaller than the tile on each side, matching its place in OnPaint: a 60
// by 40 tile gets a 56 by 36 picture at (2, 2). Red for an invalid label replaces the text colour
// last, so it also shows on a selected tile.
void CAreaViewPlayback::MakeLabel() {
    const int width = static_cast<int>(m_width) - 4;
    const int height = static_cast<int>(m_height) - 4;
    if (width <= 0 || height <= 0) {
        m_label = COrvelImage();
        return;
    }
    m_label = COrvelImage(static_cast<unsigned>(width), static_cast<unsigned>(height), m_colour_brush);
    const bool valid = m_playback == nullptr || m_playback->GetValidLabel();
    CColour8 text = m_colour_pen;
    if (m_selected) {
        m_label.Fill(m_colour_pen, false);
        text = m_colour_brush;
    } else if (width < static_cast<int>(c_view_least_plain)) {
        // m_label_colour keeps its former value here, as no text is drawn.
        return;
    }
    if (!valid) {
        text = c_view_red;
    }
    m_label_colour = text;
    RenderTextToImage(m_label, GetLabelText(), text, "arial", c_view_label_size, CPoint(width / 2, height / 2), 2, 3);
}

void CAreaViewPlayback::MakeBundle() {
    m_bundle = COrvelImage(c_badge, c_badge, c_view_clear);
    if (m_playback == nullptr || m_playback->GetBundle() == 0) {
        return;
    }
    m_bundle.Fill(c_view_bundle, false);
    RenderTextToImage(m_bundle, std::to_string(m_playback->GetBundle()), c_view_black, "Arial", c_view_badge_size,
                      CPoint(static_cast<int>(c_badge) / 2 - 1, static_cast<int>(c_badge) / 2), 2, 2);
}

void CAreaViewPlayback::MakeBackground() {
    m_background = COrvelImage(c_badge, c_badge, c_view_clear);
    if (m_playback == nullptr || !m_playback->GetBackground()) {
        return;
    }
    m_background.Fill(c_view_yellow, false);
    RenderTextToImage(m_background, "BG", c_view_black, "Arial", c_view_badge_size,
                      CPoint(static_cast<int>(c_badge) / 2, static_cast<int>(c_badge) / 2), 2, 2);
}

void CAreaViewPlayback::UpdateObserver(CSubject* subject, unsigned code) {
    if (m_playback != nullptr && subject == static_cast<CSubject*>(m_playback)) {
        if (code == ncRelease) {
            // The pointer goes first, so that the three builders take their path for no playback
            // and do not touch the released object.
            m_playback = nullptr;
            MakeLabel();
            MakeBundle();
            MakeBackground();
        } else if (code == ncAll) {
            MakeLabel();
            MakeBundle();
            MakeBackground();
        } else if (code == ncBackground) {
            MakeBackground();
        } else if (code == ncBundle) {
            MakeBundle();
        } else {
            bool label = false;
            for (unsigned named : c_view_codes_label) {
                label = label || named == code;
            }
            if (!label) {
                return;
            }
            MakeLabel();
        }
        Invalidate();
        return;
    }
    if (m_selection != nullptr && subject == static_cast<CSubject*>(m_selection) && (code == ncAll || code == ncList)) {
        // SetSelected returns at once when nothing changed, so selecting other playbacks costs no
        // redraw here.
        SetSelected(InSelection());
    }
}

void CAreaViewPlayback::OnPaint(CTexture& target) {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    if (width == 0 || height == 0) {
        return;
    }
    // The pen colour covers the tile and the brush then covers all but a one-pixel edge, which
    // remains as the border. The badges come after the label and so lie over it.
    target.Fill(m_colour_pen, false);
    CRect inner;
    inner.Init(1, 1, width - 2, height - 2);
    target.FillRect(m_colour_brush, inner);
    target.Blend(CPoint(2, height - static_cast<int>(m_label.GetHeight()) - 2), m_label);
    target.Blend(CPoint(2, 2), m_bundle);
    target.Blend(CPoint(width - static_cast<int>(m_background.GetWidth()) - 2, 2), m_background);
}

void CAreaViewPlayback::OnMouseMove(const CPoint& point) {
    LoopBackOnMouseMove(point);
}

void CAreaViewPlayback::OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) {
    (void)point;
    (void)button;
    // A callback registered with a null user is never called, and the event then stays unhandled.
    if (!GetEnabled() || m_on_double.user == nullptr || m_on_double.function == nullptr) {
        return;
    }
    handled = true;
    m_on_double.function(m_on_double.user, this);
}

void CAreaViewPlayback::OnResize() {
    // Only the label's size follows the tile; the badges are fixed squares. A hidden tile can
    // wait, since OnVisible makes the label anew.
    if (GetVisible()) {
        MakeLabel();
    }
}

void CAreaViewPlayback::OnVisible() {
    if (!GetVisible()) {
        Detach();
        return;
    }
    Attach();
    m_selected = InSelection();
    MakeLabel();
    MakeBundle();
    MakeBackground();
    Invalidate();
}
