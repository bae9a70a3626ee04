#pragma once

#include "engine/action/ActionTask.h"

class CAction;
struct SActionContext;
class CPattern;
class CPatternManager;

// Pattern: sets one parameter of a pattern of the first pattern page. The
// identifier is the pattern's index in the page, parameter 1 the
// parameter's label (case ignored). Engine thread.
class CActionTaskPattern : public CActionTask {
public:
    CActionTaskPattern(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    // The event with "Control", else parameter 2 (so "Toggle" sets the same
    // value every time); the parameter ignores a value of another kind. An
    // event's text reaches a path parameter only when it names an existing
    // local file: any host that reaches the OSC or UDP port could send one.
    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    // The pattern at the identifier's index of page 0, or null.
    CPattern* GetPattern() const;

private:
    CPatternManager* m_patterns;
};
