/*
 * Holds the text, folder and file helpers that loading and saving rest on. The readers turn text
 * into numbers and touch their output only on success. The Save functions for single values append
 * "name = value" lines to a list through AlignedLine, and SaveToFile then hands such a list to
 * WriteLines, which replaces the target file in one step. Errors from the file system come back as
 * false or as a shorter list, not as exceptions from the file system calls.
 */
#include "base/Tvar.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Text after the last dot; a name without a dot is its own extension, and a
// leading dot (".xml") starts a name rather than an extension.
std::string ExtensionOf(const std::string& name) {
    // Serves file names and patterns alike: "*.xml" gives "xml", "a.tar.gz" gives "gz" and a bare
    // "*" gives "*".
    const std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos) {
        return name;
    }
    if (dot == 0) {
        return std::string();
    }
    return name.substr(dot + 1);
}

} // namespace

namespace tvar {

char UpperAscii(char c) {
    // Only the 26 ASCII letters change, whatever the locale, so the bytes of multi-byte UTF-8
    // characters pass through intact.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIC(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::string_view::size_type i = 0; i < a.size(); ++i) {
        // Letters outside ASCII match only when their bytes are identical.
        if (UpperAscii(a[i]) != UpperAscii(b[i])) {
            return false;
        }
    }
    return true;
}

bool ReadUnsignedLimited(const char* text, uint32_t limit, uint32_t& value) {
    const char* p = text;
    // The range from tab to carriage return also covers newline, vertical tab and form feed.
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) {
        ++p;
    }
    if (*p == '+') {
        ++p;
    }
    // A minus sign ends up here and is refused. Text after the digits is ignored, so "12abc" reads
    // as 12.
    if (*p < '0' || *p > '9') {
        return false;
    }
    uint64_t n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Limiting at each digit keeps the product small enough for 64 bits however long the
        // number is. With a limit of 255, "300" goes 3, 30, 255.
        n = std::min<uint64_t>(n * 10 + static_cast<uint64_t>(*p - '0'), limit);
    }
    value = static_cast<uint32_t>(n);
    return true;
}

bool ReadLeadingInteger(const char* text, int base, long long& value) {
    if (text == nullptr) {
        return false;
    }
    char* end = nullptr;
    const long long read = std::strtoll(text, &end, base);
    // strtoll leaves the end at the start when it found no number. A number too large for it still
    // counts as read and arrives as the nearest limit of long long.
    if (end == text) {
        return false;
    }
    value = read;
    return true;
}

bool ReadSignedChecked(const char* text, int32_t& value) {
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) {
        ++p;
    }
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') {
        ++p;
    }
    if (*p < '0' || *p > '9') {
        return false;
    }
    // The negative side reaches one further, to 2147483648. Widening comes before the negation
    // because -INT32_MIN does not fit in 32 bits.
    const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
    int64_t n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        n = n * 10 + (*p - '0');
        // Unlike ReadUnsignedLimited, a number out of range is refused, not limited. Testing after
        // each digit also keeps n far from overflowing.
        if (n > limit) {
            return false;
        }
    }
    value = static_cast<int32_t>(negative ? -n : n);
    return true;
}

std::vector<fs::path> GetSortedFilenames(const fs::path& folder, const std::string& pattern) {
    std::vector<fs::path> files;
    if (!folder.empty()) {
        GetFilenames(folder, pattern, files, true);
    }
    // A directory iterator promises no order, so sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

bool EnsureFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        return true;
    }
    // Creates one level only, so the parent must exist. Asking again afterwards also gives true
    // when something else created the folder in the meantime.
    fs::create_directory(folder, ec);
    return fs::is_directory(folder, ec);
}

// Appends to the list and returns its full size, entries from before the call included. Subfolders
// are listed whatever the pattern, unless only files are wanted.
uint32_t GetFilenames(const fs::path& folder, const std::string& pattern, std::vector<fs::path>& list,
                      bool files_only) {
    try {
        std::error_code ec;
        if (!fs::is_directory(fs::status(folder, ec))) {
            return static_cast<uint32_t>(list.size());
        }
        const std::string wanted = ExtensionOf(pattern);
        // Only the extension of the pattern counts: "*" and "*.*" take every regular file, and
        // "show*.xml" works like "*.xml".
        const bool any = wanted == "*";

        fs::directory_iterator it(folder, ec);
        // A listing that breaks off keeps what was found up to then.
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            try {
                std::error_code entry_ec;
                // Follows links, so a link to a regular file is listed as a file.
                const fs::file_status status = it->status(entry_ec);
                if (entry_ec) {
                    continue;
                }
                const std::string name = it->path().filename().string();
                if (fs::is_directory(status)) {
                    if (!files_only && name != ".svn") {
                        list.push_back(it->path());
                    }
                } else if (fs::is_regular_file(status)) {
                    if (any || EqualsIC(ExtensionOf(name), wanted)) {
                        list.push_back(it->path());
                    }
                }
            } catch (...) {
                // One entry that cannot be examined must not end the listing.
            }
        }
    } catch (...) {
    }
    return static_cast<uint32_t>(list.size());
}

