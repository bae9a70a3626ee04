#include "base/Average.h"

CAverage::CAverage(unsigned window) : m_window(window > 0 ? window : 1) {
    m_samples.reserve(m_window);
}

void CAverage::Insert(float sample) {
    if (m_samples.size() < m_window) {
        m_samples.push_back(sample);
    } else {
        const float mean = GetAverage();
        std::size_t victim = 0;
        for (std::size_t i = 1; i < m_samples.size(); ++i) {
            // Strict comparisons keep the first of equal candidates.
            if (sample > mean ? m_samples[i] < m_samples[victim] : m_samples[i] > m_samples[victim]) {
                victim = i;
            }
        }
        m_samples[victim] = sample;
    }
    m_inserted = true;
}

float CAverage::GetAverage() {
    if (!m_inserted || m_samples.empty()) {
        m_average = 0.0f;
        return m_average;
    }
    float sum = 0.0f;
    for (float sample : m_samples) {
        sum += sample;
    }
    m_average = sum / static_cast<float>(m_samples.size());
    return m_average;
}
