#pragma once

#include "app/Subject.h"

// The one clipboard of the GUI: snapshots of copied show objects, pasted
// back as commands. The root proxy owns it; screens reach it through
// g_clipboard.
class CPrxClipboard : public CSubject {
public:
    CPrxClipboard();
};
