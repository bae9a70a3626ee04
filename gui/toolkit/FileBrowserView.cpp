/*
 * Gives the answers of a view without a browser: lookups return false, -1 or null and requests do
 * nothing, so callers need no separate case for a missing browser.
 */
#include "gui/toolkit/FileBrowserView.h"

bool CFileBrowserView::IsBrowser(const CSubject* /*subject*/) const {
    return false;
}

int CFileBrowserView::IndexOfObserved(CSubject* /*subject*/) const {
    return -1;
}

bool CFileBrowserView::Forget(CSubject* /*subject*/) {
    return false;
}

const CBaseFile* CFileBrowserView::GetEntry(int /*index*/) const {
    return nullptr;
}

void CFileBrowserView::Click(int /*index*/) {}

void CFileBrowserView::DblClick(int /*index*/) {}

void CFileBrowserView::SetFilename(const std::filesystem::path& /*path*/) {}

void CFileBrowserView::SetFilterExtension(const std::string& /*extension*/) {}
