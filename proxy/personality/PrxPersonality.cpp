/*
 * Keeps a reference to one manufacturer, model, mode and cell of a fixture library, both as
 * pointers to proxies and as names, so that it can be found again after the proxies were replaced.
 * Parse splits a quoted text and looks its parts up from the manufacturer down; the setters change
 * one part and let Remember record what to look for next time. Queries go through Rebind, which
 * repeats the lookup once the manager's generation has moved on. The Refresh overloads fill in
 * parts that arrive later than the reference. Cell numbers in the text count the model's common
 * cells before the mode's own.
 */
#include "proxy/personality/PrxPersonality.h"

#include "app/Arg.h"
#include "base/AttributeDefault.h"
#include "base/Colour16.h"
#include "base/Hash.h"
#include "base/Tvar.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersSub.h"
#include "proxy/personality/PrxPersWheel.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// Drops everything up to and including the next double quote; nothing when
// there is none.
void PrxPersonalitySkip(std::string& text) {
    const size_t quote = text.find('"');
    if (quote != std::string::npos) {
        text.erase(0, quote + 1);
    }
}

// Everything up to the next double quote, or all of it.
std::string PrxPersonalityTake(const std::string& text) {
    return text.substr(0, text.find('"'));
}

// The leading decimal integer (blanks and a sign allowed); -1 when there is
// none or it does not fit an int.
int PrxPersonalityNumber(const std::string& text) {
    if (text.empty()) {
        return -1;
    }
    const char* start = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would otherwise reject a good number.
    errno = 0;
    const long value = std::strtol(start, &end, 10);
    // When end equals start, no digits were read. The int bounds matter where long is wider:
    // 3000000000 fits a 64-bit long but gives -1 here. Text behind the digits is ignored, so "12x"
    // gives 12.
    if (end == start || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        return -1;
    }
    return static_cast<int>(value);
}

// A cell of a fixture of that class.
TFixtureClass PrxPersonalityCellClass(TFixtureClass fixture_class) {
    switch (fixture_class) {
    case fcDimmer:
        return fcDimmerChannel;
    case fcPanel:
    case fcLed:
        return fcPixel;
    case fcSwitchpack:
        return fcSwitchChannel;
    // A class without a special cell class is kept, so a cell of such a fixture reports the class
    // of the whole fixture.
    default:
        return fixture_class;
    }
}

} // namespace

unsigned CPrxPersonality::i_cells_generation = 0;

// Binds by pointer alone. While m_library is null, Rebind leaves these pointers as they are and
// Remember records nothing, so such a reference is not looked up again by name.
CPrxPersonality::CPrxPersonality(CPrxPersManufacturer* manufacturer, CPrxPersModel* model, CPrxPersMode* mode)
    : m_manufacturer(manufacturer), m_model(model), m_mode(mode) {}

CPrxPersManufacturer* CPrxPersonality::GetManufacturer() const {
    // A stored pointer counts only for the generation it was looked up in; afterwards it may name
    // a deleted proxy. That is why the getters rebind before they hand one out.
    Rebind();
    return m_manufacturer;
}

CPrxPersModel* CPrxPersonality::GetModel() const {
    Rebind();
    return m_model;
}

CPrxPersMode* CPrxPersonality::GetMode() const {
    Rebind();
    return m_mode;
}

CPrxPersSub* CPrxPersonality::GetSub() const {
    Rebind();
    return m_sub;
}

// Model and mode are left as they are. SetModel looks its name up under the manufacturer held at
// that time, so this call has to come before it.
void CPrxPersonality::SetManufacturer(CPrxPersManufacturer* manufacturer) {
    Rebind();
    m_manufacturer = manufacturer;
    Remember();
}

bool CPrxPersonality::SetModel(const std::string& name) {
    Rebind();
    bool changed = false;
    // Without a manufacturer there is nowhere to look, and m_model stays. The name is stored
    // either way, which lets Refresh recognise the model when it arrives later.
    if (m_manufacturer != nullptr) {
        CPrxPersModel* model = m_manufacturer->GetItem(name);
        changed = model != m_model;
        m_model = model;
    }
    // A new name counts as a change even when the pointer does not move, as when two names in a
    // row both find no model.
    changed = changed || m_text_model != name;
    m_text_model = name;
    Remember();
    return changed;
}

