/*
 * Builds the programmer panel from a table of controls and keeps it in step with the dashboard,
 * the programmer and the fixture selection. The constructor creates the controls of all pages
 * once; showing the panel attaches it to its subjects and hiding it detaches it. Notices arrive in
 * UpdateObserver and are passed to the functions of the current page, which PageOf looks up. User
 * input runs the other way: WrapperChange leads to OnChange, which finds the control's row and in
 * most cases sends a value to the dashboard. The current page is held by the dashboard, not here.
 */
#include "gui/screens/programmer/AreaViewProgrammer.h"

#include "app/App.h"
#include "base/Colour16.h"
#include "base/NotifyCode.h"
#include "gui/screens/programmer/AreaBelt.h"
#include "gui/screens/programmer/DialogFx.h"
#include "gui/screens/programmer/DialogProgrammerColour.h"
#include "gui/screens/programmer/DialogProgrammerFan.h"
#include "gui/toolkit/AreaAxis.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/dashboard/PrxDashboardProgWheel.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/matrix/PrxPatternManager.h"
#include "proxy/matrix/PrxPatternPage.h"
#include "proxy/programmer/PrxProgrammer.h"
#include "proxy/programmer/PrxProgrammerStream.h"

#include <algorithm>

// The pen of a page button or the clear button while the dashboard reports it as active; otherwise
// the button takes the panel's own pen.
const CColour8 CAreaViewProgrammer::i_colour_active(255, 0, 0, 255);
const CColour8 CAreaViewProgrammer::i_colour_wheel(64, 64, 255, 255);

