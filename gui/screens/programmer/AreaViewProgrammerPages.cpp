// The pages of the programmer panel: what each shows of the attribute
// wheels, the selection and the programmer, and where its controls go.

#include "gui/screens/programmer/AreaViewProgrammer.h"

#include "app/App.h"
#include "base/Colour16.h"
#include "base/Coordinate.h"
#include "base/Fx.h"
#include "gui/screens/programmer/AreaBelt.h"
#include "gui/toolkit/AreaAxis.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/dashboard/PrxDashboardProgWheel.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"
#include "proxy/personality/PrxPersonality.h"
#include "proxy/programmer/PrxProgrammer.h"
#include "proxy/programmer/PrxProgrammerStream.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace {

// A page wider than 330 gets a gap of 4 between its controls; at 330 or less the gap is 0, which
// leaves the whole width to the controls. The button column of the Position page keeps the gap at
// any width.
constexpr unsigned c_prog_page_wide = 330;
constexpr unsigned c_prog_page_gap = 4;
// Height of the strip at the foot of a page: the shutter button on Beam, Pick and the FX button on
// Colour Mix.
constexpr int c_prog_page_shutter = 60;
constexpr int c_prog_page_column = 70;
constexpr unsigned c_prog_page_icon = 32;
constexpr TOrientation c_prog_page_vertical = 0;
constexpr TOrientation c_prog_page_horizontal = 1;
// The dashboard's Position wheels by index: three of them carry attribute 0.
constexpr int c_prog_wheel_pan = 0;
constexpr int c_prog_wheel_tilt = 1;
constexpr int c_prog_wheel_speed = 2;
constexpr int c_prog_wheel_fx = 3;
constexpr int c_prog_wheel_position = 9;
// The Colour Mix page's faders by wheel index, and its FX wheel.
constexpr unsigned c_prog_mix_faders = 10;
constexpr unsigned c_prog_mix_red = 0;
constexpr unsigned c_prog_mix_uv = 6;
// The groups follow each other without a hole: 0 to 6 are red to UV, 7 to 9 cyan to yellow, and
// 10, the first index past the faders, is the FX wheel. SendMix and ShowMixWheel use the fader
// numbers as positions in the result of MixFaders.
constexpr unsigned c_prog_mix_cyan = 7;
constexpr unsigned c_prog_mix_wheel_fx = 10;

// The Beam page's faders, left to right.
constexpr TAttribute c_prog_beam_faders[] = {atDimmer, atIris,         atFocus,       atZoom,
                                             atFrost,  atStrobeLinear, atStrobePulse, atStrobeRandom};

CRect ProgPageRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

} // namespace

// Gives the fader one level per distinct value, in order of first appearance, so that fixtures
// sharing a level count once: 0.5, 0.2, 0.5 becomes 0.5, 0.2. An empty list is passed on as well,
// so the fader is told when no values are left.
void SetFaderLevel(CAreaFaderSoft* fader, const std::vector<CArg>& values) {
    if (fader == nullptr) {
        return;
    }
    // Reused between calls: the panel runs on the GUI thread only.
    static std::unordered_set<uint32_t> seen;
    // The set outlives the call; without this clear, a level already seen for another fader would
    // be dropped here.
    seen.clear();
    std::vector<float> levels;
    levels.reserve(values.size());
    for (const CArg& value : values) {
        const float level = static_cast<float>(value);
        // Equal floats must meet: -0 is 0.
        const float key = level == 0.0f ? 0.0f : level;
        uint32_t bits = 0;
        // The keys are bit patterns, so a NaN meets an identical NaN. Compared as floats, no NaN
        // equals another and each one would be kept.
        std::memcpy(&bits, &key, sizeof(bits));
        if (seen.insert(bits).second) {
            levels.push_back(level);
        }
    }
    fader->SetLevels(levels);
}

// --- helpers shared by the pages ---

void CAreaViewProgrammer::SetPenOf(CArea2* area, const CColour8& colour) {
    // The setter is skipped when the pen already has this colour, so callers can refresh freely
    // without comparing first.
    if (area != nullptr && !(area->GetColourPen() == colour)) {
        area->SetColourPen(colour);
    }
}

