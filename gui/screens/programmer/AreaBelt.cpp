/*
 * Turns the slots of one fixture wheel into square pictures, stacks them bottom up into a single
 * strip image, and shows a window of that strip with a knob around the selected slot. Load fills
 * m_pictures, PaintGraph joins them and OnPaint only blends the finished images, so a new size,
 * personality or pattern goes through Load first. Selection runs through SetIndex, whether from a
 * programmer value or a click. Scrolling keeps two numbers: input moves m_target and OnTimer lets
 * m_offset catch up, and both the strip and the knob are placed from m_offset.
 */
#include "gui/screens/programmer/AreaBelt.h"

#include "app/App.h"
#include "app/Arg.h"
#include "base/Colour16.h"
#include "base/DmxRange.h"
#include "gui/screens/programmer/AttributePreview.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/fixture/PrxGobo.h"
#include "proxy/fixture/PrxGoboLibrary.h"
#include "proxy/fixture/PrxGoboManager.h"
#include "proxy/matrix/PrxPattern.h"
#include "proxy/matrix/PrxPatternManager.h"
#include "proxy/matrix/PrxPatternPage.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// All bits set stands for "no match". SetIndex clamps to the last picture, so a failed lookup
// passed on by SetValue ends there and not at slot 0.
constexpr unsigned c_belt_none = ~0u;
constexpr TAlignment c_belt_centre = 2;
constexpr float c_belt_dim = 0.8f;
constexpr unsigned c_belt_glyph = 32;
const CColour8 c_belt_black(0, 0, 0, 255);
const CColour8 c_belt_red(255, 0, 0, 255);
const char* const c_belt_library = "Numbered";

// "01", "02", ...: the names of the numbered gobos.
std::string BeltNumber(unsigned k) {
    // Two digits at the least: 7 gives "07" and 100 gives "100". Sixteen bytes hold the ten digits
    // of the largest 32-bit number.
    char name[16];
    std::snprintf(name, sizeof name, "%02u", k);
    return name;
}

// The gobo's picture; empty when the library or the gobo is absent.
COrvelImage BeltGobo(CPrxGoboLibrary* library, const std::string& name) {
    CPrxGobo* gobo = library != nullptr ? library->GetItem(name) : nullptr;
    return gobo != nullptr ? gobo->GetImage() : COrvelImage();
}

bool BeltEmpty(const COrvelImage& image) {
    return image.GetWidth() == 0 || image.GetHeight() == 0;
}

} // namespace

// Without a root both managers stay null, and the loaders test them before use: the belt then
// shows the missing glyph, red squares or no pictures at all. That glyph is fetched once here,
// since OrMissing hands it out for any picture that turns out empty.
CAreaBelt::CAreaBelt(CArea2* parent, CProxyLantara* root, TAttribute attribute)
    : CArea2(parent, true), m_gobos(root != nullptr ? root->GetGoboManager() : nullptr),
      m_patterns(root != nullptr ? root->GetPatternManager() : nullptr), m_attribute(attribute) {
    m_class_name = "CAreaBelt";
    SetFontSize(c_font_size);
    m_missing = CToolkitPages::i_glyph_man.Get("display", "missing", c_belt_glyph);
}

CAreaBelt::~CAreaBelt() = default;

void CAreaBelt::SetOnChange(void* user, TOnChange function) {
    m_user = user;
    m_on_change = function;
}

void CAreaBelt::ChangeCallback() {
    if (m_on_change != nullptr) {
        m_on_change(m_user, this);
    }
}

// Load, the painting and the mouse handlers ask this first. The slot size is signed and later cast
// to an unsigned image side, where a negative value would wrap to a huge one.
bool CAreaBelt::HasRoom() const {
    return GetSlotSize() > 0 && static_cast<int>(m_height) - c_top_margin - c_bottom_margin > 0;
}

