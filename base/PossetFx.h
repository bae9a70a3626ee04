#pragma once

#include <cstdint>
#include <string>

// The FX algorithms of the Posset controller.
enum TFxAlgorithm : uint32_t {
    faNone = 0,
    faSinus = 1,
    faRamp = 2,
    faInversedRamp = 3,
    faSquare = 4,
    faRandom = 5,
    faCircle = 6,
    faEight = 7,
    faPan = 8,
    faTilt = 9,
    faRainbow = 10,
    faFullSinus = 11,
    faFullTwinkle = 12,
    faUnknown = 13
};

// The controller's numbering of the attributes that carry FX.
enum TPossetAttribute : uint32_t {};

// The FX setting of one attribute of the Posset controller: the algorithm and
// its size, speed and phase, one byte each.
class CPossetFx {
public:
    static constexpr unsigned c_data_size = 4;

    CPossetFx() = default;

    bool operator==(const CPossetFx& other) const {
        return m_algorithm == other.m_algorithm && m_size == other.m_size && m_speed == other.m_speed &&
               m_phase == other.m_phase;
    }
    bool operator!=(const CPossetFx& other) const { return !(*this == other); }

    TFxAlgorithm GetAlgorithm() const { return m_algorithm; }
    void SetAlgorithm(TFxAlgorithm algorithm) { m_algorithm = algorithm; }
    unsigned char GetSize() const { return m_size; }
    void SetSize(unsigned char size) { m_size = size; }
    signed char GetSpeed() const { return m_speed; }
    void SetSpeed(signed char speed) { m_speed = speed; }
    unsigned char GetPhase() const { return m_phase; }
    void SetPhase(unsigned char phase) { m_phase = phase; }

    static std::string AlgorithmToString(TFxAlgorithm algorithm);
    static unsigned GetAvailableAlgorithmCount(TPossetAttribute attribute);
    // Item 0, and any index at or beyond the count, is None.
    static TFxAlgorithm GetAvailableAlgorithmItem(TPossetAttribute attribute, unsigned index);

    // Algorithm (low byte), size, speed, phase. Returns the bytes written (4).
    unsigned ToData(void* out) const;
    void FromData(const void* in);

private:
    TFxAlgorithm m_algorithm = faNone;
    unsigned char m_size = 0;
    signed char m_speed = 0;
    unsigned char m_phase = 0;
};

// Replaces the whole text with "algorithm size ±speed phase".
std::string& operator<<(std::string& text, const CPossetFx& fx);
