#pragma once

#include "gui/toolkit/FileBrowserView.h"

#include <memory>
#include <string>
#include <unordered_map>

class CObserver;
class CProxyLantara;
class CPrxFile;
template <class T> class CSubjectList;

// The file dialogs' view of the root proxy's file browser mirror. The
// mirrors lie beside the toolkit, so the view lives in the shell's folder,
// above both, and the shell's toolkit host makes it. Every read answers
// "nothing" once the browser is gone. GUI thread only.
class CProxyFileBrowserView : public CFileBrowserView {
public:
    // The root proxy's browser (none without a proxy); nothing is observed
    // or sent yet.
    CProxyFileBrowserView(CObserver* observer, CProxyLantara* proxy);
    ~CProxyFileBrowserView() override;

    void Attach() override;
    void Release() override;
    bool IsBrowser(const CSubject* subject) const override;
    void Rebuild() override;
    int IndexOfObserved(CSubject* subject) const override;
    bool Forget(CSubject* subject) override;
    unsigned GetObservedCount() const override;

    unsigned GetCount() const override;
    const CBaseFile* GetEntry(int index) const override;
    int GetSelected() const override;
    std::string GetPath() const override;
    std::filesystem::path GetFilename() const override;

    void Click(int index) override;
    void DblClick(int index) override;
    void SetFilename(const std::filesystem::path& path) override;
    void SetFilterExtension(const std::string& extension) override;
    void Refresh() override;

    CPrxFileBrowser* GetBrowser() const override { return m_browser; }

private:
    CObserver* m_observer;
    CPrxFileBrowser* m_browser = nullptr;
    std::unique_ptr<CSubjectList<CPrxFile>> m_observed;
    // The observed entries by their subject address, which is all a release
    // notice still offers: the entry's own part is gone by then.
    std::unordered_map<const CSubject*, CPrxFile*> m_by_subject;
};