bool CPrxPersonality::SetMode(const std::string& name) {
    Rebind();
    bool changed = false;
    // The lookup runs under the bound model, so SetModel has to come before SetMode.
    if (m_model != nullptr) {
        CPrxPersMode* mode = m_model->GetItemMode(name);
        changed = mode != m_mode;
        m_mode = mode;
    }
    changed = changed || m_text_mode != name;
    m_text_mode = name;
    Remember();
    return changed;
}

bool CPrxPersonality::SetSub(int number) {
    Rebind();
    bool changed = false;
    if (m_model != nullptr) {
        const int common = static_cast<int>(m_model->GetCountSub(nullptr));
        bool consulted = true;
        CPrxPersSub* candidate = nullptr;
        if (number < common) {
            candidate = number >= 0 ? m_model->GetItemSub(static_cast<unsigned>(number)) : nullptr;
        } else {
            // With 4 common cells, number 3 is the model's cell 3, while number 6 becomes the
            // mode's cell 2.
            number -= common;
            // Without a mode, a number past the common cells cannot be looked up, so m_sub is left
            // alone and only the number is recorded.
            consulted = m_mode != nullptr;
            candidate = consulted ? m_mode->GetItemSub(static_cast<unsigned>(number)) : nullptr;
        }
        if (consulted && candidate != m_sub) {
            m_sub = candidate;
            changed = true;
        }
    }
    // By now number is the index within the cell's owner wherever the common count was taken off:
    // 2, not 6, in a model with 4 common cells. Rebind and Refresh read m_sub_number in that
    // sense.
    if (m_sub_number != number) {
        m_sub_number = number;
        changed = true;
    }
    // Cleared first, so that Remember sets it again only if a cell is bound now; otherwise an
    // earlier cell would still count as held.
    m_had_sub = false;
    Remember();
    return changed;
}

bool CPrxPersonality::IsValid() const {
    Rebind();
    // A model without modes is complete by itself; as soon as it has any, one of them must be
    // bound.
    return m_manufacturer != nullptr && m_model != nullptr && (m_model->GetCountMode() == 0 || m_mode != nullptr);
}

std::string CPrxPersonality::ToString() const {
    Rebind();
    std::string sub = "-1";
    if (m_sub != nullptr) {
        int number = m_sub->GetIndex();
        // A mode's own cell comes after the model's common ones.
        if (m_sub->GetMode() != nullptr && m_sub->GetModel() != nullptr) {
            // The reverse of the split in SetSub: the mode's cell 2 in a model with 4 common cells
            // is written as 6, which SetSub turns back into 2.
            number += static_cast<int>(m_sub->GetModel()->GetCountSub(nullptr));
        }
        sub = std::to_string(number);
    }
    // A part that is not bound is passed as nullptr, not as the name it was asked for.
    return tvar::PersonalityText(m_manufacturer != nullptr ? m_manufacturer->GetLabel().c_str() : nullptr,
                                 m_model != nullptr ? m_model->GetLabel().c_str() : nullptr,
                                 m_mode != nullptr ? m_mode->GetLabel().c_str() : nullptr, sub.c_str());
}

void CPrxPersonality::FeedHash(CHash& hash) const {
    // The hash is taken over the text and not the pointers, so it does not depend on where the
    // proxies lie in memory.
    hash.Input(ToString());
}

bool CPrxPersonality::Parse(const std::string& text, const CPrxPersManager* library, bool user) {
    std::string work = text;
    PrxPersonalitySkip(work);
    m_text_manufacturer = PrxPersonalityTake(work);
    // One skip passes the closing quote and the next the opening quote of the following field.
    // From "A" "B" the first take gives A, and after these two skips the work text starts at B.
    PrxPersonalitySkip(work);
    PrxPersonalitySkip(work);
    m_text_model = PrxPersonalityTake(work);
    PrxPersonalitySkip(work);
    PrxPersonalitySkip(work);
    m_text_mode = PrxPersonalityTake(work);
    PrxPersonalitySkip(work);
    PrxPersonalitySkip(work);
    m_sub_number = PrxPersonalityNumber(PrxPersonalityTake(work));
    m_manufacturer = nullptr;
    m_model = nullptr;
    m_mode = nullptr;
    m_sub = nullptr;
    m_library = library;
    m_user = user;
    // The lookup names start out as the parsed texts and must be in place before Resolve, which
    // reads them and not the texts.
    m_name_manufacturer = m_text_manufacturer;
    m_name_model = m_text_model;
    m_name_mode = m_text_mode;
    Resolve(user);
    // Marks the pointers as current, so that the Rebind inside SetSub does not throw them away and
    // look them up again.
    m_generation = CPrxPersManager::GetGeneration();
    // The parsed number still counts common cells first. SetSub splits it between model and mode,
    // so it can run only once both have been resolved.
    SetSub(m_sub_number);
    return IsValid();
}

