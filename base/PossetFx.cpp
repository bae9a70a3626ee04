/*
 * Packs an FX setting into four bytes and back, names its algorithm, and answers which algorithms
 * an attribute offers. The count and item queries share one lookup over constant tables, so they
 * agree for any attribute. Of the methods here, only FromData changes a setting.
 */
#include "base/PossetFx.h"

#include <cstdio>

namespace {

// Indexed by the TFxAlgorithm value, so the order must follow the enum; faUnknown, 13, lies just
// past the end.
const char* const c_algorithm_names[] = {"None",    "Sinus",      "Ramp",        "Inversed Ramp", "Square",
                                         "Random",  "Circle",     "Eight",       "Pan",           "Tilt",
                                         "Rainbow", "Full Sinus", "Full Twinkle"};
constexpr unsigned c_algorithm_count = sizeof c_algorithm_names / sizeof c_algorithm_names[0];

// The algorithms each attribute offers, None first.
const TFxAlgorithm c_offer_1[] = {faNone, faSinus, faRamp, faInversedRamp, faSquare, faRandom};
const TFxAlgorithm c_offer_3[] = {faNone, faCircle, faEight, faSquare, faPan, faTilt, faRandom};
const TFxAlgorithm c_offer_5[] = {faNone, faRainbow, faRandom, faFullSinus, faFullTwinkle};
const TFxAlgorithm c_offer_none[] = {faNone};

struct SOffer {
    const TFxAlgorithm* items;
    unsigned count;
};

// Attributes other than 1, 3 and 5 get the list holding just None, so the count is never 0.
SOffer Offer(TPossetAttribute attribute) {
    switch (static_cast<uint32_t>(attribute)) {
    case 1:
        return {c_offer_1, sizeof c_offer_1 / sizeof c_offer_1[0]};
    case 3:
        return {c_offer_3, sizeof c_offer_3 / sizeof c_offer_3[0]};
    case 5:
        return {c_offer_5, sizeof c_offer_5 / sizeof c_offer_5[0]};
    default:
        return {c_offer_none, 1};
    }
}

} // namespace

std::string CPossetFx::AlgorithmToString(TFxAlgorithm algorithm) {
    return algorithm < c_algorithm_count ? c_algorithm_names[algorithm] : "Unknown";
}

unsigned CPossetFx::GetAvailableAlgorithmCount(TPossetAttribute attribute) {
    return Offer(attribute).count;
}

TFxAlgorithm CPossetFx::GetAvailableAlgorithmItem(TPossetAttribute attribute, unsigned index) {
    const SOffer offer = Offer(attribute);
    return index < offer.count ? offer.items[index] : faNone;
}

unsigned CPossetFx::ToData(void* out) const {
    if (!out) {
        return 0;
    }
    auto* bytes = static_cast<unsigned char*>(out);
    bytes[0] = static_cast<unsigned char>(m_algorithm);
    bytes[1] = m_size;
    // A negative speed goes out modulo 256: -1 becomes 255, which FromData's signed cast turns
    // back into -1.
    bytes[2] = static_cast<unsigned char>(m_speed);
    bytes[3] = m_phase;
    return c_data_size;
}

void CPossetFx::FromData(const void* in) {
    if (!in) {
        return;
    }
    const auto* bytes = static_cast<const unsigned char*>(in);
    // The byte is taken unchecked: 13 or more is kept and later named "Unknown".
    m_algorithm = static_cast<TFxAlgorithm>(bytes[0]);
    m_size = bytes[1];
    m_speed = static_cast<signed char>(bytes[2]);
    m_phase = bytes[3];
}

std::string& operator<<(std::string& text, const CPossetFx& fx) {
    char buffer[64];
    // The speed carries its sign even at zero: faSinus with 10, 5 and 0 gives "Sinus 10 +5 0".
    std::snprintf(buffer, sizeof buffer, "%s %d %+d %d", CPossetFx::AlgorithmToString(fx.GetAlgorithm()).c_str(),
                  fx.GetSize(), fx.GetSpeed(), fx.GetPhase());
    text = buffer;
    return text;
}