// Searches the selected fixtures for programmer changes of this attribute and returns the icon of
// one shape. With last set the loop runs to the end and the last change wins; otherwise it stops
// at the first. For fixtures holding shape A, nothing and shape B that gives B or A. Without a
// change the image is empty, and shape, if asked for, is that of a default CFx.
COrvelImage CAreaViewProgrammer::FxIcon(TAttribute attribute, bool last, int* shape) const {
    CFx fx;
    bool found = false;
    // A missing selection or programmer counts as an empty selection, so the loop body needs no
    // check of either pointer.
    const unsigned count = m_selection != nullptr && m_programmer != nullptr ? m_selection->GetCount() : 0;
    for (unsigned i = 0; i < count && (last || !found); ++i) {
        const CPrxFixtureSub* sub = m_selection->GetItem(i);
        const CPrxProgrammerStream* stream = sub != nullptr ? m_programmer->GetItem(sub) : nullptr;
        const CPrxProgrammerChange* change = stream != nullptr ? stream->GetItemByAttribute(attribute) : nullptr;
        if (change != nullptr) {
            fx = static_cast<CFx>(change->GetArgument());
            found = true;
        }
    }
    if (shape != nullptr) {
        *shape = static_cast<int>(fx.GetShape());
    }
    return found ? CToolkitPages::i_glyph_man.Get("shape", CFx::ShapeToString(fx.GetShape()), c_prog_page_icon)
                 : COrvelImage();
}

// Tells whether Home has something to undo: true as soon as one selected fixture holds a position
// in the programmer that differs from the default coordinate. A change that holds just that
// default does not count.
bool CAreaViewProgrammer::Moved() const {
    const unsigned count = m_selection != nullptr && m_programmer != nullptr ? m_selection->GetCount() : 0;
    for (unsigned i = 0; i < count; ++i) {
        const CPrxFixtureSub* sub = m_selection->GetItem(i);
        const CPrxProgrammerStream* stream = sub != nullptr ? m_programmer->GetItem(sub) : nullptr;
        const CPrxProgrammerChange* change = stream != nullptr ? stream->GetItemByAttribute(atPosition) : nullptr;
        if (change != nullptr && !(static_cast<CCoordinate>(change->GetArgument()) == CCoordinate())) {
            return true;
        }
    }
    return false;
}

// Refreshes one fader from its wheel. With ready false the pen is left as it is, not set back to
// the panel's pen. A null fader or wheel makes the call do nothing.
void CAreaViewProgrammer::ShowFaderWheel(CAreaFaderSoft* fader, const CPrxDashboardProgWheel* wheel, bool ready) {
    if (fader == nullptr || wheel == nullptr) {
        return;
    }
    fader->SetColourBar(ActiveColour(wheel->GetActive()));
    if (ready) {
        SetPenOf(fader, wheel->GetWheelReady() ? i_colour_wheel : GetColourPen());
    }
    fader->SetEnabled(wheel->GetEnabled());
    SetFaderLevel(fader, wheel->GetValues());
}

// The wheel supplies the active and enabled states, while the icon comes from the selection's
// programmer changes through FxIcon, which also reports the shape for the caption. Both pointers
// must be valid, as neither is checked.
void CAreaViewProgrammer::ShowFxWheel(CAreaButtonSoft* button, const CPrxDashboardProgWheel* wheel,
                                      TAttribute attribute) {
    int shape = shNone;
    button->SetIcon(FxIcon(attribute, false, &shape));
    SetPenOf(button, ActiveColour(wheel->GetActive()));
    button->SetEnabled(wheel->GetEnabled());
    // The intensity FX caption gives way to the shape's icon.
    if (attribute == atIntensityFx) {
        button->SetLabel(shape == shNone ? "FX" : "", false, false, false);
    }
}

// Hands the pad one point for each wheel value that is a coordinate. Values of another type are
// left out, so the list can be shorter than the wheel, or empty.
void CAreaViewProgrammer::ShowAxisWheel(const CPrxDashboardProgWheel* wheel) {
    m_axis->SetEnabled(wheel->GetEnabled());
    std::vector<CArg2> list;
    list.reserve(wheel->GetCount());
    for (const CArg& value : wheel->GetValues()) {
        if (value.GetType() == arCoordinate) {
            list.emplace_back(static_cast<CCoordinate>(value));
        }
    }
    m_axis->SetList(list);
}