namespace {

constexpr unsigned c_prog_view_width = 300;
constexpr unsigned c_prog_view_height = 200;
constexpr unsigned c_prog_view_margin = 4;
constexpr unsigned c_prog_view_column = 80;
constexpr int c_prog_view_page_offset = 2;
constexpr TOrientation c_prog_view_vertical = 0;

using SProgRow = CAreaViewProgrammer::SControlRow;
using TProgKind = CAreaViewProgrammer::TControlKind;
using TProgRole = CAreaViewProgrammer::TControlRole;
using TProgStyle = CAreaViewProgrammer::TCaptionStyle;

// An alpha of zero marks a fader row that has no bar colour of its own. CreateControl tests just
// the alpha, so a real bar colour needs one above zero.
constexpr CColour8 c_prog_view_no_bar(0, 0, 0, 0);

// Frame rows carry ppNone as their page, which SetVisible takes as "shown on all pages". Their
// attribute field holds a TDashProgButton and not a TAttribute, so the kind must be known before
// that field is read.
SProgRow ProgRowFrame(const char* caption, TDashProgButton button) {
    return {ppNone,
            TProgKind::ckPageButton,
            caption,
            nullptr,
            TProgStyle::csTranslated,
            static_cast<int>(button),
            TProgRole::crNone,
            false,
            c_prog_view_no_bar};
}
SProgRow ProgRowFader(TProgrammerPage page, const char* caption, TAttribute attribute,
                      const char* shortCaption = nullptr, TProgStyle style = TProgStyle::csPlain, bool isSigned = false,
                      CColour8 bar = c_prog_view_no_bar) {
    return {page, TProgKind::ckFader, caption, shortCaption, style, attribute, TProgRole::crNone, isSigned, bar};
}
// The signed flag has two effects: CreateControl gives the fader a minimum of -1, and
// OnChangeControl gives the same minimum to the value it sends.
SProgRow ProgRowSigned(TProgrammerPage page, const char* caption, TAttribute attribute) {
    return ProgRowFader(page, caption, attribute, nullptr, TProgStyle::csPlain, true);
}
SProgRow ProgRowMix(const char* caption, const char* shortCaption, TAttribute attribute, CColour8 bar) {
    return ProgRowFader(ppColourmix, caption, attribute, shortCaption, TProgStyle::csUpper, false, bar);
}
SProgRow ProgRowButton(TProgrammerPage page, const char* caption, TAttribute attribute, TProgRole role,
                       TProgStyle style = TProgStyle::csTranslated) {
    return {page, TProgKind::ckButton, caption, nullptr, style, attribute, role, false, c_prog_view_no_bar};
}
SProgRow ProgRowToggle(TProgrammerPage page, const char* caption, TAttribute attribute) {
    return {page,      TProgKind::ckToggle, caption, nullptr,           TProgStyle::csTranslated,
            attribute, TProgRole::crNone,   false,   c_prog_view_no_bar};
}
SProgRow ProgRowBelt(TProgrammerPage page, const char* caption, TAttribute attribute) {
    return {page,      TProgKind::ckBelt, caption, nullptr,           TProgStyle::csPlain,
            attribute, TProgRole::crNone, false,   c_prog_view_no_bar};
}

// Every control of the frame and the eight pages, in creation order.
std::vector<SProgRow> ProgViewTable() {
    // The order of the rows matters beyond creation. The first eight must follow the page numbers,
    // because GetPageButton and UpdateControlsPage use a button's position as its page. Where
    // several rows share an attribute, the lookups return the first: atPosition on its page gives
    // the axis and not the Home button, and GetFader(atColourRgb) gives the "RED" fader. A row
    // without a caption is skipped by SetCaptions.
    return {
        ProgRowFrame("Beam", dpbPageBeam),
        ProgRowFrame("Position", dpbPagePosition),
        ProgRowFrame("Colour Mix", dpbPageColourMix),
        ProgRowFrame("Colour Fix", dpbPageColourFix),
        ProgRowFrame("Gobo", dpbPageGobo),
        ProgRowFrame("Custom", dpbPageCustom),
        ProgRowFrame("Misc", dpbPageMisc),
        ProgRowFrame("Frame", dpbPageFrame),
        ProgRowFrame("Clear", dpbClear),
        ProgRowFader(ppBeam, "DIMM", atDimmer),
        ProgRowButton(ppBeam, nullptr, atIntensityFx, TProgRole::crIntensityFx),
        ProgRowButton(ppBeam, "FX", atIrisFx, TProgRole::crIrisFx, TProgStyle::csPlain),
        ProgRowToggle(ppBeam, "Shutter", atShutter),
        ProgRowFader(ppBeam, "IRIS", atIris),
        ProgRowFader(ppBeam, "FOCS", atFocus),
        ProgRowFader(ppBeam, "ZOOM", atZoom),
        ProgRowFader(ppBeam, "FROS", atFrost),
        ProgRowFader(ppBeam, "ST L", atStrobeLinear),
        ProgRowFader(ppBeam, "ST P", atStrobePulse),
        ProgRowFader(ppBeam, "ST R", atStrobeRandom),
        {ppPosition, TProgKind::ckAxis, nullptr, nullptr, TProgStyle::csPlain, atPosition, TProgRole::crNone, false,
         c_prog_view_no_bar},
        ProgRowButton(ppPosition, "Home", atPosition, TProgRole::crHome),
        ProgRowButton(ppPosition, "Flip", atPosition, TProgRole::crFlip),
        ProgRowButton(ppPosition, "FX", atShape, TProgRole::crPositionFx, TProgStyle::csPlain),
        ProgRowButton(ppPosition, "Fanning", atPosition, TProgRole::crFanning),
        ProgRowFader(ppPosition, "Speed", atSpeed),
        ProgRowMix("RED", "RE", atColourRgb, CColour8(255, 0, 0, 255)),
        ProgRowMix("GREE", "GR", atColourRgb, CColour8(0, 255, 0, 255)),
        ProgRowMix("BLUE", "BL", atColourRgb, CColour8(0, 0, 255, 255)),
        ProgRowMix("COLD", "CO", atColourRgb, CColour8(255, 255, 255, 255)),
        ProgRowMix("WARM", "WA", atColourRgb, CColour8(255, 192, 118, 255)),
        ProgRowMix("AMBE", "AM", atColourRgb, CColour8(255, 128, 0, 255)),
        ProgRowMix("UV", "UV", atColourRgb, CColour8(119, 12, 104, 255)),
        ProgRowMix("CYAN", "CY", atColourCmy, CColour8(87, 253, 233, 255)),
        ProgRowMix("MAGE", "MA", atColourCmy, CColour8(255, 0, 115, 255)),
        ProgRowMix("YELL", "YE", atColourCmy, CColour8(255, 255, 0, 255)),
        ProgRowBelt(ppColourfix, "1", atColour1),
        ProgRowBelt(ppColourfix, "2", atColour2),
        ProgRowBelt(ppColourfix, "3", atColour3),
        ProgRowFader(ppColourfix, "SCRL", atColour1Scroll),
        ProgRowFader(ppColourfix, "RAND", atColour1Random),
        ProgRowFader(ppColourfix, "SCRL", atColour2Scroll),
        ProgRowFader(ppColourfix, "RAND", atColour2Random),
        ProgRowFader(ppColourfix, "SCRL", atColour3Scroll),
        ProgRowFader(ppColourfix, "RAND", atColour3Random),
        ProgRowFader(ppColourfix, "CTC", atCtc),
        ProgRowButton(ppColourmix, "Pick", atColourRgb, TProgRole::crPick),
        ProgRowButton(ppColourmix, "FX", atColourMixFx, TProgRole::crColourMixFx, TProgStyle::csPlain),
        ProgRowBelt(ppGobo, "1", atGobo1),
        ProgRowBelt(ppGobo, "2", atGobo2),
        ProgRowBelt(ppGobo, "3", atGobo3),
        ProgRowFader(ppGobo, "SCRL", atGoboScroll),
        ProgRowSigned(ppGobo, "ROT1", atGobo1Rotation),
        ProgRowSigned(ppGobo, "ROT2", atGobo2Rotation),
        ProgRowSigned(ppGobo, "ROT3", atGobo3Rotation),
        ProgRowFader(ppGobo, "INDX", atGoboIndex),
        ProgRowFader(ppGobo, "SHAK", atGoboShake),
        ProgRowBelt(ppMisc, "PRSM", atPrism),
        ProgRowFader(ppMisc, "SCRL", atPrismScroll),
        ProgRowSigned(ppMisc, "ROTA", atPrismRotation),
        ProgRowFader(ppMisc, "INDX", atPrismIndex),
        ProgRowSigned(ppMisc, "BRRL", atBarrel),
        ProgRowButton(ppMisc, "Lamp On", atLampOn, TProgRole::crTrue),
        ProgRowButton(ppMisc, "Lamp Off", atLampOff, TProgRole::crTrue),
        ProgRowButton(ppMisc, "Reset", atReset, TProgRole::crTrue),
        ProgRowToggle(ppMisc, "Display", atDisplay),
        ProgRowToggle(ppMisc, "LAD", atLad),
        ProgRowToggle(ppMisc, "Stand Alone", atStandAlone),
        ProgRowFader(ppMisc, "Fog", atFog, nullptr, TProgStyle::csTranslated),
        ProgRowFader(ppMisc, "Fan", atFan, nullptr, TProgStyle::csTranslated),
        ProgRowBelt(ppMisc, "MACR", atMacro),
        ProgRowFader(ppCustom, "CUS1", atCustom1),
        ProgRowFader(ppCustom, "CUS2", atCustom2),
        ProgRowFader(ppCustom, "CUS3", atCustom3),
        ProgRowFader(ppCustom, "CUS4", atCustom4),
        ProgRowFader(ppCustom, "CUS5", atCustom5),
        ProgRowFader(ppCustom, "CUS6", atCustom6),
        ProgRowFader(ppCustom, "CUS7", atCustom7),
        ProgRowFader(ppCustom, "CUS8", atCustom8),
        ProgRowFader(ppFrame, "1", atFrame, "1"),
        ProgRowFader(ppFrame, "2", atFrame, "2"),
        ProgRowFader(ppFrame, "3", atFrame, "3"),
        ProgRowFader(ppFrame, "4", atFrame, "4"),
        ProgRowFader(ppFrame, "5", atFrame, "5"),
        ProgRowFader(ppFrame, "6", atFrame, "6"),
        ProgRowFader(ppFrame, "7", atFrame, "7"),
        ProgRowFader(ppFrame, "8", atFrame, "8"),
        ProgRowFader(ppFrame, "ROT", atFrame, "RO"),
    };
}

// The page whose controls show an attribute; ppNone for 60 and above.
TProgrammerPage ProgViewPageOf(TAttribute attribute) {
    struct SSpan {
        int last;
        TProgrammerPage page;
    };
    // The spans must stay sorted by their last attribute, since the first one that reaches the
    // attribute wins and a misplaced entry would swallow the ones after it. The last attribute
    // belongs to its own span: atSpeed still gives ppPosition. A new attribute has to fall into
    // the span of the page that shows it.
    static constexpr SSpan c_spans[] = {{atSpeed, ppPosition}, {atStrobeRandom, ppBeam}, {atColourCmy, ppColourmix},
                                        {atCtc, ppColourfix},  {atGoboShake, ppGobo},    {atMacro, ppMisc},
                                        {atFrame, ppFrame},    {atCustom8, ppCustom}};
    if (attribute < 0) {
        return ppNone;
    }
    for (const SSpan& span : c_spans) {
        if (attribute <= span.last) {
            return span.page;
        }
    }
    return ppNone;
}

bool ProgViewIsFxDialog(const CArea2* popup, const CDialogFx* a, const CDialogFx* b, const CDialogFx* c) {
    // The null test is needed because a slot without an open dialog is null too, and a null popup
    // would match it.
    return popup != nullptr && (popup == a || popup == b || popup == c);
}

} // namespace

