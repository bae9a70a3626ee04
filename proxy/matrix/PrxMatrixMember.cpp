#include "proxy/matrix/PrxMatrixMember.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyLantara.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/matrix/PrxMatrixTree.h"
#include "proxy/matrix/PrxPatternTree.h"

#include <cstdint>

namespace {

using C = TCmdCommand;

constexpr SPrxMatrixAsk c_prx_matrix_member_asks[] = {
    {ncAll, {C::ccGetMemberX, C::ccGetMemberY, C::ccGetMemberRotation, C::GetLabel, C::ccGetSelection}},
    {ncList, {C::ccGetMemberX, C::ccGetMemberY, C::ccGetMemberRotation, C::GetLabel, C::ccGetSelection}},
    {ncPosition, {C::ccGetMemberX, C::ccGetMemberY}},
    {ncSelection, {C::ccGetSelection}},
    {ncRotation, {C::ccGetMemberRotation}},
    {ncMemberX, {C::ccGetMemberX}},
    {ncMemberY, {C::ccGetMemberY}},
    {ncLabel, {C::GetLabel}},
};

} // namespace

CPrxMatrixMember::CPrxMatrixMember(CPrxMatrix* matrix, CProxyLantara* root)
    : m_matrix(matrix), m_fixture_manager(root != nullptr ? root->GetFixtureManager() : nullptr) {}

CPrxMatrixMember::~CPrxMatrixMember() {
    Notify(ncRelease);
}

int CPrxMatrixMember::GetIndex() const {
    return m_matrix != nullptr ? m_matrix->IndexOf(this) : -1;
}

void CPrxMatrixMember::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(c_recipient);
    item.SetIndex(0, GetIndex());
}

void CPrxMatrixMember::Send(const CCmdMacro& macro) const {
    if (m_matrix != nullptr) {
        m_matrix->Send(macro);
    }
}

void CPrxMatrixMember::AddUndos(CCmdMacro& /*macro*/) const {}

// The patch mirror holds no fixture or sub-fixture mirrors yet, so no label
// names one and every member stays unlinked.
CPrxFixtureSub* CPrxMatrixMember::LookUp(const std::string& /*label*/) const {
    return nullptr;
}

bool CPrxMatrixMember::Occupies(const CPoint& /*point*/) const {
    return false;
}

void CPrxMatrixMember::Receive(const CCmdItem& item) {
    const CArg& argument = item.GetArgument1();
    CCmdMacro requests;
    switch (item.GetCommand()) {
    case C::Notify:
        PrxMatrixAskFor(c_prx_matrix_member_asks, item, requests);
        break;
    case C::GetLabel:
        if (argument.GetString() != m_label) {
            m_label = argument.GetString();
            CPrxFixtureSub* sub = LookUp(m_label);
            if (sub != m_sub) {
                m_sub = sub;
                Notify(ncFixtureLink);
            }
            Notify(ncLabel);
        }
        break;
    case C::ccGetSelection:
        PrxPatternStore(*this, m_selected, static_cast<bool>(argument), ncSelection);
        break;
    case C::ccGetMemberX:
        PrxPatternStore(*this, m_x, PrxMatrixWhole(argument), ncMemberX);
        break;
    case C::ccGetMemberY:
        PrxPatternStore(*this, m_y, PrxMatrixWhole(argument), ncMemberY);
        break;
    case C::ccGetMemberRotation:
        PrxPatternStore(*this, m_rotation, PrxMatrixWhole(argument), ncRotation);
        break;
    default:
        break;
    }
    PrxMatrixSendRequests(*this, requests);
}

void CPrxMatrixMember::SetX(int x) {
    if (x != m_x) {
        PrxPatternSendSet(*this, C::ccSetMemberX, CArg(static_cast<float>(x)), CArg(static_cast<float>(m_x)));
    }
}

void CPrxMatrixMember::SetY(int y) {
    if (y != m_y) {
        PrxPatternSendSet(*this, C::ccSetMemberY, CArg(static_cast<float>(y)), CArg(static_cast<float>(m_y)));
    }
}

void CPrxMatrixMember::SetRotation(int rotation) {
    if (rotation != m_rotation) {
        PrxPatternSendSet(*this, C::ccSetMemberRotation, CArg(static_cast<float>(rotation)),
                          CArg(static_cast<float>(m_rotation)));
    }
}

void CPrxMatrixMember::SetSelected(bool selected) {
    if (selected != m_selected) {
        PrxPatternSendSet(*this, C::ccSetSelection, CArg(selected), CArg(m_selected));
    }
}

void CPrxMatrixMember::SetLabel(const std::string& label) {
    if (label != m_label) {
        PrxPatternSendSet(*this, C::SetLabel, CArg(label), CArg(m_label));
    }
}

void CPrxMatrixMember::AddX(int dx) {
    SendOffset(C::ccAddMemberX, dx);
}

void CPrxMatrixMember::AddY(int dy) {
    SendOffset(C::ccAddMemberY, dy);
}

void CPrxMatrixMember::SendOffset(TCmdCommand command, int offset) {
    PrxPatternSendSet(*this, command, CArg(static_cast<float>(offset)),
                      CArg(static_cast<float>(-static_cast<int64_t>(offset))));
}
