#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/dashboard/BaseCommandLine.h"
#include "proxy/PrxMirrored.h"

#include <string>

class CCmdMacro;
class CProxy;

// The GUI-side mirror of the lighting command line and its history. The
// keyboard types through it; its lines change only when the engine reports
// them, and its observers (the command-line area) hear 3 when lines come or
// go and 1100 when a line's text changes. GUI thread only.
class CPrxCommandLine : public CSubject, public CBaseCommandLine, public CPrxMirrored<CPrxCommandLine> {
public:
    // Sends nothing: the engine has reported its banner by the time the
    // first reports are routed here.
    explicit CPrxCommandLine(CProxy* root);

    // Receive (CPrxMirrored): change codes 0 and 3 ask for the count; a
    // count reply drops the oldest lines or pads empty ones at the old end.
    // TakeOwn drops other recipients; a text reply (15) changes an existing
    // line; a new line (46) goes in front, the oldest beyond c_max_lines
    // dropped. Other commands and values of the wrong kind are ignored and
    // counted.
    bool TakeOwn(const CCmdItem& item);

    // Each sends one item to the engine, without undo; nothing changes here
    // until the engine reports.
    void Enter();
    void Back();
    void Feed(const std::string& text);

    // To the engine through the root, when there is one.
    void Send(const CCmdMacro& macro);

private:
    void SetLine(int index, const std::string& text);
    void PushLine(const std::string& text);
    void SendCommand(TCmdCommand command, const CArg& argument);

    CProxy* m_root;
};
