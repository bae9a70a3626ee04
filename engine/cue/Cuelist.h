#pragma once

#include "app/EnginePart.h"

class CCue;

// A list of cues.
class CCuelist : public CEnginePart {
public:
    explicit CCuelist(CEnginePart* parent);
    ~CCuelist() override;
    CCuelist(const CCuelist&) = delete;
    CCuelist& operator=(const CCuelist&) = delete;

    void Receive(const CCmdItem& item) override;
    CCue* GetItemCue(unsigned index) const;
};
