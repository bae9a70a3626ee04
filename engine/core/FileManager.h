#pragma once

#include "app/EnginePart.h"

#include <filesystem>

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
    // Starts loading a whole show; `silent` shows no progress.
    void Load(const std::filesystem::path& file, bool silent);
    // Reads the show in stages, one per cycle.
    void OnClock(float delta);
    // Saves when any part of the show changed.
    void SaveIfModified();
};
