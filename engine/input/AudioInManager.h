#pragma once

#include "app/EnginePart.h"
#include "engine/common/AudioInSettings.h"
#include "engine/input/AudioBackend.h"
#include "engine/input/BaseAudioInManager.h"
#include "engine/matrix/AudioSpectrum.h"

#include <kiss_fftr.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct SInputContext;
class COptions;
class COrvelImage;

// The audio input: one input device of the audio library, whose latest
// block of 64 samples becomes, once per engine cycle, a coarse spectrum
// that the equalizer pattern draws as bars. It lists the library's devices
// for the GUI and keeps the switch and the device, which the settings
// store. Engine thread, but for the stream callback.
class CAudioInManager : public CEnginePart, public CBaseAudioInManager, public CAudioSpectrum, public CAudioInSettings {
public:
    static constexpr unsigned c_block_frames = 64;
    static constexpr unsigned c_channels = 2;
    static constexpr double c_sample_rate = 44100.0;
    static constexpr unsigned c_spectrum_entries = 64;

    // Starts the library (its backend from CAudioBackend::Create), lists
    // its devices once and reports their count.
    explicit CAudioInManager(const SInputContext& context);
    // Closes the stream and shuts the library down.
    ~CAudioInManager() override;
    CAudioInManager(const CAudioInManager&) = delete;
    CAudioInManager& operator=(const CAudioInManager&) = delete;

    // Answers the count, an entry's text, the device and the switch, and
    // takes a new switch or device; anything else is dropped.
    void Receive(const CCmdItem& item) override;
    // Caches the settings; opens the input when it is on and none is open.
    void SetManagers();
    // Transforms the latest block, whether the input is on or not.
    void OnClock(float delta);
    // Engine thread, without the block's lock: a block came, or the spectrum
    // is not the last block's. One arriving during the check waits a cycle.
    bool NeedsClock() const { return m_block_fresh.load(std::memory_order_relaxed) || !m_spectrum_current; }
    // Both report the new value and mark the cached settings modified when
    // it changes; the settings' own loading comes before they are cached.
    // A new device closes the open stream first; at most one is ever open.
    void SetDevice(int device) override;
    void SetEnabled(bool enabled) override;
    // The settings read them through CAudioInSettings.
    int GetDevice() const override { return CBaseAudioInManager::GetDevice(); }
    bool GetEnabled() const override { return CBaseAudioInManager::GetEnabled(); }

    // The device count the library reports now.
    int GetCount() const;
    // One text per device listed at construction, in the library's order.
    const std::vector<std::string>& GetEntries() const { return m_entries; }
    bool IsOpen() const { return m_stream != nullptr; }

    // The latest spectrum as bars, white from the bottom on black, in the
    // columns below min(width, 33); a narrower image averages 33 div width
    // entries per column. Later columns keep their pixels.
    void GetSpectrum(COrvelImage& image) const override;
    // Stores one drawn entry, for a test; the next OnClock replaces it.
    void SetSpectrumBin(unsigned entry, float value);
    // Entry 2k and 2k + 1 hold the real part of bin k + 1, unscaled.
    const std::array<float, c_spectrum_entries>& GetSpectrumEntries() const { return m_spectrum; }

    // The stream callback; the library's thread. Copies the left channel of
    // up to 64 interleaved stereo frames into the block, under the block's
    // lock, and allocates nothing.
    static int Callback(const void* input, unsigned long frames, void* user);

private:
    void ListDevices();
    void Open();
    void Close();
    void MarkSettingsModified();
    void Answer(const CCmdItem& item);

    const SInputContext* m_context;
    COptions* m_options = nullptr;
    std::unique_ptr<CAudioBackend> m_backend;
    bool m_started = false;
    CAudioBackend::TStream m_stream = nullptr;
    std::vector<std::string> m_entries;

    // Written by the callback, copied out by OnClock.
    std::mutex m_block_mutex;
    std::array<float, c_block_frames> m_block{};
    // The callback wrote a block that OnClock has not taken yet; written
    // under the block's lock, read without it by NeedsClock.
    std::atomic<bool> m_block_fresh{false};
    // The transform's plan, made once, its input and output.
    kiss_fftr_cfg m_plan = nullptr;
    std::array<kiss_fft_scalar, c_block_frames> m_samples{};
    std::array<kiss_fft_cpx, c_block_frames / 2 + 1> m_bins{};
    std::array<float, c_spectrum_entries> m_spectrum{};
    // Engine thread: the spectrum is the transform of the last block taken,
    // not set by hand since.
    bool m_spectrum_current = false;
};
