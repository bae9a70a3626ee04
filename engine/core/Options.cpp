#include "engine/core/Options.h"

#include "app/App.h"
#include "app/LanguageManager.h"
#include "app/Subject.h"
#include "engine/core/Engine.h"

COptions::COptions(CEngine* engine) : CEnginePart(engine, TCmdRecepient::Options) {
    Reset();
}

void COptions::SetManagers() {}

void COptions::Load() {}

void COptions::Reset() {
    SetLanguage("English");
}

void COptions::SetLanguage(const std::string& label) {
    if (label == m_language) {
        return;
    }
    m_language = label;
    if (CLanguageManager* languages = CApp::GetLanguageManager()) {
        languages->SetSelected(m_language);
    }
    Notify(NOTIFY_OPTIONS_LANGUAGE);
    if (!m_modified) {
        m_modified = true;
        Notify(NOTIFY_MODIFIED);
    }
}

void COptions::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::Options, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

// needed by the engine thread
std::filesystem::path COptions::GetLastSaved() const {
    return CApp::GetPathApplicationData() / "show01.xml";
}

void COptions::SaveIfModified() {}
