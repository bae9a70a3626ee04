#include "engine/programmer/Group.h"

CGroup::CGroup(CEnginePart* parent) : CEnginePart(parent, TCmdRecepient::Group) {}

CGroup::~CGroup() = default;

void CGroup::Receive(const CCmdItem& /*item*/) {}

unsigned CGroup::GetCount() const {
    return 0;
}

CGroupMember* CGroup::GetItem(unsigned /*index*/) const {
    return nullptr;
}
