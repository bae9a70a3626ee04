/*
 * Copies the label into its own string, independent of the mirror afterwards.
 */
#include "proxy/clipboard/PrxClipGroupMember.h"

#include "proxy/programmer/PrxGroupMember.h"

CPrxClipGroupMember& CPrxClipGroupMember::operator=(const CPrxGroupMember& member) {
    m_label = member.GetLabel();
    return *this;
}
