#pragma once

#include "app/EnginePart.h"

class CEngine;

// The browser of the data folder.
class CFileBrowser : public CEnginePart {
public:
    explicit CFileBrowser(CEngine* engine);
    ~CFileBrowser() override;
    CFileBrowser(const CFileBrowser&) = delete;
    CFileBrowser& operator=(const CFileBrowser&) = delete;

    void Receive(const CCmdItem& item) override;
};