const std::vector<CAreaViewProgrammer::SControlRow>& CAreaViewProgrammer::GetTable() {
    // Built on first use and never changed afterwards. Each entry of m_controls keeps a pointer to
    // its row, so the rows must not move as long as a panel exists.
    static const std::vector<SControlRow> table = ProgViewTable();
    return table;
}

const CAreaViewProgrammer::SPage& CAreaViewProgrammer::PageOf(TProgrammerPage page) {
    using C = CAreaViewProgrammer;
    // Subscripted by page number, so the entries must stand in the order of TProgrammerPage. Each
    // holds the four steps of a page: refresh its controls, refresh its values, lay it out, and
    // take in a wheel notice.
    static const SPage pages[c_pages] = {
        {&C::UpdateControlsBeam, &C::UpdateValuesBeam, &C::ResizeBeam, &C::UpdateObserverWheelBeam},
        {&C::UpdateControlsPosition, &C::UpdateValuesPosition, &C::ResizePosition, &C::UpdateObserverWheelPosition},
        {&C::UpdateControlsColourMix, &C::UpdateValuesColourMix, &C::ResizeColourMix, &C::UpdateObserverWheelColourMix},
        {&C::UpdateControlsColourFixed, &C::UpdateValuesColourFixed, &C::ResizeColourFixed,
         &C::UpdateObserverWheelColourFix},
        {&C::UpdateControlsGobo, &C::UpdateValuesGobo, &C::ResizeGobo, &C::UpdateObserverWheelGobo},
        {&C::UpdateControlsCustom, &C::UpdateValuesCustom, &C::ResizeCustom, &C::UpdateObserverWheelCustom},
        {&C::UpdateControlsMisc, &C::UpdateValuesMisc, &C::ResizeMisc, &C::UpdateObserverWheelMisc},
        {&C::UpdateControlsFrame, &C::UpdateValuesFrame, &C::ResizeFrame, &C::UpdateObserverWheelFrame},
    };
    static const SPage none = {nullptr, nullptr, nullptr, nullptr};
    // A page outside the table, such as ppNone when there is no dashboard, gets an entry of null
    // functions. Callers that pass the current page therefore test the function before calling it.
    return page >= 0 && page < static_cast<int>(c_pages) ? pages[page] : none;
}

// Without a saved background: the pad copies its parent's background, which
// must be the panel's black face rather than what lies under the panel.
CAreaViewProgrammer::CAreaViewProgrammer(CArea2* parent, CProxyLantara* root)
    : CAreaBezel(parent), m_root(root), m_dashboard(root != nullptr ? root->GetDashboardProgrammer() : nullptr),
      m_programmer(root != nullptr ? root->GetProgrammer() : nullptr),
      m_selection(root != nullptr ? root->GetSelectionFixture() : nullptr),
      m_gobos(root != nullptr ? root->GetGoboManager() : nullptr),
      m_colours(root != nullptr ? root->GetColourManager() : nullptr),
      m_options(root != nullptr ? root->GetOptions() : nullptr),
      m_patterns(root != nullptr ? root->GetPatternManager() : nullptr),
      m_wheels(std::make_unique<CSubjectList<CPrxDashboardProgWheel>>()),
      m_pattern_pages(std::make_unique<CSubjectList<CPrxPatternPage>>()) {
    m_class_name = "CAreaViewProgrammer";
    // Its own size as the base constructor would store it: nothing to lay
    // out or repaint yet.
    m_width = c_prog_view_width;
    m_height = c_prog_view_height;
    for (const SControlRow& row : GetTable()) {
        CArea2* area = CreateControl(row);
        // The position is taken before the push_back, when the size of m_controls is still the
        // index the new entry will get. OnChange uses this map to get from a control back to its
        // row.
        m_index.emplace(area, m_controls.size());
        m_controls.push_back({&row, area});
        AddArea(area, false);
    }
}

CAreaViewProgrammer::~CAreaViewProgrammer() {
    // Runs in the destructor's body, while the two subject lists that Detach restarts still exist.
    Detach();
}

