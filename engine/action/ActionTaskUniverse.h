#pragma once

#include "engine/action/ActionTask.h"

class CAction;
struct SActionContext;
class CUniverse;
class CUniverseManager;

// Universe: switches a universe's master role or its Art-Net output. The
// identifier is the universe index. Engine thread.
class CActionTaskUniverse : public CActionTask {
public:
    CActionTaskUniverse(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    // "Toggle" flips the switch on every event; "Set" takes parameter 1 and
    // "Control" the event, as a bool. The universe reports the change.
    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    // The universe at the identifier's index, or null.
    CUniverse* GetUniverse() const;

private:
    CUniverseManager* m_universes;
};
