#include "engine/core/FileBrowser.h"
#include "engine/core/Engine.h"

CFileBrowser::CFileBrowser(CEngine* engine) : CEnginePart(engine, TCmdRecepient::FileBrowser) {}

CFileBrowser::~CFileBrowser() = default;

void CFileBrowser::Receive(const CCmdItem& /*item*/) {}
