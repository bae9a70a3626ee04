#pragma once

#include <cstddef>
#include <string>

// Tells whether an XML text nests its elements deeper than a limit before the
// XML reader sees it: the reader recurses once per level, so a hostile file
// could exhaust the stack. The scan reads the text in one pass without
// recursion and splits it into the same tokens as the reader does (the same
// encoding switch, quoted values, comments, CDATA, declarations and
// self-closing tags), so that no text the reader would nest deeper passes.
class CXmlDepthScan {
public:
    // Zero bytes a prepared text carries after its end: the reader may step
    // over the terminator on a multi-byte character cut short.
    static constexpr size_t c_padding = 4;

    // Cuts the text at its first zero byte (the reader stops there) and
    // appends the padding; the result's c_str() suits both the scan and the
    // reader's Parse.
    static void Prepare(std::string& text);

    // True when no element lies deeper than `limit` (the root is at depth 1).
    // `text` must be prepared.
    static bool WithinDepth(const std::string& text, unsigned limit);
};
