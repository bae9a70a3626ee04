/*
 * Shows one playback strip as a tile that switches for a short time to whatever changed last. A
 * strip notification picks a mode, and the mode decides the bottom text and whether OnPaint shows
 * the bars or the play-state glyph; OnTimer counts the mode's time down and returns to the bars
 * with the cue text. Bars and glyph are kept as pictures, redrawn on a notification or a resize.
 * Wheel turns are passed to the strip without touching the display, which changes once the strip
 * reports the level.
 */
#include "gui/screens/playback/BlockPlayback.h"

#include "base/Contrast.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const CColour8 c_block_no_strip(64, 64, 64, 255);
const CColour8 c_block_bar(127, 127, 127, 255);
constexpr unsigned c_block_font_size = 8;
constexpr unsigned c_block_label_font_size = 10;
constexpr unsigned c_block_glyph_size = 32;
constexpr float c_bar_width = 0.15f;
constexpr float c_step_speed = 0.025f;
constexpr float c_step_fx_rate = 0.05f;

// A level as a percentage, padded to three digits.
std::string Percent(float level) {
    char text[16];
    // A level of 0.05 gives "  5%" and -1 gives "-100%"; the longest text of a clamped level fits
    // the buffer with room to spare.
    std::snprintf(text, sizeof(text), "%3.0f%%", static_cast<double>(level) * 100.0);
    return text;
}

// A level as the strip shows it: within its range, 0 for what is no number.
float Shown(const CPrxDashboardPlayback& strip, TDashPlaybackLevel level) {
    const float value = strip.GetLevel(level);
    // Tested first because std::clamp hands a NaN through, and turning that into an int bar height
    // would be undefined.
    if (std::isnan(value)) {
        return 0.0f;
    }
    return std::clamp(value, level == dplFxRate ? -1.0f : 0.0f, 1.0f);
}

// The glyph of page "display" for each play state; Unknown has none.
const char* PlayStateGlyph(TPlayState state) {
    switch (state) {
    case psPlaying:
        return "right";
    case psPaused:
        return "pause";
    case psReleasing:
        return "down";
    case psStopped:
        return "stop";
    default:
        return nullptr;
    }
}

// Which level a modifier moves, by how much a notch and within what.
struct SWheelLevel {
    TDashPlaybackLevel level;
    float step;
    float low;
};

SWheelLevel WheelLevel() {
    // Alt is asked first and wins when both modifiers are held.
    if (CToolkitHost::Get().Alt()) {
        return {dplFxRate, c_step_fx_rate, -1.0f};
    }
    if (CToolkitHost::Get().Ctrl()) {
        return {dplAttack, c_step_speed, 0.0f};
    }
    return {dplSpeed, c_step_speed, 0.0f};
}

// A code of a numbered family: a button's or a level's.
constexpr unsigned Code(TNotifyCode base, unsigned offset) {
    return static_cast<unsigned>(base) + offset;
}

} // namespace

CBlockPlayback::CBlockPlayback(CArea2* parent, CProxyLantara* root, CPrxDashboardPlayback* strip)
    : CArea2(parent, false, 100, 100), m_strip(strip) {
    m_class_name = "CBlockPlayback";
    SetFontSize(c_block_font_size);
    if (root != nullptr) {
        m_display = root->GetDashboardDisplay();
        m_cue_manager = root->GetCueManager();
    }
    m_top = new CAreaLabel(this, false, true);
    m_bottom = new CAreaLabel(this, false, true);
    for (CAreaLabel* label : {m_top, m_bottom}) {
        label->SetFontSize(c_block_label_font_size);
        label->SetAlignment(2);
        AddArea(label, false);
    }
    if (m_strip != nullptr) {
        AddSubject(m_strip);
    }
    UpdateControls();
}

CBlockPlayback::~CBlockPlayback() = default;

void CBlockPlayback::SetMode(TBlockPlaybackMode mode) {
    // A run of changes to one level shows its value for 2 s from the first change, not from the
    // last; once the mode has fallen back to bpmLevels, the next change starts a new 2 s.
    if (mode == m_mode) {
        return;
    }
    m_mode = mode;
    UpdateControls();
    Invalidate();
    if (mode == bpmPlayState) {
        m_time_left = c_state_time;
    } else if (mode != bpmLevels) {
        m_time_left = c_level_time;
    }
    if (m_time_left > 0.0f) {
        WakeTimers();
    }
}

