#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyLantara;

// The GUI-side mirror of the pixel matrix: its members and layers.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxMatrix : public CSubject {
public:
    explicit CPrxMatrix(CProxyLantara* root);
    void Receive(const CCmdItem& item);
};
