#pragma once

#include "app/BaseFile.h"
#include "app/CmdItem.h"
#include "app/Subject.h"
#include "proxy/PrxMirrored.h"

class CCmdMacro;
class CPrxFileBrowser;

// The GUI-side mirror of one entry of the engine's file browser: its full
// path, date, time, size and folder, valid and read-only flags. Owned by the
// browser mirror, addressed by its position there. Observers hear 1100 (the
// path), 105 (date), 14 (time), 106 (size), 0 (folder or valid flag), 304
// (read-only) and the engine's 6. GUI thread only.
class CPrxFile : public CSubject, public CBaseFile, public CPrxMirrored<CPrxFile> {
public:
    // Sends nothing; the browser's count reply makes it ask.
    explicit CPrxFile(CPrxFileBrowser* browser);

    // Receive (CPrxMirrored): a change report asks for what it names (1100
    // the path only, 6 nothing but is passed on, anything else all seven
    // values); a reply that differs is stored and told. Replies of the wrong
    // kind of value are counted and ignored.
    // The reports other than the path's, which the rows alone would narrow.
    bool TakeOwn(const CCmdItem& item);

    // The position in the browser; -1 without one.
    int GetIndex() const;

    // To the engine through the browser; nothing without one.
    void Send(const CCmdMacro& macro) const;

private:
    CPrxFileBrowser* m_browser;
};