// Needs a strip. An active strip at major 12, minor 5, with 20 cues gives "12.5 (20)", and with
// minor 0 "12 (20)"; a state not named here gives no text.
std::string CBlockPlayback::StateText() const {
    const TPlayState state = m_strip->GetState();
    if (CBaseDashboardPlayback::GetActive(state)) {
        const CCueNumber& number = m_strip->GetCueNumber();
        std::string cue = std::to_string(number.GetMajor());
        if (number.GetMinor() != 0) {
            // Appended apart: GCC 12 takes "." + a temporary for an
            // overlapping copy at -O3.
            cue += '.';
            cue += std::to_string(number.GetMinor());
        }
        return cue + " (" + std::to_string(m_strip->GetCueCount()) + ")";
    }
    if (state == psReleasing) {
        return "REL";
    }
    if (state == psStopped) {
        return "- (" + std::to_string(m_strip->GetCueCount()) + ")";
    }
    return {};
}

// Needs a strip. With no cuelist found under the strip's label the raw speed is shown, and a chase
// shows its tempo divider instead. Otherwise the middle of the range counts as zero, so 0.5 gives
// 0%, 0.75 gives 50% and 0 gives -100%.
std::string CBlockPlayback::SpeedText() const {
    const float speed = Shown(*m_strip, dplSpeed);
    const CPrxCuelist* cuelist = m_cue_manager != nullptr ? m_cue_manager->GetItem(m_strip->GetLabel()) : nullptr;
    if (cuelist == nullptr) {
        return Percent(speed);
    }
    if (cuelist->GetChase()) {
        return CBaseCuelist::TempoDividerToString(cuelist->GetTempoDivider());
    }
    return Percent((speed - 0.5f) * 2.0f);
}

void CBlockPlayback::UpdateControls() {
    std::string top;
    std::string bottom;
    if (m_strip == nullptr) {
        m_colour_pen = c_block_no_strip;
    } else {
        top = m_strip->GetLabel();
        m_colour_pen = m_strip->GetColour();
        // An empty label wins over the mode, so neither a level nor a cue is shown for such a
        // strip.
        if (top.empty()) {
            bottom = "Empty";
        } else if (m_mode == bpmIntensity) {
            bottom = Percent(Shown(*m_strip, dplIntensity));
        } else if (m_mode == bpmSpeed) {
            bottom = SpeedText();
        } else if (m_mode == bpmAttack) {
            bottom = Percent(Shown(*m_strip, dplAttack));
        } else if (m_mode == bpmFxRate) {
            bottom = Percent(Shown(*m_strip, dplFxRate));
        } else {
            bottom = StateText();
        }
    }
    m_top->SetLabel(top, false, false, false);
    m_bottom->SetLabel(bottom, false, false, false);
    // The labels lie on the strip's colour, which its state or the show
    // chose: black or white, whichever reads on it.
    for (CAreaLabel* label : {m_top, m_bottom}) {
        label->SetColourBrush(m_colour_pen);
        label->SetColourFont(CContrast::TextOn(m_colour_pen));
    }
    // Kept for SetVisible, which must not bring back a top label without text.
    m_has_label = !top.empty();
    m_top->SetVisible(m_visible && m_has_label);
}

void CBlockPlayback::DrawUnsignedLevels(COrvelImage& image, const CRect& bar, float value) {
    // Written as a negated test so that NaN ends here too.
    if (!(value > 0.0f)) {
        return;
    }
    const int height = static_cast<int>(static_cast<float>(image.GetHeight()) * std::min(value, 1.0f));
    CRect rect;
    rect.Init(bar.GetLeft(), static_cast<int>(image.GetHeight()) - height, bar.GetWidth(), height);
    image.FillRect(c_block_bar, rect);
}

void CBlockPlayback::DrawSignedLevels(COrvelImage& image, const CRect& bar, float value) {
    const float clamped = std::clamp(value, -1.0f, 1.0f);
    // On a picture 80 high a value of 0.5 gives 20 rows, 20 to 39, just above the middle at 40;
    // -0.5 gives 20 rows from 40 down.
    const int height = static_cast<int>(std::fabs(clamped * 0.5f) * static_cast<float>(image.GetHeight()));
    const int middle = static_cast<int>(image.GetHeight()) / 2;
    CRect rect;
    rect.Init(bar.GetLeft(), clamped > 0.0f ? middle - height : middle, bar.GetWidth(), height);
    image.FillRect(c_block_bar, rect);
}

