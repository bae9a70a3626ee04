#pragma once

#include "gui/screens/monitor/GroupMonitorUniverseItem.h"

// One choice in the Art-Net monitor's universe or sub-net list, numbered
// from 00 to 15 as Art-Net counts them. GUI thread only.
class CGroupMonitorArtNetUniverseItem : public CGroupMonitorUniverseItem {
public:
    CGroupMonitorArtNetUniverseItem(CArea2* parent, unsigned index);
    ~CGroupMonitorArtNetUniverseItem() override;
};
