#pragma once

#include <optional>
#include <string>

class CPrxPersManager;
class CPrxPersManufacturer;

// The GUI side's reference to a fixture type; its text matches the engine's
// reference for the same fixture type, so both sides hash alike. For now it
// keeps the labels of its text form and resolves nothing in the library
// mirror: GetManufacturer stays null.
class CPrxPersonality {
public:
    // One line: the quoted labels of manufacturer, model and mode ("-" for
    // none) and the quoted sub-fixture index ("-1" for none), blank-separated.
    std::string ToString() const;

    // Reads that text form; a text of another shape gives the empty
    // reference. `manager` and `user` name the library to resolve in, which
    // is not done yet.
    void Parse(const std::string& text, const CPrxPersManager* manager, bool user);

    CPrxPersManufacturer* GetManufacturer() const { return nullptr; }
    // Empty for none.
    const std::string& GetLabelManufacturer() const { return m_manufacturer; }
    const std::string& GetLabelModel() const { return m_model; }
    const std::string& GetLabelMode() const { return m_mode; }
    // -1 for none or for a sub-fixture text that is no number.
    int GetSub() const;

    bool operator==(const CPrxPersonality& other) const = default;
    bool operator!=(const CPrxPersonality& other) const { return !(*this == other); }

private:
    std::string m_manufacturer;
    std::string m_model;
    bool m_has_manufacturer = false;
    bool m_has_model = false;
    std::string m_mode;
    std::string m_sub = "-1";
};
