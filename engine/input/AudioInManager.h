#pragma once

#include "app/EnginePart.h"

#include <array>
#include <atomic>

class CEngine;
class COrvelImage;

// The audio input.
class CAudioInManager : public CEnginePart {
public:
    explicit CAudioInManager(CEngine* engine);
    ~CAudioInManager() override;
    CAudioInManager(const CAudioInManager&) = delete;
    CAudioInManager& operator=(const CAudioInManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void OnClock(float delta);
    // Both mark the settings modified when the value changes.
    void SetDevice(int device);
    void SetEnabled(bool enabled);
    // -1 while no device is chosen.
    int GetDevice() const { return m_device; }
    bool GetEnabled() const { return m_enabled; }

    static constexpr unsigned c_spectrum_bins = 33;
    // The latest spectrum as bars, white from the bottom on black, in the
    // columns below min(width, 33); a narrower image averages 33 div width
    // bins per column. Later columns keep their pixels. Engine thread.
    void GetSpectrum(COrvelImage& image) const;
    // The same drawing from any bins; an absent input draws silence.
    static void DrawSpectrum(const float* bins, COrvelImage& image);
    // Stores one bin; the audio callback's thread, or a test.
    void SetSpectrumBin(unsigned bin, float value);

private:
    void MarkSettingsModified();

    CEngine* m_engine;
    int m_device = -1;
    bool m_enabled = false;
    // Written by the audio thread bin by bin, read by the engine thread
    // without a lock: a frame may mix two spectra, which a bar display hides.
    std::array<std::atomic<float>, c_spectrum_bins> m_spectrum{};
};