// --- Beam ---

void CAreaViewProgrammer::UpdateControlsBeam() {
    // The page is shown even without a dashboard; the marks of the active wheels are what needs
    // one. Enabled states, levels and icons are left to UpdateValuesBeam.
    ShowPage(ppBeam);
    if (m_dashboard == nullptr) {
        return;
    }
    for (const TAttribute attribute : c_prog_beam_faders) {
        GetFader(attribute)->SetColourBar(ActiveColour(m_dashboard->GetActiveWheel(attribute)));
    }
    SetPenOf(m_intensity_fx, ActiveColour(m_dashboard->GetActiveWheel(atIntensityFx)));
    SetPenOf(m_iris_fx, ActiveColour(m_dashboard->GetActiveWheel(atIrisFx)));
}

// Full refresh from the dashboard's present state, where UpdateObserverWheelBeam handles one
// changed wheel. A wheel the dashboard lacks leaves its control as it was, except for the
// intensity FX caption, which is set either way.
void CAreaViewProgrammer::UpdateValuesBeam() {
    if (m_dashboard == nullptr) {
        return;
    }
    int shape = shNone;
    // Fetched before any wheel is looked up, because the caption below needs the shape even when
    // there is no intensity FX wheel.
    const COrvelImage intensity = FxIcon(atIntensityFx, true, &shape);
    const COrvelImage iris = FxIcon(atIrisFx, true, nullptr);
    for (const TAttribute attribute : c_prog_beam_faders) {
        if (const CPrxDashboardProgWheel* wheel = m_dashboard->GetItem(attribute); wheel != nullptr) {
            CAreaFaderSoft* fader = GetFader(attribute);
            fader->SetEnabled(wheel->GetEnabled());
            SetFaderLevel(fader, wheel->GetValues());
        }
    }
    if (const CPrxDashboardProgWheel* wheel = m_dashboard->GetItem(atIntensityFx); wheel != nullptr) {
        m_intensity_fx->SetEnabled(wheel->GetEnabled());
        m_intensity_fx->SetIcon(intensity);
    }
    // The caption gives way to an icon also after a full refresh, so that
    // a panel shown on an empty selection reads "FX".
    m_intensity_fx->SetLabel(shape == shNone ? "FX" : "", false, false, false);
    if (const CPrxDashboardProgWheel* wheel = m_dashboard->GetItem(atIrisFx); wheel != nullptr) {
        m_iris_fx->SetEnabled(wheel->GetEnabled());
        m_iris_fx->SetIcon(iris);
    }
    if (const CPrxDashboardProgWheel* wheel = m_dashboard->GetItem(atShutter); wheel != nullptr) {
        m_shutter->SetEnabled(wheel->GetEnabled());
        // One button shows one state, so the first value stands for the whole wheel: on, off, off
        // reads as on.
        m_shutter->SetOn(static_cast<bool>(wheel->GetItem(0)));
    }
}

// Routes one changed wheel to its control. The two FX attributes and the shutter are tested before
// the range, so wherever they lie in the enum they cannot end up in the fader branch. An attribute
// that fits none of the tests is ignored.
void CAreaViewProgrammer::UpdateObserverWheelBeam(CPrxDashboardProgWheel* wheel, unsigned /*code*/) {
    const TAttribute attribute = wheel->GetAttribute();
    if (attribute == atIntensityFx) {
        ShowFxWheel(m_intensity_fx, wheel, atIntensityFx);
    } else if (attribute == atIrisFx) {
        ShowFxWheel(m_iris_fx, wheel, atIrisFx);
    } else if (attribute == atShutter) {
        SetPenOf(m_shutter, ActiveColour(wheel->GetActive()));
        m_shutter->SetEnabled(wheel->GetEnabled());
        m_shutter->SetOn(static_cast<bool>(wheel->GetItem(0)));
    } else if (attribute >= atDimmer && attribute <= atStrobeRandom) {
        ShowFaderWheel(GetFader(attribute), wheel, true);
    }
}

