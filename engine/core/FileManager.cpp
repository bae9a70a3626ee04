#include "engine/core/FileManager.h"
#include "engine/core/Engine.h"

CFileManager::CFileManager(CEngine* engine, COptions* /*options*/, CFileBrowser* /*browser*/,
                           CProgrammer* /*programmer*/)
    : CEnginePart(engine, TCmdRecepient::FileManager) {}

CFileManager::~CFileManager() = default;

void CFileManager::Receive(const CCmdItem& /*item*/) {}

void CFileManager::SetManagers() {}

void CFileManager::ClearManagers() {}

void CFileManager::Load(const std::filesystem::path& /*file*/, bool /*silent*/) {}

void CFileManager::OnClock(float /*delta*/) {}

void CFileManager::SaveIfModified() {}
