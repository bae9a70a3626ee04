/*
 * Shows one CArg through child controls chosen by the value's type. SetValue and the children's
 * events lead to UpdateControls, which looks the type up in a table, creates, refills or removes
 * each child to match, then lays out and repaints. Child events arrive in OnChange, which takes
 * over a new value where the child itself determines it and then tells the owner through the one
 * stored callback. The frame is drawn into an image at layout time, so painting just blends it and
 * adds the caption.
 */
#include "gui/screens/tiles/AreaControlArgument.h"

#include "app/App.h"
#include "base/ArgumentType.h"
#include "base/PossetFx.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaColourSample.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"

#include <algorithm>
#include <array>

namespace {

constexpr unsigned c_argument_font_size = 11;
constexpr TAlignment c_argument_centred = 2;
constexpr TOrientation c_argument_horizontal = 1;
// The attribute the fader keeps for its owner: a plain level.
constexpr TPossetAttribute c_argument_fader_attribute = TPossetAttribute{17};
constexpr int c_argument_inset = 4;
// The caption and separator only where they fit the box.
constexpr unsigned c_argument_caption_min_width = 60;
constexpr unsigned c_argument_caption_max_width = 1000;
constexpr unsigned c_argument_separator_min_height = 100;
constexpr float c_argument_separator_dim = 0.6f;
constexpr float c_argument_sample_ratio = 0.5f;
constexpr float c_argument_button_ratio = 0.33f;

// What each value type shows; a type not listed keeps its children.
struct SArgumentLook {
    TArgumentType type;
    bool label;
    bool fader;
    bool change;
    bool sample;
};
// The flags are label, fader, change button and sample, in that order. arUnknown has a row of its
// own so that an emptied value removes the children of the former type; without the row they would
// stay.
constexpr std::array c_argument_looks = {
    SArgumentLook{arFloat, true, true, false, false},       SArgumentLook{arUnsigned, true, false, true, false},
    SArgumentLook{arString, true, false, true, false},      SArgumentLook{arBool, true, false, true, false},
    SArgumentLook{arCoordinate, true, false, true, false},  SArgumentLook{arTime, true, false, true, false},
    SArgumentLook{arMidiAddress, true, false, true, false}, SArgumentLook{arAction, true, false, true, false},
    SArgumentLook{arActionlist, true, false, true, false},  SArgumentLook{arColour, false, false, true, true},
    SArgumentLook{arUnknown, false, false, false, false},
};

// Removes the child when it is not to be shown; true when it is.
template <class TChild> bool KeepOnly(CArea2* owner, TChild*& child, bool shown) {
    // Clearing the pointer along with the removal makes the next type that needs this child create
    // a new one.
    if (!shown && child != nullptr) {
        owner->RemoveArea(child);
        child = nullptr;
    }
    return shown;
}

} // namespace

CAreaControlArgument::CAreaControlArgument(CArea2* parent) : CArea2(parent, false, 100, 100) {
    m_class_name = "CAreaControlArgument";
    SetFontSize(c_argument_font_size);
    UpdateControls();
}

CAreaControlArgument::~CAreaControlArgument() = default;

void CAreaControlArgument::SetLabel(const std::string& caption, bool translate) {
    // Comparison and storage use the translated text, so GetLabel returns what is painted, not the
    // key passed in.
    const std::string text = translate ? CApp::Translate(caption, false) : caption;
    if (text != m_caption) {
        m_caption = text;
        Invalidate();
    }
}

void CAreaControlArgument::SetValue(const CArg& value) {
    if (value != m_value) {
        m_value = value;
        UpdateControls();
    }
}

void CAreaControlArgument::SetOnChange(void* user, TCallback callback) {
    m_user = user;
    m_callback = callback;
}

void CAreaControlArgument::UpdateControls() {
    const auto look = std::find_if(c_argument_looks.begin(), c_argument_looks.end(),
                                   [this](const SArgumentLook& row) { return row.type == m_value.GetType(); });
    // An unlisted type skips layout and repaint too, although m_value already holds the new value.
    if (look == c_argument_looks.end()) {
        return;
    }
    UpdateLabel(look->label);
    UpdateFader(look->fader);
    UpdateChange(look->change);
    UpdateSample(look->sample);
    OnResize();
    Invalidate();
}

void CAreaControlArgument::Adopt(CArea2* child) {
    AddArea(child, !m_visible);
}

void CAreaControlArgument::UpdateLabel(bool shown) {
    if (!KeepOnly(this, m_label, shown)) {
        return;
    }
    if (m_label == nullptr) {
        m_label = new CAreaLabel(this, false, false);
        m_label->SetAlignment(c_argument_centred);
        Adopt(m_label);
    }
    m_label->SetLabel(m_value.GetLabel(), false, false, false);
}

void CAreaControlArgument::UpdateFader(bool shown) {
    if (!KeepOnly(this, m_fader, shown)) {
        return;
    }
    if (m_fader == nullptr) {
        m_fader = new CAreaFaderSoft(this, c_argument_fader_attribute, true, c_argument_horizontal);
        m_fader->SetOnChange(this, AreaCallback<&CAreaControlArgument::OnChange>);
        Adopt(m_fader);
    }
    // Set on every call, not just on creation, so that a new value of the same type moves the
    // existing fader.
    m_fader->SetLevel(static_cast<float>(m_value));
}

