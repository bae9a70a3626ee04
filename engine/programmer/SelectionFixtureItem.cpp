/*
 * Ties one fixture sub to its place in a selection and answers the GUI's requests about it. A new
 * sub or a refresh goes upwards as a notification carrying the item's index, while Receive replies
 * with the label or the digest.
 */
#include "engine/programmer/SelectionFixtureItem.h"

#include "base/Hash.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/programmer/SelectionFixture.h"

CSelectionFixtureItem::CSelectionFixtureItem(CSelectionFixture* selection, CFixtureManager* /*fixtures*/)
    : CEnginePart(selection, TCmdRecepient::SelectionFixtureItem), m_selection(selection) {}

CSelectionFixtureItem::~CSelectionFixtureItem() = default;

void CSelectionFixtureItem::SetFixtureSub(CFixtureSub* sub, bool quiet) {
    // Compares pointers only, so a renamed sub set again reports nothing; Refresh covers that
    // case.
    if (sub == m_sub) {
        return;
    }
    m_sub = sub;
    if (!quiet) {
        Notify(ncAll);
    }
}

std::string CSelectionFixtureItem::GetLabel() const {
    return m_sub != nullptr ? m_sub->GetLabel() : std::string();
}

int CSelectionFixtureItem::GetIndex() const {
    return m_selection != nullptr ? m_selection->IndexOf(this) : -1;
}

void CSelectionFixtureItem::Refresh() {
    Notify(ncLabel);
}

void CSelectionFixtureItem::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::SelectionFixtureItem, TCmdCommand::Notify);
    // Looked up at each report, because the item stores no position of its own.
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

CDigest CSelectionFixtureItem::CalculateDigest() const {
    CHash hash;
    // Items with equal labels therefore have equal digests, whichever subs they hold.
    hash.Input(GetLabel());
    return hash.Get();
}

void CSelectionFixtureItem::Receive(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::ccDigest:
        SendReply(item, CArg(GetDigest()));
        break;
    case TCmdCommand::GetLabel:
        SendReply(item, CArg(GetLabel()));
        break;
    default:
        break;
    }
}
