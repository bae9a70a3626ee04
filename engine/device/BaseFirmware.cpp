#include "engine/device/BaseFirmware.h"

std::string CBaseFirmware::GetLabel() const {
    // A trailing separator leaves an empty file name, which is the label then.
    return m_path.filename().string();
}

bool CBaseFirmware::operator<(const CBaseFirmware& other) const {
    return m_path.compare(other.m_path) < 0;
}
