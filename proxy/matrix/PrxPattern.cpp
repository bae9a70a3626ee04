/*
 * Mirrors one pattern between its page and its parameters. Engine items come down through TakeOwn,
 * which hands parameter items on, resizes the list on a count reply and answers notices with
 * requests; edits go up as macros through the page. Addresses have three levels, page, pattern and
 * parameter, and are worked out from list positions when needed.
 */
#include "proxy/matrix/PrxPattern.h"

#include "app/CmdMacro.h"
#include "engine/matrix/PatternLists.h"
#include "proxy/matrix/PrxPatternPage.h"
#include "proxy/matrix/PrxPatternTree.h"

// The label is inherited, so whatever the base constructor left in it is cleared here.
CPrxPattern::CPrxPattern(CPrxPatternPage* page) : m_page(page) {
    m_label.clear();
}

CPrxPattern::~CPrxPattern() {
    m_parameters.ClearReverse();
}

int CPrxPattern::GetIndex() const {
    return m_page != nullptr ? m_page->IndexOf(this) : -1;
}

CPrxPatternParameter* CPrxPattern::GetItem(const std::string& label) const {
    return PatternListFind(m_parameters, label);
}

// Without a page the item stays exactly as the caller passed it, recipient included.
void CPrxPattern::InitializeCommand(CCmdItem& item) const {
    if (m_page == nullptr) {
        return;
    }
    item.SetRecepient(c_recipient);
    item.SetIndex(m_page->GetIndex());
    item.SetIndexSub(GetIndex());
}

void CPrxPattern::Send(const CCmdMacro& macro) const {
    if (m_page != nullptr) {
        m_page->Send(macro);
    }
}

void CPrxPattern::SetLabel(const std::string& label) {
    if (label != m_label) {
        PrxPatternSendSet(*this, TCmdCommand::SetLabel, CArg(label), CArg(m_label));
    }
}

void CPrxPattern::AddUndos(CCmdMacro& macro) const {
    AddUndosAt(macro, m_page != nullptr ? m_page->GetIndex() : -1, GetIndex());
}

// The position is passed in because the re-created pattern may stand elsewhere than this one. For
// page 1, position 3 and two parameters it adds three undos: the label at 1/3, then values at
// 1/3/0 and 1/3/1. Parameters are matched by position alone.
void CPrxPattern::AddUndosAt(CCmdMacro& macro, int page, int position) const {
    CCmdItem item(c_recipient, TCmdCommand::SetLabel);
    item.SetIndex(page);
    item.SetIndexSub(position);
    item.SetArgument1(CArg(m_label));
    macro.AddUndo(item);
    item.SetRecepient(CPrxPatternParameter::c_recipient);
    item.SetCommand(TCmdCommand::SetValue);
    for (unsigned k = 0; k < m_parameters.GetCount(); ++k) {
        item.SetIndexSubSub(static_cast<int>(k));
        item.SetArgument1(m_parameters[k]->GetValue());
        macro.AddUndo(item);
    }
}

bool CPrxPattern::TakeOwn(const CCmdItem& item) {
    // Items for other recipients are reported as handled even when no parameter takes them, so an
    // index outside the list is dropped quietly.
    if (item.GetRecepient() != c_recipient) {
        if (item.GetRecepient() == CPrxPatternParameter::c_recipient) {
            if (CPrxPatternParameter* parameter = PatternListAt(m_parameters, item.GetIndexSubSub())) {
                parameter->Receive(item);
            }
        }
        return true;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        // A notice without a code reads as code 0.
        const unsigned code = item.GetArgument1().GetUnsigned();
        CCmdMacro requests;
        if (code != ncModified && code != ncRelease && MirrorTable().AddRequests(code, item, requests)) {
            Send(requests);
        }
        return true;
    }
    case TCmdCommand::GetCount: {
        // The address names page and pattern; the 2 passed below is the index level at which
        // parameters are counted.
        CCmdItem address;
        InitializeCommand(address);
        // The kind check comes first, so an unfit reply never reaches the resize, and observers
        // hear of the list only when the resize reports a change.
        if (MirrorFitsRow(MirrorTable(), item, m_counters) &&
            PrxPatternResize(m_parameters, this, item.GetArgument1(), address, 2)) {
            Notify(ncList);
        }
        return true;
    }
    default:
        return false;
    }
}

void CPrxPattern::SubjectListBuild(const CPrxPattern* pattern, CObserver* observer,
                                   CSubjectList<CPrxPatternParameter>* list) {
    PrxPatternSubjectList(observer, list, pattern != nullptr ? &pattern->m_parameters : nullptr);
}
