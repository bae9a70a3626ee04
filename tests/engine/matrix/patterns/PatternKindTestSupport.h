#pragma once

#include "base/OrvelImage.h"
#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternFactory.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

// One kind drawn as a layer draws it: Render with neutral zoom, no frost,
// white layer colour at full intensity unless a test says otherwise. The
// picture starts as a colour no kind draws, so a pixel left alone shows.
class CPatternKindFrame {
public:
    static constexpr unsigned c_untouched = 0x04030201u;

    explicit CPatternKindFrame(TPatternType type) : pattern(CPatternFactory::Create(nullptr, type)) {
        data.zoom = 0.5f;
        data.intensity = 1.0f;
        data.colour = CColour8(255, 255, 255, 255);
    }
    void SetPhase(double phase) {
        data.duration = 1.0;
        data.elapsed = phase;
    }
    void SetParameter(const char* label, const CArg& value) { pattern->GetItem(std::string(label))->SetValue(value); }
    const COrvelImage& Render(unsigned width, unsigned height) {
        image = COrvelImage(width, height, CColour8(c_untouched));
        pattern->Render(data, image);
        return image;
    }
    // Pixels that differ from a colour.
    unsigned CountOther(const CColour8& colour) const {
        unsigned count = 0;
        for (unsigned i = 0; i < static_cast<unsigned>(image.GetWidth()) * image.GetHeight(); ++i) {
            count += image.GetPixel(i) == colour ? 0 : 1;
        }
        return count;
    }
    // Separate lit arcs met going once around a circle about (cx, cy),
    // from straight down towards +x. A change counts only once it holds for
    // a stretch of samples: the pixel staircase of a circle crosses the edge
    // of a soft shape more than once. The centre's own row is left out:
    // several kinds treat it apart.
    template <class TLit> unsigned RunsOnCircle(int cx, int cy, double radius, TLit lit) const {
        constexpr int steps = 7200;
        constexpr int hold = 40;
        std::vector<int> samples(steps);
        for (int i = 0; i < steps; ++i) {
            const double angle = 2.0 * std::numbers::pi * i / steps;
            const int x = cx + static_cast<int>(std::lround(radius * std::sin(angle)));
            const int y = cy + static_cast<int>(std::lround(radius * std::cos(angle)));
            samples[i] =
                y == cy ? -1 : (lit(image.GetPixel(static_cast<unsigned>(x), static_cast<unsigned>(y))) ? 1 : 0);
        }
        // Start inside a dark stretch.
        int start = -1;
        for (int i = 0, dark = 0; i < 2 * steps && start < 0; ++i) {
            dark = samples[i % steps] == 1 ? 0 : dark + 1;
            start = dark >= hold ? i : -1;
        }
        if (start < 0) {
            return 1;
        }
        unsigned runs = 0;
        int state = 0;
        int held = 0;
        for (int i = 1; i <= steps; ++i) {
            const int sample = samples[(start + i) % steps];
            if (sample < 0 || sample == state) {
                held = 0;
            } else if (++held >= hold) {
                state = sample;
                held = 0;
                runs += state == 1 ? 1 : 0;
            }
        }
        return runs;
    }

    std::unique_ptr<CPattern> pattern;
    CPatternData data;
    COrvelImage image;
};
