#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

class TiXmlDocument;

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

    // As WithinDepth; when within, also cuts every long run of plain ASCII
    // text inside an element down to its first character. The reader then
    // builds the same elements and attributes, and fails where it would
    // have failed on the whole text; only element texts are shorter.
    static bool ShortenWithinDepth(std::string& text, unsigned limit);

    // Deepest nesting any of our files is read with.
    static constexpr unsigned c_max_nesting = 1000;

    // Reads a file into `document` as the reader's own file loading would
    // (CR LF and lone CR become LF), but turns away a text nested deeper than
    // `limit`. On failure `reason` tells why, in the reader's words where it
    // has them.
    static bool LoadDocument(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason,
                             unsigned limit = c_max_nesting);
    // LoadDocument for callers that read elements and attributes only:
    // long element texts (images carried as Base64) reach the reader
    // shortened, which spares its character-by-character copy of them.
    static bool LoadElements(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason,
                             unsigned limit = c_max_nesting);
};
