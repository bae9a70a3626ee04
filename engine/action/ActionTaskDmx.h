#pragma once

#include "engine/action/ActionTask.h"

#include <optional>

class CAction;
struct SActionContext;

// DMX: writes the event, a level or a toggle to one channel of a universe
// (parameter 1), or bumps it to that level for a second. A universe or
// channel that does not exist takes nothing. Engine thread.
class CActionTaskDmx : public CActionTask {
public:
    // Feature "Set Value", function "Set".
    CActionTaskDmx(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    // "Set Value" and "Bump" write; "Bump" also restarts its second.
    void OnEvent(const CArg& value, unsigned depth) override;
    // A bump's second runs down; then the channel gets 0.
    void OnClock(float seconds) override;
    // "Set" and "Toggle": a DmxAddress and a level; else a DmxAddress alone.
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    float GetBumpLeft() const { return m_bump_left; }
    // The level the function makes of the event, limited to 0 to 255;
    // none for a function that writes nothing and for a NaN.
    std::optional<unsigned char> Level(const CArg& value) const;

private:
    float m_bump_left = 0.0f;
};