void CAreaControlArgument::UpdateChange(bool shown) {
    // KeepOnly has to run first, since it may remove the button. A button that stays needs no
    // refill, because its caption does not depend on the value.
    if (!KeepOnly(this, m_change, shown) || m_change != nullptr) {
        return;
    }
    m_change = new CAreaButtonSoft(this, false);
    m_change->SetLabel("CHANGE", true, false, false);
    m_change->SetOnClick(this, AreaCallback<&CAreaControlArgument::OnChange>);
    Adopt(m_change);
}

void CAreaControlArgument::UpdateSample(bool shown) {
    if (!KeepOnly(this, m_sample, shown)) {
        return;
    }
    if (m_sample == nullptr) {
        m_sample = new CAreaColourSample(this);
        m_sample->SetOnChange(this, AreaCallback<&CAreaControlArgument::OnChange>);
        Adopt(m_sample);
    }
    m_sample->SetColourPen(m_value.GetColour(0).ToColour8());
}

void CAreaControlArgument::OnChange(CArea2* source) {
    // Absent children are null pointers, so without this test a null source would match a missing
    // fader below and dereference it.
    if (source == nullptr) {
        return;
    }
    if (source == m_fader) {
        m_value = m_fader->GetLevel();
        UpdateControls();
    } else if (source == m_change || source == m_sample) {
        // A Bool has two states, so the click alone determines the new value. For the other types
        // the value stays as it is and the callback is a request; the owner supplies a new value
        // through SetValue.
        if (m_value.GetType() == arBool) {
            m_value = !static_cast<bool>(m_value);
            UpdateControls();
        }
    } else {
        return;
    }
    // Runs last, so that GetValue already returns the changed value inside the callback.
    if (m_callback != nullptr) {
        m_callback(m_user, this);
    }
}

CRect CAreaControlArgument::GetClientRect() const {
    CRect rect;
    // At 100 x 100 this gives left 4, top 39, width 92 and height 61. A box smaller than head and
    // insets gets zero, not a negative size.
    rect.Init(c_argument_inset, static_cast<int>(c_caption_height) + c_argument_inset,
              std::max(0, static_cast<int>(m_width) - 2 * c_argument_inset),
              std::max(0, static_cast<int>(m_height) - static_cast<int>(c_caption_height) - c_argument_inset));
    return rect;
}

void CAreaControlArgument::OnResize() {
    PaintFrame();
    const CRect client = GetClientRect();
    // With a client height of 61, half is (61 - 4) / 2 = 28: the upper row starts at 39, the lower
    // at 39 + 28 + 1 = 68 and ends at 96. Label and sample share the upper row, fader and button
    // the lower; no type in the table shows both children of one row.
    const int half = std::max(0, (static_cast<int>(client.GetHeight()) - c_argument_inset) / 2);
    CRect upper;
    upper.Init(client.GetLeft(), client.GetTop(), static_cast<int>(client.GetWidth()), half);
    CRect lower;
    lower.Init(client.GetLeft(), upper.GetTop() + half + 1, static_cast<int>(client.GetWidth()), half);
    if (m_label != nullptr) {
        m_label->SetRect(upper);
    }
    if (m_sample != nullptr) {
        CRect sample = upper;
        sample.ShrinkToProportion(c_argument_sample_ratio, true);
        m_sample->SetRect(sample);
    }
    if (m_fader != nullptr) {
        m_fader->SetRect(lower);
    }
    if (m_change != nullptr) {
        CRect change = lower;
        change.ShrinkToProportion(c_argument_button_ratio, true);
        m_change->SetRect(change);
    }
}

void CAreaControlArgument::PaintFrame() {
    CToolkitPages::i_glyph_man.GetFrame(m_frame, m_width, m_height, false, false);
    m_frame.Fill(m_colour_pen, true);
    // Both limits are exclusive: the default 100 x 100 box has no separator, while one 101 high
    // gets it at y = 36.
    if (m_width > c_argument_caption_min_width && m_height > c_argument_separator_min_height) {
        const int y = static_cast<int>(c_caption_height) + 1;
        m_frame.DrawLine(3, y, static_cast<int>(m_width) - 4, y, m_colour_pen.Dim(c_argument_separator_dim));
    }
}

void CAreaControlArgument::OnPaint(CTexture& target) {
    target.Fill(m_colour_brush, false);
    target.Blend(m_frame);
    if (m_width <= c_argument_caption_min_width || m_width >= c_argument_caption_max_width || m_caption.empty()) {
        return;
    }
    CRect placed;
    RenderTextToImage(target, m_caption, m_colour_font,
                      CPoint(static_cast<int>(m_width) / 2, static_cast<int>(c_caption_height) / 2 + 2),
                      c_argument_centred, c_argument_centred, placed);
    // Only the rectangle of the caption is greyed, so the frame of a disabled control keeps its
    // colour.
    if (!m_enabled) {
        target.GrayOutRect(placed, m_colour_brush, false);
    }
}
