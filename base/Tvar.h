#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tvar {

// Appends the entries of `folder` whose extension matches the pattern's
// extension (ignoring case; "*" for all files), plus its sub-folders when
// `files_only` is false. Returns the list's size afterwards.
uint32_t GetFilenames(const std::filesystem::path& folder, const std::string& pattern,
                      std::vector<std::filesystem::path>& list, bool files_only);

// The matching files directly in `folder` in file-name order (the listing
// itself comes unsorted); none for an empty path.
std::vector<std::filesystem::path> GetSortedFilenames(const std::filesystem::path& folder, const std::string& pattern);

// Creates one level when missing; true when a folder is there afterwards.
bool EnsureFolder(const std::filesystem::path& folder);

// ASCII letters change case; every other byte stays, whatever the locale.
char UpperAscii(char c);
char LowerAscii(char c);

// Equal length and equal bytes after ASCII upper-casing.
bool EqualsIC(std::string_view a, std::string_view b);

// Reads a number the way "%u" does (blanks, an optional "+", digits) but
// stops at `limit` instead of wrapping and takes no "-". False when no digit
// follows; `value` is then unchanged.
bool ReadUnsignedLimited(const char* text, uint32_t limit, uint32_t& value);

// Reads a number the way "%d" does (blanks, a sign, digits; what follows is
// left) but false, `value` unchanged, when no digit follows or the number
// leaves the range of an int32_t.
bool ReadSignedChecked(const char* text, int32_t& value);

// A number at the start of the text as std::strtoll takes it (blanks, a sign;
// base 0 also reads "0x" and octal), saturating beyond 64 bits. False when no
// digit comes first or the text is null; `value` is then unchanged.
bool ReadLeadingInteger(const char* text, int base, long long& value);

// An optional sign followed by digits and nothing else, within the range of
// an int; `value` is unchanged otherwise.
bool ParseIndex(std::string_view text, int& value);

// "true" or "false", the way the files write a flag; IsTrue reads it back
// (anything but "true", a missing text included, is false).
const char* BoolText(bool value);
bool IsTrue(const char* text);

// `base` followed by `n` with at least two digits: "Group01".
std::string Numbered(const std::string& base, int n);

// Appends `item` between double quotes.
void AppendQuoted(std::string& text, std::string_view item);

// The text form of a fixture-type reference: each label between double
// quotes, blank-separated. A null manufacturer or model is left out (the
// model's blank with it), a null mode stands as "-", a null sub-fixture
// leaves its item out.
std::string PersonalityText(const char* manufacturer, const char* model, const char* mode, const char* sub);

// ASCII letters upper-cased, every other byte kept, whatever the locale.
std::string ToUpperAscii(std::string text);

// A level within 0..1 and a signed value within -1..1; NaN falls to 0.
// Inline: the fixtures clamp every channel of every cycle.
inline float ClampLevel(float level) {
    if (!(level > 0.0f)) {
        return 0.0f;
    }
    return level > 1.0f ? 1.0f : level;
}
inline float ClampSigned(float value) {
    if (value != value) {
        return 0.0f;
    }
    return value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
}

// "0x" and six hex digits, nothing else.
bool IsHexColourText(const std::string& text);

// Library labels sort by their bytes with ASCII letters upper-cased and
// bytes above 127 below every ASCII one.
int LabelSortKey(char c);
// True when `label` sorts at or after `text` in that order; a label that
// begins with the text counts as not below it.
bool LabelNotBelow(const std::string& label, const std::string& text);

// Index of `item` in `list`; -1 for a null item or one not in the list.
template <class T> int PositionOf(const std::vector<T*>& list, const T* item) {
    if (item == nullptr) {
        return -1;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// `label` when it is free, else the first free of "<label> - Copy",
// "<label> - Copy (2)", ...; an empty label takes the first free
// "<prefix>01", "<prefix>02", .... `is_free(candidate)` decides.
template <class TIsFree> std::string MakeFreeLabel(const std::string& label, const char* prefix, TIsFree&& is_free) {
    if (label.empty()) {
        for (unsigned n = 1;; ++n) {
            std::string candidate = prefix;
            if (n < 10) {
                candidate += '0';
            }
            candidate += std::to_string(n);
            if (is_free(candidate)) {
                return candidate;
            }
        }
    }
    if (is_free(label)) {
        return label;
    }
    const std::string copy = label + " - Copy";
    if (is_free(copy)) {
        return copy;
    }
    for (unsigned n = 2;; ++n) {
        std::string candidate = copy + " (" + std::to_string(n) + ")";
        if (is_free(candidate)) {
            return candidate;
        }
    }
}

} // namespace tvar

// Text between the first and the last double quote.
std::string ExtractStringFromCompound(const std::string& text);
// Keeps only the text enclosed by the last two double quotes.
void FilterLastCompoundFromString(std::string& text);

// File name after the last "/" or backslash, optionally without its extension.
std::string ExtractFileFromPath(const std::string& path, bool keep_extension);
// Cuts the text at its last backslash.
void RemoveFileFromPath(std::string& path);
std::string RemoveExtension(const std::string& text);

// Writes each text followed by a line feed; true when the file now holds them.
bool SaveToFile(const std::filesystem::path& file, const std::vector<std::string>& lines);
bool SaveToFile(const std::string& file, const std::deque<std::string>& lines);

// Append one "name = value" line, the "=" aligned at `column`.
void SaveUnsigned(std::vector<std::string>& list, uint32_t value, const std::string& name, int indent, int column);
void SaveBool(std::vector<std::string>& list, bool value, const std::string& name, int indent, int column);
void SaveString(std::vector<std::string>& list, const std::string& value, const std::string& name, int indent,
                int column);
void SaveFloat(std::vector<std::string>& list, float value, const std::string& name, int indent, int column);

// Nothing to do on this platform: the window manager decides.
void BringApplicationToFront();
