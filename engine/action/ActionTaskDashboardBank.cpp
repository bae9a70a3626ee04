/*
 * Drives one of two dashboard banks from action events. OnEvent picks the bank by task type, then
 * branches on the feature: page changes go through OnEventPage, which computes an index and leaves
 * wrapping to the bank, while the page buttons go through OnEventUpDown, which sets a button
 * state. Both banks come from the context and may be null, in which case events do nothing.
 */
#include "engine/action/ActionTaskDashboardBank.h"

#include "engine/action/ActionTaskDashboardPlayback.h"

#include "engine/action/ActionContext.h"
#include "engine/dashboard/DashboardBank.h"

#include <climits>
#include <cmath>

namespace {

// A page index for the bank to wrap, kept within int.
int PageIndex(double index) {
    // Converting a double outside int's range is undefined, so it is limited first: with a 32-bit
    // int, 4294967294.0 becomes 2147483647.
    return static_cast<int>(std::fmax(std::fmin(index, static_cast<double>(INT_MAX)), static_cast<double>(INT_MIN)));
}

// "Decrement" and "Increment" step unless the event says off.
bool Steps(const CArg& value) {
    // A Float of 0.0 or a false Bool does not step, so a press and release pair turns one page and
    // not two.
    switch (value.GetType()) {
    case arFloat:
        return static_cast<float>(value) > 0.0f;
    case arBool:
        return static_cast<bool>(value);
    default:
        return true;
    }
}

} // namespace

CActionTaskDashboardBank::CActionTaskDashboardBank(CAction* action, const SActionContext* context,
                                                   TCmdRecepient recipient, TActionTaskType type)
    : CActionTask(action, context, recipient, type),
      m_fader_bank(context != nullptr ? context->dashboard_bank_fader : nullptr),
      m_button_bank(context != nullptr ? context->dashboard_bank_button : nullptr) {
    SetupParameters();
}

CActionTaskDashboardBank& CActionTaskDashboardBank::operator=(const CActionTaskDashboardBank& other) {
    // The task's type is not copied, so GetBank still chooses by this task's own type.
    CActionTask::operator=(other);
    m_fader_bank = other.m_fader_bank;
    m_button_bank = other.m_button_bank;
    return *this;
}

CDashboardBank* CActionTaskDashboardBank::GetBank() const {
    return GetType() == attDashboardBankButton ? m_button_bank : m_fader_bank;
}

void CActionTaskDashboardBank::OnEvent(const CArg& value, unsigned /*depth*/) {
    CDashboardBank* bank = GetBank();
    if (bank == nullptr) {
        return;
    }
    switch (GetFeature()) {
    case atfePage:
        OnEventPage(*bank, value);
        break;
    case atfePageUp:
        OnEventUpDown(*bank, dbbUp, value);
        break;
    case atfePageDown:
        OnEventUpDown(*bank, dbbDown, value);
        break;
    case atfeRelease:
        bank->Release();
        break;
    default:
        break;
    }
}

void CActionTaskDashboardBank::OnEventPage(CDashboardBank& bank, const CArg& value) {
    switch (GetFunction()) {
    case atfuSet:
        // Subtracting as double keeps page 0 at -1 for the bank to wrap; as unsigned it would
        // become 4294967295.
        bank.SetPage(PageIndex(static_cast<double>(m_parameter1.GetUnsigned()) - 1.0));
        break;
    case atfuControl:
        if (value.GetType() == arUnsigned) {
            bank.SetPage(PageIndex(static_cast<double>(value.GetUnsigned()) - 1.0));
        } else if (value.GetType() == arFloat && std::isfinite(static_cast<float>(value))) {
            // With 4 pages, 0.5 gives index 2 and 0.99 gives 3; exactly 1.0 gives 4, one past the
            // last, which the bank wraps.
            bank.SetPage(PageIndex(std::floor(static_cast<double>(static_cast<float>(value)) * bank.GetPageCount())));
        }
        break;
    case atfuDecrement:
        if (Steps(value)) {
            bank.SetPage(PageIndex(static_cast<double>(bank.GetPage()) - 1.0));
        }
        break;
    case atfuIncrement:
        if (Steps(value)) {
            bank.SetPage(PageIndex(static_cast<double>(bank.GetPage()) + 1.0));
        }
        break;
    default:
        break;
    }
}

void CActionTaskDashboardBank::OnEventUpDown(CDashboardBank& bank, TDashBankButton button, const CArg& value) {
    bank.SetDown(button, GetFunction() == atfuSet ? static_cast<bool>(m_parameter1)
                                                  : CActionTaskDashboardPlayback::EventState(value));
}

void CActionTaskDashboardBank::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    TArgumentType first = arUnknown;
    TArgumentType second = arUnknown;
    switch (GetFunction()) {
    case atfuSet:
        // Pages are set by number, the page buttons by pressed or not.
        first = GetFeature() == atfePage ? arUnsigned : arBool;
        break;
    case atfuToggle:
        first = second = arUnsigned;
        break;
    default:
        break;
    }
    static_cast<void>(parameter1.SetType(first));
    static_cast<void>(parameter2.SetType(second));
}
