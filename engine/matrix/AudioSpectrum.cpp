#include "engine/matrix/AudioSpectrum.h"

#include "base/OrvelImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

void CAudioSpectrum::DrawSpectrum(const float* entries, COrvelImage& image) {
    const unsigned width = image.GetWidth();
    const unsigned height = image.GetHeight();
    const unsigned columns = std::min(width, c_spectrum_bins);
    const unsigned per = width < c_spectrum_bins && width > 0 ? c_spectrum_bins / width : 1;
    const CColour8 white(255, 255, 255, 255);
    const CColour8 black(0, 0, 0, 255);
    for (unsigned x = 0; x < columns; ++x) {
        float sum = 0.0f;
        for (unsigned b = x * per; b < x * per + per; ++b) {
            sum += std::fabs(20.0f * (entries != nullptr ? entries[b] : 0.0f));
        }
        const float level = sum / static_cast<float>(per);
        // A loud entry may reach past the top; NaN lights nothing, and so
        // does an infinite one on an image without rows.
        const float scaled = static_cast<float>(height) * level;
        const float lit = std::isnan(scaled) ? 0.0f : std::min(scaled, 1e9f);
        const int64_t top = static_cast<int64_t>(height) - static_cast<int64_t>(lit);
        for (unsigned y = 0; y < height; ++y) {
            image.SetPixel(x, y, static_cast<int64_t>(y) >= top ? white : black);
        }
    }
}