int CAreaBelt::GetGraphHeight() const {
    if (m_pictures.empty() || !HasRoom()) {
        return 0;
    }
    // A strip of n slots needs n pitches less one gap, as the top slot has none above it: 10 slots
    // at pitch 45 give 445 pixels. The product is formed in 64 bits and capped afterwards, so a
    // long wheel cannot overflow an int on the way.
    const int64_t height = static_cast<int64_t>(m_pictures.size()) * m_pitch - c_slot_gap;
    return static_cast<int>(std::min<int64_t>(height, c_graph_limit));
}

int CAreaBelt::GetScrollMax() const {
    // A graph of 445 pixels in a window of 150 scrolls from 0 to 295; a graph shorter than the
    // window leaves only 0.
    return std::max(0, GetGraphHeight() - m_graph_window.GetHeight());
}

// Looks the wheel up on each call instead of keeping a pointer, so the result follows
// m_personality by itself. Callers must be ready for null.
CPrxPersWheel* CAreaBelt::FindWheel() const {
    TPart part = ptPosition;
    unsigned index = 0;
    AttributeToPart(m_attribute, part, index);
    return m_personality.GetItemWheelPart(part, index);
}

unsigned CAreaBelt::GetNumberOfSlots() const {
    const CPrxPersWheel* wheel = FindWheel();
    return wheel != nullptr ? wheel->GetCountSlot() : 0;
}

// Returns a reference to its argument or to m_missing. When the argument is a temporary, the
// result must be copied within the same expression, as the push_back calls of the loaders do.
const COrvelImage& CAreaBelt::OrMissing(const COrvelImage& picture) const {
    return BeltEmpty(picture) ? m_missing : picture;
}

COrvelImage CAreaBelt::WorkingSquare() const {
    // The slot size, not the graph's current width: on the first resize the
    // graph is painted only after loading.
    const int side = GetSlotSize();
    // Needs a slot size above zero; Load calls it only after HasRoom.
    return COrvelImage(static_cast<unsigned>(side), static_cast<unsigned>(side), c_belt_black);
}

void CAreaBelt::Load() {
    ++m_loads;
    const bool had = !m_pictures.empty();
    m_pictures.clear();
    CPrxPersWheel* wheel = FindWheel();
    if (wheel != nullptr && HasRoom()) {
        // The layer test comes before the attribute tests because in a matrix layer the Gobo 1 and
        // Gobo 2 belts show pattern pages and patterns, not the slots of the wheel.
        if (m_personality.IsMatrixLayer()) {
            LoadLayer(wheel);
        } else if (m_attribute == atMacro) {
            LoadMacro(wheel);
        } else {
            COrvelImage square = WorkingSquare();
            for (unsigned i = 0; i < wheel->GetCountSlot(); ++i) {
                // One square serves all slots, as push_back stores a copy. The fill wipes the slot
                // before, which would otherwise show through wherever DrawSlot draws nothing.
                square.Fill(c_belt_black, false);
                DrawSlot(*wheel->GetItemSlot(i), square);
                m_pictures.push_back(square);
            }
        }
    }
    // Empty before and empty now, so nothing on screen changes. A belt that has just lost its
    // pictures goes on, to be disabled and to have its old strip painted over.
    if (!had && m_pictures.empty()) {
        return;
    }
    SetEnabled(!m_pictures.empty());
    PaintGraph();
    Invalidate();
    // A shorter strip can leave the target beyond its new end; setting the target to itself clamps
    // it. Going from 10 slots to 4 at pitch 45 and a window of 150 lowers the limit from 295 to
    // 25.
    SetScrollTarget(m_target);
}

void CAreaBelt::DrawSlot(const CPrxPersSlot& slot, COrvelImage& square) const {
    if (m_attribute == atColour1 || m_attribute == atColour2 || m_attribute == atColour3) {
        DrawMultiColour(&slot, square);
    } else if (m_attribute == atGobo1 || m_attribute == atGobo2 || m_attribute == atGobo3) {
        CPrxGobo* gobo = slot.GetGobo();
        const COrvelImage picture = gobo != nullptr ? gobo->GetImage() : COrvelImage();
        square.StretchDraw(OrMissing(picture), true);
    } else if (m_attribute == atPrism) {
        // Prism glyphs are found by facet count: a slot with 3 facets asks for "facet_3" at the
        // width of the square. Without such a glyph the square stays black, while a gobo slot
        // without a picture shows the missing glyph.
        char name[32];
        std::snprintf(name, sizeof name, "facet_%u", slot.GetFacet());
        const COrvelImage glyph = CToolkitPages::i_glyph_man.Get("prism", name, square.GetWidth());
        if (!BeltEmpty(glyph)) {
            square.StretchDraw(glyph, true);
        }
    }
}

