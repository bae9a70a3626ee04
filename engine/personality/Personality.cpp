/*
 * Turns a reference to a fixture type into text and back, and answers questions about the
 * channels, wheels and attributes of what it points at. Questions about attributes go to the
 * sub-fixture alone when one is set; otherwise the model answers first and the mode after it, with
 * wheel numbers shifted past the model's own. Parse fills the manufacturer, model and mode in that
 * order, since each is looked up in the one before, and a reference may stay partly filled.
 */
#include "engine/personality/Personality.h"

#include "app/Arg.h"
#include "base/AttributeDefault.h"
#include "base/Colour16.h"
#include "base/Hash.h"
#include "base/Tvar.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersSlot.h"
#include "engine/personality/PersWheel.h"

namespace {

// Drops everything up to and including the next double quote; nothing when
// there is none.
void DropThrough(std::string& text) {
    const size_t quote = text.find('"');
    if (quote != std::string::npos) {
        text.erase(0, quote + 1);
    }
}

// Everything up to the next double quote, or all of it.
std::string Item(const std::string& text) {
    return text.substr(0, text.find('"'));
}

} // namespace

bool CPersonality::IsValid() const {
    return m_manufacturer != nullptr && m_model != nullptr && (m_model->GetCount() == 0 || m_mode != nullptr);
}

std::string CPersonality::ToString() const {
    int index = m_sub != nullptr ? m_sub->GetIndex() : -1;
    // A mode's own cell is numbered after the model's common ones, as the
    // GUI's reference reads the field; the engine never reads it.
    const CPersMode* owner = m_sub != nullptr ? m_sub->GetMode() : nullptr;
    // A common cell has the model itself as its owner and keeps its index. With four common cells,
    // the mode's own cell of index 2 is written as 6.
    if (index >= 0 && m_model != nullptr && owner != nullptr && owner != m_model) {
        index += static_cast<int>(m_model->GetCountSub());
    }
    const std::string sub = std::to_string(index);
    return tvar::PersonalityText(m_manufacturer != nullptr ? m_manufacturer->GetLabel().c_str() : nullptr,
                                 m_model != nullptr ? m_model->GetLabel().c_str() : nullptr,
                                 m_mode != nullptr ? m_mode->GetLabel().c_str() : nullptr, sub.c_str());
}

void CPersonality::FeedHash(CHash& hash) const {
    hash.Input(ToString());
}

void CPersonality::Parse(const std::string& text, const CPersManager* manager, bool user) {
    std::string work = text;
    // The first call removes the opening quote. Between items two calls are needed, one for the
    // closing quote and one for the next opening quote: from "A" "B" the text shrinks to A" "B",
    // then to a blank and "B", then to B". Text that ends after "A" gives an empty model and mode.
    DropThrough(work);
    const std::string manufacturer = Item(work);
    DropThrough(work);
    DropThrough(work);
    const std::string model = Item(work);
    DropThrough(work);
    DropThrough(work);
    const std::string mode = Item(work);

    *this = CPersonality();
    // The reference has been reset by now, so each early return leaves just what was resolved so
    // far; a null manager leaves it empty.
    if (manager == nullptr) {
        return;
    }
    m_manufacturer = user ? manager->GetItemUser(manufacturer) : manager->GetItemFactory(manufacturer);
    if (m_manufacturer == nullptr) {
        return;
    }
    // The model is looked up in the manufacturer's list, which has to be loaded first.
    if (m_manufacturer->GetState() != pmsLoaded) {
        m_manufacturer->LoadBlocking();
    }
    m_model = m_manufacturer->GetItem(model);
    if (m_model != nullptr) {
        m_mode = m_model->GetItem(mode);
    }
}

unsigned CPersonality::GetCountChannel() const {
    // The mode is handed on even when null; the model then answers without one.
    return m_model != nullptr ? m_model->GetCountChannel(m_mode) : 0;
}

unsigned CPersonality::GetCountSub() const {
    return m_model != nullptr ? m_model->GetCountSub(m_mode) : 0;
}

unsigned CPersonality::GetMatrixWidth() const {
    // A single cell has no matrix of its own, so a set sub-fixture gives 1 whatever the model
    // says.
    if (m_sub != nullptr || m_model == nullptr) {
        return 1;
    }
    return m_model->GetMatrixWidth(m_mode);
}

