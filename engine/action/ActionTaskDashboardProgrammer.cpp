/*
 * Drives the programmer dashboard from action events. OnEvent first sends the page, wheel and
 * wheel offset features to their own handlers, where the function decides between setting,
 * stepping and resetting. Any other feature is looked up in a table of buttons and pressed or
 * released, and one that has no row does nothing. InitializeParameters types parameter 1 to match
 * what these handlers read from it, so the two have to change together.
 */
#include "engine/action/ActionTaskDashboardProgrammer.h"

#include "engine/action/ActionContext.h"
#include "engine/action/ActionTaskDashboardPlayback.h"
#include "engine/dashboard/DashboardProgWheel.h"
#include "engine/dashboard/DashboardProgrammer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

namespace {

struct SButton {
    TActionTaskFeature feature;
    TDashProgButton button;
};

// The page rows count on from dpbPageBeam, so they hold only while the page buttons stay
// consecutive in TDashProgButton and in this order: beam, position, colour mix, colour fix, gobo,
// custom, misc, frame.
const SButton c_buttons[] = {
    {atfeRelease, dpbRelease},
    {atfeKnockout, dpbKnockout},
    {atfeRename, dpbRename},
    {atfeDump, dpbDump},
    {atfeShift, dpbShift},
    {atfeEdit, dpbEdit},
    {atfeLoad, dpbLoad},
    {atfeRecord, dpbRecord},
    {atfeHighlight, dpbHighlight},
    {atfeBlind, dpbBlind},
    {atfeClear, dpbClear},
    {atfePageBeam, dpbPageBeam},
    {atfePagePosition, static_cast<TDashProgButton>(dpbPageBeam + 1)},
    {atfePageColourMix, static_cast<TDashProgButton>(dpbPageBeam + 2)},
    {atfePageColourFix, static_cast<TDashProgButton>(dpbPageBeam + 3)},
    {atfePageGobo, static_cast<TDashProgButton>(dpbPageBeam + 4)},
    {atfePageCustom, static_cast<TDashProgButton>(dpbPageBeam + 5)},
    {atfePageMisc, static_cast<TDashProgButton>(dpbPageBeam + 6)},
    {atfePageFrame, static_cast<TDashProgButton>(dpbPageBeam + 7)},
};

const SButton* ButtonOf(TActionTaskFeature feature) {
    const auto row = std::find_if(std::begin(c_buttons), std::end(c_buttons),
                                  [feature](const SButton& each) { return each.feature == feature; });
    // The end of the table becomes null, which lets OnEvent test for a missing row directly.
    return row != std::end(c_buttons) ? row : nullptr;
}

// An Unsigned as a page; anything else the first page.
TProgrammerPage PageOf(const CArg& value) {
    // The limit is applied before the cast, so no number past ppFrame becomes a page: an Unsigned
    // 200 gives ppFrame. A Float 3.0 is not an Unsigned and gives ppBeam.
    return value.GetType() == arUnsigned
               ? static_cast<TProgrammerPage>(std::min(value.GetUnsigned(), static_cast<unsigned>(ppFrame)))
               : ppBeam;
}

} // namespace

CActionTaskDashboardProgrammer::CActionTaskDashboardProgrammer(CAction* action, const SActionContext* context,
                                                               TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attDashboardProgrammer),
      m_dashboard(context != nullptr ? context->dashboard_programmer : nullptr) {
    SetupParameters();
}

void CActionTaskDashboardProgrammer::OnEvent(const CArg& value, unsigned /*depth*/) {
    if (m_dashboard == nullptr) {
        return;
    }
    switch (GetFeature()) {
    case atfePage:
        OnEventPage(*m_dashboard, value);
        return;
    case atfeWheel:
        OnEventWheel(*m_dashboard, value);
        return;
    case atfeWheelOffset:
        OnEventWheelOffset(*m_dashboard);
        return;
    default:
        break;
    }
    if (const SButton* row = ButtonOf(GetFeature())) {
        // "Set" takes the state from parameter 1 and ignores the event: with parameter 1 true, a
        // releasing event still presses the button. Every other function follows the event.
        m_dashboard->SetDown(row->button, GetFunction() == atfuSet ? static_cast<bool>(m_parameter1)
                                                                   : CActionTaskDashboardPlayback::EventState(value));
    }
}

void CActionTaskDashboardProgrammer::OnEventPage(CDashboardProgrammer& dashboard, const CArg& value) {
    switch (GetFunction()) {
    case atfuSet:
        dashboard.SetPage(PageOf(m_parameter1));
        break;
    case atfuControl:
        dashboard.SetPage(PageOf(value));
        break;
    case atfuDecrement:
        dashboard.DecrementPage();
        break;
    case atfuIncrement:
        dashboard.IncrementPage();
        break;
    default:
        break;
    }
}

void CActionTaskDashboardProgrammer::OnEventWheel(CDashboardProgrammer& dashboard, const CArg& value) {
    // Parameter 1 counts from the window's first wheel, so the same task turns another wheel once
    // the window has moved.
    CDashboardProgWheel* wheel = dashboard.GetItemByOffset(m_parameter1.GetUnsigned());
    if (wheel == nullptr) {
        return;
    }
    switch (GetFunction()) {
    case atfuControl:
        // Not a number would reach the programmer's value and the DMX.
        if (value.GetType() != arFloat || std::isfinite(static_cast<float>(value))) {
            // Only a Float is tested, and isfinite turns away infinities as well as NaN; other
            // kinds are passed to the wheel as they are.
            wheel->Set(value);
        }
        break;
    case atfuDecrement:
        wheel->Increment(-1);
        break;
    case atfuIncrement:
        wheel->Increment(1);
        break;
    case atfuReset:
        wheel->Reset();
        break;
    default:
        break;
    }
}

void CActionTaskDashboardProgrammer::OnEventWheelOffset(CDashboardProgrammer& dashboard) {
    // Half of int keeps the dashboard's offset plus the step within int.
    const unsigned window = std::min(m_parameter1.GetUnsigned(), static_cast<unsigned>(INT_MAX / 2));
    const int delta = static_cast<int>(window);
    // With parameter 1 at 4, "Decrement" passes -4 and 4, "Increment" 4 and 4. The cap above also
    // keeps the conversion to int and the negation in range.
    if (GetFunction() == atfuDecrement) {
        dashboard.IncrementWheelOffset(-delta, window);
    } else if (GetFunction() == atfuIncrement) {
        dashboard.IncrementWheelOffset(delta, window);
    }
}

void CActionTaskDashboardProgrammer::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    // Wheel features need a number under every function, since it names the wheel or the step.
    // Otherwise only "Set" reads parameter 1: as a page, where PageOf would turn any other kind
    // into the first page, or as a button's pressed state.
    TArgumentType first = arUnknown;
    if (GetFeature() == atfeWheel || GetFeature() == atfeWheelOffset) {
        first = arUnsigned;
    } else if (GetFunction() == atfuSet) {
        first = GetFeature() == atfePage ? arUnsigned : arBool;
    }
    static_cast<void>(parameter1.SetType(first));
    static_cast<void>(parameter2.SetType(arUnknown));
}
