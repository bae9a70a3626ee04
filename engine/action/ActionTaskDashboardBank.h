#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CDashboardBank;
class CEngine;

// Dashboard Bank Fader and Button: turn the pages of the fader or button
// bank dashboard. Until its family is built it does nothing on events and
// keeps the parameters as the base made them.
class CActionTaskDashboardBank : public CActionTask {
public:
    CActionTaskDashboardBank(CAction* action, CEngine* engine, TCmdRecepient recipient, TActionTaskType type);
    // The task part, then both banks.
    CActionTaskDashboardBank& operator=(const CActionTaskDashboardBank& other);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    CDashboardBank* GetFaderBank() const { return m_fader_bank; }
    CDashboardBank* GetButtonBank() const { return m_button_bank; }

private:
    CDashboardBank* m_fader_bank;
    CDashboardBank* m_button_bank;
};
