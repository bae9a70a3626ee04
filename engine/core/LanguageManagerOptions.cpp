/*
 * Swaps the selected language under a recursive lock and notifies when the found entry differs
 * from the current one; choosing the same one again ends early. SetManagers supplies the options,
 * or null without an engine.
 */
#include "app/LanguageManager.h"

#include "app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Options.h"

void CLanguageManager::SetSelected(const std::string& label) {
    const CLanguage* found = GetItem(label);
    {
        std::lock_guard<std::recursive_mutex> lock(m_select_mutex);
        if (m_selected.exchange(found) == found) {
            return;
        }
        Notify(ncAll);
    }
    // The label as given, not the found language's own.
    COptions* options = m_options.load();
    if (options != nullptr && !CApp::IsMainThread()) {
        options->SetLanguage(label);
    }
}

void CLanguageManager::SetManagers(CEngine* engine) {
    m_options = engine != nullptr ? engine->GetOptions() : nullptr;
}
