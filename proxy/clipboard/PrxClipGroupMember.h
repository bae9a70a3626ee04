#pragma once

#include <string>

class CPrxGroupMember;

// A copied group member: the label of the fixture or cell it names. It has
// no paste of its own. A plain value.
class CPrxClipGroupMember {
public:
    CPrxClipGroupMember() = default;
    CPrxClipGroupMember& operator=(const CPrxGroupMember& member);

    const std::string& GetLabel() const { return m_label; }

private:
    std::string m_label;
};
