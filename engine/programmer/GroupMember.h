#pragma once

#include "app/EnginePart.h"

class CFixtureSub;

// One member of a group, named by its fixture label.
class CGroupMember : public CEnginePart {
public:
    explicit CGroupMember(CEnginePart* parent);
    ~CGroupMember() override;
    CGroupMember(const CGroupMember&) = delete;
    CGroupMember& operator=(const CGroupMember&) = delete;

    void Receive(const CCmdItem& item) override;
    // Null while the label is not patched.
    CFixtureSub* GetFixtureSub() const;
};
