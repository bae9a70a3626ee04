#pragma once

#include "base/Attribute.h"
#include "base/DmxRange.h"

#include <string>

class CArg;
class CHash;
class CPersManager;
class CPersManufacturer;
class CPersMode;
class CPersModel;
class CPersSub;
class CPersWheel;

// Reference to a fixture type of the personality library: manufacturer,
// model, mode and, for a cell other than a fixture's main one, the
// personality sub-fixture. The library owns everything pointed at.
class CPersonality {
public:
    CPersonality() = default;
    CPersonality(CPersManufacturer* manufacturer, CPersModel* model, CPersMode* mode)
        : m_manufacturer(manufacturer), m_model(model), m_mode(mode) {}

    CPersManufacturer* GetManufacturer() const { return m_manufacturer; }
    void SetManufacturer(CPersManufacturer* manufacturer) { m_manufacturer = manufacturer; }
    CPersModel* GetModel() const { return m_model; }
    void SetModel(CPersModel* model) { m_model = model; }
    CPersMode* GetMode() const { return m_mode; }
    void SetMode(CPersMode* mode) { m_mode = mode; }
    CPersSub* GetSub() const { return m_sub; }
    void SetSub(CPersSub* sub) { m_sub = sub; }

    bool operator==(const CPersonality& other) const = default;

    // Manufacturer and model set, and a mode unless the model has none.
    bool IsValid() const;

    // One line: the quoted labels of manufacturer, model and mode ("-" for
    // none) and the quoted sub-fixture number ("-1" for none), blank-separated.
    // The number counts the model's common sub-fixtures first, then the
    // mode's own.
    std::string ToString() const;
    // Feeds the text form, so that an engine reference and its proxy's agree.
    void FeedHash(CHash& hash) const;
    // Resolves the first three items of the text form in one library, in any
    // letter case; loads the manufacturer's models when needed. The
    // sub-fixture is always cleared.
    void Parse(const std::string& text, const CPersManager* manager, bool user);

    unsigned GetCountChannel() const;
    unsigned GetCountSub() const;
    unsigned GetMatrixWidth() const;
    TMatrixMapping GetMatrixMapping() const;
    TFixtureClass GetClass() const;
    // A mode's wheels of a part continue the numbering after the model's.
    CPersWheel* GetItemWheelAttribute(TAttribute attribute) const;
    bool SupportsAttribute(TAttribute attribute) const;
    bool SupportsAttributeAndRange(TAttribute attribute, TRangeType type) const;
    // Colour mixing without a dimmer.
    bool SupportsVirtualDimmer() const;
    // The value of an attribute that no source drives.
    CArg GetDefaultValue(TAttribute attribute) const;

private:
    template <class F> bool Supports(TAttribute attribute, F ask) const;

    CPersManufacturer* m_manufacturer = nullptr;
    CPersModel* m_model = nullptr;
    CPersMode* m_mode = nullptr;
    CPersSub* m_sub = nullptr;
};