bool ParseIndex(std::string_view text, int& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars does not take a plus sign, so it is skipped here; a minus after it is refused, or
    // "+-5" would read as -5.
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && *begin == '-') {
            return false;
        }
    }
    int read = 0;
    const auto [rest, error] = std::from_chars(begin, end, read);
    // The number must fill the whole text: blanks, trailing characters, empty text and values
    // beyond int all fail.
    if (error != std::errc() || rest != end) {
        return false;
    }
    value = read;
    return true;
}

const char* BoolText(bool value) {
    return value ? "true" : "false";
}

bool IsTrue(const char* text) {
    // Matches exactly the lower-case word that BoolText writes; "TRUE", "1" and null count as
    // false.
    return text != nullptr && std::strcmp(text, "true") == 0;
}

std::string Numbered(const std::string& base, int n) {
    std::string digits = std::to_string(n);
    // Pads to two characters: 7 gives "07", while 12 and 123 stay as they are.
    if (digits.size() < 2) {
        digits.insert(0, 1, '0');
    }
    return base + digits;
}

void AppendQuoted(std::string& text, std::string_view item) {
    text += '"';
    text += item;
    text += '"';
}

std::string PersonalityText(const char* manufacturer, const char* model, const char* mode, const char* sub) {
    std::string text;
    if (manufacturer != nullptr) {
        AppendQuoted(text, manufacturer);
    }
    if (model != nullptr) {
        text += ' ';
        AppendQuoted(text, model);
    }
    text += ' ';
    // The mode is present in each result, with "-" in place of null, while the other parts are
    // left out when null.
    AppendQuoted(text, mode != nullptr ? mode : "-");
    if (sub != nullptr) {
        text += ' ';
        AppendQuoted(text, sub);
    }
    return text;
}

std::string ToUpperAscii(std::string text) {
    for (char& c : text) {
        c = UpperAscii(c);
    }
    return text;
}

