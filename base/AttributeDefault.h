#pragma once

#include "base/Attribute.h"

class CArg;

// Stores the default of an attribute in `value`, as the typed value of the
// attribute's own type. Lamp on, lamp off, reset, parked and attributes beyond
// the table leave `value` as it was. The fixture class does not matter.
// Defined in app/AttributeDefault.cpp, beside the typed value it fills.
void GetDefault(TFixtureClass fixture_class, TAttribute attribute, CArg& value);
