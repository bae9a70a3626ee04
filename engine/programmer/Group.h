#pragma once

#include "app/EnginePart.h"

class CGroupMember;

// A group slot and its members.
class CGroup : public CEnginePart {
public:
    explicit CGroup(CEnginePart* parent);
    ~CGroup() override;
    CGroup(const CGroup&) = delete;
    CGroup& operator=(const CGroup&) = delete;

    void Receive(const CCmdItem& item) override;
    unsigned GetCount() const;
    CGroupMember* GetItem(unsigned index) const;
};
