#pragma once

#include <filesystem>
#include <string>

class CDmxRange;
class CPersSub;
class CVersionFile;
class TiXmlDocument;
class TiXmlElement;

// Number readers of the personality files. Each leaves the value alone and
// gives false when the text does not begin with a number.

// A decimal integer; values beyond the range of long long are limited to it.
bool ReadXmlInteger(const char* text, long long& value);
// A finite real number.
bool ReadXmlFloat(const char* text, float& value);
// A "range" element read into `range`; an "offset" that is no number keeps
// the offset the range had. False, with `range` untouched, when "function"
// is missing or names no range type: such a range must be skipped, not read
// with the type of the range before it.
bool ReadXmlRange(TiXmlElement* element, CDmxRange& range);
// Logs a "range" element that ReadXmlRange refused, naming the manufacturer,
// model and mode it belongs to; `owner` holds the wheel it was read into.
void LogXmlRangeSkipped(const TiXmlElement* element, const CPersSub* owner);
// The file a node was read from, for messages.
std::string XmlFileName(const TiXmlElement* element);
// Writes the document in TinyXML's own layout (four-space indents, text
// children on their element's line) in one piece; false when the file could
// not be written whole.
bool WriteXmlFile(const TiXmlDocument& document, const std::filesystem::path& path);

// The data libraries (personalities, colours) keep a "Factory" copy of the
// files shipped with the program beside the user's own; these fill it and
// log under the library's `source` name.

// True when the folder is there afterwards.
bool EnsureDataFolder(const std::filesystem::path& folder, const char* source);
// Copies every shipped "*.xml" file into `factory`. The version is recorded
// only for a complete copy, so that a failed one is tried again at the next
// start: `complete` coming in true, something shipped and every file copied.
void CopyShippedFiles(const std::filesystem::path& shipped, const std::filesystem::path& factory, bool complete,
                      const CVersionFile& version, const char* source);
