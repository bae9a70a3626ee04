#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

class CBaseFile;
class CObserver;
class CProxyLantara;
class CPrxFile;
class CPrxFileBrowser;
class CSubject;
template <class T> class CSubjectList;

// The file dialogs' hold on the GUI's one file browser mirror: the browser
// itself, the bounded list of its entries that the dialog observes, and the
// requests the dialog sends. The proxies lie beside the toolkit, not below
// it, so the members are defined in the shell's folder
// (shell/FileBrowserViewShell.cpp). Every read answers "nothing" once the
// browser is gone. GUI thread only.
class CFileBrowserView {
public:
    // How many entries a dialog observes at most.
    static constexpr unsigned c_observed_limit = 8192;

    // The root proxy's browser (none without a proxy); nothing is observed
    // or sent yet.
    CFileBrowserView(CObserver* observer, CProxyLantara* proxy);
    // Observes nothing any more.
    ~CFileBrowserView();
    CFileBrowserView(const CFileBrowserView&) = delete;
    CFileBrowserView& operator=(const CFileBrowserView&) = delete;

    // Observes the browser and lists its entries.
    void Attach();
    // The browser is going: it and its entries are let go unobserved.
    void Release();
    bool IsBrowser(const CSubject* subject) const;
    // Lists and observes the browser's entries afresh, up to the limit.
    void Rebuild();
    // For an observed entry: its position in the browser (-1 when not
    // listed any more), and whether it was listed.
    int IndexOfObserved(CSubject* subject) const;
    // An observed entry that reports its release is let go; false for any
    // other subject.
    bool Forget(CSubject* subject);
    unsigned GetObservedCount() const;

    unsigned GetCount() const;
    // Null beyond the count.
    const CBaseFile* GetEntry(int index) const;
    int GetSelected() const;
    std::string GetPath() const;
    // The selected entry's path; empty without one.
    std::filesystem::path GetFilename() const;

    void Click(int index);
    void DblClick(int index);
    void SetFilename(const std::filesystem::path& path);
    void SetFilterExtension(const std::string& extension);
    void Refresh();

    CPrxFileBrowser* GetBrowser() const { return m_browser; }

private:
    CObserver* m_observer;
    CPrxFileBrowser* m_browser = nullptr;
    std::unique_ptr<CSubjectList<CPrxFile>> m_observed;
    // The observed entries by their subject address, which is all a release
    // notice still offers: the entry's own part is gone by then.
    std::unordered_map<const CSubject*, CPrxFile*> m_by_subject;
};
