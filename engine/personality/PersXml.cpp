/*
 * Reads the numbers and "range" elements of personality files, writes XML documents to disk and
 * fills folders with shipped files. LogXmlRangeSkipped reports a range that ReadXmlRange refused,
 * finding the manufacturer by climbing the document, and the model and mode through the owning
 * sub-fixture. Writing runs from WriteXmlFile through the recursive PrintNode, which gathers text
 * in one shared SOutput; that is flushed in pieces and remembers a failed write until the end.
 */
#include "engine/personality/PersXml.h"

#include "app/App.h"
#include "app/VersionFile.h"
#include "base/DmxRange.h"
#include "base/Tvar.h"
#include "engine/personality/PersMode.h"
#include "engine/personality/PersModel.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

bool ReadXmlInteger(const char* text, long long& value) {
    return tvar::ReadLeadingInteger(text, 10, value);
}

bool ReadXmlFloat(const char* text, float& value) {
    if (text == nullptr) {
        return false;
    }
    char* end = nullptr;
    const double read = std::strtod(text, &end);
    // Text after the number is accepted, so "12.5x" gives 12.5. strtod also takes "inf" and "nan",
    // which are refused here. The limit lies below the largest float, about 3.4e38, so the cast
    // cannot overflow: "1e39" is a finite double but is turned down.
    if (end == text || !std::isfinite(read) || std::fabs(read) > 3.0e38) {
        return false;
    }
    value = static_cast<float>(read);
    return true;
}

bool ReadXmlRange(TiXmlElement* element, CDmxRange& range) {
    if (element == nullptr) {
        return false;
    }
    const char* function = element->Attribute("function");
    if (function == nullptr) {
        return false;
    }
    // The empty text and "Unknown" are the writer's own names of two types
    // (15 and 63), not unknown names.
    const TRangeType type = CDmxRange::StringToType(function);
    // rtUnknown comes back both for that type's own name and for a name nobody knows, so the text
    // itself has to decide.
    if (type == rtUnknown && !tvar::EqualsIC(function, CDmxRange::TypeToString(rtUnknown))) {
        return false;
    }
    // Kept before Load replaces it, for the case that the new offset turns out to be no number.
    const unsigned offset = range.GetOffset();
    range.Load(element);
    range.SetType(type);
    long long ignored = 0;
    const char* text = element->Attribute("offset");
    // Only tests the text; the number read is dropped, as Load has already handled the attribute.
    // A missing "offset" does not count as a bad one.
    if (text != nullptr && !ReadXmlInteger(text, ignored)) {
        CDmxRange restored(range.GetType(), offset, range.GetMin(), range.GetMax());
        range = restored;
    }
    return true;
}

namespace {

// The "label" of the manufacturer element, the child of the root, that
// holds the node. Read from the document, as the loader thread may not
// touch the manufacturer.
std::string ManufacturerLabel(const TiXmlNode* node) {
    // Climbs until the grandparent is the document; the parent is then the root and the node the
    // manufacturer. From a range nested as root, manufacturer, model, wheel, range, the climb
    // passes range, wheel and model. A null node, or one too close to the document, gives an empty
    // label.
    for (; node != nullptr && node->Parent() != nullptr; node = node->Parent()) {
        const TiXmlNode* parent = node->Parent();
        if (parent->Parent() != nullptr && parent->Parent()->ToDocument() != nullptr) {
            const TiXmlElement* element = node->ToElement();
            const char* label = element != nullptr ? element->Attribute("label") : nullptr;
            return label != nullptr ? label : "";
        }
    }
    return "";
}

} // namespace

void LogXmlRangeSkipped(const TiXmlElement* element, const CPersSub* owner) {
    std::string model;
    std::string mode = "-";
    const CPersSub* main = owner;
    if (owner != nullptr && owner->GetMode() != nullptr) {
        main = owner->GetMode();
    }
    // The cast gives null for a null owner or one that is no mode; the model then stays empty and
    // the mode "-".
    if (const auto* as_mode = dynamic_cast<const CPersMode*>(main)) {
        // A mode with no model above it is the model itself, so its label fills the model's place
        // and the mode stays "-".
        if (as_mode->GetModel() != nullptr) {
            model = as_mode->GetModel()->GetLabel();
            mode = as_mode->GetLabel();
        } else {
            model = as_mode->GetLabel();
        }
    }
    const std::string where = "\"" + ManufacturerLabel(element) + "\" \"" + model + "\" \"" + mode + "\"";
    const char* function = element != nullptr ? element->Attribute("function") : nullptr;
    if (function == nullptr) {
        CApp::Log("Model", "ERROR: Range without a function in " + where + "; range skipped.", 1);
    } else {
        CApp::Log("Model",
                  "ERROR: Unknown range function \"" + std::string(function) + "\" in " + where + "; range skipped.",
                  1);
    }
}

std::string XmlFileName(const TiXmlElement* element) {
    const TiXmlDocument* document = element != nullptr ? element->GetDocument() : nullptr;
    return document != nullptr && document->Value() != nullptr ? document->Value() : std::string();
}

namespace {

// Appends to `out` without clearing it, so callers can build a line piece by piece.
void Encode(const std::string& text, std::string& out) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            // The cast to unsigned keeps UTF-8 bytes above 127 from looking negative where char is
            // signed; they are copied unchanged. Control characters become entities, a newline for
            // example "&#x0A;", which with its terminator takes seven of the eight bytes.
            if (static_cast<unsigned char>(c) < 32) {
                char entity[8];
                std::snprintf(entity, sizeof entity, "&#x%02X;", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += entity;
            } else {
                out += c;
            }
            break;
        }
    }
}