void CPrxPersonality::Resolve(bool user) const {
    // The manager may be gone while this reference still holds its address, so it is checked
    // against the live ones before it is used. On this return the pointers stay null, as both
    // callers cleared them.
    if (m_library == nullptr || !CPrxPersManager::IsLive(m_library)) {
        return;
    }
    m_manufacturer = m_library->GetItem(m_name_manufacturer, user);
    // Each step needs the one above it, so a missing manufacturer leaves model and mode null as
    // well.
    m_model = m_manufacturer != nullptr ? m_manufacturer->GetItem(m_name_model) : nullptr;
    m_mode = m_model != nullptr ? m_model->GetItemMode(m_name_mode) : nullptr;
}

void CPrxPersonality::Rebind() const {
    if (m_library == nullptr || m_generation == CPrxPersManager::GetGeneration()) {
        return;
    }
    // Stamped before the lookup and whatever its result, so a name that is not found costs one
    // search per generation and not one per query.
    m_generation = CPrxPersManager::GetGeneration();
    m_manufacturer = nullptr;
    m_model = nullptr;
    m_mode = nullptr;
    m_sub = nullptr;
    Resolve(m_user);
    if (!m_had_sub || m_sub_number < 0) {
        return;
    }
    const auto at = static_cast<unsigned>(m_sub_number);
    // m_sub_number is an index within the owner, so it alone does not tell the model's cell 2 from
    // the mode's cell 2; m_sub_in_mode keeps them apart.
    if (m_sub_in_mode) {
        m_sub = m_mode != nullptr ? m_mode->GetItemSub(at) : nullptr;
    } else {
        m_sub = m_model != nullptr ? m_model->GetItemSub(at) : nullptr;
    }
}

void CPrxPersonality::Remember() {
    if (m_library == nullptr) {
        return;
    }
    // A bound proxy is remembered by its label. An unbound one falls back to the text asked for,
    // so the next Rebind still searches for it.
    m_name_manufacturer = m_manufacturer != nullptr ? m_manufacturer->GetLabel() : m_text_manufacturer;
    m_name_model = m_model != nullptr ? m_model->GetLabel() : m_text_model;
    m_name_mode = m_mode != nullptr ? m_mode->GetLabel() : m_text_mode;
    // A cell lost with its model stays remembered until SetSub says else.
    if (m_sub != nullptr) {
        m_had_sub = true;
        m_sub_in_mode = m_sub->GetMode() != nullptr;
    }
}

// ---------------------------------------------------------------- late binding

bool CPrxPersonality::Refresh(CPrxPersModel* model) {
    Rebind();
    // Only a gap is filled: a model already bound is not replaced, and the new one must belong to
    // the bound manufacturer and carry the name asked for.
    if (model == nullptr || m_model != nullptr || m_manufacturer != model->GetManufacturer() ||
        model->GetLabel() != m_text_model) {
        return false;
    }
    // Set before the mode and cell are tried, because their Refresh overloads compare the owner of
    // what they are given with m_model.
    m_model = model;
    Remember();
    // A reference whose model proxies were deleted and mirrored again gets
    // its mode and cell back with the model.
    if (m_mode == nullptr) {
        for (unsigned i = 0; i < model->GetCountMode(); ++i) {
            if (model->GetItemMode(i)->GetLabel() == m_text_mode) {
                Refresh(model->GetItemMode(i));
                break;
            }
        }
    }
    // Only a cell remembered as common is fetched here. One that belonged to the mode comes back
    // through Refresh for the mode.
    if (m_sub == nullptr && m_sub_number >= 0 && m_had_sub && !m_sub_in_mode) {
        Refresh(model->GetItemSub(static_cast<unsigned>(m_sub_number)));
    }
    return true;
}

