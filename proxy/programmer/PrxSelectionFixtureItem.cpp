/*
 * Ties a label reported by the engine to the fixture or cell mirror that bears it. A label reply
 * is stored through the mirror table and resolved at once; a change of mirror is passed to the
 * selection, which watches the mirrors, and then told to observers. Digest replies are a shortcut:
 * the entry compares the engine's digest with its own and asks for the label only when they
 * differ.
 */
#include "proxy/programmer/PrxSelectionFixtureItem.h"

#include "app/CmdMacro.h"
#include "base/Hash.h"
#include "proxy/ProxyCue.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"

CPrxSelectionFixtureItem::CPrxSelectionFixtureItem(CProxyCue* root)
    : CPrxSelectionFixtureItem(root, root != nullptr ? root->GetSelectionFixture() : nullptr) {}

CPrxSelectionFixtureItem::CPrxSelectionFixtureItem(CProxyCue* root, CPrxSelectionFixture* selection)
    : m_selection(selection), m_fixture_manager(root != nullptr ? root->GetFixtureManager() : nullptr), m_root(root) {}

int CPrxSelectionFixtureItem::GetIndex() const {
    return m_selection != nullptr ? m_selection->IndexOf(this) : -1;
}

// One table serves all entries, so the row's functions get the entry as a parameter and keep no
// state.
const CMirrorTable<CPrxSelectionFixtureItem>& CPrxSelectionFixtureItem::MirrorTable() {
    using P = CPrxSelectionFixtureItem;
    // Resolve tells what changed, so the row tells nothing itself.
    static constexpr SMirrorField<P> c_fields[] = {
        {{ncLabel, TCmdCommand::GetLabel, SMirrorRow::c_no_set, arString},
         [](const P& entry) { return CArg(entry.m_label); },
         [](P& entry, const CArg& value) {
             // Resolve reads the stored label, so it must be set first.
             entry.m_label = value.GetString();
             entry.Resolve();
             return false;
         }},
    };
    static constexpr CMirrorTable<P> c_table(c_fields, CMirrorTable<P>::TUnknownCode::AsksEverything);
    return c_table;
}

bool CPrxSelectionFixtureItem::TakeOwn(const CCmdItem& item) {
    if (item.GetCommand() == TCmdCommand::Notify && item.GetArgument1().GetUnsigned() == ncRelease) {
        Notify(ncRelease);
        return true;
    }
    if (item.GetCommand() != TCmdCommand::ccDigest) {
        return false;
    }
    // Worked out afresh: a rename of the mirror does not reach the cached
    // digest.
    if (static_cast<CDigest>(item.GetArgument1()) != CalculateDigest()) {
        // Copying the reply keeps its recipient and position, so the question goes back to the
        // same entry; the digest it carried is cleared out.
        CCmdItem request(item);
        request.ClearArguments();
        request.SetCommand(TCmdCommand::GetLabel);
        CCmdMacro macro;
        macro.Add(request);
        Send(macro);
    }
    return true;
}

void CPrxSelectionFixtureItem::Refresh() {
    // Without a manager, Resolve would find null and drop the mirror held.
    if (m_fixture_manager != nullptr) {
        Resolve();
    }
}

void CPrxSelectionFixtureItem::Resolve() {
    CPrxFixtureSub* sub = m_fixture_manager != nullptr ? m_fixture_manager->GetItemAll(m_label) : nullptr;
    // Stops here when the label leads to the same mirror, even if the label text is new, so no
    // watch is moved and nobody is told.
    if (sub == m_sub) {
        return;
    }
    CPrxFixtureSub* previous = m_sub;
    // The new mirror is in place before the selection and the observers are called, so whoever
    // reads the entry during those calls gets the new one. The old one is kept aside because Watch
    // needs both.
    m_sub = sub;
    if (m_selection != nullptr) {
        m_selection->Watch(previous, m_sub);
    }
    Notify(ncAll);
    if (m_selection != nullptr) {
        m_selection->Notify(ncList);
    }
}

void CPrxSelectionFixtureItem::Clear() {
    CPrxFixtureSub* previous = m_sub;
    m_label.clear();
    m_sub = nullptr;
    // The selection is told to stop watching the old mirror; with none held there is nothing to
    // undo.
    if (m_selection != nullptr && previous != nullptr) {
        m_selection->Watch(previous, nullptr);
    }
    // The digest depends on the mirror just dropped, so the cached one no longer holds.
    InvalidateDigest();
}

void CPrxSelectionFixtureItem::Send(const CCmdMacro& macro) const {
    if (m_selection != nullptr) {
        m_selection->Send(macro);
    }
}

void CPrxSelectionFixtureItem::InvalidateDigest() {
    // An entry already stale has passed its mark on before, so the climb to the selection is not
    // repeated.
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_selection != nullptr) {
        m_selection->InvalidateDigest();
    }
}

CDigest CPrxSelectionFixtureItem::CalculateDigest() const {
    CHash hash;
    // Hashes the mirror's present label and not the stored one, so a mirror renamed since the last
    // reply gives a different digest and leads to a new question.
    hash.Input(m_sub != nullptr ? m_sub->GetLabel() : std::string());
    return hash.Get();
}