void Indent(int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 4, ' ');
}

// Output gathered in a buffer of bounded size, so that a large document
// costs no large allocation.
struct SOutput {
    FILE* file;
    std::string text;
    bool failed = false;

    void Flush() {
        // After one failure nothing more is written, but the text is still cleared, so the buffer
        // stays bounded while the rest of the document is walked.
        if (!failed && !text.empty() && std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
            failed = true;
        }
        text.clear();
    }
};

constexpr size_t c_flush_size = 1 << 16;

void PrintNode(const TiXmlNode* node, int depth, SOutput& output) {
    std::string& out = output.text;
    // Tested only on entering a node, so the buffer can pass the limit by what one node adds;
    // WriteXmlFile reserves twice the limit for that. `out` stays valid, as Flush clears the
    // string without replacing it.
    if (out.size() >= c_flush_size) {
        output.Flush();
    }
    if (const TiXmlText* text = node->ToText()) {
        Encode(text->ValueStr(), out);
        return;
    }
    if (const TiXmlDeclaration* declaration = node->ToDeclaration()) {
        out += "<?xml ";
        if (*declaration->Version() != 0) {
            out += "version=\"" + std::string(declaration->Version()) + "\" ";
        }
        if (*declaration->Encoding() != 0) {
            out += "encoding=\"" + std::string(declaration->Encoding()) + "\" ";
        }
        if (*declaration->Standalone() != 0) {
            out += "standalone=\"" + std::string(declaration->Standalone()) + "\" ";
        }
        out += "?>";
        return;
    }
    const TiXmlElement* element = node->ToElement();
    // Comments and other kinds of node end here and write no text of their own.
    if (element == nullptr) {
        return;
    }
    Indent(depth, out);
    out += '<';
    out += element->ValueStr();
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        const std::string& value = attribute->ValueStr();
        // A value holding a double quote is put in single quotes. Encode escapes both kinds, so
        // the value cannot end early either way: 5" becomes '5&quot;'.
        const char quote = value.find('"') == std::string::npos ? '"' : '\'';
        out += ' ';
        Encode(attribute->NameTStr(), out);
        out += '=';
        out += quote;
        Encode(value, out);
        out += quote;
    }
    const TiXmlNode* first = element->FirstChild();
    if (first == nullptr) {
        // An element takes one of three shapes: "<a />" without children, "<a>text</a>" for a lone
        // text, and otherwise child elements on lines of their own with the closing tag indented
        // like the opening one.
        out += " />";
    } else if (first == element->LastChild() && first->ToText() != nullptr) {
        out += '>';
        PrintNode(first, depth + 1, output);
        out += "</" + element->ValueStr() + '>';
    } else {
        out += '>';
        for (const TiXmlNode* child = first; child != nullptr; child = child->NextSibling()) {
            // Text follows directly on what stands before it, since a newline put there would add
            // white space to the content.
            if (child->ToText() == nullptr) {
                out += '\n';
            }
            PrintNode(child, depth + 1, output);
        }
        out += '\n';
        Indent(depth, out);
        out += "</" + element->ValueStr() + '>';
    }
}

} // namespace

bool WriteXmlFile(const TiXmlDocument& document, const std::filesystem::path& path) {
    SOutput output{std::fopen(path.c_str(), "wb"), std::string()};
    if (output.file == nullptr) {
        return false;
    }
    output.text.reserve(c_flush_size * 2);
    for (const TiXmlNode* node = document.FirstChild(); node != nullptr; node = node->NextSibling()) {
        PrintNode(node, 0, output);
        output.text += '\n';
    }
    output.Flush();
    // The file is closed first, so it is closed even after a failed write. fclose can itself fail
    // when it writes out what the C library still buffered, so its result counts too.
    return std::fclose(output.file) == 0 && !output.failed;
}

bool EnsureDataFolder(const std::filesystem::path& folder, const char* source) {
    if (tvar::EnsureFolder(folder)) {
        return true;
    }
    CApp::Log(source, "Failed to create directory: " + folder.string(), 1);
    return false;
}

void CopyShippedFiles(const std::filesystem::path& shipped, const std::filesystem::path& factory, bool complete,
                      const CVersionFile& version, const char* source) {
    namespace fs = std::filesystem;
    std::error_code source_error;
    if (shipped.empty() || !fs::is_directory(shipped, source_error)) {
        // Nothing shipped counts as a failed copy.
        complete = false;
    }
    for (const fs::path& file : tvar::GetSortedFilenames(shipped, "*.xml")) {
        std::error_code copy_error;
        // With no copy options, a file already present in `factory` is an error and is not
        // overwritten, so the copy is complete only if none of the names exist there yet. The
        // error code keeps a failure from throwing, and the remaining files are still tried.
        fs::copy_file(file, factory / file.filename(), fs::copy_options::none, copy_error);
        if (copy_error) {
            CApp::Log(source, "Failed to copy file: " + file.string(), 1);
            complete = false;
        }
    }
    if (complete && !version.Save()) {
        CApp::Log(source, "Failed to write " + version.GetPath().string(), 1);
    }
}
