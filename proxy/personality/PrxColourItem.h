#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/Colour8.h"
#include "base/NotifyCode.h"
#include "engine/personality/BaseColourItem.h"
#include "proxy/PrxMirrored.h"

#include <string>

class CCmdMacro;
class CPrxColourLibrary;

// The GUI-side mirror of one named colour of a colour library. It changes
// only when the engine reports; its setters send the change with its undo
// item. GUI thread only.
class CPrxColourItem : public CSubject, public CBaseColourItem, public CPrxMirrored<CPrxColourItem> {
public:
    // Empty label, opaque black; nothing is sent.
    explicit CPrxColourItem(CPrxColourLibrary* library);

    CPrxColourLibrary* GetLibrary() const { return m_library; }
    // Position in the library; -1 without one.
    int GetIndex() const;

    // Receive (CPrxMirrored), its own kind only: a change report asks for
    // what it names (517 the colour, 1100 the label, 4 and 6 nothing, any
    // other both at once); a reply is stored and told only when it differs.
    // Replies of another type, and items of other kinds, are counted and
    // dropped.
    bool TakeOwn(const CCmdItem& item);

    // Each sends its set item with the mirrored value as the undo item,
    // unless the value is the mirrored one; the getters change once the
    // engine's report comes back.
    void SetLabel(const std::string& label);
    void SetColour(const CColour8& colour);

    // The colour's address: the library's position at level 0, its own at 1.
    CCmdItem Address(TCmdCommand command) const;

    // Through the library; dropped without one.
    void Send(const CCmdMacro& macro);

private:
    void TakeValue(TCmdCommand get, const CArg& value);

    CPrxColourLibrary* m_library;
};
