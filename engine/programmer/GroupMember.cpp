#include "engine/programmer/GroupMember.h"

CGroupMember::CGroupMember(CEnginePart* parent) : CEnginePart(parent, TCmdRecepient::GroupMember) {}

CGroupMember::~CGroupMember() = default;

void CGroupMember::Receive(const CCmdItem& /*item*/) {}

CFixtureSub* CGroupMember::GetFixtureSub() const {
    return nullptr;
}
