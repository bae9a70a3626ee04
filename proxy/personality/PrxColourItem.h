#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/Colour8.h"
#include "base/NotifyCode.h"

#include <string>

class CCmdMacro;
class CPrxColourLibrary;

// The GUI-side mirror of one named colour of a colour library. It changes
// only when the engine reports; its setters send the change with its undo
// item. GUI thread only.
class CPrxColourItem : public CSubject {
public:
    // The change code of the colour value.
    static constexpr unsigned c_code_colour = NotifyAttribute(atColour1);

    // Empty label, opaque black; nothing is sent.
    explicit CPrxColourItem(CPrxColourLibrary* library);

    const std::string& GetLabel() const { return m_label; }
    const CColour8& GetColour() const { return m_colour; }
    CPrxColourLibrary* GetLibrary() const { return m_library; }
    // Position in the library; -1 without one.
    int GetIndex() const;

    // Its own kind only: a change report asks for what it names (517 the
    // colour, 1100 the label, 4 and 6 nothing, any other both at once); a
    // reply is stored and told only when it differs. Replies of another
    // type are dropped.
    void Receive(const CCmdItem& item);

    // Each sends its set item with the mirrored value as the undo item,
    // unless the value is the mirrored one; the getters change once the
    // engine's report comes back.
    void SetLabel(const std::string& label);
    void SetColour(const CColour8& colour);

    // The colour's address: the library's position at level 0, its own at 1.
    CCmdItem Address(TCmdCommand command) const;

private:
    void Send(const CCmdMacro& macro);
    void StoreLabel(const CArg& value);
    void StoreColour(const CArg& value);

    std::string m_label;
    CPrxColourLibrary* m_library;
    CColour8 m_colour{0, 0, 0, 255};
};
