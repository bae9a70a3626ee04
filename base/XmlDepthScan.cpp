#include "base/XmlDepthScan.h"

#include <tinyxml.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// The reader's own character rules, reached through a derived class, so that
// the scan classifies every byte exactly as the reader will.
class CReaderRules : public TiXmlBase {
public:
    using TiXmlBase::IsAlpha;
    using TiXmlBase::ReadName;
    using TiXmlBase::SkipWhiteSpace;
    using TiXmlBase::StringEqual;
};

// The encoding the reader takes on after its first top-level declaration.
TiXmlEncoding EncodingOf(const TiXmlDeclaration& declaration) {
    const char* name = declaration.Encoding();
    if (*name == 0 || CReaderRules::StringEqual(name, "UTF-8", true, TIXML_ENCODING_UNKNOWN) ||
        CReaderRules::StringEqual(name, "UTF8", true, TIXML_ENCODING_UNKNOWN)) {
        return TIXML_ENCODING_UTF8;
    }
    return TIXML_ENCODING_LEGACY;
}

// Reads a start tag from its '<' up to its '>' or "/>"; `opened` tells
// whether it opens an element (not self-closing). Null where the reader
// gives up.
const char* ReadStartTag(const char* p, TiXmlEncoding encoding, TiXmlAttribute& attribute, std::string& name,
                         bool& opened) {
    opened = false;
    p = CReaderRules::ReadName(CReaderRules::SkipWhiteSpace(p + 1, encoding), &name, encoding);
    while (p != nullptr && *p != 0) {
        p = CReaderRules::SkipWhiteSpace(p, encoding);
        if (p == nullptr || *p == 0) {
            return nullptr;
        }
        if (*p == '/') {
            return p[1] == '>' ? p + 2 : nullptr;
        }
        if (*p == '>') {
            opened = true;
            return p + 1;
        }
        p = attribute.Parse(p, nullptr, encoding);
    }
    return nullptr;
}

} // namespace

void CXmlDepthScan::Prepare(std::string& text) {
    const size_t end = text.find('\0');
    if (end != std::string::npos) {
        text.resize(end);
    }
    text.append(c_padding, '\0');
}