// Creates the control for a row and connects it to OnChange, with the panel itself as the user
// pointer. Faders, belts and the axis return from the switch; all other kinds leave it and become
// soft buttons. Pointers that other methods need directly are noted on the way.
CArea2* CAreaViewProgrammer::CreateControl(const SControlRow& row) {
    switch (row.kind) {
    case ckFader: {
        auto* fader = new CAreaFaderSoft(this, static_cast<TPossetAttribute>(0), false, 0);
        fader->SetOnChange(this, WrapperChange);
        if (row.is_signed) {
            fader->SetMin(-1.0f);
        }
        // Only rows with a visible bar colour override the fader's default.
        if (row.bar.GetAlpha() != 0) {
            fader->SetColourBar(row.bar);
        }
        return fader;
    }
    case ckBelt: {
        auto* belt = new CAreaBelt(this, m_root, static_cast<TAttribute>(row.attribute));
        belt->SetOnChange(this, WrapperChange);
        // Only the colour and gobo belts are collected; UpdateObserverOptions repaints them when
        // the screen size changes. The prism and macro belts are left out.
        if (row.page == ppColourfix || row.page == ppGobo) {
            m_belts_colour_gobo.push_back(belt);
        }
        return belt;
    }
    case ckAxis:
        m_axis = new CAreaAxis(this, true);
        m_axis->SetOnChange(this, WrapperChange);
        return m_axis;
    default:
        break;
    }
    auto* button = new CAreaButtonSoft(this, false);
    if (row.kind == ckPageButton) {
        // Both edges are reported, because the dashboard is told the button's down state on the
        // press as well as on the release.
        button->SetOnDown(this, AreaCallback<&CAreaViewProgrammer::OnChange>);
        button->SetOnUp(this, WrapperChange);
        // Clear is kept apart: as a ninth entry in m_page_buttons it would pass for a page.
        if (row.attribute == dpbClear) {
            m_clear = button;
        } else {
            m_page_buttons.push_back(button);
        }
        return button;
    }
    if (row.kind == ckToggle) {
        button->SetBehaviour(CAreaButton::c_toggle);
        // The shutter acts on release; the other toggles on the click.
        if (row.attribute == atShutter) {
            button->SetOnUp(this, WrapperChange);
            m_shutter = button;
            return button;
        }
    }
    button->SetOnClick(this, WrapperChange);
    // The role is the subscript, so the entries must follow the order of TControlRole, and a new
    // role needs an entry here. Null marks the roles for which no pointer is kept: crNone, and
    // crTrue, which several buttons share.
    CAreaButtonSoft** slots[] = {nullptr, &m_intensity_fx, &m_iris_fx, &m_position_fx, &m_colour_mix_fx,
                                 &m_home, &m_flip,         &m_fanning, &m_pick,        nullptr};
    if (row.kind == ckButton && slots[row.role] != nullptr) {
        *slots[row.role] = button;
    }
    return button;
}

// Returns the first match in table order, or null. For frame buttons the page is ppNone and the
// number a TDashProgButton.
CArea2* CAreaViewProgrammer::GetControl(TProgrammerPage page, int attribute) const {
    for (const SControl& control : m_controls) {
        if (control.row->page == page && control.row->attribute == attribute) {
            return control.area;
        }
    }
    return nullptr;
}

// The kind is tested as well because the rows that are not plain buttons all carry crNone. For
// crTrue, which three rows share, the result is the first, "Lamp On".
CArea2* CAreaViewProgrammer::GetControl(TControlRole role) const {
    for (const SControl& control : m_controls) {
        if (control.row->kind == ckButton && control.row->role == role) {
            return control.area;
        }
    }
    return nullptr;
}

// Searches all pages and returns the first fader of the attribute. For the combined attributes
// that is one fader out of several: atFrame gives the fader "1".
CAreaFaderSoft* CAreaViewProgrammer::GetFader(TAttribute attribute) const {
    for (const SControl& control : m_controls) {
        if (control.row->kind == ckFader && control.row->attribute == attribute) {
            return static_cast<CAreaFaderSoft*>(control.area);
        }
    }
    return nullptr;
}

CAreaButtonSoft* CAreaViewProgrammer::GetPageButton(TProgrammerPage page) const {
    // Clear is not in this list, so a page number past the eight page buttons gives null, as does
    // a negative one.
    return page >= 0 && static_cast<size_t>(page) < m_page_buttons.size() ? m_page_buttons[page] : nullptr;
}

const CSubjectList<CPrxDashboardProgWheel>& CAreaViewProgrammer::GetWheelList() const {
    return *m_wheels;
}

TProgrammerPage CAreaViewProgrammer::GetPage() const {
    // The panel stores no page of its own. A page button only reports its state to the dashboard,
    // and the panel learns of a new page from the notice that comes back.
    return m_dashboard != nullptr ? m_dashboard->GetPage() : ppNone;
}

// --- observation ---

void CAreaViewProgrammer::SetVisible(bool visible) {
    // Hiding and real changes go to the base class, and only showing the panel a second time goes
    // on below.
    if (visible != m_visible || !visible) {
        CAreaBezel::SetVisible(visible);
        return;
    }
    // Shown again while shown: only the current page's controls and the
    // frame, so that no control flips and nothing is painted again.
    const TProgrammerPage current = GetPage();
    for (const SControl& control : m_controls) {
        control.area->SetVisible(control.row->page == ppNone || control.row->page == current);
    }
}

void CAreaViewProgrammer::OnVisible() {
    if (m_visible) {
        // Attach comes first: it fills the captions and the wheel list through its first round of
        // notices, and then the controls of all pages are refreshed.
        Attach();
        UpdateControls(true);
    } else {
        Detach();
    }
}

void CAreaViewProgrammer::OnTimer(float /*delta*/) {
    // A selection change only raises a flag, so many changes between two ticks cost a single
    // refresh of the values. While the panel is detached the flag is kept and nothing is
    // refreshed.
    if (m_selection_changed && m_attached) {
        m_selection_changed = false;
        UpdateValues();
    }
    // A selection change wakes the timers again.
    if (!m_selection_changed) {
        TimerIdle();
    }
}

