/*
 * Gives the plain area a class name; everything else is inherited.
 */
#include "gui/toolkit/AreaCleaner.h"

CAreaCleaner::CAreaCleaner(CArea2* parent) : CArea2(parent, false) {
    m_class_name = "CAreaCleaner";
}

CAreaCleaner::~CAreaCleaner() = default;