namespace {

// Runs of plain text up to this length are left as they are when texts are
// shortened: cutting them would save less than it costs.
constexpr size_t c_xml_kept_run = 16;

// The byte ranges [first, second) to cut from a text.
using TXmlCuts = std::vector<std::pair<size_t, size_t>>;

// The depth scan; with `cuts`, also lists every long run of plain text that
// the reader takes as an element's text, all but its first character.
bool XmlScan(const std::string& text, unsigned limit, TXmlCuts* cuts) {
    const char* p = text.c_str();
    if (*p == 0) {
        return true;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(p);
    TiXmlEncoding encoding = TIXML_ENCODING_UNKNOWN;
    if (bytes[0] == 0xef && bytes[1] == 0xbb && bytes[2] == 0xbf) {
        encoding = TIXML_ENCODING_UTF8;
    }
    const bool condensed = TiXmlBase::IsWhiteSpaceCondensed();
    // Reused for every leaf: only where each one ends matters here.
    TiXmlText text_node("");
    TiXmlComment comment;
    TiXmlUnknown unknown;
    TiXmlAttribute attribute;
    std::string name;
    unsigned depth = 0;
    const char* white = p;
    p = CReaderRules::SkipWhiteSpace(p, encoding);
    while (p != nullptr && *p != 0) {
        if (*p != '<') {
            // Outside every element the reader stops at text.
            if (depth == 0) {
                return true;
            }
            // Plain ASCII without references ends at the next '<' whatever
            // the encoding, as the reader's own text parse would; a long
            // image text need not be read a second time character by
            // character.
            const char* run = p;
            while (*run != '<' && *run != '&' && *run != 0 && static_cast<unsigned char>(*run) < 0x80) {
                ++run;
            }
            if (*run == '<') {
                // The first character keeps the text node, so that the
                // reader builds the same elements around it.
                if (cuts != nullptr && static_cast<size_t>(run - p) > c_xml_kept_run) {
                    cuts->emplace_back(static_cast<size_t>(p + 1 - text.c_str()),
                                       static_cast<size_t>(run - text.c_str()));
                }
                p = run;
            } else if (*run == 0) {
                return true;
            } else {
                text_node.SetCDATA(false);
                p = text_node.Parse(condensed ? p : white, nullptr, encoding);
            }
        } else if (depth > 0 && p[1] == '/') {
            // An end tag: the name, white space and '>'. One that does not
            // close the open element stops the reader, so any later closing
            // counted here can only make the scan stricter.
            p += 2;
            while (*p != 0 && *p != '>') {
                ++p;
            }
            if (*p == 0) {
                return true;
            }
            ++p;
            --depth;
        } else if (CReaderRules::StringEqual(p, "<?xml", true, encoding)) {
            auto declaration = std::make_unique<TiXmlDeclaration>();
            p = declaration->Parse(p, nullptr, encoding);
            if (depth == 0 && encoding == TIXML_ENCODING_UNKNOWN) {
                encoding = EncodingOf(*declaration);
            }
        } else if (CReaderRules::StringEqual(p, "<!--", false, encoding)) {
            p = comment.Parse(p, nullptr, encoding);
        } else if (CReaderRules::StringEqual(p, "<![CDATA[", false, encoding)) {
            text_node.SetCDATA(true);
            p = text_node.Parse(p, nullptr, encoding);
        } else if (CReaderRules::IsAlpha(static_cast<unsigned char>(p[1]), encoding) || p[1] == '_') {
            // Even a self-closing element lies one level below its parent.
            if (depth + 1 > limit) {
                return false;
            }
            bool opened = false;
            p = ReadStartTag(p, encoding, attribute, name, opened);
            if (opened) {
                ++depth;
            }
        } else {
            // "<!" and anything else the reader does not know runs to '>'.
            p = unknown.Parse(p, nullptr, encoding);
        }
        if (p == nullptr) {
            return true;
        }
        white = p;
        p = CReaderRules::SkipWhiteSpace(p, encoding);
    }
    return true;
}

// Removes the ranges, which are in order and do not overlap.
void XmlCut(std::string& text, const TXmlCuts& cuts) {
    if (cuts.empty()) {
        return;
    }
    size_t kept = cuts.front().first;
    for (size_t i = 0; i < cuts.size(); ++i) {
        const size_t from = cuts[i].second;
        const size_t to = i + 1 < cuts.size() ? cuts[i + 1].first : text.size();
        std::memmove(text.data() + kept, text.data() + from, to - from);
        kept += to - from;
    }
    text.resize(kept);
}

// Reads a whole file as the reader's own file loading would: CR LF and lone
// CR become LF.
bool XmlReadFile(const std::filesystem::path& file, std::string& text, std::string& reason) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = "Failed to open file";
        return false;
    }
    // Read in one piece, with room for the padding: descriptors carry images of megabytes.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size >= 0 && in) {
        text.reserve(static_cast<size_t>(size) + CXmlDepthScan::c_padding);
        text.resize(static_cast<size_t>(size));
        in.read(text.data(), size);
        text.resize(static_cast<size_t>(in.gcount()));
    } else {
        in.clear();
        std::ostringstream read;
        read << in.rdbuf();
        text = std::move(read).str();
    }
    if (in.bad()) {
        reason = "Failed to read file";
        return false;
    }
    if (text.find('\r') != std::string::npos) {
        size_t kept = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\r') {
                text[kept++] = text[i];
            } else {
                text[kept++] = '\n';
                if (i + 1 < text.size() && text[i + 1] == '\n') {
                    ++i;
                }
            }
        }
        text.resize(kept);
    }
    return true;
}

bool XmlLoad(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason, unsigned limit,
             bool shorten) {
    reason.clear();
    std::string text;
    if (!XmlReadFile(file, text, reason)) {
        return false;
    }
    CXmlDepthScan::Prepare(text);
    // The reader recurses once per level: a hostile file could otherwise
    // exhaust the stack.
    const bool within =
        shorten ? CXmlDepthScan::ShortenWithinDepth(text, limit) : CXmlDepthScan::WithinDepth(text, limit);
    if (!within) {
        reason = "Elements nested too deeply";
        return false;
    }
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (document.Error()) {
        reason = document.ErrorDesc();
        return false;
    }
    return true;
}

} // namespace

bool CXmlDepthScan::WithinDepth(const std::string& text, unsigned limit) {
    return XmlScan(text, limit, nullptr);
}

bool CXmlDepthScan::ShortenWithinDepth(std::string& text, unsigned limit) {
    TXmlCuts cuts;
    if (!XmlScan(text, limit, &cuts)) {
        return false;
    }
    XmlCut(text, cuts);
    return true;
}

bool CXmlDepthScan::LoadDocument(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason,
                                 unsigned limit) {
    return XmlLoad(file, document, reason, limit, false);
}

bool CXmlDepthScan::LoadElements(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason,
                                 unsigned limit) {
    return XmlLoad(file, document, reason, limit, true);
}
