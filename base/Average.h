#pragma once

#include <vector>

// Mean of a bounded window of recent samples. Once the window is full a new
// sample displaces an extreme one, so single outliers move the mean only
// partly.
class CAverage {
public:
    explicit CAverage(unsigned window);

    void Insert(float sample);
    // Also kept as the last computed average.
    float GetAverage();

private:
    std::vector<float> m_samples;
    // Kept with each change, so that an insertion walks the window once; in
    // double, so that a long run of replacements does not drift.
    double m_sum = 0.0;
    unsigned m_window;
    bool m_inserted = false;
    float m_average = 0.0f;
};