// The pictures do not follow the wheel's slots. The first one stands for no macro, then comes one
// for each range of type rtOn: three such ranges give four pictures, "--", "01", "02" and "03".
// Index k is therefore macro k, which OnPaint relies on for the number it prints.
void CAreaBelt::LoadMacro(CPrxPersWheel* wheel) {
    CPrxGoboLibrary* library = m_gobos != nullptr ? m_gobos->GetItem(c_belt_library) : nullptr;
    m_pictures.push_back(OrMissing(BeltGobo(library, "--")));
    unsigned macros = 0;
    for (unsigned i = 0; i < wheel->GetCountRange(); ++i) {
        const CPrxPersRange* range = wheel->GetItemRange(i);
        if (range != nullptr && range->GetType() == rtOn) {
            ++macros;
        }
    }
    for (unsigned k = 1; k <= macros; ++k) {
        if (library == nullptr) {
            // This method is public and may run without the size test in Load, so the side is held
            // at one pixel or more before the cast to unsigned.
            const int side = std::max(GetSlotSize(), 1);
            m_pictures.emplace_back(static_cast<unsigned>(side), static_cast<unsigned>(side), c_belt_red);
        } else {
            m_pictures.push_back(OrMissing(BeltGobo(library, BeltNumber(k))));
        }
    }
}

// Gobo 1 gets one numbered picture for each pattern page, Gobo 2 the patterns of the page chosen
// with SetPatternPageIndex, and Gobo 3 the gobos on the wheel itself. An early return or another
// attribute leaves no pictures, and Load then disables the belt.
void CAreaBelt::LoadLayer(CPrxPersWheel* wheel) {
    if (m_attribute == atGobo1) {
        CPrxGoboLibrary* library = m_gobos != nullptr ? m_gobos->GetItem(c_belt_library) : nullptr;
        if (library == nullptr || m_patterns == nullptr) {
            return;
        }
        for (unsigned k = 1; k <= m_patterns->GetCount(); ++k) {
            m_pictures.push_back(OrMissing(BeltGobo(library, BeltNumber(k))));
        }
    } else if (m_attribute == atGobo2) {
        const CPrxPatternPage* page = m_patterns != nullptr ? m_patterns->GetItem(m_page_index) : nullptr;
        if (page == nullptr || CToolkitPages::i_glyph_man.GetItem("pattern") == nullptr) {
            return;
        }
        for (unsigned i = 0; i < page->GetCount(); ++i) {
            COrvelImage glyph;
            CToolkitPages::i_glyph_man.Get(glyph, "pattern", CBasePattern::TypeToString(page->GetItem(i)->GetType()),
                                           c_belt_glyph);
            m_pictures.push_back(OrMissing(glyph));
        }
    } else if (m_attribute == atGobo3) {
        for (unsigned i = 0; i < wheel->GetCountSlot(); ++i) {
            CPrxGobo* gobo = wheel->GetItemSlot(i)->GetGobo();
            m_pictures.push_back(OrMissing(gobo != nullptr ? gobo->GetImage() : COrvelImage()));
        }
    }
}

void CAreaBelt::PaintGraph() {
    // Without room the graph becomes an empty image, which OnPaint skips.
    if (!HasRoom()) {
        m_graph = COrvelImage();
        return;
    }
    const int side = GetSlotSize();
    const int height = GetGraphHeight();
    m_graph.Resize(static_cast<unsigned short>(std::min(side, c_graph_limit)), static_cast<unsigned short>(height),
                   true);
    m_graph.Fill(c_belt_black, false);
    COrvelImage square(static_cast<unsigned>(side), static_cast<unsigned>(side), c_belt_black);
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        // Slots are placed from the lower edge upwards. With side 40, pitch 45 and height 445,
        // slot 0 starts at 405 and slot 9 at 0. At the capped height of 5120, slot 112 starts at
        // 40 and is the last one drawn, since slot 113 would start at -5.
        const int top = height - static_cast<int>(i) * m_pitch - side;
        // A wheel taller than the image limit shows the slots that fit.
        if (top < 0) {
            break;
        }
        square.StretchDraw(m_pictures[i], true);
        m_graph.Draw(0, top, square, false);
    }
    // Comes after all slots are drawn, so that the dimming covers the whole strip at once.
    if (!m_active) {
        m_graph.FillAlpha(c_belt_dim);
    }
}