TMatrixMapping CPersonality::GetMatrixMapping() const {
    return m_model != nullptr ? m_model->GetMatrixMapping(m_mode) : mmUnknown;
}

TFixtureClass CPersonality::GetClass() const {
    if (m_model == nullptr) {
        return fcUnknown;
    }
    const TFixtureClass fixture_class = m_model->GetClass();
    if (m_sub == nullptr) {
        return fixture_class;
    }
    // A cell is classed by what it is within its fixture: one cell of an LED fixture or a panel is
    // a pixel. Classes without a case of their own are passed on unchanged.
    switch (fixture_class) {
    case fcLed:
    case fcPanel:
        return fcPixel;
    case fcDimmer:
        return fcDimmerChannel;
    case fcSwitchpack:
        return fcSwitchChannel;
    default:
        return fixture_class;
    }
}

CPersWheel* CPersonality::GetItemWheelAttribute(TAttribute attribute) const {
    if (m_sub != nullptr) {
        return m_sub->GetItemWheelAttribute(attribute);
    }
    if (m_model == nullptr) {
        return m_mode != nullptr ? m_mode->GetItemWheelAttribute(attribute) : nullptr;
    }
    if (CPersWheel* wheel = m_model->GetItemWheelAttribute(attribute)) {
        return wheel;
    }
    if (m_mode == nullptr) {
        return nullptr;
    }
    TPart part = ptPosition;
    unsigned n = 0;
    AttributeToPart(attribute, part, n);
    // With two wheels of the part in the model, number 3 is the mode's wheel 1. Number 0 skips the
    // count, so the mode's first wheel is asked for even if the model has wheels of that part. A
    // number the model should have answered gives null, which also keeps the unsigned subtraction
    // from wrapping.
    const unsigned own = n == 0 ? 0 : m_model->GetCountWheel(part);
    return n >= own ? m_mode->GetItemWheelPart(part, static_cast<int>(n - own)) : nullptr;
}

// `ask` is the test itself, run on the sub-fixture, model or mode, so that both public questions
// share one search order.
template <class F> bool CPersonality::Supports(TAttribute attribute, F ask) const {
    if (m_sub != nullptr) {
        return ask(*m_sub, attribute);
    }
    if (m_model == nullptr) {
        return m_mode != nullptr && ask(*m_mode, attribute);
    }
    TPart part = ptPosition;
    unsigned n = 0;
    AttributeToPart(attribute, part, n);
    const unsigned own = m_model->GetCountWheel(part);
    // The count travels as one byte.
    const TAttribute renumbered = CalcNewAttribute(attribute, static_cast<unsigned char>(own));
    // The model is asked under the original number, and only for wheels it has. If it refuses, the
    // mode is still asked, under the new number.
    if (n < own && ask(*m_model, attribute)) {
        return true;
    }
    return m_mode != nullptr && ask(*m_mode, renumbered);
}

bool CPersonality::SupportsAttribute(TAttribute attribute) const {
    return Supports(attribute, [](const CPersSub& sub, TAttribute a) { return sub.SupportsAttribute(a); });
}

bool CPersonality::SupportsAttributeAndRange(TAttribute attribute, TRangeType type) const {
    return Supports(attribute,
                    [type](const CPersSub& sub, TAttribute a) { return sub.SupportsAttributeAndRange(a, type); });
}

bool CPersonality::SupportsVirtualDimmer() const {
    // Both lookups follow the sub-fixture when one is set, so a cell is judged by its own wheels.
    return GetItemWheelAttribute(atColourRgb) != nullptr && GetItemWheelAttribute(atDimmer) == nullptr;
}

CArg CPersonality::GetDefaultValue(TAttribute attribute) const {
    CArg value(CColour16(255, 255, 255, 255));
    if (attribute == atColour1 || attribute == atColour2 || attribute == atColour3) {
        const CPersWheel* wheel = GetItemWheelAttribute(attribute);
        // A wheel that is missing or has no slots leaves the starting colour in place.
        if (wheel != nullptr && wheel->GetCountSlot() > 0) {
            value = wheel->GetItemSlot(0)->GetArgument();
        }
        return value;
    }
    // GetClass gives a cell's class when a sub-fixture is set, so a cell's default can differ from
    // its fixture's.
    GetDefault(GetClass(), attribute, value);
    return value;
}
