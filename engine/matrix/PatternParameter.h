#pragma once

#include "app/EnginePart.h"
#include "engine/matrix/BasePatternParameter.h"

#include <string>

class CPattern;
class TiXmlElement;
class TiXmlNode;

// One user-editable setting of a pattern. The set of parameters of a kind is
// fixed; only the value changes, by command, by an action or from a file.
// A parameter reports value updates only, never change notifications.
class CPatternParameter : public CEnginePart, public CBasePatternParameter {
public:
    explicit CPatternParameter(CPattern* pattern);
    CPatternParameter(CPattern* pattern, const std::string& label, const CArg& value);
    ~CPatternParameter() override = default;
    CPatternParameter(const CPatternParameter&) = delete;
    CPatternParameter& operator=(const CPatternParameter&) = delete;

    CPattern* GetPattern() const { return m_pattern; }
    // The position in the pattern, -1 without one.
    int GetIndex() const;

    bool GetModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    void Notify(unsigned /*code*/) {}

    // Takes a value of the stored type, and a text for a path; anything else
    // is ignored. A change is reported to the GUI and marks the parameter
    // modified; the same value again sends nothing.
    void SetValue(const CArg& value);

    // Commands 130, 131 and 15.
    void Receive(const CCmdItem& item) override;

    // The "parameter" element, appended to the pattern's; both clear the
    // modified flag.
    void Save(TiXmlElement* pattern);
    // An argument of an unknown type leaves the value as it was.
    void Load(TiXmlNode* node);

private:
    CPattern* m_pattern;
    bool m_modified = false;
};
