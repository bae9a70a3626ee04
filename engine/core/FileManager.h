#pragma once

#include "app/EnginePart.h"

class CEngine;
class CFileBrowser;
class COptions;
class CProgrammer;

// Loads and saves the show.
class CFileManager : public CEnginePart {
public:
    CFileManager(CEngine* engine, COptions* options, CFileBrowser* browser, CProgrammer* programmer);
    ~CFileManager() override;
    CFileManager(const CFileManager&) = delete;
    CFileManager& operator=(const CFileManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
};
