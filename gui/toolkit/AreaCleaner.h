#pragma once

#include "gui/toolkit/Area2.h"

// An empty area without behaviour of its own, 100 x 100 without a saved
// background; it paints only its brush. GUI thread only.
class CAreaCleaner : public CArea2 {
public:
    explicit CAreaCleaner(CArea2* parent);
    ~CAreaCleaner() override;
};
