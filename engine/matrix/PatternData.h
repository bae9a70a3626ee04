#pragma once

#include "base/Colour8.h"
#include "base/Coordinate.h"
#include "base/OrvelImage.h"
#include "base/Point.h"
#include "engine/matrix/BasePattern.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The render state of one caller of CPattern::Render (one per matrix layer).
// The caller writes the inputs before each frame; the kinds keep their own
// state in the other fields from frame to frame, so that a pattern object
// itself never changes by rendering. Every field but the gobo index is read
// and written directly.
class CPatternData {
public:
    CPatternData() = default;
    // Frees the heat rows and destroys the scratch picture, whatever its
    // class.
    ~CPatternData() = default;
    CPatternData(const CPatternData&) = delete;
    CPatternData& operator=(const CPatternData&) = delete;

    float GetGoboIndex() const { return m_gobo_index; }
    // Limited to 0..1; NaN counts as 0.
    void SetGoboIndex(float index);

    // Inputs of the caller.
    // Seconds of the current cycle.
    double duration = 1.0;
    // Seconds into it, below duration; the phase is elapsed / duration.
    double elapsed = 0.0;
    // Seconds since the previous frame.
    float delta = 0.0f;
    float intensity = 0.0f;
    float speed = 0.0f;
    // Free controls whose meaning each kind defines.
    float size = 0.0f;
    float amount = 0.0f;
    // Kept by the kind between frames.
    float accumulator = 0.0f;
    // Fraction of a turn, 0 to below 1.
    float rotation = 0.0f;
    float rotationSpeed = 0.0f;
    // 0.5 leaves the picture as drawn.
    float zoom = 0.0f;
    // 0 is no frost.
    float frost = 0.0f;
    CColour8 colour;
    // Each way -1..1, (0, 0) the centre, y up.
    CCoordinate position;

    // Kept by the kinds.
    // The buffer size the heat rows were made for.
    uint32_t heatWidth = 999;
    uint32_t heatHeight = 999;
    std::array<CColour8, 4> fireKeys{};
    std::array<CColour8, 256> firePalette{};
    int32_t kindState = 0;
    std::unique_ptr<uint8_t[]> heat;
    // A picture kept between frames: a plain image or a video, made by the
    // kind that needs it; a kind that finds another content type replaces it.
    std::unique_ptr<COrvelImage> scratch;
    uint32_t swirlDirection = 0;
    CPoint swirlPoint;
    // The file the scratch picture was loaded from.
    std::filesystem::path loadedPath;
    // Written by the caller after every frame.
    TPatternType lastType = patUnknown;
    std::vector<float> levels;
    // Set by the caller when the layer's selection changes.
    bool restart = true;
    // The source the movie or camera kind could not open, so that it is not
    // tried again every frame; forgotten with the video object.
    std::filesystem::path videoFailedPath;
    uint32_t videoFailedCamera = 0xFFFFFFFFu;
    // The text kinds' last text picture and what it was made from (font
    // handle, text, colour, layout), kept while none of them changes; and
    // the font last looked up by name and size, so that a steady frame
    // does not search the font manager.
    COrvelImage textPicture;
    COrvelImage textGlyph;
    std::string textText;
    const void* textFont = nullptr;
    CColour8 textColour;
    bool textVertical = false;
    bool textValid = false;
    std::string textFontName;
    uint32_t textFontSize = 0;
    void* textFontLookup = nullptr;
    bool textFontKnown = false;

    // The common steps' working pictures, kept so that a steady frame
    // allocates nothing.
    COrvelImage zoomScratch;
    COrvelImage rotationScratch;
    // The frost's row sums, three per pixel.
    std::vector<uint16_t> frostRows;

private:
    float m_gobo_index = 0.0f;
};
