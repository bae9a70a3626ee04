#pragma once

#include "gui/TestToolkitHost.h"
#include "gui/toolkit/FileBrowserView.h"
#include "shell/ProxyFileBrowserView.h"

#include <memory>

// While it lives, the widgets answer through the test host, and their file
// dialogs browse the root proxy through the shell's view; then the host
// before comes back.
class CTestHostWithProxyBrowser {
public:
    CTestHostWithProxyBrowser() : m_before(&CToolkitHost::Get()) {
        TestHost().make_file_browser_view = [](CObserver* observer, CProxyLantara* proxy) {
            return std::unique_ptr<CFileBrowserView>(std::make_unique<CProxyFileBrowserView>(observer, proxy));
        };
        CToolkitHost::Install(&TestHost());
    }
    ~CTestHostWithProxyBrowser() {
        CToolkitHost::Install(m_before);
        TestHost().make_file_browser_view = {};
    }
    CTestHostWithProxyBrowser(const CTestHostWithProxyBrowser&) = delete;
    CTestHostWithProxyBrowser& operator=(const CTestHostWithProxyBrowser&) = delete;

private:
    CToolkitHost* m_before;
};
