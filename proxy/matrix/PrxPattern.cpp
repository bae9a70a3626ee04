#include "proxy/matrix/PrxPattern.h"

#include "app/CmdMacro.h"
#include "engine/matrix/PatternLists.h"
#include "proxy/matrix/PrxPatternPage.h"
#include "proxy/matrix/PrxPatternTree.h"

namespace {

constexpr SPrxPatternAsk c_prx_pattern_asks[] = {
    {ncType, {TCmdCommand::ccGetType}},
    {ncList, {TCmdCommand::GetCount}},
    {ncModified, {}},
    {ncRelease, {}},
    {ncLabel, {TCmdCommand::GetLabel}},
    {ncAll, {TCmdCommand::GetLabel, TCmdCommand::GetCount, TCmdCommand::ccGetType}},
};

} // namespace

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

void CPrxPattern::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == c_recipient) {
        Process(item);
    } else if (item.GetRecepient() == CPrxPatternParameter::c_recipient) {
        if (CPrxPatternParameter* parameter = PatternListAt(m_parameters, item.GetIndexSubSub())) {
            parameter->Receive(item);
        }
    }
}

void CPrxPattern::Process(const CCmdItem& item) {
    CCmdMacro requests;
    const CArg& argument = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        PrxPatternAskFor(c_prx_pattern_asks, item, requests);
        break;
    case TCmdCommand::GetCount: {
        CCmdItem address;
        InitializeCommand(address);
        if (PrxPatternResize(m_parameters, this, argument, address, 2)) {
            Notify(ncList);
        }
        break;
    }
    case TCmdCommand::GetLabel:
        PrxPatternStore(*this, m_label, argument.GetString(), ncLabel);
        break;
    case TCmdCommand::ccGetType:
        PrxPatternStore(*this, m_type, static_cast<TPatternType>(argument.GetUnsigned()), ncType);
        break;
    default:
        break;
    }
    if (requests.GetCount() != 0) {
        Send(requests);
    }
}

void CPrxPattern::SubjectListBuild(const CPrxPattern* pattern, CObserver* observer,
                                   CSubjectList<CPrxPatternParameter>* list) {
    PrxPatternSubjectList(observer, list, pattern != nullptr ? &pattern->m_parameters : nullptr);
}
