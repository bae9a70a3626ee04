#include "engine/matrix/patterns/PatternEqualizer.h"

#include "engine/matrix/PatternPage.h"

#include <cstdlib>
#include <ctime>

CPatternEqualizer::CPatternEqualizer(CPatternPage* page)
    : CPattern(page, patEqualizer), m_audio(page != nullptr ? page->GetAudioInManager() : nullptr) {
    SetDuration(0.3f);
    AddParameter("Random", CArg(true));
    AddParameter("Grayscale", CArg(true));
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}
