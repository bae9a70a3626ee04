#include "gui/screens/options/WindowOptionsCommTimecode.h"

#include "base/NotifyCode.h"
#include "gui/screens/options/GroupTimecodeSource.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "proxy/ProxyLantara.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/input/PrxTimecodeManager.h"

#include <algorithm>

CWindowOptionsCommTimecode::CWindowOptionsCommTimecode(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, 100u, 100u), m_group(nullptr), m_caption(new CAreaCaptionBar(this, false)), m_root(root),
      m_timecode(root == nullptr ? nullptr : root->GetTimecodeManager()),
      m_options(root == nullptr ? nullptr : root->GetOptions()) {
    m_class_name = "CWindowOptionsCommTimecode";
    AddArea(m_caption, false);
    m_group = new CGroupTimecodeSource(this);
    m_group->SetOnChange(this, AreaCallback<&CWindowOptionsCommTimecode::OnChange>);
    AddArea(m_group, false);
}

CWindowOptionsCommTimecode::~CWindowOptionsCommTimecode() {
    Detach();
}

void CWindowOptionsCommTimecode::UpdateObserverTimecodeManager(unsigned code) {
    if ((code == ncAll || code == ncSource) && m_timecode != nullptr) {
        m_group->Set(m_timecode->GetSource());
    }
}

void CWindowOptionsCommTimecode::UpdateObserverOptions(unsigned code) {
    if (code == ncAll || code == ncLanguage) {
        m_caption->SetLabel("Communication", true, true, true);
    }
}

void CWindowOptionsCommTimecode::UpdateControls() {}

void CWindowOptionsCommTimecode::OnChange(CArea2* sender) {
    if (sender == m_group && m_timecode != nullptr) {
        m_timecode->SetSource(m_group->Get());
    }
}

void CWindowOptionsCommTimecode::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (subject == m_timecode) {
        UpdateObserverTimecodeManager(code);
    } else if (subject == m_options) {
        UpdateObserverOptions(code);
    }
}

void CWindowOptionsCommTimecode::OnKeyDown(int key, bool& handled) {
    (void)key;
    (void)handled;
}

void CWindowOptionsCommTimecode::OnResize() {
    if (m_group == nullptr) {
        return;
    }
    m_caption->SetHeight(m_height);
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + static_cast<int>(c_gap);
    const int top = static_cast<int>(m_height) - static_cast<int>(m_group->GetHeight());
    CRect rect;
    rect.Init(left, std::max(0, top), static_cast<int>(m_group->GetWidth()), static_cast<int>(m_group->GetHeight()));
    m_group->SetRect(rect);
}

void CWindowOptionsCommTimecode::OnVisible() {
    if (!GetVisible() || m_timecode == nullptr || m_options == nullptr) {
        Detach();
        return;
    }
    AddSubject(m_timecode);
    AddSubject(m_options);
    UpdateObserverOptions(ncAll);
    UpdateObserverTimecodeManager(ncAll);
}

void CWindowOptionsCommTimecode::OnClose(CArea2* popup, TModalResult result) {
    (void)popup;
    (void)result;
}

void CWindowOptionsCommTimecode::Detach() {
    RemoveSubject(m_timecode);
    RemoveSubject(m_options);
}
