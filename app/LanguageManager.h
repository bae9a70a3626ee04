#pragma once

#include "app/Subject.h"
#include "app/VersionFile.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CLanguage;
class CLanguageHost;

// The translations of the user interface: language files from the shipped
// folder, copied into "Languages/Factory" of the common data folder, and the
// user's own from "Languages/User", merged by label. The list is built once
// at construction and only read afterwards; the selection may change from the
// GUI and the engine thread.
class CLanguageManager : public CSubject {
public:
    explicit CLanguageManager(bool sandbox);
    ~CLanguageManager() override;
    CLanguageManager(const CLanguageManager&) = delete;
    CLanguageManager& operator=(const CLanguageManager&) = delete;

    // Rebuilds the list; only while no other thread uses the manager.
    void Load();
    void LoadCommon(const std::filesystem::path& commonData);
    void LoadSandbox(const std::filesystem::path& resourcesShared);
    void LoadFile(const std::filesystem::path& file);
    // Refills "Factory" from the shipped folder; true when every file arrived,
    // and only then is the version recorded.
    bool CopyLanguagesToUserDirectory();
    void CopyToUserDir();
    // Logs the phrases some languages lack.
    void CrossCheck() const;

    // Selects by label ignoring case; no match leaves nothing selected. Off
    // the main thread a change also reaches the settings: the main thread's
    // own choice goes to them as a command.
    virtual void SetSelected(const std::string& label);
    std::string GetSelected() const;
    bool IsSelected(const CLanguage* language) const;

    const CLanguage* GetItem(unsigned index) const;
    const CLanguage* GetItem(const std::string& label) const;
    unsigned GetCount() const { return static_cast<unsigned>(m_languages.size()); }
    std::vector<const CLanguage*> GetList() const;
    int IndexOf(const CLanguage* language) const;

    // The selected language's translation, or the phrase; upper-cased when asked.
    std::string Translate(const std::string& phrase, bool upper) const;

    // Where a selection off the main thread is written to (the engine's
    // settings), not owned; null for nowhere.
    void SetHost(CLanguageHost* host) { m_host = host; }

    static bool SortLT(const CLanguage* a, const CLanguage* b);

    const std::filesystem::path& GetShippedFolder() const { return m_path_shipped; }

private:
    std::filesystem::path m_path_shipped;
    CVersionFile m_version_file;
    std::vector<std::unique_ptr<CLanguage>> m_languages;
    std::atomic<const CLanguage*> m_selected{nullptr};
    std::atomic<CLanguageHost*> m_host{nullptr};
    bool m_sandbox;
    // Keeps one change of the selection and its notification together; an
    // observer may select again.
    std::recursive_mutex m_select_mutex;
};
