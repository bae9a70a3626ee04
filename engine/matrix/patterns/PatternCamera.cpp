/*
 * Sets up the camera kind with three parameters: input 0, stretched, saturation 0.
 */
#include "engine/matrix/patterns/PatternCamera.h"

CPatternCamera::CPatternCamera(CPatternPage* page) : CPattern(page, patVideoCapture) {
    AddParameter("Input", CArg(0u));
    AddParameter("Stretch", CArg(true));
    AddParameter("Saturation", CArg(0.0f));
}
