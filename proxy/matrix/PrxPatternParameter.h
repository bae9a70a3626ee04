#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/matrix/BasePatternParameter.h"
#include "proxy/PrxMirrored.h"

#include <string>

class CCmdMacro;
class CPrxPattern;

// The GUI-side mirror of one pattern parameter: its label and typed value.
// A new mirror holds an empty value of type "Unknown" and an empty label
// until the engine reports. GUI thread only.
class CPrxPatternParameter : public CSubject, public CBasePatternParameter, public CPrxMirrored<CPrxPatternParameter> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::PatternParameter;

    explicit CPrxPatternParameter(CPrxPattern* pattern);
    ~CPrxPatternParameter() override = default;
    CPrxPatternParameter(const CPrxPatternParameter&) = delete;
    CPrxPatternParameter& operator=(const CPrxPatternParameter&) = delete;

    CPrxPattern* GetPattern() const { return m_pattern; }
    // The position in the pattern mirror; -1 without one.
    int GetIndex() const;

    // Recipient 140 and the page's, pattern's and parameter's positions;
    // nothing without a pattern.
    void InitializeCommand(CCmdItem& item) const;
    // Through the pattern mirror; nothing without one.
    void Send(const CCmdMacro& macro) const;

    // Only when type or value differ from the mirrored value (a float's
    // range is not compared). The engine may refuse the value or turn a
    // text into a path; its report says which.
    void SetValue(const CArg& value);
    // Only when the text differs; the engine has no command that takes it.
    void SetLabel(const std::string& label);
    // One undo item: the mirrored value set again.
    void AddUndos(CCmdMacro& macro) const;

    // Receive (CPrxMirrored): only items of recipient 140 are taken. Change
    // notices ask for label and value as their code concerns; replies store
    // what differs and tell its code (a value of another type is a change;
    // a label of another kind is counted and ignored).
    // The value, which takes any kind.
    bool TakeOwn(const CCmdItem& item);

private:
    CPrxPattern* m_pattern;
};
