#include "shell/ProxyFileBrowserView.h"

#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/SubjectListBuilders.h"
#include "proxy/device/PrxFile.h"
#include "proxy/device/PrxFileBrowser.h"

CProxyFileBrowserView::CProxyFileBrowserView(CObserver* observer, CProxyLantara* proxy)
    : m_observer(observer), m_browser(proxy != nullptr ? proxy->GetFileBrowser() : nullptr),
      m_observed(std::make_unique<CSubjectList<CPrxFile>>(c_observed_limit)) {}

CProxyFileBrowserView::~CProxyFileBrowserView() {
    m_observed->Restart(m_observer);
    if (m_browser != nullptr && m_observer != nullptr) {
        m_observer->RemoveSubject(m_browser);
    }
}

void CProxyFileBrowserView::Attach() {
    if (m_browser == nullptr || m_observer == nullptr) {
        return;
    }
    m_observer->AddSubject(m_browser);
    Rebuild();
}

void CProxyFileBrowserView::Release() {
    // The entries go right after the browser's release notice and tell
    // their own; until then the observer still follows them.
    if (m_browser != nullptr && m_observer != nullptr) {
        m_observer->RemoveSubject(m_browser);
    }
    m_browser = nullptr;
}

bool CProxyFileBrowserView::IsBrowser(const CSubject* subject) const {
    return subject != nullptr && subject == m_browser;
}

void CProxyFileBrowserView::Rebuild() {
    SubjectListBuild(m_observer, m_observed.get(), m_browser);
    m_by_subject.clear();
    m_by_subject.reserve(m_observed->GetCount());
    for (CPrxFile* file : m_observed->GetSubjects()) {
        m_by_subject.emplace(file, file);
    }
}

int CProxyFileBrowserView::IndexOfObserved(CSubject* subject) const {
    const auto found = m_by_subject.find(subject);
    return found != m_by_subject.end() ? found->second->GetIndex() : -1;
}

bool CProxyFileBrowserView::Forget(CSubject* subject) {
    const auto found = m_by_subject.find(subject);
    if (found == m_by_subject.end()) {
        return false;
    }
    m_observed->Remove(m_observer, found->second);
    m_by_subject.erase(found);
    return true;
}

unsigned CProxyFileBrowserView::GetObservedCount() const {
    return static_cast<unsigned>(m_observed->GetCount());
}

unsigned CProxyFileBrowserView::GetCount() const {
    return m_browser != nullptr ? m_browser->GetCount() : 0;
}

const CBaseFile* CProxyFileBrowserView::GetEntry(int index) const {
    if (m_browser == nullptr || index < 0) {
        return nullptr;
    }
    return m_browser->GetItem(static_cast<unsigned>(index));
}

int CProxyFileBrowserView::GetSelected() const {
    return m_browser != nullptr ? m_browser->GetSelected() : -1;
}

std::string CProxyFileBrowserView::GetPath() const {
    return m_browser != nullptr ? m_browser->GetPath().string() : std::string();
}

std::filesystem::path CProxyFileBrowserView::GetFilename() const {
    return m_browser != nullptr ? m_browser->GetFilename() : std::filesystem::path();
}

void CProxyFileBrowserView::Click(int index) {
    if (m_browser != nullptr) {
        m_browser->Click(index);
    }
}

void CProxyFileBrowserView::DblClick(int index) {
    if (m_browser != nullptr) {
        m_browser->DblClick(index);
    }
}

void CProxyFileBrowserView::SetFilename(const std::filesystem::path& path) {
    if (m_browser != nullptr) {
        m_browser->SetFilename(path);
    }
}

void CProxyFileBrowserView::SetFilterExtension(const std::string& extension) {
    if (m_browser != nullptr) {
        m_browser->SetFilterExtension(extension);
    }
}

void CProxyFileBrowserView::Refresh() {
    if (m_browser != nullptr) {
        m_browser->Refresh();
    }
}
