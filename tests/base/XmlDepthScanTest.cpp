#include "base/XmlDepthScan.h"
#include "tests/base/XmlReaderDepth.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <string>
#include <utility>
#include <vector>

namespace {

std::string Prepared(std::string text) {
    CXmlDepthScan::Prepare(text);
    return text;
}

// Elements nested that many levels, with `inner` in the deepest one.
std::string Nested(unsigned levels, const std::string& inner = std::string()) {
    std::string text;
    for (unsigned i = 0; i < levels; ++i) {
        text += "<e>";
    }
    text += inner;
    for (unsigned i = 0; i < levels; ++i) {
        text += "</e>";
    }
    return text;
}

struct SDepthCase {
    const char* what;
    std::string text;
    unsigned limit;
    bool within;
};

// The reader keeps white space as read, as every start sets it.
class XmlDepthScan : public testing::TestWithParam<SDepthCase> {};

TEST_P(XmlDepthScan, AgreesWithTheReader) {
    const SDepthCase& c = GetParam();
    const std::string text = Prepared(c.text);
    EXPECT_EQ(CXmlDepthScan::WithinDepth(text, c.limit), c.within) << c.what;
    // Wherever the reader gets through, its own nesting agrees.
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (!document.Error()) {
        EXPECT_EQ(ReaderDepth(document) <= c.limit, c.within) << c.what;
    }
    // Shortened, the text gives the reader the same elements, or the same
    // failure.
    std::string shortened = text;
    EXPECT_EQ(CXmlDepthScan::ShortenWithinDepth(shortened, c.limit), c.within) << c.what;
    if (c.within) {
        TiXmlDocument shorter;
        shorter.Parse(shortened.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        EXPECT_EQ(shorter.Error(), document.Error()) << c.what;
        EXPECT_STREQ(shorter.ErrorDesc(), document.ErrorDesc()) << c.what;
        EXPECT_EQ(ReaderShape(shorter), ReaderShape(document)) << c.what;
        EXPECT_LE(shortened.size(), text.size()) << c.what;
    } else {
        EXPECT_EQ(shortened, text) << c.what;
    }
}

// Each cut a caller may ask for; the outline levels reach into the cases'
// second and third levels.
struct SCutMode {
    const char* what;
    CXmlDepthScan::SCuts cuts;
};
const SCutMode c_cut_modes[] = {
    {"blanks", {.blanks = true}},
    {"blanks and texts", {.blanks = true, .texts = true}},
    {"outline 1", {.outline = 1}},
    {"all, outline 2", {.blanks = true, .texts = true, .outline = 2}},
    {"blanks, outline 3", {.blanks = true, .outline = 3}},
};

TEST_P(XmlDepthScan, CutTextsReadAsTheWholeText) {
    const SDepthCase& c = GetParam();
    const std::string text = Prepared(c.text);
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    for (const SCutMode& mode : c_cut_modes) {
        SCOPED_TRACE(mode.what);
        std::string cut = text;
        EXPECT_EQ(CXmlDepthScan::CutWithinDepth(cut, c.limit, mode.cuts), c.within) << c.what;
        if (!c.within) {
            EXPECT_EQ(cut, text) << c.what;
            continue;
        }
        TiXmlDocument read;
        read.Parse(cut.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        EXPECT_EQ(read.Error(), document.Error()) << c.what;
        EXPECT_STREQ(read.ErrorDesc(), document.ErrorDesc()) << c.what;
        const unsigned deepest = mode.cuts.outline > 0 ? mode.cuts.outline : UINT_MAX;
        if (!document.Error()) {
            EXPECT_EQ(ReaderShape(read, deepest, !mode.cuts.texts), ReaderShape(document, deepest, !mode.cuts.texts))
                << c.what;
        }
        EXPECT_LE(cut.size(), text.size()) << c.what;
    }
}

const std::string c_utf8 = "<?xml version=\"1.0\" ?>";
// Longer than any run the shortening leaves, with white space inside.
const std::string c_long_text = "QUJD RA==\n" + std::string(40, 'Z') + "\tend";

INSTANTIATE_TEST_SUITE_P(
    Table, XmlDepthScan,
    testing::Values(
        SDepthCase{"exactly the limit", Nested(1000), 1000, true},
        SDepthCase{"one level more", Nested(1001), 1000, false},
        SDepthCase{"a self-closing element at the limit", Nested(999, "<e/>"), 1000, true},
        SDepthCase{"a self-closing element one level more", Nested(1000, "<e />"), 1000, false},
        SDepthCase{"empty", "", 1, true}, SDepthCase{"no XML at all", "just some words < > </", 1, true},
        SDepthCase{"siblings do not add up", "<a><b/><b></b><b x='1' /></a>", 2, true},
        SDepthCase{"several roots", "<a/><a><b/></a><a></a>", 2, true},
        SDepthCase{"comment holding tags", "<a><!-- <b><c> </b --></a>", 1, true},
        SDepthCase{"'>' inside attribute values", "<a x=\"></a>x\" y='>'><b><c/></b></a>", 2, false},
        SDepthCase{"'/>' inside a value is no self-closing", "<a x=\"/>\"><b><c/></b></a>", 2, false},
        SDepthCase{"'/' in an unquoted value ends the tag", "<a x=1/><b></b>", 1, true},
        SDepthCase{"CDATA holding tags", "<a><![CDATA[<b><c>]]></a>", 1, true},
        SDepthCase{"declaration with '>' in its value", "<?xml version=\">\" ?><a></a>", 1, true},
        SDepthCase{"a processing instruction ends at its first '>'", "<a><?pi <b><c></c></a>", 2, true},
        SDepthCase{"doctype ends at its first '>'", "<!DOCTYPE x [<!ELEMENT y>]><a/>", 1, true},
        SDepthCase{"end tag with white space", "<a><b></b  ><b></b\n></a>", 2, true},
        SDepthCase{"truncated after the last open", "<a><b><c>", 2, false},
        SDepthCase{"truncated inside a tag", "<a><b><c x=\"", 3, true},
        SDepthCase{"truncated inside a comment", "<a><!-- <b><c>", 1, true},
        SDepthCase{"truncated after a cut multi-byte character", c_utf8 + "<a>\xc3", 1, true},
        // The reader takes a lead byte and what follows as one character, so
        // in UTF-8 the quote after it does not close the value: each "</a>"
        // here is inside a value and the elements nest.
        SDepthCase{"a lead byte hides a closing quote",
                   c_utf8 + "<a x=\"\xc3\"></a>\" y=\"\"><a x=\"\xc3\"></a>\" y=\"\"><a></a></a></a>", 2, false},
        SDepthCase{"the same bytes outside UTF-8", "<a x=\"\xc3\"></a>\" y=\"\"><a x=\"\xc3\"></a>\"></a>", 1, true},
        // A character reference runs to the next ';' when the character
        // before it ends the reference's prefix.
        SDepthCase{"a reference swallows an end tag", "<a>&#x</a>x;<a>&#x</a>x;<a></a></a></a>", 2, false},
        SDepthCase{"text after the root stops the reader", "<a/>text<a><b></b></a>", 1, true},
        // Long plain text is passed over in one step; a lead byte or a
        // reference after it still goes the reader's way.
        SDepthCase{"a long plain text", Nested(3, std::string(100000, 'A')), 3, true},
        SDepthCase{"plain text before a lead byte", c_utf8 + "<a>plain\xe3<a>x</a><a></a></a>", 1, true},
        SDepthCase{"plain text before a reference", "<a>plain&#x</a>x;<a></a></a>", 1, false},
        // Shortened texts: long runs between elements, before a reference,
        // a lead byte or a wrong end tag, and one that runs to the end.
        SDepthCase{"long texts among elements",
                   "<a x='1'>" + c_long_text + "<b y=\"2\">" + c_long_text + "</b>\n " + c_long_text + "</a>", 2, true},
        SDepthCase{"a long text before a reference", "<a>" + c_long_text + "&amp;" + c_long_text + "</a>", 1, true},
        SDepthCase{"a long text before a lead byte",
                   c_utf8 + "<a>" + c_long_text + "\xe3\x81\x82" + c_long_text + "</a>", 1, true},
        SDepthCase{"a long text before a wrong end tag", "<a>" + c_long_text + "</b><c/>", 1, true},
        SDepthCase{"a long text to the end", "<a><b/>" + c_long_text, 2, true},
        SDepthCase{"a long text after the root", "<a/>" + c_long_text + "<b/>", 1, true},
        SDepthCase{"a long text too deep", Nested(4, c_long_text), 3, false},
        // Blanks the reader skips, and the ones it keeps before a text.
        SDepthCase{"indented elements", "<a>\n  <b x=\"1\">\n\t<c/>\r\n  </b>\n  text\n</a>\n", 3, true},
        SDepthCase{"blanks before texts and tags", "<a> <b/> t <c/>\t</a>  ", 2, true},
        SDepthCase{"blanks before a lead byte", c_utf8 + "<a>\n <b/>\n \xef\xbb\xbf<c/>\n \xc3\xa9 <d/></a>", 2, true},
        SDepthCase{"blanks to the end", "<a>\n <b>\n  ", 2, true},
        // Content the outline leaves out, and content it must keep.
        SDepthCase{"a plain outline", "<r>\n <m l=\"1\">\n  <x a=\"1\" b='2'>t</x>\n  <y/>\n </m>\n <m/>\n</r>", 3,
                   true},
        SDepthCase{"references in the content", "<r><m><x a=\"&amp;\">&lt;</x></m></r>", 3, true},
        SDepthCase{"an attribute named twice in the content", "<r><m><x a=\"1\" a=\"2\"/></m></r>", 3, true},
        SDepthCase{"an end tag that closes another element", "<r><m><x><y></x></y></m></r>", 4, true},
        SDepthCase{"an end tag longer than the open name", "<r><m><x></xy></m></r>", 3, true},
        SDepthCase{"an end tag with blanks", "<r><m><x></x \n></m></r>", 3, true},
        SDepthCase{"content to the end", "<r><m><x a=\"1\"><y/>", 4, true},
        SDepthCase{"a wrong end tag of the outline element", "<r><m><x/></mm></r>", 3, true},
        SDepthCase{"comments and CDATA in the content", "<r><m><!-- c --><x/><![CDATA[<y>]]></m></r>", 3, true},
        SDepthCase{"other letters in the content", c_utf8 + "<r><m><x \xc3\xa9=\"1\"/><\xc3\xa9/></m></r>", 3, true},
        SDepthCase{"blanks around the equals sign", "<r><m><x a = \"1\"/></m></r>", 3, true},
        SDepthCase{"an unquoted value", "<r><m><x a=1/></m></r>", 3, true},
        SDepthCase{"a value cut short", "<r><m><x a=\"1", 3, true},
        SDepthCase{"a self-closing tag cut short", "<r><m><x /", 3, true}));

struct SLoadCase {
    const char* what;
    std::string content;
    bool loaded;
    std::string reason; // empty: any reason of the reader's own
};

// White space is kept as read, so that the line ends can be compared.
class XmlLoadDocument : public testing::TestWithParam<SLoadCase> {};

TEST_P(XmlLoadDocument, ReadsWhatTheReaderReadsAndTurnsAwayDeepFiles) {
    const SLoadCase& c = GetParam();
    const std::filesystem::path file = std::filesystem::path(std::getenv("HOME")) / "load.xml";
    std::ofstream(file, std::ios::binary) << c.content;
    TiXmlDocument document;
    std::string reason;
    EXPECT_EQ(CXmlDepthScan::LoadDocument(file, document, reason), c.loaded) << c.what;
    if (c.loaded) {
        EXPECT_EQ(reason, "") << c.what;
        ASSERT_NE(document.RootElement(), nullptr) << c.what;
        const char* text = document.RootElement()->GetText();
        EXPECT_EQ(std::string(text != nullptr ? text : ""), "one\ntwo\nthree") << c.what;
    } else if (!c.reason.empty()) {
        EXPECT_EQ(reason, c.reason) << c.what;
    } else {
        EXPECT_EQ(reason, document.ErrorDesc()) << c.what;
        EXPECT_FALSE(reason.empty()) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, XmlLoadDocument,
    testing::Values(SLoadCase{"line ends as the reader's file loading", "<a>one\r\ntwo\rthree</a>", true, ""},
                    SLoadCase{"too deep", Nested(100000), false, "Elements nested too deeply"},
                    SLoadCase{"not XML", "not xml at all", false, ""}, SLoadCase{"empty", "", false, ""}));

TEST(XmlLoadDocumentFile, AMissingFileSaysSo) {
    TiXmlDocument document;
    std::string reason;
    EXPECT_FALSE(
        CXmlDepthScan::LoadDocument(std::filesystem::path(std::getenv("HOME")) / "missing.xml", document, reason));
    EXPECT_EQ(reason, "Failed to open file");
}

} // namespace