// A 100 by 100 tile leaves 98 by 70: a pixel at each side for the border, and the heights of the
// two labels. A tile too small for that gives 0 instead of a negative size.
CRect CBlockPlayback::LevelsRect() const {
    const int width = std::max(static_cast<int>(m_width) - 2, 0);
    const int height = std::max(static_cast<int>(m_height) - static_cast<int>(c_top_height + c_bottom_height), 0);
    return CRect(width, height);
}

void CBlockPlayback::DrawLevels() {
    COrvelImage levels(LevelsRect(), m_colour_brush);
    if (m_strip != nullptr) {
        const bool labelled = !m_strip->GetLabel().empty();
        // In drawing order: intensity, speed, attack, FX rate. A held dpbPrimair button counts as
        // full intensity whatever the level, and speed is spread from 0..1 to -1..1 so that its
        // middle draws no bar.
        const float values[] = {
            !labelled                      ? 0.0f
            : m_strip->GetDown(dpbPrimair) ? 1.0f
                                           : Shown(*m_strip, dplIntensity),
            labelled ? (Shown(*m_strip, dplSpeed) - 0.5f) * 2.0f : 0.0f,
            labelled ? Shown(*m_strip, dplAttack) : 0.0f,
            labelled ? Shown(*m_strip, dplFxRate) : 0.0f,
        };
        const float width = static_cast<float>(m_width > 2 ? m_width - 2 : 0);
        const int bar_width = static_cast<int>(width * c_bar_width);
        for (unsigned i = 0; i < 4; ++i) {
            // With a tile 102 wide, width is 100: the bars are 15 wide with centres at 20, 40, 60
            // and 80, so the first starts at 13. Only the left and width of bar are used; the
            // drawing functions work out top and height.
            const float centre = width * 0.2f * static_cast<float>(i + 1);
            CRect bar;
            bar.Init(static_cast<int>(centre) - bar_width / 2, 0, bar_width, 0);
            if (i % 2 == 0) {
                DrawUnsignedLevels(levels, bar, values[i]);
            } else {
                DrawSignedLevels(levels, bar, values[i]);
            }
        }
    }
    if (levels != m_levels) {
        m_levels = std::move(levels);
        Invalidate();
    }
}

void CBlockPlayback::DrawPlayState() {
    const char* name = m_strip != nullptr ? PlayStateGlyph(m_strip->GetState()) : nullptr;
    const CRect levels = LevelsRect();
    m_play_state = COrvelImage(static_cast<unsigned>(std::max(levels.GetWidth() - 2, 0)),
                               static_cast<unsigned>(std::max(levels.GetHeight() - 2, 0)), CColour8(0, 0, 0, 0));
    m_play_state.ShrinkToProportion(1.0f);
    m_play_state.Calloc(CColour8(0, 0, 0, 0));
    // The picture is already clear here, so a state without a glyph leaves nothing of the former
    // one.
    if (name == nullptr) {
        return;
    }
    const COrvelImage glyph = CToolkitPages::i_glyph_man.Get("display", name, c_block_glyph_size);
    if (glyph.GetWidth() == 0 || m_play_state.GetSize() == 0) {
        return;
    }
    m_play_state.StretchDraw(glyph, true);
    m_play_state.Fill(c_block_bar, true);
}

void CBlockPlayback::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject != m_strip || m_strip == nullptr) {
        return;
    }
    if (code == ncRelease) {
        RemoveSubject(m_strip);
        // Cleared before the three updates, which then take their path for no strip: grey border,
        // no texts, no bars, no glyph.
        m_strip = nullptr;
        UpdateControls();
        DrawLevels();
        DrawPlayState();
        Invalidate();
        return;
    }
    UpdateObserverDashboardPlayback(code);
}

