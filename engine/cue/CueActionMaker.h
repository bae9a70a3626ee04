#pragma once

#include <memory>

class CCue;
class CCueAction;

// Makes the action of each new cue: the action manager, above this area.
// Engine thread.
class CCueActionMaker {
public:
    virtual std::unique_ptr<CCueAction> MakeAction(CCue* cue) = 0;

protected:
    ~CCueActionMaker() = default;
};
