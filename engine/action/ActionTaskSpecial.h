#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CBeatSynthesiser;
class CCoreManager;
struct SActionContext;
class CGroupManager;
class COptions;
class CProgrammer;

// Special: "Run Program" starts the file parameter 1 names as a process of
// its own, with no arguments and no command interpreter, and does not wait
// for it; a program that cannot start is not reported. Engine thread.
class CActionTaskSpecial : public CActionTask {
public:
    CActionTaskSpecial(CAction* action, const SActionContext* context, TCmdRecepient recipient);
    // The task part, then the services.
    CActionTaskSpecial& operator=(const CActionTaskSpecial& other);

    void OnEvent(const CArg& value, unsigned depth) override;
    // "Run Program" with "Set": a Path; parameter 2 is unused.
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