// Works in three passes, each reading rectangles set by the one before: the eight faders in a row,
// the shutter under the three strobe faders, then the FX buttons over dimmer and iris. Starting
// from the full row each time keeps repeated resizes from cutting the faders shorter and shorter.
void CAreaViewProgrammer::ResizeBeam(const CRect& page) {
    const unsigned gap = page.GetWidth() > static_cast<int>(c_prog_page_wide) ? c_prog_page_gap : 0;
    std::vector<CArea2*> faders;
    for (const TAttribute attribute : c_prog_beam_faders) {
        faders.push_back(GetFader(attribute));
    }
    ArrangeControls(faders, page, gap, c_prog_page_horizontal);
    const CArea2* first = GetFader(atStrobeLinear);
    const CArea2* last = GetFader(atStrobeRandom);
    // Has to be read before the strobe faders are shortened, as their bottom then no longer marks
    // the foot of the row. A bottom of 400 puts the button's top at 340.
    const int shutterTop = last->GetBottom() - c_prog_page_shutter;
    // Spans the strobe faders from the left edge of the first to the right edge of the last: lefts
    // of 220 and 308 with a width of 40 give 308 + 40 - 220 = 128.
    m_shutter->SetRect(ProgPageRect(first->GetLeft(), shutterTop,
                                    last->GetLeft() + static_cast<int>(last->GetWidth()) - first->GetLeft(),
                                    c_prog_page_shutter));
    for (const TAttribute attribute : {atStrobeLinear, atStrobePulse, atStrobeRandom}) {
        CArea2* fader = GetFader(attribute);
        // Only the foot of the fader moves, up to one gap above the shutter: with a shutter top of
        // 340, a gap of 4 and a fader top of 0 the height is 336.
        fader->SetRect(ProgPageRect(fader->GetLeft(), fader->GetTop(), static_cast<int>(fader->GetWidth()),
                                    shutterTop - static_cast<int>(gap) - fader->GetTop()));
    }
    // Each FX button is a square over its fader, which starts below it.
    for (const auto& [button, attribute] : {std::pair<CArea2*, TAttribute>{m_intensity_fx, atDimmer},
                                            std::pair<CArea2*, TAttribute>{m_iris_fx, atIris}}) {
        CArea2* fader = GetFader(attribute);
        const int side = static_cast<int>(fader->GetWidth());
        // Takes over the fader's corner, so it must come before the fader is moved down below.
        button->SetRect(ProgPageRect(fader->GetLeft(), fader->GetTop(), side, side));
        const int top = button->GetBottom() + static_cast<int>(gap);
        // The fader gives up the button's height and the gap but still ends at the page's bottom:
        // a top of 44 and a page bottom of 400 make it 356 high.
        fader->SetRect(ProgPageRect(fader->GetLeft(), top, side, page.GetBottom() - top));
    }
}

// --- Position ---

void CAreaViewProgrammer::UpdateControlsPosition() {
    // Sets the page and its active marks; enabled states, levels, points and the icon come from
    // UpdateValuesPosition.
    ShowPage(ppPosition);
    if (m_dashboard == nullptr) {
        return;
    }
    m_axis->SetActive(m_dashboard->GetActiveWheel(atPosition));
    m_axis->SetFine(m_dashboard->GetOn(dpbShift));
    GetFader(atSpeed)->SetColourBar(ActiveColour(m_dashboard->GetActiveWheel(atSpeed)));
    SetPenOf(m_position_fx, ActiveColour(m_dashboard->GetActiveWheel(atShape)));
}

