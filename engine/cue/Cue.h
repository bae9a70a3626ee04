#pragma once

#include "app/EnginePart.h"
#include "engine/cue/BaseCue.h"

// One cue of a cuelist.
class CCue : public CEnginePart, public CBaseCue {
public:
    explicit CCue(CEnginePart* parent);
    ~CCue() override;
    CCue(const CCue&) = delete;
    CCue& operator=(const CCue&) = delete;

    void Receive(const CCmdItem& item) override;
};

// The strict order of a cuelist's cues: lower number first.
bool SortOnCueNumber(const CCue* a, const CCue* b);
