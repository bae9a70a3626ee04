#include "base/Hash.h"

#include "base/Attribute.h"
#include "base/Colour16.h"
#include "base/Colour8.h"
#include "base/Date.h"
#include "base/IpAddress.h"
#include "base/OrvelImage.h"
#include "base/Time.h"

#include <cstdio>
#include <cstring>
#include <limits>

void CHash::Feed(const char* data, size_t length) {
    m_input_pending = true;
    // The computation takes 32-bit lengths.
    constexpr size_t c_chunk = std::numeric_limits<unsigned>::max();
    while (length > 0) {
        const size_t n = length < c_chunk ? length : c_chunk;
        m_hash.Input(data, static_cast<unsigned>(n));
        data += n;
        length -= n;
    }
}

void CHash::Input(const std::string& text) {
    Feed(text.data(), text.size());
}

void CHash::Input(const char* text) {
    Feed(text, text != nullptr ? std::strlen(text) : 0);
}

void CHash::Input(const std::filesystem::path& path) {
    Input(path.native());
}

namespace {

// The decimal digits of the value, as "%u" writes them, ending before end;
// returns the first. Digests hash many numbers, and printf dominated them.
char* HashDigits(unsigned value, char* end) {
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

} // namespace

void CHash::Input(int value) {
    char buffer[16];
    char* end = buffer + sizeof buffer;
    // The magnitude as unsigned, so that the smallest int has one too.
    char* first = HashDigits(value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value), end);
    if (value < 0) {
        *--first = '-';
    }
    Feed(first, static_cast<size_t>(end - first));
}

void CHash::Input(unsigned value) {
    char buffer[16];
    char* end = buffer + sizeof buffer;
    char* first = HashDigits(value, end);
    Feed(first, static_cast<size_t>(end - first));
}

void CHash::Input(float value) {
    // The largest float in fixed notation takes 46 characters.
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(value));
    Feed(buffer, static_cast<size_t>(n));
}

void CHash::Input(TFixtureClass fixture_class) {
    Input(static_cast<unsigned>(fixture_class));
}

void CHash::Input(const CDigest& digest) {
    // The five words back to back, fed at once.
    const unsigned* words = digest.GetResult();
    char buffer[5 * 10];
    char* end = buffer + sizeof buffer;
    char* first = end;
    for (int i = 4; i >= 0; --i) {
        first = HashDigits(words[i], first);
    }
    Feed(first, static_cast<size_t>(end - first));
}

void CHash::Input(const CIpAddress& address) {
    Input(address.GetString());
}

void CHash::Input(const CColour8& colour) {
    Input(colour.GetString());
}

void CHash::Input(const CColour16& colour) {
    Input(colour.GetString());
}

void CHash::Input(const CTime& time) {
    Input(time.GetString());
}

void CHash::Input(const CDate& date) {
    Input(date.Save());
}

void CHash::Input(const COrvelImage& image) {
    m_input_pending = true;
    const CColour8* pixels = image.GetData();
    const unsigned size = pixels != nullptr ? image.GetSize() : 0;
    // Red, green, blue, alpha per pixel whatever the machine's byte order;
    // staged so the computation sees large pieces.
    unsigned char staging[4096];
    unsigned used = 0;
    for (unsigned i = 0; i < size; ++i) {
        staging[used++] = pixels[i].GetRed();
        staging[used++] = pixels[i].GetGreen();
        staging[used++] = pixels[i].GetBlue();
        staging[used++] = pixels[i].GetAlpha();
        if (used == sizeof staging) {
            m_hash.Input(staging, used);
            used = 0;
        }
    }
    m_hash.Input(staging, used);
}

CDigest CHash::Get() {
    // Finishing a copy leaves the running message open for more input.
    SHA1 finished = m_hash;
    unsigned words[5] = {0, 0, 0, 0, 0};
    finished.Result(words);
    m_input_pending = false;
    return CDigest(words);
}