void CAreaViewProgrammer::Attach() {
    if (m_attached) {
        return;
    }
    m_attached = true;
    CSubject* subjects[] = {m_options, m_programmer, m_dashboard, m_patterns, m_selection};
    // Two passes on purpose: the panel observes all subjects before the first handler runs. The
    // second pass feeds each one an ncAll notice, which brings the panel up to date with what
    // changed while it was hidden.
    for (CSubject* subject : subjects) {
        if (subject != nullptr) {
            AddSubject(subject);
        }
    }
    for (CSubject* subject : subjects) {
        if (subject != nullptr) {
            UpdateObserver(subject, ncAll);
        }
    }
}

void CAreaViewProgrammer::Detach() {
    if (!m_attached) {
        return;
    }
    m_attached = false;
    // The casts give the list a single element type; with mixed pointer types it could not be
    // deduced. The subjects are the same five as in Attach, and a subject added there has to be
    // added here too.
    for (CSubject* subject :
         {static_cast<CSubject*>(m_options), static_cast<CSubject*>(m_programmer), static_cast<CSubject*>(m_dashboard),
          static_cast<CSubject*>(m_patterns), static_cast<CSubject*>(m_selection)}) {
        if (subject != nullptr) {
            RemoveSubject(subject);
        }
    }
    // The wheels and pattern pages were not added one by one in Attach but through these lists, so
    // they are dealt with separately.
    m_wheels->Restart(this);
    m_pattern_pages->Restart(this);
}

void CAreaViewProgrammer::UpdateObserver(CSubject* subject, unsigned code) {
    // Subjects are told apart by comparing pointers, and members may be null when there was no
    // root. A null subject would match the first such member.
    if (subject == nullptr) {
        return;
    }
    if (subject == m_options) {
        UpdateObserverOptions(code);
    } else if (subject == m_programmer) {
        UpdateObserverProgrammer(code);
    } else if (subject == m_dashboard) {
        UpdateObserverDashboard(code);
    } else if (subject == m_patterns) {
        UpdateObserverPatternManager(code);
    } else if (subject == m_selection) {
        // No refresh here: the flag hands the work to OnTimer, and the timers must be woken
        // because OnTimer puts them to rest when nothing is pending.
        if (code == ncAll || code == ncList) {
            m_selection_changed = true;
            WakeTimers();
        }
    } else if (auto* wheel = dynamic_cast<CPrxDashboardProgWheel*>(subject);
               wheel != nullptr && m_wheels->IsListed(wheel)) {
        // Wheels and pattern pages are known only by their lists, so a notice from one that is not
        // listed is dropped.
        UpdateObserverWheel(wheel, code);
    } else if (auto* page = dynamic_cast<CPrxPatternPage*>(subject);
               page != nullptr && m_pattern_pages->IsListed(page)) {
        UpdateObserverPatternPage(page, code);
    }
}

void CAreaViewProgrammer::UpdateObserverOptions(unsigned code) {
    if (code == ncAll || code == ncLanguage) {
        SetCaptions();
    } else if (code == ncScreenSize) {
        for (CAreaBelt* belt : m_belts_colour_gobo) {
            belt->Invalidate();
        }
    }
}

// Sets the captions again from the table, on attaching and on a change of language. Plain captions
// such as "IRIS" are shown as written, csTranslated ones go through translation, and csUpper ones
// are also put in capitals. Belts take their caption untranslated.
void CAreaViewProgrammer::SetCaptions() {
    for (const SControl& control : m_controls) {
        const SControlRow& row = *control.row;
        if (row.caption == nullptr) {
            continue;
        }
        const bool translate = row.style != csPlain;
        const bool upper = row.style == csUpper;
        if (row.kind == ckFader) {
            auto* fader = static_cast<CAreaFaderSoft*>(control.area);
            fader->SetLabel(row.caption, translate, upper);
            if (row.caption_short != nullptr) {
                fader->SetLabelShort(row.caption_short, translate, upper);
            }
        } else if (row.kind == ckBelt) {
            static_cast<CAreaBelt*>(control.area)->SetLabel(row.caption);
        } else if (row.kind != ckAxis) {
            // The colour-mix FX caption gives way to the shape's icon while
            // its wheel is active, also over a caption refresh.
            const bool shaped =
                row.role == crColourMixFx && m_dashboard != nullptr && m_dashboard->GetActiveWheel(atColourMixFx);
            static_cast<CAreaButtonSoft*>(control.area)->SetLabel(shaped ? "" : row.caption, translate, upper, false);
        }
    }
}

void CAreaViewProgrammer::UpdateObserverProgrammer(unsigned code) {
    if (code == ncAll || code == ncList) {
        // A programmer change cannot switch the page, so only the current page is refreshed.
        UpdateControls(false);
        UpdateValues();
    }
}

void CAreaViewProgrammer::UpdateObserverDashboard(unsigned code) {
    // The codes are ranges, tested from the highest down: a code from ncButtonPressedBase on also
    // lies above ncButtonOnBase and must be caught first. A press changes only how the frame
    // buttons look. An on state can mean another page, hence the full refresh below.
    if (code >= ncButtonPressedBase) {
        UpdateControlsPage();
    } else if (code >= ncButtonOnBase) {
        UpdateControlsPage();
        UpdateControls(true);
        UpdateValues();
        // OnResize lays out only the current page, so a page just switched to would otherwise keep
        // positions from an earlier size or have none yet.
        OnResize();
        if (m_axis != nullptr && m_dashboard != nullptr) {
            m_axis->SetFine(m_dashboard->GetOn(dpbShift));
        }
    } else if (code == ncAll) {
        UpdateControlsPage();
        if (m_dashboard != nullptr) {
            // Fills the wheel list, whose members UpdateObserver then accepts notices from.
            m_dashboard->SubjectListBuild(this, m_wheels.get());
        }
    }
}

void CAreaViewProgrammer::UpdateObserverPatternManager(unsigned code) {
    if ((code != ncAll && code != ncList) || m_patterns == nullptr) {
        return;
    }
    m_patterns->SubjectListBuild(this, m_pattern_pages.get());
    // The Gobo 1 belt of a matrix layer shows one picture for each pattern page, so a change in
    // their list is treated like a change of that wheel. On other pages nothing needs doing.
    if (GetPage() == ppGobo && m_dashboard != nullptr) {
        if (CPrxDashboardProgWheel* wheel = m_dashboard->GetItem(atGobo1); wheel != nullptr) {
            UpdateObserverWheelGobo(wheel, ncAll);
        }
    }
}

