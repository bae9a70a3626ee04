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

    // What a caller may have cut from a text before the reader reads it.
    // The reader then fails where and as it would have failed on the whole
    // text, and builds the same elements with the same attributes (down to
    // the outline level, when there is one).
    struct SCuts {
        // Runs of plain blanks the reader skips between two nodes (before a
        // '<'): the nodes and their texts stay the same; only the rows and
        // columns the reader notes differ.
        bool blanks = false;
        // Long runs of plain text inside elements, as ShortenWithinDepth.
        bool texts = false;
        // The content of elements at this level (the root is at 1), where
        // all of it is of a plain form the reader reads without fault: ASCII
        // names, attributes name="value" with plain values and names of
        // their own, plain texts and blanks, end tags that close the element
        // open. Other content stays whole. 0 keeps all content.
        unsigned outline = 0;
    };
    // As WithinDepth; when within, also makes the cuts.
    static bool CutWithinDepth(std::string& text, unsigned limit, const SCuts& cuts);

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
    // LoadDocument with the cuts made first (CutWithinDepth), for callers
    // that need no more of a file than the cuts leave: on an indented file
    // the reader spends most of its time on the blanks otherwise.
    static bool LoadCut(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason,
                        const SCuts& cuts, unsigned limit = c_max_nesting);
};
