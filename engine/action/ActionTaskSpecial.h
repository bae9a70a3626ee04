#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CBeatSynthesiser;
class CCoreManager;
class CEngine;
class CGroupManager;
class COptions;
class CProgrammer;

// Special: starts a user program. Until its family is built it does nothing
// on events and keeps the parameters as the base made them.
class CActionTaskSpecial : public CActionTask {
public:
    CActionTaskSpecial(CAction* action, CEngine* engine, TCmdRecepient recipient);
    // The task part, then the services.
    CActionTaskSpecial& operator=(const CActionTaskSpecial& other);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    CGroupManager* GetGroupManager() const { return m_groups; }
    CBeatSynthesiser* GetBeatSynthesiser() const { return m_beat; }
    COptions* GetOptions() const { return m_options; }
    CProgrammer* GetProgrammer() const { return m_programmer; }
    CCoreManager* GetCoreManager() const { return m_devices; }

private:
    CGroupManager* m_groups;
    CBeatSynthesiser* m_beat;
    COptions* m_options;
    CProgrammer* m_programmer;
    CCoreManager* m_devices;
};