void CAreaBelt::PaintFrame() {
    if (m_width == 0 || m_height == 0) {
        m_frame = COrvelImage();
        return;
    }
    CToolkitPages::i_glyph_man.GetFrame(m_frame, m_width, m_height, false, false);
    m_frame.Fill(m_colour_pen, true);
}

// The knob is a square as wide as the belt, kept in a normal and a pressed version so that OnPaint
// only has to choose. Width, active flag and pen colour are baked into both images, so a change to
// one of them must lead back here.
void CAreaBelt::PaintKnob() {
    if (m_width == 0) {
        m_knob = COrvelImage();
        m_knob_pressed = COrvelImage();
        return;
    }
    const CColour8 colour = m_active ? c_belt_red : m_colour_pen;
    CToolkitPages::i_glyph_man.GetFrame(m_knob, m_width, m_width, false, false);
    m_knob.Fill(colour, true);
    CToolkitPages::i_glyph_man.GetFrame(m_knob_pressed, m_width, m_width, false, true);
    m_knob_pressed.Fill(colour, true);
}

void CAreaBelt::SetKnobRect() {
    const int width = static_cast<int>(m_width);
    // Centres the knob on its slot. In a belt 56 wide (slot 40, pitch 45) with the window's bottom
    // at 175 and offset 0, slot 0 covers 135 to 175 and the knob 127 to 183, 8 pixels more on
    // either side. Index, offset, pitch and window all enter, so callers that change one of them
    // call this again.
    const int top = GetWindowBottom() + m_offset - m_pitch * (static_cast<int>(m_index) + 1) - 3;
    m_knob_rect.Init(0, top, width, width);
}

void CAreaBelt::OnResize() {
    const int pitch = m_pitch;
    const int window = m_graph_window.GetHeight();
    // Pitch and window come first because loading, painting and the knob are all computed from
    // them. PaintGraph is called again below since Load returns early, without painting, when the
    // belt had no pictures and still has none.
    m_pitch = GetSlotSize() + c_slot_gap;
    m_graph_window.Init(c_margin_left, c_top_margin, std::max(GetSlotSize(), 0),
                        std::max(static_cast<int>(m_height) - c_top_margin - c_bottom_margin, 0));
    Load();
    PaintFrame();
    PaintGraph();
    PaintKnob();
    // A value marked before the first layout was scrolled with no pitch:
    // bring it into view once the strip has its size.
    if (m_pitch != pitch || m_graph_window.GetHeight() != window) {
        ScrollIndexIntoView();
    }
    SetKnobRect();
}

void CAreaBelt::SetColourPen(const CColour8& colour) {
    if (colour == m_colour_pen) {
        return;
    }
    // The base call goes first, as both painters below read m_colour_pen.
    CArea2::SetColourPen(colour);
    PaintFrame();
    PaintKnob();
}