void CBlockPlayback::UpdateObserverDashboardPlayback(unsigned code) {
    struct SLevelMode {
        unsigned code;
        TBlockPlaybackMode mode;
    };
    static constexpr SLevelMode c_level_modes[] = {
        {Code(ncButtonPressedBase, dpbPrimair), bpmIntensity},
        {Code(ncMasterBase, dplIntensity), bpmIntensity},
        {Code(ncMasterBase, dplSpeed), bpmSpeed},
        {Code(ncMasterBase, dplAttack), bpmAttack},
        {Code(ncMasterBase, dplFxRate), bpmFxRate},
    };
    for (const SLevelMode& row : c_level_modes) {
        if (row.code == code) {
            // The mode comes first because UpdateControls chooses the text by it. SetMode does
            // nothing when the mode stays the same, so UpdateControls is called here as well to
            // show the new value.
            SetMode(row.mode);
            DrawLevels();
            UpdateControls();
            return;
        }
    }
    if (code == ncAll) {
        UpdateControls();
        DrawLevels();
        DrawPlayState();
        Invalidate();
    } else if (code == ncState || code == Code(ncButtonPressedBase, dpbSecundair)) {
        SetMode(bpmPlayState);
        DrawPlayState();
        Invalidate();
        UpdateControls();
    } else if (code == ncLabel) {
        // A strip that loses its cuelist shows no bars.
        UpdateControls();
        DrawLevels();
    } else if (code == ncList || code == ncIndex) {
        UpdateControls();
    } else if (code == ncButtonFunction) {
        OnResize();
    }
}

void CBlockPlayback::SetVisible(bool visible) {
    CArea2::SetVisible(visible);
    // Set after the base call so that m_has_label has the last word: without text the top label
    // stays hidden.
    m_top->SetVisible(visible && m_has_label);
}

void CBlockPlayback::SetColourFont(const CColour8& colour) {
    if (colour != m_colour_font) {
        m_colour_font = colour;
        Invalidate();
    }
}

void CBlockPlayback::OnPaint(CTexture& target) {
    if (!m_enabled || m_width == 0 || m_height == 0) {
        return;
    }
    target.Fill(m_colour_pen, false);
    CRect inner = GetRectRelative();
    inner.Shrink(1);
    target.FillRect(m_colour_brush, inner);
    if (m_mode == bpmPlayState) {
        const int x = (static_cast<int>(m_width) - static_cast<int>(m_play_state.GetWidth())) / 2;
        const int y = (static_cast<int>(m_height) - static_cast<int>(m_play_state.GetHeight())) / 2;
        target.Blend(CPoint(x, y), m_play_state);
    } else {
        // The picture is one pixel in from the left edge and starts below the top label, the place
        // LevelsRect leaves for it.
        target.Draw(CPoint(1, static_cast<int>(m_top->GetHeight())), m_levels, false);
    }
}

void CBlockPlayback::OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) {
    (void)point;
    (void)button;
    if (m_strip == nullptr || m_display == nullptr || m_strip->GetIndex() < 0) {
        return;
    }
    m_display->SetPlaybackSelection(m_strip->GetType(), static_cast<unsigned>(m_strip->GetIndex()));
    m_display->AddWindow(ddwPlayback);
    handled = true;
}

void CBlockPlayback::OnMouseWheel(const CPoint& point, int delta, bool& handled) {
    (void)point;
    if (!m_enabled || m_strip == nullptr) {
        return;
    }
    const SWheelLevel wheel = WheelLevel();
    // Two notches up on a speed of 0.5 give 0.55. An FX rate of -0.98 less one notch would be
    // -1.03 and is held at -1.
    const float value = Shown(*m_strip, wheel.level) + static_cast<float>(delta) * wheel.step;
    m_strip->SetLevel(wheel.level, std::clamp(value, wheel.low, 1.0f));
    handled = true;
}

void CBlockPlayback::OnTimer(float delta) {
    // A mode with a time of its own wakes the timers again.
    if (!(m_time_left > 0.0f)) {
        TimerIdle();
        return;
    }
    // With 0.7 s and ticks of 0.25 s the third tick falls to -0.05 and goes back to the levels;
    // the fourth finds no time left and idles the timers.
    m_time_left -= delta;
    if (m_time_left <= 0.0f && m_mode != bpmLevels) {
        m_mode = bpmLevels;
        UpdateControls();
        Invalidate();
    }
}

void CBlockPlayback::OnResize() {
    CArea2::OnResize();
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    CRect rect;
    // At a height of 100 the top label takes rows 0 to 13 and the bottom one 84 to 99. The
    // pictures are redrawn after this because their size follows the tile's.
    rect.Init(0, 0, width, static_cast<int>(c_top_height));
    m_top->SetRect(rect);
    rect.Init(0, height - static_cast<int>(c_bottom_height), width, static_cast<int>(c_bottom_height));
    m_bottom->SetRect(rect);
    DrawLevels();
    DrawPlayState();
    Invalidate();
}

CRect CBlockPlayback::GetClientRect() const {
    CRect rect = GetRectRelative();
    rect.Shrink(2);
    return rect;
}
