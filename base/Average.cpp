#include "base/Average.h"

#include <cmath>
#include <numeric>

CAverage::CAverage(unsigned window) : m_window(window > 0 ? window : 1) {
    m_samples.reserve(m_window);
}

void CAverage::Insert(float sample) {
    if (m_samples.size() < m_window) {
        m_samples.push_back(sample);
        m_sum += sample;
    } else {
        const float mean = GetAverage();
        std::size_t victim = 0;
        for (std::size_t i = 1; i < m_samples.size(); ++i) {
            // Strict comparisons keep the first of equal candidates.
            if (sample > mean ? m_samples[i] < m_samples[victim] : m_samples[i] > m_samples[victim]) {
                victim = i;
            }
        }
        m_sum += static_cast<double>(sample) - m_samples[victim];
        m_samples[victim] = sample;
    }
    // An infinite or no-number sample stays in a running sum after it left
    // the window: the sum is taken anew then.
    if (!std::isfinite(m_sum)) {
        m_sum = std::accumulate(m_samples.begin(), m_samples.end(), 0.0);
    }
    m_inserted = true;
}

float CAverage::GetAverage() {
    if (!m_inserted || m_samples.empty()) {
        m_average = 0.0f;
        return m_average;
    }
    m_average = static_cast<float>(m_sum / static_cast<double>(m_samples.size()));
    return m_average;
}