void CAreaViewProgrammer::UpdateValuesPosition() {
    if (m_dashboard == nullptr) {
        return;
    }
    // Home depends on what the programmer holds for the selection, not on a wheel's enabled state,
    // so Moved works it out.
    m_home->SetEnabled(Moved());
    m_flip->SetEnabled(m_dashboard->GetEnableWheel(atShape));
    m_position_fx->SetEnabled(m_dashboard->GetEnableWheel(atShape));
    m_position_fx->SetIcon(FxIcon(atShape, true, nullptr));
    m_fanning->SetEnabled(m_dashboard->GetEnableWheel(atPosition));
    // The cast to unsigned asks for a wheel by index, unlike the lookups by TAttribute on the Beam
    // page: an attribute could not tell apart wheels that share one.
    if (const CPrxDashboardProgWheel* wheel = m_dashboard->GetItem(static_cast<unsigned>(c_prog_wheel_speed));
        wheel != nullptr) {
        CAreaFaderSoft* speed = GetFader(atSpeed);
        speed->SetEnabled(wheel->GetEnabled());
        SetFaderLevel(speed, wheel->GetValues());
    }
    if (const CPrxDashboardProgWheel* wheel = m_dashboard->GetItem(static_cast<unsigned>(c_prog_wheel_position));
        wheel != nullptr) {
        ShowAxisWheel(wheel);
    }
}

// Switches on the index instead of the attribute, since several Position wheels share one
// attribute. Other indices reach the default and change nothing.
void CAreaViewProgrammer::UpdateObserverWheelPosition(CPrxDashboardProgWheel* wheel, unsigned /*code*/) {
    switch (wheel->GetIndex()) {
    // Pan and tilt have no control of their own here, but a change of either can take a fixture
    // off its default position or back to it, which is what Home depends on.
    case c_prog_wheel_pan:
    case c_prog_wheel_tilt:
        m_home->SetEnabled(Moved());
        m_flip->SetEnabled(m_dashboard->GetEnableWheel(atShape));
        m_fanning->SetEnabled(m_dashboard->GetEnableWheel(atPosition));
        return;
    case c_prog_wheel_speed:
        // The speed fader never takes the encoders' colour.
        ShowFaderWheel(GetFader(atSpeed), wheel, false);
        return;
    case c_prog_wheel_fx:
        ShowFxWheel(m_position_fx, wheel, atShape);
        return;
    case c_prog_wheel_position:
        // Set here because ShowAxisWheel covers just the enabled state and the points.
        m_axis->SetActive(wheel->GetActive());
        ShowAxisWheel(wheel);
        return;
    default:
        return;
    }
}

// Lays the page out from the right: the button column of 70, the speed fader beside it, and the
// pad over what is left. On a page from 0 to 400 with a fader width of 40, the column starts at
// 330, the fader at 290, and the pad is 290 wide.
void CAreaViewProgrammer::ResizePosition(const CRect& page) {
    const CRect column = ProgPageRect(page.GetRight() - c_prog_page_column, page.GetTop(), c_prog_page_column,
                                      static_cast<int>(page.GetHeight()));
    ArrangeControls({m_home, m_flip, m_position_fx, m_fanning}, column, c_prog_page_gap, c_prog_page_vertical);
    // The speed fader matches the Beam page's fader width on this page, also
    // before Beam was shown: the frost fader's first width (70) left the pad
    // too narrow to use on small windows. Beam's controls are hidden here.
    ResizeBeam(page);
    const int width = static_cast<int>(GetFader(atFrost)->GetWidth());
    // Home's left edge stands for that of the column, so the column has to be arranged before this
    // line.
    const int left = m_home->GetLeft() - width;
    GetFader(atSpeed)->SetRect(ProgPageRect(left, page.GetTop(), width, static_cast<int>(page.GetHeight())));
    m_axis->SetRect(
        ProgPageRect(page.GetLeft(), page.GetTop(), left - page.GetLeft(), static_cast<int>(page.GetHeight())));
}

// --- Colour Mix ---

std::vector<CAreaFaderSoft*> CAreaViewProgrammer::MixFaders() const {
    // The result keeps the order of m_controls, and callers index it by wheel index. The Colour
    // Mix fader rows therefore have to stand in wheel order: red, green, blue, cold, warm, amber,
    // UV, cyan, magenta, yellow.
    std::vector<CAreaFaderSoft*> faders;
    faders.reserve(c_prog_mix_faders);
    for (const SControl& control : m_controls) {
        if (control.row->page == ppColourmix && control.row->kind == ckFader) {
            // The unchecked cast relies on a ckFader row having a CAreaFaderSoft as its area.
            faders.push_back(static_cast<CAreaFaderSoft*>(control.area));
        }
    }
    return faders;
}

