/*
 * Turns a personality reference into one line of quoted labels and back. Parse resets the object,
 * cuts out the quoted texts and assigns mode and sub from the back, because these two are present
 * in every accepted shape. ToString passes null for an absent part, and the sub index stays text
 * until GetSub reads it.
 */
#include "proxy/PrxPersonality.h"

#include "base/Tvar.h"

#include <charconv>
#include <vector>

namespace {

// The texts between pairs of double quotes, in order.
std::vector<std::string> PrxPersonalityQuoted(const std::string& text) {
    std::vector<std::string> items;
    size_t open = text.find('"');
    while (open != std::string::npos) {
        const size_t close = text.find('"', open + 1);
        // An opening quote without a partner ends the scan; the items before it are kept.
        if (close == std::string::npos) {
            break;
        }
        items.push_back(text.substr(open + 1, close - open - 1));
        open = text.find('"', close + 1);
    }
    return items;
}

} // namespace

std::string CPrxPersonality::ToString() const {
    // The two flags keep an empty label apart from a missing one, whereas an empty mode counts as
    // none.
    return tvar::PersonalityText(m_has_manufacturer ? m_manufacturer.c_str() : nullptr,
                                 m_has_model ? m_model.c_str() : nullptr, m_mode.empty() ? nullptr : m_mode.c_str(),
                                 m_sub.c_str());
}

void CPrxPersonality::Parse(const std::string& text, const CPrxPersManager* /*manager*/, bool /*user*/) {
    *this = CPrxPersonality();
    std::vector<std::string> items = PrxPersonalityQuoted(text);
    // Manufacturer and model are written only when there are any: four
    // items name both, three the manufacturer alone, two neither.
    if (items.size() < 2 || items.size() > 4) {
        return;
    }
    m_sub = items.back();
    m_mode = items[items.size() - 2] == "-" ? std::string() : items[items.size() - 2];
    if (items.size() >= 3) {
        m_has_manufacturer = true;
        m_manufacturer = items[0];
    }
    if (items.size() == 4) {
        m_has_model = true;
        m_model = items[1];
    }
}

int CPrxPersonality::GetSub() const {
    int sub = -1;
    const auto [end, error] = std::from_chars(m_sub.data(), m_sub.data() + m_sub.size(), sub);
    // The whole text must be a number: "12" gives 12, but "12a" stops short of the end and gives
    // -1, as do an empty text and a number too large for int.
    return error == std::errc() && end == m_sub.data() + m_sub.size() ? sub : -1;
}
