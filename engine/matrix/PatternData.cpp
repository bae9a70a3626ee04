/*
 * Clamps the gobo index; NaN fails both comparisons, giving 0.
 */
#include "engine/matrix/PatternData.h"

void CPatternData::SetGoboIndex(float index) {
    m_gobo_index = index > 1.0f ? 1.0f : (index > 0.0f ? index : 0.0f);
}
