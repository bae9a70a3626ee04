#pragma once

#include "app/EnginePart.h"

// One cue of a cuelist.
class CCue : public CEnginePart {
public:
    explicit CCue(CEnginePart* parent);
    ~CCue() override;
    CCue(const CCue&) = delete;
    CCue& operator=(const CCue&) = delete;

    void Receive(const CCmdItem& item) override;
};
