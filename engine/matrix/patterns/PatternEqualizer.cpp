/*
 * Paints equalizer bars in one of two ways, chosen each frame by the "Random" flag. The random
 * bars keep one level per column in the layer; a level is the row of the bar's top, so a smaller
 * number is a taller bar. DrawRandom compares the frame's phase with the stored one, picks new
 * levels or sinks the old ones, then paints. DrawSpectrum has the audio code paint the bars and
 * recolours their white pixels in place.
 */
#include "engine/matrix/patterns/PatternEqualizer.h"

#include "base/OrvelImage.h"
#include "engine/matrix/AudioSpectrum.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/PatternPage.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>

namespace {

const CColour8 c_equalizer_black(0, 0, 0, 255);
const CColour8 c_equalizer_white(255, 255, 255, 255);

// The factor of the n-th lit pixel of a spectrum bar, counted from its top;
// the top pixel keeps the full colour.
float EqualizerBodyFactor(unsigned count) {
    // Counts of 4 and above share the last factor, so a long bar runs 1, 0.2, 0.3, 0.4 and then
    // 0.7 down to its foot.
    constexpr std::array<float, 5> factors{1.0f, 0.2f, 0.3f, 0.4f, 0.7f};
    return factors[std::min<unsigned>(count, 4)];
}

} // namespace

CPatternEqualizer::CPatternEqualizer(CPatternPage* page)
    : CPattern(page, patEqualizer), m_audio(page != nullptr ? page->GetAudioInManager() : nullptr) {
    SetDuration(0.3f);
    AddParameter("Random", CArg(true));
    AddParameter("Grayscale", CArg(true));
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

void CPatternEqualizer::Draw(CPatternData& data, COrvelImage& buffer) const {
    if (data.levels.size() != buffer.GetWidth()) {
        // Level 0 is the top row, so every bar starts at full height after a width change.
        data.levels.assign(buffer.GetWidth(), 0.0f);
    }
    if (CPatternDrawing::Flag(*this, "Random")) {
        DrawRandom(data, buffer);
    } else {
        DrawSpectrum(data, buffer);
    }
}

void CPatternEqualizer::DrawRandom(CPatternData& data, COrvelImage& buffer) const {
    const bool gray = CPatternDrawing::Flag(*this, "Grayscale");
    const unsigned width = buffer.GetWidth();
    const unsigned height = buffer.GetHeight();
    // The kind's own cycle, not the layer's speed-scaled one.
    const double own = GetDuration();
    const auto s = static_cast<float>(own > 0.0 ? data.elapsed / own : 0.0);
    // A phase below the stored one means that elapsed has restarted, so new levels are due;
    // storing s before this test would hide the restart.
    if (data.accumulator > s) {
        // An empty picture has no row to choose.
        for (unsigned i = 0; i < width && height > 0; ++i) {
            data.levels[i] = static_cast<float>(static_cast<unsigned>(std::rand()) % height);
        }
    } else {
        // Sinking ends at height - 1.5, which keeps the bottom row lit: with 8 rows a level of 6
        // stops at 6.5, and row 7 still passes the test. Height becomes a double first, so 0 rows
        // give -1.5 instead of wrapping.
        const double floor = static_cast<double>(height) - 1.0 - 0.5;
        for (float& level : data.levels) {
            if (static_cast<double>(level) < floor) {
                level += 0.5f;
            }
        }
    }
    const std::array<CColour8, 3> bands =
        gray ? std::array<CColour8, 3>{data.colour, data.colour.Dim(0.4f), data.colour.Dim(0.7f)}
             : std::array<CColour8, 3>{CColour8(255, 0, 0, 255), CColour8(255, 128, 0, 255), CColour8(0, 255, 0, 255)};
    for (unsigned y = 0; y < height; ++y) {
        const CColour8& bar = bands[y < 3 ? 0 : (y < 5 ? 1 : 2)];
        CColour8* row = buffer.GetPixelRow(y);
        for (unsigned x = 0; x < width; ++x) {
            const CColour8 c = static_cast<float>(y) >= data.levels[x] ? bar : c_equalizer_black;
            if (row != nullptr) {
                row[x] = c;
            } else {
                buffer.SetPixel(x, y, c);
            }
        }
    }
    data.accumulator = s;
}

void CPatternEqualizer::DrawSpectrum(CPatternData& data, COrvelImage& buffer) const {
    if (m_audio != nullptr) {
        m_audio->GetSpectrum(buffer);
    } else {
        CAudioSpectrum::DrawSpectrum(nullptr, buffer);
    }
    // Only the spectrum's columns: the later ones keep the previous frame's
    // pixels untouched.
    const unsigned columns = std::min<unsigned>(buffer.GetWidth(), CAudioSpectrum::c_spectrum_bins);
    for (unsigned x = 0; x < columns; ++x) {
        unsigned count = 0;
        for (unsigned y = 0; y < buffer.GetHeight(); ++y) {
            // Counting white pixels only makes the factors start at the bar's top, whatever row
            // that is.
            if (buffer.GetPixel(x, y) == c_equalizer_white) {
                CColour8 c = data.colour;
                c *= EqualizerBodyFactor(count);
                buffer.SetPixel(x, y, c);
                ++count;
            }
        }
    }
}
