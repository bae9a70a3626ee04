#pragma once

class COrvelImage;

// The live audio spectrum as the equalizer pattern draws it: the matrix area
// reads it through this, the input area's audio manager fills it in. Engine
// thread.
class CAudioSpectrum {
public:
    static constexpr unsigned c_spectrum_bins = 33;

    // The latest spectrum as bars, white from the bottom on black, in the
    // columns below min(width, 33); a narrower image averages 33 div width
    // entries per column. Later columns keep their pixels.
    virtual void GetSpectrum(COrvelImage& image) const = 0;
    // The same drawing from any 33 entries; an absent input draws silence.
    static void DrawSpectrum(const float* entries, COrvelImage& image);

protected:
    ~CAudioSpectrum() = default;
};