void CAreaViewProgrammer::UpdateObserverPatternPage(CPrxPatternPage* /*page*/, unsigned code) {
    if ((code != ncAll && code != ncList) || GetPage() != ppGobo || m_dashboard == nullptr) {
        return;
    }
    // The patterns within a page are what the Gobo 2 belt of a matrix layer shows, so here it is
    // that wheel which is refreshed.
    if (CPrxDashboardProgWheel* wheel = m_dashboard->GetItem(atGobo2); wheel != nullptr) {
        UpdateObserverWheelGobo(wheel, ncAll);
    }
}

void CAreaViewProgrammer::UpdateObserverWheel(CPrxDashboardProgWheel* wheel, unsigned code) {
    // A released wheel must leave the list at once and must not reach the page's function, which
    // would go on to use it.
    if (code == ncRelease) {
        m_wheels->Remove(this, wheel);
        return;
    }
    const SPage& page = PageOf(GetPage());
    if (page.wheel != nullptr) {
        (this->*page.wheel)(wheel, code);
    }
}

// --- pages ---

void CAreaViewProgrammer::UpdateControls(bool all) {
    UpdateControlsPage();
    const TProgrammerPage current = GetPage();
    for (unsigned p = 0; p < c_pages; ++p) {
        // With all set, the hidden pages run their step as well, which matters when the page may
        // have changed and the one left behind still has controls on screen. The function needs no
        // null test here, as p stays within the table.
        if (all || static_cast<int>(p) == current) {
            (this->*PageOf(static_cast<TProgrammerPage>(p)).controls)();
        }
    }
}

void CAreaViewProgrammer::UpdateControlsPage() {
    for (size_t p = 0; p < m_page_buttons.size(); ++p) {
        // Relies on the dashboard's page buttons being numbered without gaps from dpbPageBeam in
        // page order: the button at position 4 is "Gobo".
        UpdateControlsPage(m_page_buttons[p], static_cast<TDashProgButton>(dpbPageBeam + p));
    }
    UpdateControlsPage(m_clear, dpbClear);
}

void CAreaViewProgrammer::UpdateControlsPage(CAreaButtonSoft* button, TDashProgButton b) {
    if (button == nullptr || m_dashboard == nullptr) {
        return;
    }
    // The dashboard is the authority for all three: down, on and active. The button is overwritten
    // with its state, whatever the user's press has left on it.
    button->SetDown(m_dashboard->GetDown(b));
    button->SetOn(m_dashboard->GetOn(b));
    SetPenOf(button, m_dashboard->GetActive(b) ? i_colour_active : GetColourPen());
}

void CAreaViewProgrammer::UpdateValues() {
    const SPage& page = PageOf(GetPage());
    if (page.values != nullptr) {
        (this->*page.values)();
    }
}

void CAreaViewProgrammer::ShowPage(TProgrammerPage page) {
    // On a hidden panel no page counts as shown, so its controls are switched off even if the page
    // is the current one. Controls already in the right state are not touched, which spares them a
    // repaint.
    const bool shown = GetPage() == page && m_visible;
    for (const SControl& control : m_controls) {
        if (control.row->page == page && control.area->GetVisible() != shown) {
            control.area->SetVisible(shown);
        }
    }
}

bool CAreaViewProgrammer::FilterAttribute(TAttribute attribute) const {
    const TProgrammerPage page = ProgViewPageOf(attribute);
    // The test for ppNone is not redundant: without a dashboard the current page is ppNone as
    // well, and an attribute that belongs to no page would pass the comparison.
    return page != ppNone && page == GetPage();
}

// --- control changes ---

void CAreaViewProgrammer::WrapperChange(void* self, CArea2* control) {
    // The user pointer comes back as plain void, so it must be registered as a CAreaViewProgrammer
    // pointer; the cast does not check it.
    static_cast<CAreaViewProgrammer*>(self)->OnChange(control);
}
void CAreaViewProgrammer::OnChange(CArea2* control) {
    if (m_dashboard == nullptr || m_programmer == nullptr || control == nullptr) {
        return;
    }
    // The panel's own controls are found in the map. Anything else that calls back is one of the
    // dialogs, compared below; as control is not null here, an empty slot cannot match.
    if (const auto found = m_index.find(control); found != m_index.end()) {
        OnChangeControl(m_controls[found->second]);
        return;
    }
    if (control == m_dialog_position_fx) {
        m_dashboard->SetAttribute(atShape, m_dialog_position_fx->GetList(), true);
    } else if (control == m_dialog_beam_fx) {
        // The intensity and iris buttons share this slot, so the dialog is asked which attribute
        // it edits.
        m_dashboard->SetAttribute(m_dialog_beam_fx->GetAttribute(), m_dialog_beam_fx->GetList(), true);
    } else if (control == m_dialog_colour_mix_fx) {
        m_dashboard->SetAttribute(atColourMixFx, m_dialog_colour_mix_fx->GetList(), true);
    } else if (control == m_dialog_colour) {
        SendColour();
    }
}

