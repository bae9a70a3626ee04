/*
 * Passes 0 as the first number, so index 0 reads "00" and index 15 reads "15".
 */
#include "gui/screens/monitor/GroupMonitorArtNetUniverseItem.h"

CGroupMonitorArtNetUniverseItem::CGroupMonitorArtNetUniverseItem(CArea2* parent, unsigned index)
    : CGroupMonitorUniverseItem(parent, index, 0) {
    m_class_name = "CGroupMonitorArtNetUniverseItem";
}

CGroupMonitorArtNetUniverseItem::~CGroupMonitorArtNetUniverseItem() = default;
