#pragma once

#include <filesystem>
#include <string>

class CBaseFile;
class CPrxFileBrowser;
class CSubject;

// The file dialogs' hold on the GUI's one file browser mirror: the browser
// itself, the bounded list of its entries that the dialog observes, and the
// requests the dialog sends. The mirrors lie beside the toolkit, not below
// it, so the toolkit host makes the view that reaches them
// (CToolkitHost::MakeFileBrowserView). This base has no browser: every read
// answers "nothing" and every request is dropped, as a view does once its
// browser is gone. GUI thread only.
class CFileBrowserView {
public:
    // How many entries a dialog observes at most.
    static constexpr unsigned c_observed_limit = 8192;

    CFileBrowserView() = default;
    // Observes nothing any more.
    virtual ~CFileBrowserView() = default;
    CFileBrowserView(const CFileBrowserView&) = delete;
    CFileBrowserView& operator=(const CFileBrowserView&) = delete;

    // Observes the browser and lists its entries.
    virtual void Attach() {}
    // The browser is going: it and its entries are let go unobserved.
    virtual void Release() {}
    virtual bool IsBrowser(const CSubject* subject) const;
    // Lists and observes the browser's entries afresh, up to the limit.
    virtual void Rebuild() {}
    // For an observed entry: its position in the browser (-1 when not
    // listed any more), and whether it was listed.
    virtual int IndexOfObserved(CSubject* subject) const;
    // An observed entry that reports its release is let go; false for any
    // other subject.
    virtual bool Forget(CSubject* subject);
    virtual unsigned GetObservedCount() const { return 0; }

    virtual unsigned GetCount() const { return 0; }
    // Null beyond the count.
    virtual const CBaseFile* GetEntry(int index) const;
    virtual int GetSelected() const { return -1; }
    virtual std::string GetPath() const { return std::string(); }
    // The selected entry's path; empty without one.
    virtual std::filesystem::path GetFilename() const { return std::filesystem::path(); }

    virtual void Click(int index);
    virtual void DblClick(int index);
    virtual void SetFilename(const std::filesystem::path& path);
    virtual void SetFilterExtension(const std::string& extension);
    virtual void Refresh() {}

    // Null once the browser is gone, and always for this base.
    virtual CPrxFileBrowser* GetBrowser() const { return nullptr; }
};