void CAreaViewProgrammer::UpdateControlsColourMix() {
    ShowPage(ppColourmix);
    if (m_dashboard == nullptr) {
        return;
    }
    // The bars' own colours tell that the group holds a programmer value.
    const bool rgb = m_dashboard->GetActiveWheel(atColourRgb);
    const bool cmy = m_dashboard->GetActiveWheel(atColourCmy);
    for (const SControl& control : m_controls) {
        if (control.row->page == ppColourmix && control.row->kind == ckFader) {
            // A group lights up as a whole: when the RGB wheel is active, each RGB fader gets its
            // own bar colour, even one that stands at 0.
            const bool active = control.row->attribute == atColourRgb ? rgb : cmy;
            static_cast<CAreaFaderSoft*>(control.area)->SetColourBar(active ? control.row->bar : GetColourPen());
        }
    }
    SetPenOf(m_colour_mix_fx, ActiveColour(m_dashboard->GetActiveWheel(atColourMixFx)));
}

// Serves both the full refresh and a single wheel change. Indices 0 to 9 lead to the fader at the
// same position, 10 to the FX button, and any other index does nothing.
void CAreaViewProgrammer::ShowMixWheel(const CPrxDashboardProgWheel* wheel) {
    const int index = wheel->GetIndex();
    if (index >= 0 && index < static_cast<int>(c_prog_mix_faders)) {
        const std::vector<CAreaFaderSoft*> faders = MixFaders();
        CAreaFaderSoft* fader = faders[index];
        // m_index leads from the area back to its entry in m_controls, whose row knows the bar
        // colour.
        const SControlRow& row = *m_controls[m_index.at(fader)].row;
        fader->SetColourBar(wheel->GetActive() ? row.bar : GetColourPen());
        SetPenOf(fader, wheel->GetWheelReady() ? i_colour_wheel : GetColourPen());
        fader->SetEnabled(wheel->GetEnabled());
        SetFaderLevel(fader, wheel->GetValues());
        // A selection changes the wheels without a page change: "Pick"
        // follows the red and cyan faders here too.
        m_pick->SetEnabled(faders[c_prog_mix_red]->GetEnabled() || faders[c_prog_mix_cyan]->GetEnabled());
    } else if (index == static_cast<int>(c_prog_mix_wheel_fx)) {
        m_colour_mix_fx->SetIcon(FxIcon(atColourMixFx, false, nullptr));
        SetPenOf(m_colour_mix_fx, ActiveColour(wheel->GetActive()));
        m_colour_mix_fx->SetEnabled(wheel->GetEnabled());
        m_colour_mix_fx->SetLabel(wheel->GetActive() ? "" : "FX", false, false, false);
    }
}

void CAreaViewProgrammer::UpdateValuesColourMix() {
    if (m_dashboard == nullptr) {
        return;
    }
    // The bound is inclusive so that index 10, the FX wheel, takes part after the ten faders.
    for (unsigned index = 0; index <= c_prog_mix_wheel_fx; ++index) {
        if (const CPrxDashboardProgWheel* wheel = m_dashboard->GetItem(index); wheel != nullptr) {
            ShowMixWheel(wheel);
        }
    }
    // Repeated after the loop so that Pick is set even when the dashboard has none of the fader
    // wheels and ShowMixWheel did not touch it.
    const std::vector<CAreaFaderSoft*> faders = MixFaders();
    m_pick->SetEnabled(faders[c_prog_mix_red]->GetEnabled() || faders[c_prog_mix_cyan]->GetEnabled());
}

void CAreaViewProgrammer::UpdateObserverWheelColourMix(CPrxDashboardProgWheel* wheel, unsigned /*code*/) {
    ShowMixWheel(wheel);
}