void CAreaViewProgrammer::OnChangeControl(const SControl& control) {
    const SControlRow& row = *control.row;
    const auto attribute = static_cast<TAttribute>(row.attribute);
    switch (row.kind) {
    case ckPageButton:
        m_dashboard->SetDown(static_cast<TDashProgButton>(row.attribute),
                             static_cast<CAreaButton*>(control.area)->GetDown());
        return;
    case ckFader: {
        // The combined attributes are sent whole by their pages.
        if (attribute == atColourRgb || attribute == atColourCmy) {
            // The faders of a mix share one attribute, so a single level would not say which
            // colour it belongs to. The whole mix is gathered and sent instead, and the frame
            // faders below work the same way.
            SendMix(attribute);
            return;
        }
        if (attribute == atFrame) {
            SendFrame();
            return;
        }
        CArg value(static_cast<CAreaFaderSoft*>(control.area)->GetLevel());
        // The value carries its own range, so it must be given the fader's minimum for a level
        // below zero to be read rightly.
        if (row.is_signed) {
            value.SetMin(-1.0f);
        }
        m_dashboard->SetAttribute(attribute, value);
        return;
    }
    case ckToggle:
        m_dashboard->SetAttribute(attribute, CArg(static_cast<CAreaButton*>(control.area)->GetOn()));
        return;
    case ckAxis: {
        std::vector<CArg> values;
        for (const CArg2& entry : m_axis->GetList()) {
            // Only coordinates are passed on; entries of another type are left out, so the list
            // sent may be shorter than the one the axis gives.
            if (entry.GetType() == a18Coordinate) {
                values.emplace_back(static_cast<CCoordinate>(entry));
            }
        }
        m_dashboard->SetAttribute(atPosition, values, true);
        return;
    }
    case ckButton:
        OnChangeButton(control);
        return;
    case ckBelt:
        // The belts' slots are sent by their pages.
        if (attribute >= atColour1 && attribute <= atColour3) {
            SendBeltColour(static_cast<CAreaBelt*>(control.area), attribute);
        } else if (attribute >= atGobo1 && attribute <= atGobo3) {
            SendBeltGobo(static_cast<CAreaBelt*>(control.area), attribute);
        } else if (attribute == atPrism || attribute == atMacro) {
            SendBeltMisc(static_cast<CAreaBelt*>(control.area), attribute);
        }
        return;
    }
}

void CAreaViewProgrammer::OnChangeButton(const SControl& control) {
    switch (control.row->role) {
    case crIntensityFx:
        OnChangeIntensityFx();
        return;
    case crIrisFx:
        OnChangeIrisFx();
        return;
    case crPositionFx:
        OnChangePositionFx();
        return;
    case crColourMixFx:
        OnChangeColourMixFx();
        return;
    case crHome:
        // Home is sent as a single default coordinate, not as a list with one for each fixture.
        m_dashboard->SetAttribute(atPosition, CArg(CCoordinate()));
        return;
    case crFlip:
        m_programmer->FlipPosition();
        return;
    case crFanning:
        // No pointer to this dialog is kept, so OnClose passes over it.
        AddPopup(new CDialogProgrammerFan(this, m_root), true);
        return;
    case crPick:
        OpenPick();
        return;
    case crTrue:
        // Lamp On, Lamp Off and Reset differ only in the attribute of their row, so one role
        // covers them all. They send true on the click and nothing afterwards.
        m_dashboard->SetAttribute(static_cast<TAttribute>(control.row->attribute), CArg(true));
        return;
    case crNone:
        return;
    }
}

void CAreaViewProgrammer::OnChangePositionFx() {
    OnChangeFx(atShape, m_dialog_position_fx);
}
void CAreaViewProgrammer::OnChangeIntensityFx() {
    OnChangeFx(atIntensityFx, m_dialog_beam_fx);
}
void CAreaViewProgrammer::OnChangeIrisFx() {
    OnChangeFx(atIrisFx, m_dialog_beam_fx);
}
void CAreaViewProgrammer::OnChangeColourMixFx() {
    OnChangeFx(atColourMixFx, m_dialog_colour_mix_fx);
}

// Opens the FX dialog for an attribute and notes it in the slot, which is passed by reference so
// that one method can serve all four buttons. The programmer test also covers FxList, which uses
// m_programmer without a test of its own.
void CAreaViewProgrammer::OnChangeFx(TAttribute attribute, CDialogFx*& slot) {
    if (m_dashboard == nullptr || m_programmer == nullptr) {
        return;
    }
    // With knockout on, the button removes the attribute from the programmer and no dialog opens.
    if (m_dashboard->GetOn(dpbKnockout)) {
        m_programmer->Clear(attribute);
        return;
    }
    auto* dialog = new CDialogFx(this, m_options, attribute, FxList(attribute));
    dialog->SetOnChange(this, WrapperChange);
    // An open popup closes first (its OnClose empties its own slot, which
    // may be this one), so the slot is filled afterwards.
    AddPopup(dialog, true);
    slot = dialog;
}

// Gives one value for each selected fixture, in the order of the selection. The programmer's own
// value comes first; a fixture without one gives the value it reports itself.
std::vector<CArg> CAreaViewProgrammer::FxList(TAttribute attribute) const {
    std::vector<CArg> list;
    if (m_selection == nullptr) {
        return list;
    }
    list.reserve(m_selection->GetCount());
    for (unsigned i = 0; i < m_selection->GetCount(); ++i) {
        const CPrxFixtureSub* sub = m_selection->GetItem(i);
        if (sub == nullptr) {
            // An absent fixture still takes a place, so that entry i keeps belonging to fixture i:
            // with the second of three absent, the list has three entries and the second is a
            // default CArg.
            list.emplace_back();
            continue;
        }
        const CPrxProgrammerStream* stream = m_programmer->GetItem(sub);
        const CPrxProgrammerChange* change = stream != nullptr ? stream->GetItemByAttribute(attribute) : nullptr;
        CArg value = change != nullptr ? change->GetArgument() : sub->GetAttribute(attribute);
        // A fixture reports its intensity FX as a level: the dialog edits
        // only FX values, so any other value starts from the empty FX.
        if (value.GetType() != arShape) {
            value = CArg(CFx());
        }
        list.push_back(value);
    }
    return list;
}

void CAreaViewProgrammer::OpenPick() {
    CColour16 colour;
    // The dialog opens with the first fixture's colour, or with the default colour if nothing is
    // selected.
    const CPrxFixtureSub* first = m_selection != nullptr ? m_selection->GetItem(0) : nullptr;
    if (first != nullptr) {
        colour = first->GetAttribute(atColourRgb).GetColour(0);
    }
    auto* dialog = new CDialogProgrammerColour(this, m_root);
    dialog->Set(colour);
    // Registered after Set, so the opening colour cannot come back through OnChange and be sent to
    // the fixtures.
    dialog->SetOnChange(this, WrapperChange);
    AddPopup(dialog, true);
    m_dialog_colour = dialog;
}

