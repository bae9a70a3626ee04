/*
 * Builds a gobo's upper-case tag from library prefix plus label, and asks the library for its
 * position.
 */
#include "engine/personality/Gobo.h"

#include "base/Tvar.h"
#include "engine/personality/GoboLibrary.h"

std::string CGobo::GetTag() const {
    std::string tag = m_library != nullptr ? m_library->GetPrefix() : std::string();
    tag += GetLabel();
    return tvar::ToUpperAscii(tag);
}

int CGobo::GetIndex() const {
    return m_library != nullptr ? m_library->IndexOf(this) : -1;
}