// Sends a whole colour group, not just the fader that moved: seven channels for atColourRgb, three
// for any other attribute. The levels are read from the faders, so these must be up to date before
// the call, and a dashboard must be set.
void CAreaViewProgrammer::SendMix(TAttribute attribute) {
    const std::vector<CAreaFaderSoft*> faders = MixFaders();
    // A fader's level is its highest mark: a mixed selection gets one colour.
    const auto level = [&faders](unsigned index) { return std::clamp(faders[index]->GetLevel(), 0.0f, 1.0f); };
    // The channels of the group that is not sent keep the values of a new CColour16.
    CColour16 colour;
    if (attribute == atColourRgb) {
        colour.SetRed(level(0));
        colour.SetGreen(level(1));
        colour.SetBlue(level(2));
        colour.SetCold(level(3));
        colour.SetWarm(level(4));
        colour.SetAmber(level(5));
        colour.SetUv(level(6));
    } else {
        colour.SetCyan(level(c_prog_mix_cyan));
        colour.SetMagenta(level(c_prog_mix_cyan + 1));
        colour.SetYellow(level(c_prog_mix_cyan + 2));
    }
    m_dashboard->SetAttribute(attribute, CArg(colour));
}

// All ten faders share one row; then the seven from red to UV give up their lowest 60 pixels and
// the gap to Pick and the FX button. Cyan, magenta and yellow keep the full height.
void CAreaViewProgrammer::ResizeColourMix(const CRect& page) {
    const unsigned gap = page.GetWidth() > static_cast<int>(c_prog_page_wide) ? c_prog_page_gap : 0;
    const std::vector<CAreaFaderSoft*> faders = MixFaders();
    ArrangeControls(std::vector<CArea2*>(faders.begin(), faders.end()), page, gap, c_prog_page_horizontal);
    const CArea2* red = faders[c_prog_mix_red];
    const CArea2* uv = faders[c_prog_mix_uv];
    // Half the span from red to UV, less the gap between the two buttons. Seven faders of 40 with
    // gaps of 4 put UV at 264: (264 - 4 + 40 - 0) / 2 = 150. Pick then covers 0 to 150 and the FX
    // button 154 to 304, which is UV's right edge. An odd span loses one pixel.
    const unsigned width = static_cast<unsigned>(uv->GetLeft() - static_cast<int>(gap) +
                                                 static_cast<int>(uv->GetWidth()) - red->GetLeft()) /
                           2;
    const int top = red->GetBottom() - c_prog_page_shutter;
    m_pick->SetRect(ProgPageRect(red->GetLeft(), top, static_cast<int>(width), c_prog_page_shutter));
    m_colour_mix_fx->SetRect(ProgPageRect(m_pick->GetLeft() + static_cast<int>(width + gap), top,
                                          static_cast<int>(width), c_prog_page_shutter));
    // Worked out before the loop, because red is itself the first fader to be resized there.
    const int height = top - static_cast<int>(gap) - red->GetTop();
    for (unsigned i = c_prog_mix_red; i <= c_prog_mix_uv; ++i) {
        faders[i]->SetRect(
            ProgPageRect(faders[i]->GetLeft(), red->GetTop(), static_cast<int>(faders[i]->GetWidth()), height));
    }
}

// --- Colour Fix ---

void CAreaViewProgrammer::UpdateControlsColourFixed() {
    ShowPage(ppColourfix);
    if (m_dashboard == nullptr) {
        return;
    }
    for (const TAttribute attribute : {atColour1, atColour2, atColour3}) {
        // Belts have an active state of their own where the faders use the colour bar.
        static_cast<CAreaBelt*>(GetControl(ppColourfix, attribute))->SetActive(m_dashboard->GetActiveWheel(attribute));
    }
    // Counts through the enum, so each attribute from atColour1Scroll to atCtc needs a fader: the
    // result of GetFader is used without a check. An attribute inserted between the two needs a
    // control as well.
    for (int a = atColour1Scroll; a <= atCtc; ++a) {
        const auto attribute = static_cast<TAttribute>(a);
        GetFader(attribute)->SetColourBar(ActiveColour(m_dashboard->GetActiveWheel(attribute)));
    }
}

