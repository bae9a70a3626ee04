#include "engine/input/AudioInManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Options.h"

#include "base/OrvelImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

CAudioInManager::CAudioInManager(CEngine* engine)
    : CEnginePart(engine, TCmdRecepient::AudioInManager), m_engine(engine) {}

CAudioInManager::~CAudioInManager() = default;

void CAudioInManager::Receive(const CCmdItem& /*item*/) {}

void CAudioInManager::SetManagers() {}

void CAudioInManager::OnClock(float /*delta*/) {}

void CAudioInManager::SetDevice(int device) {
    if (device == m_device) {
        return;
    }
    m_device = device;
    MarkSettingsModified();
}

void CAudioInManager::SetEnabled(bool enabled) {
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    MarkSettingsModified();
}

void CAudioInManager::MarkSettingsModified() {
    if (COptions* options = m_engine != nullptr ? m_engine->GetOptions() : nullptr) {
        options->SetModified(true);
    }
}

void CAudioInManager::SetSpectrumBin(unsigned bin, float value) {
    if (bin < c_spectrum_bins) {
        m_spectrum[bin].store(value, std::memory_order_relaxed);
    }
}

void CAudioInManager::GetSpectrum(COrvelImage& image) const {
    std::array<float, c_spectrum_bins> bins{};
    for (unsigned i = 0; i < c_spectrum_bins; ++i) {
        bins[i] = m_spectrum[i].load(std::memory_order_relaxed);
    }
    DrawSpectrum(bins.data(), image);
}

void CAudioInManager::DrawSpectrum(const float* bins, COrvelImage& image) {
    const unsigned width = image.GetWidth();
    const unsigned height = image.GetHeight();
    const unsigned columns = std::min(width, c_spectrum_bins);
    const unsigned per = width < c_spectrum_bins && width > 0 ? c_spectrum_bins / width : 1;
    const CColour8 white(255, 255, 255, 255);
    const CColour8 black(0, 0, 0, 255);
    for (unsigned x = 0; x < columns; ++x) {
        float sum = 0.0f;
        for (unsigned b = x * per; b < x * per + per; ++b) {
            sum += std::fabs(20.0f * (bins != nullptr ? bins[b] : 0.0f));
        }
        const float level = sum / static_cast<float>(per);
        // A loud bin may reach past the top; NaN lights nothing.
        const float lit = std::isnan(level) ? 0.0f : std::min(static_cast<float>(height) * level, 1e9f);
        const int64_t top = static_cast<int64_t>(height) - static_cast<int64_t>(lit);
        for (unsigned y = 0; y < height; ++y) {
            image.SetPixel(x, y, static_cast<int64_t>(y) >= top ? white : black);
        }
    }
}
