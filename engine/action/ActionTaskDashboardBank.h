#pragma once

#include "engine/action/ActionTask.h"
#include "engine/dashboard/BaseDashboardBank.h"

class CAction;
class CDashboardBank;
struct SActionContext;

// Dashboard Bank Fader and Button: turn the pages of the fader or button
// bank dashboard, press its page buttons and release the page shown, as a
// touch would. Engine thread.
class CActionTaskDashboardBank : public CActionTask {
public:
    CActionTaskDashboardBank(CAction* action, const SActionContext* context, TCmdRecepient recipient,
                             TActionTaskType type);
    // The task part, then both banks.
    CActionTaskDashboardBank& operator=(const CActionTaskDashboardBank& other);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    CDashboardBank* GetFaderBank() const { return m_fader_bank; }
    CDashboardBank* GetButtonBank() const { return m_button_bank; }
    // The bank of the task's type; null while the engine stops.
    CDashboardBank* GetBank() const;

private:
    // "Set" counts pages from 1, "Control" reads an Unsigned the same way
    // and a Float as a share of the pages; the bank wraps what lies outside.
    void OnEventPage(CDashboardBank& bank, const CArg& value);
    void OnEventUpDown(CDashboardBank& bank, TDashBankButton button, const CArg& value);

    CDashboardBank* m_fader_bank;
    CDashboardBank* m_button_bank;
};
