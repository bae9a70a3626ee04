#include "engine/matrix/BasePattern.h"

CBasePattern::CBasePattern(TPatternType type) : m_type(type), m_label(TypeToString(type)) {}

std::string CBasePattern::TypeToString(TPatternType type) {
    return PatternTypeToString(type);
}

TPatternType CBasePattern::StringToType(const std::string& text) {
    return StringToPatternType(text);
}