void CAreaBelt::OnPaint(CTexture& target) {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    if (!BeltEmpty(m_frame)) {
        target.Blend(CPoint(), m_frame);
    }
    if (!BeltEmpty(m_graph) && m_graph_window.GetHeight() > 0) {
        // The strip hangs from the window's bottom and is pushed down by the offset. With the
        // bottom at 175 and a graph of 445, offset 0 draws from -270 and shows the lowest slots;
        // offset 295 draws from 25, the window's top, and shows the highest.
        target.Draw(CPoint(c_margin_left, GetWindowBottom() + m_offset - static_cast<int>(m_graph.GetHeight())),
                    m_graph, m_graph_window);
    }
    if (!m_label.empty()) {
        PaintText(target, m_label_text, m_label, CPoint(width / 2, height - 13), GetLabelSize());
    }
    if (!GetEnabled() || m_pictures.empty()) {
        return;
    }
    // Slot 0 of a macro wheel is "none", slot k macro k.
    const unsigned number = m_attribute == atMacro ? m_index : m_index + 1;
    PaintText(target, m_number_text, std::to_string(number), CPoint(width / 2, 18));
    // The knob is not clipped to the graph window as the strip is, so it is drawn whole or, once
    // it touches the belt's upper or lower edge, left out.
    if (m_knob_rect.GetTop() > 0 && m_knob_rect.GetBottom() < height) {
        target.Blend(m_knob_rect.GetTopLeft(), m_dragging ? m_knob_pressed : m_knob);
    }
}

void CAreaBelt::PaintText(CBaseImage& target, SText& cache, const std::string& text, const CPoint& anchor,
                          unsigned size) {
    if (cache.text != text || !(cache.colour == m_colour_font) || cache.font != m_font || cache.size != size) {
        cache.text = text;
        cache.colour = m_colour_font;
        cache.font = m_font;
        cache.size = size;
        cache.image = COrvelImage();
        if (size == c_font_size) {
            CreateText(cache.image, text, m_colour_font);
        } else {
            CreateText(cache.image, text, m_colour_font, size);
        }
    }
    if (BeltEmpty(cache.image) || target.GetWidth() == 0 || target.GetHeight() == 0) {
        return;
    }
    CPoint point = anchor;
    AlignmentForImageRender(c_belt_centre, c_belt_centre, point, cache.image);
    target.BlendText(point, cache.image);
}

unsigned CAreaBelt::GetLabelSize() const {
    // Measured again only when the label or the width changed: a belt
    // repaints on every value it shows.
    if (m_label_fit.text == m_label && m_label_fit.width == GetWidth()) {
        return m_label_fit.size;
    }
    m_label_fit.text = m_label;
    m_label_fit.width = GetWidth();
    unsigned size = c_font_size;
    // The size goes in as the belt's own and comes back lowered if need be. A belt of 2 pixels or
    // less passes 0, where the subtraction would wrap.
    ShrinkTextByReducingFontSize(GetWidth() > 2 ? GetWidth() - 2 : 0, size, m_label, c_label_smallest_size);
    m_label_fit.size = size;
    return size;
}

void CAreaBelt::SetPersonality(const CPrxPersonality& personality) {
    if (personality == m_personality) {
        return;
    }
    m_personality = personality;
    Load();
    SetKnobRect();
}

// Turns each type of value into a slot index and leaves the clamping to SetIndex. A float is a
// share of the wheel: 0.55 of 10 slots gives 5, and 1.0 gives 10, which is clamped to 9. An
// unsigned value is the index itself, except on a prism belt, where it is a facet count. Types
// without a case select slot 0.
void CAreaBelt::SetValue(const CArg& value, bool silent) {
    unsigned index = 0;
    switch (value.GetType()) {
    case arFloat:
        index = static_cast<unsigned>(static_cast<float>(GetNumberOfSlots()) * static_cast<float>(value));
        break;
    case arUnsigned:
        index = m_attribute == atPrism ? GetIndexWithFacet(value.GetUnsigned()) : value.GetUnsigned();
        break;
    case arString: {
        const std::string& text = value.GetString();
        if (m_personality.IsMatrixLayer()) {
            // "NO_" with anything but a number after it selects slot 0
            // rather than failing in the conversion.
            if (text.size() > 3 && text.compare(0, 3, "NO_") == 0) {
                char* end = nullptr;
                const unsigned long number = std::strtoul(text.c_str() + 3, &end, 10);
                if (end != text.c_str() + 3 && *end == '\0') {
                    // The names count from one, so "NO_3" selects slot 2.
                    index = static_cast<unsigned>(number) - 1u;
                }
            }
            break;
        }
        CPrxGobo* gobo = m_gobos != nullptr ? m_gobos->StringToGobo(text) : nullptr;
        const CPrxPersWheel* wheel = m_personality.GetItemWheelAttribute(m_attribute);
        if (gobo == nullptr || wheel == nullptr) {
            break;
        }
        for (unsigned i = 0; i < wheel->GetCountSlot(); ++i) {
            // Gobos are compared by identity, not by name. A gobo that is unknown or not on the
            // wheel leaves slot 0, whereas a facet count or colour without a match selects the
            // last slot.
            if (wheel->GetItemSlot(i)->GetGobo() == gobo) {
                index = i;
                break;
            }
        }
        break;
    }
    case arColour:
        index = GetIndexOnWheel(value);
        break;
    default:
        break;
    }
    SetIndex(index, silent);
}

