#pragma once

#include <string>

class CDmxRange;
class TiXmlElement;

// Number readers of the personality files. Each leaves the value alone and
// gives false when the text does not begin with a number.

// A decimal integer; values beyond the range of long long are limited to it.
bool ReadXmlInteger(const char* text, long long& value);
// A finite real number.
bool ReadXmlFloat(const char* text, float& value);
// A "range" element read into `range`; an "offset" that is no number keeps
// the offset the range had.
void ReadXmlRange(TiXmlElement* element, CDmxRange& range);
// The file a node was read from, for messages.
std::string XmlFileName(const TiXmlElement* element);