void CAreaViewProgrammer::UpdateValuesColourFixed() {
    if (m_dashboard == nullptr) {
        return;
    }
    for (const TAttribute attribute : {atColour1, atColour2, atColour3}) {
        if (const CPrxDashboardProgWheel* wheel = m_dashboard->GetItem(attribute); wheel != nullptr) {
            auto* belt = static_cast<CAreaBelt*>(GetControl(ppColourfix, attribute));
            // A belt gets the wheel's first value alone, while the faders below get the whole
            // list.
            belt->SetValue(wheel->GetItem(0), true);
            belt->SetEnabled(wheel->GetEnabled());
        }
    }
    for (int a = atColour1Scroll; a <= atCtc; ++a) {
        const auto attribute = static_cast<TAttribute>(a);
        if (const CPrxDashboardProgWheel* wheel = m_dashboard->GetItem(attribute); wheel != nullptr) {
            CAreaFaderSoft* fader = GetFader(attribute);
            fader->SetEnabled(wheel->GetEnabled());
            SetFaderLevel(fader, wheel->GetValues());
        }
    }
}

void CAreaViewProgrammer::UpdateObserverWheelColourFix(CPrxDashboardProgWheel* wheel, unsigned /*code*/) {
    const TAttribute attribute = wheel->GetAttribute();
    if (attribute >= atColour1 && attribute <= atColour3) {
        auto* belt = static_cast<CAreaBelt*>(GetControl(ppColourfix, attribute));
        belt->SetEnabled(wheel->GetEnabled());
        SetPenOf(belt, wheel->GetWheelReady() ? i_colour_wheel : GetColourPen());
        // The personality goes in before the value. SendBeltColour later reads it back to turn the
        // belt's index into a slot.
        belt->SetPersonality(wheel->GetPersonality());
        belt->SetValue(wheel->GetItem(0), true);
        belt->SetActive(wheel->GetActive());
    } else if (attribute >= atColour1Scroll && attribute <= atCtc) {
        ShowFaderWheel(GetFader(attribute), wheel, true);
    }
}

// Turns the belt's position into a value: the personality's wheel for the attribute, the slot at
// the belt's index, then that slot's argument. If the wheel or the slot is missing, a default CArg
// is sent instead of nothing. A dashboard must be set.
void CAreaViewProgrammer::SendBeltColour(const CAreaBelt* belt, TAttribute attribute) {
    // Held in a local so that it lives until the slot found through it has been read.
    const CPrxPersonality personality = belt->GetPersonality();
    const CPrxPersWheel* wheel = personality.GetItemWheelAttribute(attribute);
    const CPrxPersSlot* slot = wheel != nullptr ? wheel->GetItemSlot(belt->GetIndex()) : nullptr;
    m_dashboard->SetAttribute(attribute, slot != nullptr ? slot->GetArgument() : CArg());
}

// Eight cells side by side: colour 1 has its scroll and random faders in cells of their own, while
// colours 2 and 3 have one cell each for both, split in a second step.
void CAreaViewProgrammer::ResizeColourFixed(const CRect& page) {
    const unsigned gap = page.GetWidth() > static_cast<int>(c_prog_page_wide) ? c_prog_page_gap : 0;
    CArea2* scroll2 = GetFader(atColour2Scroll);
    CArea2* scroll3 = GetFader(atColour3Scroll);
    ArrangeControls({GetControl(ppColourfix, atColour1), GetFader(atColour1Scroll), GetFader(atColour1Random),
                     GetControl(ppColourfix, atColour2), scroll2, GetControl(ppColourfix, atColour3), scroll3,
                     GetFader(atCtc)},
                    page, gap, c_prog_page_horizontal);
    // Colours 2 and 3 stack scroll over random in one cell.
    for (const auto& [scroll, random] : {std::pair<CArea2*, CArea2*>{scroll2, GetFader(atColour2Random)},
                                         std::pair<CArea2*, CArea2*>{scroll3, GetFader(atColour3Random)}}) {
        // Copied from the scroll fader, which fills the whole cell after the first arrangement;
        // the next call cuts that fader down to its share.
        const CRect cell = ProgPageRect(scroll->GetLeft(), scroll->GetTop(), static_cast<int>(scroll->GetWidth()),
                                        static_cast<int>(scroll->GetHeight()));
        ArrangeControls({scroll, random}, cell, gap, c_prog_page_vertical);
    }
}
