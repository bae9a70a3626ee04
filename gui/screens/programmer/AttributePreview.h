#pragma once

#include "base/Colour8.h"

#include <vector>

#include "base/Attribute.h"

class CArg;
class CColour16;
class COrvelImage;
class CPrxGoboManager;
class CPrxPersonality;
class CPrxPersSlot;

// Small pictures of attribute values: level graphs and colour lists. Each
// paints into the image it is given, never changes its size and reports
// nothing. GUI thread only.

// The preview of the attribute's value: an XY icon, a glyph, a graph, a
// colour, a gobo or a text, by attribute. A value of the wrong type or a
// missing wheel, slot, gobo, glyph or library leaves the image unchanged.
// The personality finds the wheel serving a colour or gobo attribute.
void DrawAttribute(TAttribute attribute, const CArg& value, const CColour8& foreground, const CColour8& background,
                   const CPrxPersonality& personality, COrvelImage& image, CPrxGoboManager* gobos);

// Level graph of a value 0 to 1 on the zebra background: the lower part,
// value x height high, at full strength, the rest dimmed; optionally the
// level as a whole number (none at 20 px wide or narrower).
void DrawGraph(COrvelImage& image, float value, const CColour16& colour, bool text);
// Level graph of a value -1 to 1 around the middle; the optional text is
// always signed ("+50", "-25", "+0").
void DrawGraphSigned(COrvelImage& image, float value, const CColour16& colour, bool text);

// None: nothing; one: a fill; two: split along the diagonal that runs down
// to the left from the top-right corner; more: sectors starting straight
// above the centre and running left.
void DrawMultiColour(const std::vector<CColour8>& colours, COrvelImage& image);
// The slot's colours in order; nothing for a null slot.
void DrawMultiColour(const CPrxPersSlot* slot, COrvelImage& image);
// The value's first colours, at most four, in their 8-bit form.
void DrawMultiColour(const CArg& value, COrvelImage& image);

// Degrees of (x, y) seen from the centre of a width x height area: 0 (or
// 360) above, 90 left, 180 below, 270 right.
float GetAngleTowardsCenter(int x, int y, int width, int height);