// Sends the colour under both mix attributes. The dialog pointer must be valid, which both callers
// ensure by comparing it with a control or popup that is not null.
void CAreaViewProgrammer::SendColour() {
    const CArg colour(m_dialog_colour->Get());
    m_dashboard->SetAttribute(atColourRgb, colour);
    m_dashboard->SetAttribute(atColourCmy, colour);
}

void CAreaViewProgrammer::OnClose(CArea2* popup, TModalResult result) {
    if (popup == nullptr) {
        return;
    }
    if (popup == m_dialog_colour) {
        // An untouched dialog leaves the fixtures' own colours alone.
        if (result == mrOk && m_dashboard != nullptr && m_dialog_colour->GetEdited()) {
            SendColour();
        }
        // Cleared on each way of closing, so that OnChange never compares with or reads a dialog
        // that is gone.
        m_dialog_colour = nullptr;
        return;
    }
    if (!ProgViewIsFxDialog(popup, m_dialog_position_fx, m_dialog_beam_fx, m_dialog_colour_mix_fx)) {
        // The result is not looked at for an FX dialog: OK and Cancel both just empty its slot.
        return;
    }
    // Each edit went out as it was made; sending the list again would give
    // an untouched dialog's fixtures an empty FX of their own.
    for (CDialogFx** slot : {&m_dialog_position_fx, &m_dialog_beam_fx, &m_dialog_colour_mix_fx}) {
        if (*slot == popup) {
            *slot = nullptr;
        }
    }
}

// --- copy and paste ---

void CAreaViewProgrammer::OnUserEvent(int code, bool& handled) {
    constexpr int c_cut = 4;
    constexpr int c_copy = 5;
    constexpr int c_paste = 6;
    // An event is left unhandled when the clipboard, the selection or the programmer is absent.
    // Otherwise a paste counts as handled even if the clipboard is empty and nothing happens.
    if (handled || g_clipboard == nullptr || m_selection == nullptr || m_programmer == nullptr) {
        return;
    }
    if (code == c_cut || code == c_copy) {
        handled = true;
        Copy();
    } else if (code == c_paste) {
        handled = true;
        if (g_clipboard->GetCount() > 0) {
            Paste();
        }
    }
}

// Replaces the clipboard with one clip for each selected fixture that has a stream in the
// programmer. The others are skipped without a gap, so 5 selected fixtures of which 2 have values
// give 2 clips.
void CAreaViewProgrammer::Copy() {
    g_clipboard->Clear();
    CPrxClip item;
    for (unsigned i = 0; i < m_selection->GetCount(); ++i) {
        const CPrxFixtureSub* sub = m_selection->GetItem(i);
        const CPrxProgrammerStream* stream = sub != nullptr ? m_programmer->GetItem(sub) : nullptr;
        if (stream != nullptr) {
            item = *stream;
            g_clipboard->Add(item);
        }
    }
}

void CAreaViewProgrammer::Paste() {
    if (g_clipboard == nullptr || m_selection == nullptr || m_dashboard == nullptr) {
        return;
    }
    const unsigned count = g_clipboard->GetCount();
    // Also keeps the remainder below from dividing by zero.
    if (count == 0) {
        return;
    }
    // Each item is a full copy: take the few distinct ones once.
    std::vector<CPrxClip> items;
    items.reserve(count);
    // Stops at the smaller of the two counts. With 3 clips and 2 fixtures the third clip is never
    // fetched, and the remainder below never asks for it.
    for (unsigned i = 0; i < count && i < m_selection->GetCount(); ++i) {
        items.push_back(g_clipboard->GetItem(i));
    }
    std::vector<CPrxClipCueStream> streams;
    streams.reserve(m_selection->GetCount());
    for (unsigned i = 0; i < m_selection->GetCount(); ++i) {
        // The clips are dealt out in turn: 2 clips on 5 fixtures are used in the order 0, 1, 0, 1,
        // 0.
        const CPrxClip& item = items[i % count];
        // One clip of another kind ends the whole paste. Nothing has been sent by then, so no
        // fixture is left half done.
        if (item.GetType() != ctStream) {
            return;
        }
        streams.push_back(item.GetStream());
    }
    if (!streams.empty()) {
        m_dashboard->SetAttribute(streams, true);
    }
}

// --- layout ---

void CAreaViewProgrammer::OnResize() {
    CAreaBezel::OnResize();
    CRect inner;
    inner.Init(0, 0, static_cast<int>(m_width), static_cast<int>(m_height));
    inner.Shrink(c_prog_view_margin);
    // Too low for a layout: the controls keep the places they had, and the page rectangle is not
    // updated either.
    if (inner.GetHeight() <= static_cast<int>(c_lowest_inner)) {
        return;
    }
    CRect column = inner;
    column.SetWidth(static_cast<int>(c_prog_view_column));
    std::vector<CArea2*> buttons(m_page_buttons.begin(), m_page_buttons.end());
    // Clear goes last, so it ends up as the ninth button, after the eight pages.
    buttons.push_back(m_clear);
    ArrangeControls(buttons, column, 0, c_prog_view_vertical);
    const CAreaButtonSoft* beam = m_page_buttons.front();
    // The page area starts 2 pixels to the right of the button column. It is measured from the
    // placed Beam button, so the column has to be arranged first. With that button at 4 and 80
    // wide, the area starts at 86.
    const int left = beam->GetLeft() + static_cast<int>(beam->GetWidth()) + c_prog_view_page_offset;
    m_page_rect.Init(left, inner.GetTop(), static_cast<int>(inner.GetWidth()) - left,
                     static_cast<int>(inner.GetHeight()));
    // Only the current page is laid out. The others get their turn when the dashboard reports a
    // change of page, which calls OnResize again.
    const SPage& page = PageOf(GetPage());
    if (page.resize != nullptr) {
        (this->*page.resize)(m_page_rect);
    }
}