unsigned CAreaBelt::GetIndexOnWheel(const CArg& value) const {
    if (m_attribute != atColour1 && m_attribute != atColour2 && m_attribute != atColour3) {
        return c_belt_none;
    }
    const CPrxPersWheel* wheel = FindWheel();
    if (wheel == nullptr) {
        return c_belt_none;
    }
    const unsigned count = value.GetCountColour();
    for (unsigned i = 0; i < wheel->GetCountSlot(); ++i) {
        const CPrxPersSlot* slot = wheel->GetItemSlot(i);
        // The number of colours must agree before any colour is compared, so a slot of two colours
        // never matches a value with one, even if the first colour is the same.
        if (slot->GetCountColour() != count) {
            continue;
        }
        bool equal = true;
        for (unsigned j = 0; j < count && equal; ++j) {
            equal = slot->GetColour(j) == value.GetColour(j).ToColour8();
        }
        if (equal) {
            return i;
        }
    }
    return c_belt_none;
}

unsigned CAreaBelt::GetIndexWithFacet(unsigned facets) const {
    const CPrxPersWheel* wheel = FindWheel();
    if (wheel == nullptr) {
        return c_belt_none;
    }
    for (unsigned i = 0; i < wheel->GetCountSlot(); ++i) {
        if (wheel->GetItemSlot(i)->GetFacet() == facets) {
            return i;
        }
    }
    return c_belt_none;
}

bool CAreaBelt::SetScrollTarget(int target) {
    const int clamped = std::clamp(target, 0, GetScrollMax());
    if (clamped == m_target) {
        return false;
    }
    m_target = clamped;
    WakeTimers();
    return true;
}

// Works in distances from the strip's lower end, where slot i starts at i times the pitch. With
// pitch 45, window 150 and target 0, index 5 starts at 225 but the highest start that fits is 105,
// so the target rises by 120. The window then ends at 270, just above the slot's top at 265 and
// its gap.
void CAreaBelt::ScrollIndexIntoView() {
    const int64_t y = static_cast<int64_t>(m_index) * m_pitch;
    const int64_t target = m_target;
    const int64_t window = m_graph_window.GetHeight();
    const int64_t limit = GetScrollMax();
    // One slot below the selected one stays in view ...
    if (y < target + m_pitch) {
        m_target = static_cast<int>(std::clamp<int64_t>(y - m_pitch, 0, limit));
    }
    // ... and the selected slot with its gap in full at the top.
    const int64_t top = target - m_pitch + window;
    if (y > top) {
        m_target = static_cast<int>(std::clamp<int64_t>(m_target + (y - top), 0, limit));
    }
    if (m_target != m_offset) {
        WakeTimers();
    }
}

void CAreaBelt::SetIndex(unsigned index, bool silent) {
    const unsigned count = GetCountPicture();
    // Without pictures there is no last slot to clamp to, so the index is stored as given.
    if (count != 0) {
        index = std::min(index, count - 1);
    }
    if (index != m_index) {
        m_index = index;
        ScrollIndexIntoView();
        SetKnobRect();
        Invalidate();
    }
    if (!silent) {
        ChangeCallback();
    }
}

void CAreaBelt::SetActive(bool active) {
    if (active == m_active) {
        return;
    }
    m_active = active;
    SetKnobRect();
    PaintKnob();
    PaintGraph();
    Invalidate();
}