bool CPrxPersonality::Refresh(CPrxPersMode* mode) {
    Rebind();
    if (mode == nullptr || m_mode != nullptr || m_model == nullptr || mode->GetModel() != m_model ||
        mode->GetLabel() != m_text_mode) {
        return false;
    }
    m_mode = mode;
    Remember();
    // If the remembered cell was a common one, the number counts the model's cells, and taking the
    // mode's cell of the same index would bind the wrong one.
    if (m_sub_number >= 0 && !(m_had_sub && !m_sub_in_mode)) {
        if (CPrxPersSub* sub = mode->GetItemSub(static_cast<unsigned>(m_sub_number))) {
            Refresh(sub);
        }
    }
    return true;
}

bool CPrxPersonality::Refresh(CPrxPersSub* sub) {
    Rebind();
    if (sub == nullptr || m_sub != nullptr) {
        return false;
    }
    // A common cell belongs to the model whatever the mode.
    const bool common = sub->GetMode() == nullptr && m_model != nullptr && sub->GetModel() == m_model;
    // With a mode bound, the second test accepts only that mode's cells, so common has to be
    // tested separately to let the model's shared ones through.
    const bool belongs = common || (m_mode != nullptr ? sub->GetMode() == m_mode : sub->GetModel() == m_model);
    if (!belongs || sub->GetIndex() != m_sub_number) {
        return false;
    }
    m_sub = sub;
    Remember();
    return true;
}

// ---------------------------------------------------------------- queries

unsigned CPrxPersonality::GetCountChannel() const {
    Rebind();
    return m_model != nullptr ? m_model->GetCountChannel(m_mode) : 0;
}

unsigned CPrxPersonality::GetCountSub() const {
    Rebind();
    // A reference bound to a single cell has no cells below it and reports 0.
    return m_model != nullptr && m_sub == nullptr ? m_model->GetCountSub(m_mode) : 0;
}

TFixtureClass CPrxPersonality::GetClass() const {
    Rebind();
    if (m_model == nullptr) {
        return fcUnknown;
    }
    const TFixtureClass fixture_class = m_model->GetClass();
    return m_sub != nullptr ? PrxPersonalityCellClass(fixture_class) : fixture_class;
}

bool CPrxPersonality::SupportsColourRgb() const {
    Rebind();
    // A bound cell answers alone; the fixture's other colour abilities say nothing about the cell.
    if (m_sub != nullptr) {
        return m_sub->SupportsColourRgb();
    }
    return (m_mode != nullptr && m_mode->SupportsColourRgb()) || (m_model != nullptr && m_model->SupportsColourRgb());
}

bool CPrxPersonality::SupportsColourWhite() const {
    Rebind();
    if (m_sub != nullptr) {
        return m_sub->SupportsColourWhite();
    }
    return (m_mode != nullptr && m_mode->SupportsColourWhite()) ||
           (m_model != nullptr && m_model->SupportsColourWhite());
}

bool CPrxPersonality::SupportsAttribute(TAttribute attribute) const {
    Rebind();
    if (m_sub != nullptr) {
        return m_sub->SupportsAttribute(attribute);
    }
    if (m_model == nullptr) {
        return m_mode != nullptr && m_mode->SupportsAttribute(attribute);
    }
    TPart part = ptPosition;
    unsigned n = 0;
    AttributeToPart(attribute, part, n);
    // Wheels of a part are numbered with the model's first, so n below this count means a common
    // wheel and anything above belongs to the mode.
    const unsigned common = m_model->GetCountWheel(part);
    if (n < common && m_model->SupportsAttribute(attribute)) {
        return true;
    }
    // The count travels as one byte, as in the engine.
    const TAttribute renumbered = CalcNewAttribute(attribute, static_cast<unsigned char>(common));
    return m_mode != nullptr && m_mode->SupportsAttribute(renumbered);
}

CPrxPersWheel* CPrxPersonality::GetItemWheelAttribute(TAttribute attribute) const {
    Rebind();
    if (m_sub != nullptr) {
        // A cell without such a wheel is not the end of the search; the model and mode are asked
        // next.
        if (CPrxPersWheel* wheel = m_sub->GetItemWheelAttribute(attribute)) {
            return wheel;
        }
    }
    TPart part = ptPosition;
    unsigned n = 0;
    AttributeToPart(attribute, part, n);
    if (m_model == nullptr) {
        return m_mode != nullptr ? m_mode->GetItemWheelAttribute(attribute) : nullptr;
    }
    const unsigned common = m_model->GetCountWheel(part);
    if (n < common) {
        if (CPrxPersWheel* wheel = m_model->GetItemWheelAttribute(attribute)) {
            return wheel;
        }
    }
    if (m_mode == nullptr || n < common) {
        return nullptr;
    }
    // The mode counts its wheels from 0, so the common ones are taken off: with 2 common wheels,
    // wheel 3 of the part is the mode's wheel 1.
    return m_mode->GetItemWheelPart(part, n - common);
}

