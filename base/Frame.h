#pragma once

#include <string>

// Value of the framing-shutter attribute: four blades with an A and a B value
// each, then the rotation. Setters and arithmetic keep every value in 0..1.
class CFrame {
public:
    CFrame() = default;

    bool operator==(const CFrame& other) const;
    bool operator!=(const CFrame& other) const { return !(*this == other); }
    bool operator<(const CFrame& other) const { return Sum() < other.Sum(); }
    bool operator>(const CFrame& other) const { return Sum() > other.Sum(); }

    float Get0() const { return m_values[0]; }
    float Get1() const { return m_values[1]; }
    float Get2() const { return m_values[2]; }
    float Get3() const { return m_values[3]; }
    float Get4() const { return m_values[4]; }
    float Get5() const { return m_values[5]; }
    float Get6() const { return m_values[6]; }
    float Get7() const { return m_values[7]; }
    float GetRota() const { return m_values[8]; }

    void Set0(float value) { m_values[0] = Limit(value); }
    void Set1(float value) { m_values[1] = Limit(value); }
    void Set2(float value) { m_values[2] = Limit(value); }
    void Set3(float value) { m_values[3] = Limit(value); }
    void Set4(float value) { m_values[4] = Limit(value); }
    void Set5(float value) { m_values[5] = Limit(value); }
    void Set6(float value) { m_values[6] = Limit(value); }
    void Set7(float value) { m_values[7] = Limit(value); }
    void SetRota(float value) { m_values[8] = Limit(value); }

    float Sum() const;

    CFrame& operator+=(const CFrame& other);
    CFrame& operator-=(const CFrame& other);
    CFrame& operator*=(float factor);
    CFrame& operator/=(float divisor);

    std::string GetString() const;
    int Load(const std::string& text);

private:
    static constexpr int c_count = 9;

    // NaN becomes 0 so that a frame never carries it into DMX output.
    static float Limit(float value) { return !(value > 0.0f) ? 0.0f : (value > 1.0f ? 1.0f : value); }

    float m_values[c_count] = {0, 0, 0, 0, 0, 0, 0, 0, 0.5f};
};