void CAreaBelt::SetLabel(const std::string& label) {
    if (label == m_label) {
        return;
    }
    m_label = label;
    Invalidate();
}

void CAreaBelt::SetPatternPageIndex(unsigned index) {
    if (index == m_page_index) {
        return;
    }
    m_page_index = index;
    Load();
}

void CAreaBelt::SetPatternCount(unsigned count) {
    if (count == m_pattern_count) {
        return;
    }
    // The number only serves to notice a change; LoadLayer asks the pattern manager itself how
    // many pages there are.
    m_pattern_count = count;
    Load();
}

void CAreaBelt::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    // The press counts as handled even when the belt is disabled or has no room.
    handled = true;
    if (!GetEnabled() || !HasRoom() || m_pitch <= 0) {
        return;
    }
    if (button == mbLeft) {
        m_pressed = true;
        // The knob reaches past the strip, so a press on its rim below the window starts a drag
        // without picking a slot. A press inside the strip, tested next, picks and starts a drag
        // whether or not the belt is active.
        m_dragging = m_active && m_knob_rect.Contains(point);
        if (m_dragging) {
            m_last = point;
            Invalidate();
        }
        const int y = point.GetY();
        if (y >= c_top_margin && y <= GetWindowBottom()) {
            // The row of one pitch under the pointer, counted from the
            // bottom of the strip: the gap above a slot belongs to it.
            const int64_t row = static_cast<int64_t>(GetWindowBottom()) - y + m_offset;
            // With the window's bottom at 175, offset 120 and a press at y 100, the row is 195
            // and, at pitch 45, the slot is 4.
            SetIndex(static_cast<unsigned>(std::max<int64_t>(row, 0) / m_pitch), false);
            m_last = point;
            m_dragging = true;
        }
    } else if (button == mbRight) {
        SetIndex(0, false);
    }
}

void CAreaBelt::OnMouseMove(const CPoint& point) {
    if (!m_pressed || !m_dragging) {
        return;
    }
    const int dy = point.GetY() - m_last.GetY();
    m_last = point;
    // Moving down raises the target, which lowers the strip, so the pictures follow the pointer.
    SetScrollTarget(m_target + dy);
    SetKnobRect();
    Invalidate();
}

void CAreaBelt::OnMouseUp(const CPoint& point, bool& handled) {
    (void)point;
    handled = true;
    m_pressed = false;
    m_dragging = false;
    Invalidate();
}

void CAreaBelt::OnMouseWheel(const CPoint& point, int delta, bool& handled) {
    (void)point;
    (void)handled;
    if (!GetEnabled() || !HasRoom() || m_pitch <= 0) {
        return;
    }
    const int steps = std::abs(delta);
    for (int i = 0; i < steps; ++i) {
        int target = m_target;
        // Each step snaps to a slot border before it moves by whole pitches. Downwards the border
        // is counted from the strip's lower end: at pitch 45, target 100 goes to 90, then 45.
        // Upwards it is counted from the top end: with graph 445 and window 150, target 100 goes
        // to 115, then 160, and so lands exactly on 295.
        if (delta > 0) {
            const int rest = target % m_pitch;
            target -= rest == 0 ? m_pitch : rest;
        } else {
            const int rest = (GetGraphHeight() - target - m_graph_window.GetHeight()) % m_pitch;
            target += rest == 0 ? m_pitch : rest;
        }
        // At either end of the range the target stays put, and no tick is played.
        if (SetScrollTarget(target)) {
            CToolkitHost::Get().Play("tick");
        }
    }
}

void CAreaBelt::OnTimer(float delta) {
    (void)delta;
    // A new target wakes the timers again.
    if (m_offset == m_target) {
        TimerIdle();
        return;
    }
    // Half the remaining distance, rounded up, so the last pixel is covered.
    if (m_offset < m_target) {
        // A distance of 5 is covered in steps of 3, 1 and 1.
        m_offset += (m_target - m_offset + 1) / 2;
    } else {
        m_offset -= (m_offset - m_target + 1) / 2;
    }
    // The knob is placed from the offset, so it has to move along with the strip.
    SetKnobRect();
    Invalidate();
}
