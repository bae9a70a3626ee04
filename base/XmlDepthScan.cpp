#include "base/XmlDepthScan.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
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

// The white space every reader rule skips in any encoding and locale.
bool IsPlainBlank(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// The reader's SkipWhiteSpace, with plain blanks passed over here: the
// reader's own call per byte is the scan's largest cost on indented files.
// A printable ASCII byte ends the skip in every encoding.
const char* SkipBlanks(const char* p, TiXmlEncoding encoding) {
    while (IsPlainBlank(*p)) {
        ++p;
    }
    const auto c = static_cast<unsigned char>(*p);
    return c > 0x20 && c < 0x7f ? p : CReaderRules::SkipWhiteSpace(p, encoding);
}

bool IsAsciiAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A byte of a name after its first, as the reader's ReadName takes it for
// ASCII; 0x7f and above the reader also takes, so the fast way gives up there.
bool IsAsciiNameByte(char c) {
    return IsAsciiAlpha(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == ':';
}

// Past a name of ASCII letters, digits and "_-.:" that starts with a letter
// or '_'; null where the reader's own ReadName must decide.
const char* SkipAsciiName(const char* p) {
    if (!IsAsciiAlpha(*p) && *p != '_') {
        return nullptr;
    }
    while (IsAsciiNameByte(*p)) {
        ++p;
    }
    return static_cast<unsigned char>(*p) < 0x7f ? p : nullptr;
}

// Past one attribute written name="value" (or with single quotes), the
// value plain ASCII without references: where the reader's attribute parse
// ends for it. Null for any other form, which the reader's parse reads.
const char* SkipPlainAttribute(const char* p, std::string_view& name) {
    const char* end = SkipAsciiName(p);
    if (end == nullptr || *end != '=' || (end[1] != '"' && end[1] != '\'')) {
        return nullptr;
    }
    name = std::string_view(p, static_cast<size_t>(end - p));
    const char quote = end[1];
    p = end + 2;
    while (*p != quote) {
        if (*p == 0 || *p == '&' || static_cast<unsigned char>(*p) >= 0x80) {
            return nullptr;
        }
        ++p;
    }
    // The reader fails on a value that closes at the end of the text.
    return p[1] != 0 ? p + 1 : nullptr;
}

// The byte ranges [first, second) to cut from a text.
using TXmlCuts = std::vector<std::pair<size_t, size_t>>;

// More attributes than this in one tag are not checked for twins, which
// would take the square of their number; such a tag is not plain.
constexpr size_t c_xml_plain_attributes = 32;

// What the scan learnt of one start tag.
struct SXmlTag {
    // Opens an element (not self-closing).
    bool opened = false;
    // Read by the fast ways alone: an ASCII name, attributes written
    // name="value" with plain values and names of their own, plain blanks.
    // The reader reads such a tag without fault.
    bool plain = true;
    std::string_view name;
};

// Reads a start tag from its '<' up to its '>' or "/>". Null where the
// reader gives up. `names` is room for the attribute names.
const char* ReadStartTag(const char* p, TiXmlEncoding encoding, TiXmlAttribute& attribute, std::string& name,
                         SXmlTag& tag, std::vector<std::string_view>& names) {
    tag = SXmlTag{};
    names.clear();
    const char* after = SkipAsciiName(p + 1);
    if (after != nullptr) {
        tag.name = std::string_view(p + 1, static_cast<size_t>(after - p - 1));
        p = after;
    } else {
        tag.plain = false;
        p = CReaderRules::ReadName(CReaderRules::SkipWhiteSpace(p + 1, encoding), &name, encoding);
    }
    while (p != nullptr && *p != 0) {
        while (IsPlainBlank(*p)) {
            ++p;
        }
        const auto c = static_cast<unsigned char>(*p);
        if (c <= 0x20 || c >= 0x7f) {
            tag.plain = false;
            p = CReaderRules::SkipWhiteSpace(p, encoding);
        }
        if (p == nullptr || *p == 0) {
            return nullptr;
        }
        if (*p == '/') {
            tag.plain = tag.plain && p[1] == '>';
            return p[1] == '>' ? p + 2 : nullptr;
        }
        if (*p == '>') {
            tag.opened = true;
            return p + 1;
        }
        std::string_view attribute_name;
        after = SkipPlainAttribute(p, attribute_name);
        if (after == nullptr) {
            tag.plain = false;
            p = attribute.Parse(p, nullptr, encoding);
            continue;
        }
        if (tag.plain) {
            // The reader fails on an attribute named twice.
            tag.plain = names.size() < c_xml_plain_attributes &&
                        std::find(names.begin(), names.end(), attribute_name) == names.end();
            names.push_back(attribute_name);
        }
        p = after;
    }
    return nullptr;
}

// Past an end tag written "</name>", plain blanks allowed before the '>',
// when `name` is the one it closes; null for any other end tag.
const char* SkipPlainEndTag(const char* p, std::string_view name) {
    const char* end = SkipAsciiName(p + 2);
    if (end == nullptr || std::string_view(p + 2, static_cast<size_t>(end - p - 2)) != name) {
        return nullptr;
    }
    while (IsPlainBlank(*end)) {
        ++end;
    }
    return *end == '>' ? end + 1 : nullptr;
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

// What the reader makes of the text at a '<', in the order of its own
// Identify; an ASCII letter after the '<' settles it at once.
enum class TXmlNode { element, declaration, comment, cdata, unknown };

TXmlNode XmlNodeAt(const char* p, TiXmlEncoding encoding) {
    if (IsAsciiAlpha(p[1]) || p[1] == '_') {
        return TXmlNode::element;
    }
    if (CReaderRules::StringEqual(p, "<?xml", true, encoding)) {
        return TXmlNode::declaration;
    }
    if (CReaderRules::StringEqual(p, "<!--", false, encoding)) {
        return TXmlNode::comment;
    }
    if (CReaderRules::StringEqual(p, "<![CDATA[", false, encoding)) {
        return TXmlNode::cdata;
    }
    if (CReaderRules::IsAlpha(static_cast<unsigned char>(p[1]), encoding)) {
        return TXmlNode::element;
    }
    return TXmlNode::unknown;
}

// The content of an element at the outline level, followed while every
// node in it is of the plain form whose reading cannot fail: ASCII start
// tags that SXmlTag finds plain, plain texts, plain blanks, and end tags
// "</name>" that close the element open. The reader builds its nodes and
// returns at its end tag, so leaving the content out changes nothing above
// the level nor whether and how the reader fails.
class CXmlOutline {
public:
    explicit CXmlOutline(unsigned level) : m_level(level) {}

    // After a start tag that leaves `depth` elements open; `content` is
    // where the content of an opened element begins.
    void Opened(const SXmlTag& tag, unsigned depth, size_t content) {
        if (m_level == 0 || depth < m_level || !tag.opened) {
            if (depth > m_level && !tag.plain) {
                m_plain = false;
            }
            return;
        }
        if (depth == m_level) {
            m_inside = true;
            m_plain = true;
            m_begin = content;
            m_open.clear();
        } else if (m_plain) {
            m_plain = tag.plain;
            m_open.push_back(tag.name);
        }
    }
    // Anything in the content that is not of the plain form.
    void Spoil() { m_plain = false; }
    bool Following() const { return m_inside && m_plain; }
    // At the end tag `p`, while `depth` elements are open. The end tag of
    // the outline element itself stays for the reader to check; its content
    // goes, with the cuts already listed inside it.
    void Closing(const char* p, const char* base, unsigned depth, TXmlCuts& cuts) {
        if (!m_inside || depth < m_level) {
            return;
        }
        if (depth > m_level) {
            if (m_plain && (m_open.empty() || SkipPlainEndTag(p, m_open.back()) == nullptr)) {
                m_plain = false;
            }
            if (m_plain) {
                m_open.pop_back();
            }
            return;
        }
        m_inside = false;
        const auto end = static_cast<size_t>(p - base);
        if (!m_plain || end == m_begin) {
            return;
        }
        while (!cuts.empty() && cuts.back().first >= m_begin) {
            cuts.pop_back();
        }
        cuts.emplace_back(m_begin, end);
    }

private:
    unsigned m_level;
    bool m_inside = false;
    bool m_plain = false;
    size_t m_begin = 0;
    // Names of the elements open inside the content.
    std::vector<std::string_view> m_open;
};

// The depth scan; with `cuts`, also lists what `cutting` asks for.
class CXmlScanner {
public:
    CXmlScanner(const std::string& text, const CXmlDepthScan::SCuts& cutting, TXmlCuts* cuts)
        : m_base(text.c_str()), m_cuts(cuts), m_texts(cuts != nullptr && cutting.texts),
          m_blanks(cuts != nullptr && cutting.blanks), m_outline(cuts != nullptr ? cutting.outline : 0) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(m_base);
        if (bytes[0] == 0xef && bytes[1] == 0xbb && bytes[2] == 0xbf) {
            m_encoding = TIXML_ENCODING_UTF8;
        }
    }

    bool Run(unsigned limit) {
        const char* p = m_base;
        if (*p == 0) {
            return true;
        }
        const char* white = p;
        p = SkipBlanks(p, m_encoding);
        while (p != nullptr && *p != 0) {
            if (*p != '<') {
                // Outside every element the reader stops at text.
                if (m_depth == 0) {
                    return true;
                }
                p = Text(p, white);
            } else if (m_depth > 0 && p[1] == '/') {
                p = EndTag(p);
            } else if (XmlNodeAt(p, m_encoding) == TXmlNode::element) {
                // Even a self-closing element lies one level below its parent.
                if (m_depth + 1 > limit) {
                    return false;
                }
                p = StartTag(p);
            } else {
                m_outline.Spoil();
                p = OtherNode(p);
            }
            if (p == nullptr || *p == 0) {
                return true;
            }
            white = p;
            p = Blanks(p);
        }
        return true;
    }

private:
    size_t Offset(const char* p) const { return static_cast<size_t>(p - m_base); }

    // Plain ASCII without references ends at the next '<' whatever the
    // encoding, as the reader's own text parse would; a long image text need
    // not be read a second time character by character. `white` is where
    // the white space before it began.
    const char* Text(const char* p, const char* white) {
        const char* run = p;
        while (*run != '<' && *run != '&' && *run != 0 && static_cast<unsigned char>(*run) < 0x80) {
            ++run;
        }
        if (*run == '<') {
            // The first character keeps the text node, so that the reader
            // builds the same elements around it.
            if (m_texts && static_cast<size_t>(run - p) > c_xml_kept_run) {
                m_cuts->emplace_back(Offset(p + 1), Offset(run));
            }
            return run;
        }
        m_outline.Spoil();
        if (*run == 0) {
            return nullptr;
        }
        m_text.SetCDATA(false);
        return m_text.Parse(TiXmlBase::IsWhiteSpaceCondensed() ? p : white, nullptr, m_encoding);
    }

    // An end tag: the name, white space and '>'. One that does not close
    // the open element stops the reader, so any later closing counted here
    // can only make the scan stricter.
    const char* EndTag(const char* p) {
        if (m_cuts != nullptr) {
            m_outline.Closing(p, m_base, m_depth, *m_cuts);
        }
        p += 2;
        while (*p != 0 && *p != '>') {
            ++p;
        }
        if (*p == 0) {
            return nullptr;
        }
        --m_depth;
        return p + 1;
    }

    const char* StartTag(const char* p) {
        SXmlTag tag;
        p = ReadStartTag(p, m_encoding, m_attribute, m_name, tag, m_attribute_names);
        if (p != nullptr && tag.opened) {
            ++m_depth;
        }
        if (p != nullptr) {
            m_outline.Opened(tag, tag.opened ? m_depth : m_depth + 1, Offset(p));
        }
        return p;
    }

    const char* OtherNode(const char* p) {
        switch (XmlNodeAt(p, m_encoding)) {
        case TXmlNode::declaration: {
            auto declaration = std::make_unique<TiXmlDeclaration>();
            p = declaration->Parse(p, nullptr, m_encoding);
            if (m_depth == 0 && m_encoding == TIXML_ENCODING_UNKNOWN) {
                m_encoding = EncodingOf(*declaration);
            }
            return p;
        }
        case TXmlNode::comment:
            return m_comment.Parse(p, nullptr, m_encoding);
        case TXmlNode::cdata:
            m_text.SetCDATA(true);
            return m_text.Parse(p, nullptr, m_encoding);
        case TXmlNode::element:
        case TXmlNode::unknown:
            break;
        }
        // "<!" and anything else the reader does not know runs to '>'.
        return m_unknown.Parse(p, nullptr, m_encoding);
    }

    // The white space between two nodes.
    const char* Blanks(const char* white) {
        const char* plain = white;
        while (IsPlainBlank(*plain)) {
            ++plain;
        }
        const auto c = static_cast<unsigned char>(*plain);
        if (c > 0x20 && c < 0x7f) {
            // Before a '<' the reader skips white space in either setting.
            if (m_blanks && plain != white && c == '<') {
                m_cuts->emplace_back(Offset(white), Offset(plain));
            }
            return plain;
        }
        m_outline.Spoil();
        return CReaderRules::SkipWhiteSpace(plain, m_encoding);
    }

    const char* m_base;
    TXmlCuts* m_cuts;
    bool m_texts;
    bool m_blanks;
    CXmlOutline m_outline;
    TiXmlEncoding m_encoding = TIXML_ENCODING_UNKNOWN;
    unsigned m_depth = 0;
    // Reused for every leaf: only where each one ends matters here.
    TiXmlText m_text{""};
    TiXmlComment m_comment;
    TiXmlUnknown m_unknown;
    TiXmlAttribute m_attribute;
    std::string m_name;
    std::vector<std::string_view> m_attribute_names;
};

bool XmlScan(const std::string& text, unsigned limit, const CXmlDepthScan::SCuts& cutting, TXmlCuts* cuts) {
    return CXmlScanner(text, cutting, cuts).Run(limit);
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

// The scan, then the cuts it listed; nothing is cut from a text too deep.
bool XmlScanAndCut(std::string& text, unsigned limit, const CXmlDepthScan::SCuts& cutting) {
    TXmlCuts cuts;
    if (!XmlScan(text, limit, cutting, &cuts)) {
        return false;
    }
    XmlCut(text, cuts);
    return true;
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

// Reads, scans and cuts as `cutting` asks, then parses.
bool XmlLoad(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason, unsigned limit,
             const CXmlDepthScan::SCuts& cutting) {
    reason.clear();
    std::string text;
    if (!XmlReadFile(file, text, reason)) {
        return false;
    }
    CXmlDepthScan::Prepare(text);
    // The reader recurses once per level: a hostile file could otherwise
    // exhaust the stack.
    if (!XmlScanAndCut(text, limit, cutting)) {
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
    return XmlScan(text, limit, SCuts{}, nullptr);
}

bool CXmlDepthScan::ShortenWithinDepth(std::string& text, unsigned limit) {
    return XmlScanAndCut(text, limit, SCuts{.texts = true});
}

bool CXmlDepthScan::CutWithinDepth(std::string& text, unsigned limit, const SCuts& cuts) {
    return XmlScanAndCut(text, limit, cuts);
}

bool CXmlDepthScan::LoadDocument(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason,
                                 unsigned limit) {
    return XmlLoad(file, document, reason, limit, SCuts{});
}

bool CXmlDepthScan::LoadElements(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason,
                                 unsigned limit) {
    return XmlLoad(file, document, reason, limit, SCuts{.texts = true});
}

bool CXmlDepthScan::LoadCut(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason,
                            const SCuts& cuts, unsigned limit) {
    return XmlLoad(file, document, reason, limit, cuts);
}