CPrxPersWheel* CPrxPersonality::GetItemWheelPart(TPart part, unsigned n) const {
    Rebind();
    if (m_sub != nullptr) {
        if (CPrxPersWheel* wheel = m_sub->GetItemWheelPart(part, n)) {
            return wheel;
        }
    }
    if (m_model != nullptr) {
        if (CPrxPersWheel* wheel = m_model->GetItemWheelPart(part, n)) {
            return wheel;
        }
    }
    return m_mode != nullptr ? m_mode->GetItemWheelPart(part, n) : nullptr;
}

unsigned CPrxPersonality::GetMatrixWidth() const {
    Rebind();
    return MatrixWidthBound();
}

unsigned CPrxPersonality::GetMatrixHeight() const {
    const unsigned width = GetMatrixWidth();
    // A width of 0 means no matrix and must not reach the division. The division drops an
    // incomplete row: 10 cells at width 4 give a height of 2.
    return width != 0 ? GetCountSub() / width : 0;
}

TMatrixMapping CPrxPersonality::GetMatrixMapping() const {
    Rebind();
    return MatrixMappingBound();
}

CPrxPersonality::SMatrixCells CPrxPersonality::GetMatrixCells() const {
    // One Rebind covers all three values, so count, width and mapping come from the same binding.
    Rebind();
    SMatrixCells cells;
    cells.count = m_model != nullptr && m_sub == nullptr ? m_model->GetCountSub(m_mode) : 0;
    cells.width = MatrixWidthBound();
    cells.mapping = MatrixMappingBound();
    return cells;
}

// Does not rebind, so callers must have called Rebind before; the same holds for
// MatrixMappingBound.
unsigned CPrxPersonality::MatrixWidthBound() const {
    if (m_sub != nullptr) {
        return 1;
    }
    // A mode width of 0 counts as not given and hands over to the model, unless there is none. The
    // qualified call reads the base class's width even if the proxy class overrides it.
    if (m_mode != nullptr && (m_mode->CBasePersonalityMode::GetMatrixWidth() != 0 || m_model == nullptr)) {
        return m_mode->CBasePersonalityMode::GetMatrixWidth();
    }
    return m_model != nullptr ? m_model->GetMatrixWidth() : 0;
}

TMatrixMapping CPrxPersonality::MatrixMappingBound() const {
    if (m_mode != nullptr) {
        return m_mode->GetMatrixMappingMethod();
    }
    return m_model != nullptr ? m_model->GetMatrixMappingMethod() : mmUnknown;
}

bool CPrxPersonality::IsMatrixLayer() const {
    Rebind();
    // Recognised by the two labels alone, compared exactly, so a change to either label changes
    // the answer.
    return m_manufacturer != nullptr && m_model != nullptr && m_manufacturer->GetLabel() == "Marrowfield" &&
           m_model->GetLabel() == "Internal Matrix";
}

CArg CPrxPersonality::GetDefaultValue(TAttribute attribute) const {
    CArg value(CColour16(255, 255, 255, 255));
    if (attribute == atColour1 || attribute == atColour2 || attribute == atColour3) {
        const CPrxPersWheel* wheel = GetItemWheelAttribute(attribute);
        // A colour wheel starts on its first slot. Without a wheel or without slots, the colour
        // built above is returned.
        if (wheel != nullptr && wheel->GetItemSlot(0) != nullptr) {
            value = wheel->GetItemSlot(0)->GetArgument();
        }
        return value;
    }
    // The class passed is that of the cell when one is bound, so a cell can have another default
    // than its fixture. The value set above stands if GetDefault leaves it alone.
    GetDefault(GetClass(), attribute, value);
    return value;
}

bool CPrxPersonality::operator==(const CPrxPersonality& other) const {
    // Both sides are brought to the current generation first. Otherwise a stale pointer on one
    // side would make two references to the same model compare as different.
    Rebind();
    other.Rebind();
    return m_manufacturer == other.m_manufacturer && m_model == other.m_model && m_mode == other.m_mode &&
           m_sub == other.m_sub && m_text_manufacturer == other.m_text_manufacturer;
}
