#include "proxy/Proxy.h"

#include "app/App.h"
#include "engine/core/Engine.h"

#include <cstdio>
#include <utility>

CProxy::CProxy(CEngine* engine) : m_engine(engine) {}

CProxy::~CProxy() {
    char text[64];
    std::snprintf(text, sizeof(text), "Proxy received %lu macros", static_cast<unsigned long>(m_macros_received));
    CApp::Log("Proxy", text, 1);
}

void CProxy::SendToProxy(const CCmdMacro& /*macro*/) {}

void CProxy::OnClock(float /*delta*/) {}

void CProxy::SendToEngine(const CCmdMacro& macro) {
    if (PrepareSend(macro)) {
        m_engine->Receive(macro);
    }
}

void CProxy::SendToEngine(CCmdMacro&& macro) {
    if (PrepareSend(macro)) {
        m_engine->Receive(std::move(macro));
    }
}

bool CProxy::PrepareSend(const CCmdMacro& macro) {
    // Undo items alone would change nothing forward, and undoing them would
    // change the show behind the operator's back.
    if (m_engine == nullptr || macro.GetCount() == 0) {
        return false;
    }
    SendGatheredNow();
    if (macro.GetUndoable()) {
        m_undo.push_front(macro);
        while (m_undo.size() > c_undo_limit) {
            m_undo.pop_back();
        }
        m_redo.clear();
        Notify(ncAll);
    }
    return true;
}

void CProxy::EndGathering() {
    m_gathering = false;
    SendGatheredNow();
}

void CProxy::SendGathered(const CCmdMacro& macro) {
    if (!m_gathering || m_engine == nullptr || macro.GetUndoable()) {
        SendToEngine(macro);
        return;
    }
    // Sent before it would pass the limit: a queue slot keeps the storage
    // of the largest macro it carried.
    if (m_gathered.GetCount() + macro.GetCount() > c_gathered_limit) {
        SendGatheredNow();
    }
    // One larger than the limit goes as it is, after those gathered before
    // it: gathered, its items would stay as the list's capacity for good (a
    // show's mirror asks for every cue in one macro).
    if (macro.GetCount() > c_gathered_limit) {
        SendToEngine(macro);
        return;
    }
    for (unsigned i = 0; i < macro.GetCount(); ++i) {
        m_gathered.Add(macro.GetItem(i));
    }
}

void CProxy::SendGatheredNow() {
    if (m_gathered.GetCount() != 0) {
        m_engine->Receive(m_gathered);
        m_gathered.Reset();
    }
}

void CProxy::Undo() {
    Exchange(m_undo, m_redo);
}

void CProxy::Redo() {
    // The undo list cannot pass its limit this way: the redo list only holds
    // what left it.
    Exchange(m_redo, m_undo);
}

void CProxy::Exchange(std::deque<CCmdMacro>& from, std::deque<CCmdMacro>& to) {
    if (m_engine == nullptr || from.empty()) {
        return;
    }
    SendGatheredNow();
    // Moved, not copied. The exchange keeps each list's order, so restoring
    // items run as the mirror added them, and a macro undone and redone is
    // again as it was first sent.
    to.push_front(std::move(from.front()));
    from.pop_front();
    to.front().Swap();
    m_engine->Receive(to.front());
    Notify(ncAll);
}

void CProxy::ClearUndoAndRedo() {
    m_undo.clear();
    m_redo.clear();
    Notify(ncAll);
}
