#include "proxy/matrix/PrxMatrixMember.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyLantara.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/matrix/PrxMatrixTree.h"
#include "proxy/matrix/PrxPatternTree.h"

#include <cstdint>

namespace {

using C = TCmdCommand;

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

bool CPrxMatrixMember::TakeOwn(const CCmdItem& item) {
    CCmdMacro requests;
    switch (item.GetCommand()) {
    case C::Notify: {
        const unsigned code = item.GetArgument1().GetUnsigned();
        if (code == ncList) {
            MirrorTable().AddRequests(ncAll, item, requests);
        } else if (code == ncPosition) {
            MirrorTable().AddRequests(ncMemberX, item, requests);
            MirrorTable().AddRequests(ncMemberY, item, requests);
        } else {
            MirrorTable().AddRequests(code, item, requests);
        }
        PrxMatrixSendRequests(*this, requests);
        return true;
    }
    case C::GetLabel: {
        const CArg& argument = item.GetArgument1();
        if (argument.GetType() != arString) {
            ++m_counters.wrong_kind;
        } else if (argument.GetString() != m_label) {
            m_label = argument.GetString();
            CPrxFixtureSub* sub = LookUp(m_label);
            if (sub != m_sub) {
                m_sub = sub;
                Notify(ncFixtureLink);
            }
            Notify(ncLabel);
        }
        return true;
    }
    default:
        return false;
    }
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