bool IsHexColourText(const std::string& text) {
    // Exactly "0x", with a small x, and six hexadecimal digits.
    if (text.size() != 8 || text[0] != '0' || text[1] != 'x') {
        return false;
    }
    for (size_t i = 2; i < text.size(); ++i) {
        // isxdigit is undefined for negative values, which a plain char can have, hence the cast.
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

int LabelSortKey(char c) {
    // Bytes from 128 up become negative and sort before ASCII: 0xC3 gives -61. The cast gives the
    // same order where plain char is unsigned.
    return static_cast<signed char>(UpperAscii(c));
}

bool LabelNotBelow(const std::string& label, const std::string& text) {
    const size_t common = std::min(label.size(), text.size());
    for (size_t i = 0; i < common; ++i) {
        const int a = LabelSortKey(label[i]);
        const int b = LabelSortKey(text[i]);
        if (a != b) {
            return a > b;
        }
    }
    // With no difference in the common part the lengths decide: "Abc" is not below "ab", equal
    // labels pass, and an empty text lets any label pass.
    return label.size() >= text.size();
}

} // namespace tvar

// Takes what lies between the first and the last quote, so "A" "B" gives A" "B. With a single
// quote it takes the rest after it, and without quotes the whole text.
std::string ExtractStringFromCompound(const std::string& text) {
    const std::string::size_type first = text.find('"');
    if (first == std::string::npos) {
        return text;
    }
    const std::string::size_type last = text.rfind('"');
    if (last == first) {
        return text.substr(first + 1);
    }
    return text.substr(first + 1, last - first - 1);
}

void FilterLastCompoundFromString(std::string& text) {
    const std::string::size_type last = text.rfind('"');
    if (last == std::string::npos) {
        text.clear();
        return;
    }
    // With the only quote at position 0, last - 1 would wrap around and the search would find that
    // same quote again.
    const std::string::size_type before = last == 0 ? std::string::npos : text.rfind('"', last - 1);
    if (before == std::string::npos) {
        text.erase(last);
        return;
    }
    // Keeps the last quoted item alone: "A" "B" becomes B.
    text = text.substr(before + 1, last - before - 1);
}

std::string ExtractFileFromPath(const std::string& path, bool keep_extension) {
    const std::string::size_type separator = path.find_last_of("/\\");
    std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
    if (!keep_extension) {
        // Searched after the folders are cut off, so a dot in a folder name does no harm.
        const std::string::size_type dot = name.rfind('.');
        if (dot != std::string::npos) {
            name.erase(dot);
        }
    }
    return name;
}

void RemoveFileFromPath(std::string& path) {
    const std::string::size_type separator = path.rfind('\\');
    if (separator != std::string::npos) {
        path.erase(separator);
    }
}

std::string RemoveExtension(const std::string& text) {
    // Without a dot rfind returns npos, and substr then yields the whole text.
    return text.substr(0, text.rfind('.'));
}

namespace {

// Sets apart temporary names made by different threads of one process; the process id in the name
// does so between processes.
std::atomic<unsigned> i_temporary_counter{0};

bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        // write may take fewer bytes than offered, so the loop goes on from where it stopped; a
        // call interrupted by a signal is repeated.
        const ssize_t written = ::write(fd, p, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes `lines` to `file` through a temporary file in the same folder and a
// rename, so that a crash during the write leaves the old file, not a cut one.
template <typename Lines> bool WriteLines(const fs::path& file, const Lines& lines) {
    try {
        std::error_code ec;
        fs::path target = file;
        // Replacing a link would cut it; write to the file it leads to, as
        // opening it for writing would. The bound stops link loops.
        for (int depth = 0; depth < 40 && fs::is_symlink(fs::symlink_status(target, ec)); ++depth) {
            const fs::path next = fs::read_symlink(target, ec);
            if (ec) {
                break;
            }
            // A relative link counts from the folder that holds the link, not from the working
            // directory.
            target = next.is_absolute() ? next : target.parent_path() / next;
        }
        // A target that is still a link here could not be read or lies beyond the bound; renaming
        // onto it would replace the link itself.
        if (target.empty() || !target.has_filename() || fs::is_symlink(fs::symlink_status(target, ec))) {
            return false;
        }

        std::string content;
        for (const std::string& line : lines) {
            content += line;
            content += '\n';
        }

        // A short name of our own, so that long file names still fit.
        const fs::path temporary = target.parent_path() / (".save-" + std::to_string(::getpid()) + "-" +
                                                           std::to_string(i_temporary_counter.fetch_add(1)) + ".tmp");
        // O_EXCL makes the call fail instead of opening an existing file. Being in the target's
        // folder keeps the later rename within one file system, which rename requires.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            return false;
        }
        // Keep the access rights of the file being replaced.
        struct stat old_state {};
        // For a new file stat fails, and the rights that the umask leaves of 0666 stay.
        if (::stat(target.c_str(), &old_state) == 0 && S_ISREG(old_state.st_mode)) {
            ::fchmod(fd, old_state.st_mode & 07777);
        }
        bool ok = WriteAll(fd, content);
        // The call stands before "&& ok" so that it runs even after a failed write, and likewise
        // close, which would otherwise leak the descriptor. Syncing before the rename puts the
        // data on disk before the name points to it.
        ok = ::fsync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
        if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
            ::unlink(temporary.c_str());
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

void AlignedLine(std::vector<std::string>& list, const std::string& name, int indent, int column,
                 const std::string& value) {
    std::string line;
    for (int i = 0; i < indent; ++i) {
        line += "    ";
    }
    line += name;
    // The indentation counts towards the column: "Fade" at indent 1 and column 12 fills 8 places
    // and gets 4 blanks before the "=". The test for a positive column comes first because a
    // negative one would turn into a huge unsigned width.
    if (column > 0 && line.size() < static_cast<std::size_t>(column)) {
        line.append(static_cast<std::size_t>(column) - line.size(), ' ');
    }
    line += "= ";
    line += value;
    list.push_back(std::move(line));
}

} // namespace

bool SaveToFile(const fs::path& file, const std::vector<std::string>& lines) {
    // False means the rename did not happen, so an existing file still has its old contents.
    return WriteLines(file, lines);
}

bool SaveToFile(const std::string& file, const std::deque<std::string>& lines) {
    return WriteLines(fs::path(file), lines);
}

void SaveUnsigned(std::vector<std::string>& list, uint32_t value, const std::string& name, int indent, int column) {
    AlignedLine(list, name, indent, column, std::to_string(value));
}

void SaveBool(std::vector<std::string>& list, bool value, const std::string& name, int indent, int column) {
    // Written as ON and OFF, not as the words that BoolText gives.
    AlignedLine(list, name, indent, column, value ? "ON" : "OFF");
}

void SaveString(std::vector<std::string>& list, const std::string& value, const std::string& name, int indent,
                int column) {
    // Quotes inside the value are written unchanged; ExtractStringFromCompound cuts at the
    // outermost pair and so keeps them.
    AlignedLine(list, name, indent, column, "\"" + value + "\"");
}

void SaveFloat(std::vector<std::string>& list, float value, const std::string& name, int indent, int column) {
    char buffer[64];
    // Always six decimals, so 0.0000001 is written as 0.000000. Even the largest float has 39
    // digits before the point and fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(value));
    AlignedLine(list, name, indent, column, buffer);
}

void BringApplicationToFront() {}
