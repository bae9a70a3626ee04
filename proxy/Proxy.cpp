#include "proxy/Proxy.h"

#include "app/App.h"
#include "engine/core/Engine.h"

#include <cstdio>

CProxy::CProxy(CEngine* engine) : m_engine(engine) {}

CProxy::~CProxy() {
    char text[64];
    std::snprintf(text, sizeof(text), "Proxy received %lu macros", static_cast<unsigned long>(m_macros_received));
    CApp::Log("Proxy", text, 1);
}

void CProxy::SendToProxy(const CCmdMacro& /*macro*/) {}

void CProxy::OnClock(float /*delta*/) {}

void CProxy::SendToEngine(const CCmdMacro& macro) {
    // Undo items alone would change nothing forward, and undoing them would
    // change the show behind the operator's back.
    if (m_engine == nullptr || macro.GetCount() == 0) {
        return;
    }
    if (macro.GetUndoable()) {
        m_undo.push_front(macro);
        while (m_undo.size() > c_undo_limit) {
            m_undo.pop_back();
        }
        m_redo.clear();
        Notify(ncAll);
    }
    m_engine->Receive(macro);
}

void CProxy::Undo() {
    if (m_engine == nullptr || m_undo.empty()) {
        return;
    }
    // Moved, not copied; the exchange keeps each list's order, so the
    // restoring items run as the mirror added them.
    m_redo.push_front(std::move(m_undo.front()));
    m_undo.pop_front();
    m_redo.front().Swap();
    m_engine->Receive(m_redo.front());
    Notify(ncAll);
}

void CProxy::Redo() {
    if (m_engine == nullptr || m_redo.empty()) {
        return;
    }
    // Exchanged back, the macro is again as it was first sent. The undo list
    // cannot pass its limit: the redo list only holds what left it.
    m_undo.push_front(std::move(m_redo.front()));
    m_redo.pop_front();
    m_undo.front().Swap();
    m_engine->Receive(m_undo.front());
    Notify(ncAll);
}

void CProxy::ClearUndoAndRedo() {
    m_undo.clear();
    m_redo.clear();
    Notify(ncAll);
}
