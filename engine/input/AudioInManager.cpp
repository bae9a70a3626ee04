/*
 * Turns live audio into a coarse spectrum and answers commands about the input switch and device.
 * The stream callback copies a block in on the library's thread, and OnClock takes the newest one
 * on the engine thread and transforms it; the block and its fresh flag, guarded by one mutex, are
 * all the two threads share. SetEnabled, SetDevice and SetManagers decide when the stream opens or
 * closes, and changes are reported through UpdateProxy. The library has to be started before a
 * stream opens, and the stream closed before the library ends.
 */
#include "engine/input/AudioInManager.h"
#include "app/App.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/Options.h"
#include "engine/input/InputContext.h"

#include "base/OrvelImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr const char* c_audio_log_source = "AudioInManager";

void AudioLog(const std::string& text) {
    CApp::Log(c_audio_log_source, text, 1);
}

// printf-style into a string of any length: device names have no limit.
template <class... TArgs> std::string AudioFormat(const char* format, TArgs... args) {
    // The first pass only measures, the second writes. The extra 1 is for the terminator, which
    // lands on the string's own; a negative length, an encoding error, gives an empty text.
    const int length = std::snprintf(nullptr, 0, format, args...);
    std::string text(static_cast<size_t>(std::max(length, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return text;
}

} // namespace

CAudioInManager::CAudioInManager(const SInputContext& context)
    : CEnginePart(context.root, TCmdRecepient::AudioInManager), m_context(&context), m_backend(CAudioBackend::Create()),
      m_plan(kiss_fftr_alloc(static_cast<int>(c_block_frames), 0, nullptr, nullptr)) {
    // Must come before the report below, which sends the size of the list it fills; after a failed
    // start that is 0.
    ListDevices();
    UpdateProxy(TCmdCommand::GetCount, CArg(static_cast<unsigned>(m_entries.size())));
}

CAudioInManager::~CAudioInManager() {
    // The callback uses this object's block and mutex, so the stream has to end while both still
    // exist.
    Close();
    m_backend->Terminate();
    AudioLog("PortAudio closed.");
    kiss_fftr_free(m_plan);
}

void CAudioInManager::ListDevices() {
    const int error = m_backend->Initialise();
    if (error != 0) {
        AudioLog(AudioFormat("Could not open PortAudio (%s)", m_backend->GetErrorText(error).c_str()));
        return;
    }
    m_started = true;
    AudioLog(AudioFormat("PortAudio loaded [version %d '%s']", m_backend->GetVersion(),
                         m_backend->GetVersionText().c_str()));
    const int count = m_backend->GetDeviceCount();
    if (count < 0) {
        AudioLog(AudioFormat("ERROR: Pa_GetDeviceCount returned 0x%x", static_cast<unsigned>(count)));
        return;
    }
    AudioLog(AudioFormat("Number of devices = %d", count));
    for (int device = 0; device < count; ++device) {
        CAudioBackend::SDeviceInfo info;
        if (!m_backend->GetDeviceInfo(device, info)) {
            // A skipped device leaves no gap: if device 1 of 0 to 2 has no description, entry 1
            // reads "Device #2". An entry's index is thus not always its device number.
            continue;
        }
        std::string entry = AudioFormat("Device #%d \"%s\" [Inputs:%d Outputs:%d]", device, info.name.c_str(),
                                        info.max_input_channels, info.max_output_channels);
        AudioLog(entry);
        m_entries.push_back(std::move(entry));
    }
}

void CAudioInManager::Receive(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::ccSetEnabled:
        SetEnabled(static_cast<bool>(item.GetArgument1()));
        return;
    case TCmdCommand::ccSetAudioDevice: {
        int device = -1;
        // A fraction such as 2.5, a NaN or an out-of-range number is dropped and the current
        // device stays.
        if (DeviceFromValue(static_cast<float>(item.GetArgument1()), device)) {
            SetDevice(device);
        }
        return;
    }
    default:
        Answer(item);
    }
}

void CAudioInManager::Answer(const CCmdItem& item) {
    CCmdItem reply(item);
    reply.ClearArguments();
    if (item.GetCommand() == TCmdCommand::GetCount) {
        reply.SetArgument1(CArg(static_cast<unsigned>(m_entries.size())));
    } else if (item.GetCommand() == TCmdCommand::GetLabel) {
        const int entry = item.GetIndex();
        if (entry < 0 || static_cast<size_t>(entry) >= m_entries.size()) {
            return;
        }
        reply.SetArgument1(CArg(m_entries[static_cast<size_t>(entry)]));
    } else if (!MirrorTable().Answer(*this, item, reply)) {
        return;
    } else if (item.GetCommand() == TCmdCommand::ccGetAudioDevice) {
        // The device number goes out as the index as well as the value, the same shape SetDevice
        // reports.
        reply.SetIndex(m_device);
    }
    SendItem(reply);
}

void CAudioInManager::SetManagers() {
    m_options = m_context->options;
    // Settings loaded earlier may already have switched the input on and opened it; the stream
    // test keeps a second one from opening.
    if (m_enabled && m_stream == nullptr) {
        Open();
    }
}

void CAudioInManager::OnClock(float /*delta*/) {
    {
        // The lock covers only the flag and the copy of 64 samples. The transform runs outside it,
        // so the callback never waits for that.
        std::lock_guard lock(m_block_mutex);
        // No block since the spectrum was made from the last one (always so
        // without input): it would come out the same.
        if (!m_block_fresh && m_spectrum_current) {
            return;
        }
        std::copy(m_block.begin(), m_block.end(), m_samples.begin());
        m_block_fresh = false;
    }
    // Set even when there is no plan: the zeroed spectrum then counts as current, and NeedsClock
    // stays false until another block comes.
    m_spectrum_current = true;
    if (m_plan == nullptr) {
        m_spectrum.fill(0.0f);
        return;
    }
    kiss_fftr(m_plan, m_samples.data(), m_bins.data());
    for (unsigned entry = 0; entry < c_spectrum_entries; ++entry) {
        // Bin 0, the constant part, is skipped. Entries 0 and 1 take bin 1, and entries 62 and 63
        // take bin 32, the last of the 33 bins.
        m_spectrum[entry] = m_bins[entry / 2 + 1].r;
    }
}

void CAudioInManager::SetDevice(int device) {
    if (device == m_device) {
        return;
    }
    // Closed while the old device is still set; the open test below then finds no stream and opens
    // the new device if the input is on.
    Close();
    m_device = device;
    MarkSettingsModified();
    if (m_enabled && m_stream == nullptr) {
        Open();
    }
    UpdateProxy(m_device, TCmdCommand::ccGetAudioDevice, CArg(static_cast<float>(m_device)));
}

void CAudioInManager::SetEnabled(bool enabled) {
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    if (m_enabled && m_stream == nullptr) {
        Open();
    } else if (!m_enabled) {
        Close();
    }
    MarkSettingsModified();
    UpdateProxy(TCmdCommand::ccGetEnabled, CArg(m_enabled));
}

int CAudioInManager::GetCount() const {
    return m_started ? m_backend->GetDeviceCount() : 0;
}

void CAudioInManager::Open() {
    AudioLog(AudioFormat("Opening input device #%d", m_device));
    if (m_device == -1) {
        std::fputs("Error: No default input device.\n", stderr);
        return;
    }
    // A stale stored number, or a library that did not start, has no
    // description to take the latency from.
    CAudioBackend::SDeviceInfo info;
    if (!m_started || !m_backend->GetDeviceInfo(m_device, info)) {
        AudioLog(AudioFormat("Could not open input device #%d", m_device));
        return;
    }
    const CAudioBackend::SStreamParameters parameters{.device = m_device,
                                                      .channels = static_cast<int>(c_channels),
                                                      .sample_format = CAudioBackend::c_float32,
                                                      .suggested_latency = info.default_low_input_latency,
                                                      .sample_rate = c_sample_rate,
                                                      .frames_per_buffer = c_block_frames,
                                                      .flags = CAudioBackend::c_no_flags};
    // Errors leave the input silent, the spectrum on the last block.
    if (m_backend->OpenStream(m_stream, parameters, &CAudioInManager::Callback, this) == 0 && m_stream != nullptr) {
        // From here the callback may run at any moment, on another thread than this one.
        m_backend->StartStream(m_stream);
    } else {
        m_stream = nullptr;
    }
}

void CAudioInManager::Close() {
    if (m_stream != nullptr) {
        // Returns once the callback has stopped, so the handle can be forgotten and the block is
        // no longer written.
        m_backend->CloseStream(m_stream);
        m_stream = nullptr;
    }
}

int CAudioInManager::Callback(const void* input, unsigned long frames, void* user) {
    if (input == nullptr || frames == 0 || user == nullptr) {
        return CAudioBackend::c_continue;
    }
    auto& self = *static_cast<CAudioInManager*>(user);
    const auto* samples = static_cast<const float*>(input);
    // A longer buffer is cut to the block's 64 frames. A shorter one overwrites only the start:
    // after 32 frames, samples 32 to 63 are still the previous ones.
    const unsigned long taken = std::min<unsigned long>(frames, c_block_frames);
    std::lock_guard lock(self.m_block_mutex);
    for (unsigned long frame = 0; frame < taken; ++frame) {
        // Interleaved stereo puts the left sample of frame 3 at index 6.
        self.m_block[frame] = samples[frame * c_channels];
    }
    // Raised under the same lock as the copy, so OnClock cannot clear the flag for a block it has
    // not taken.
    self.m_block_fresh = true;
    return CAudioBackend::c_continue;
}

void CAudioInManager::MarkSettingsModified() {
    if (m_options != nullptr) {
        m_options->SetModified(true);
    }
}

void CAudioInManager::SetSpectrumBin(unsigned entry, float value) {
    if (entry < c_spectrum_bins) {
        m_spectrum[entry] = value;
        // Makes the next OnClock transform the last block again even if no new one came, which
        // overwrites the value set here.
        m_spectrum_current = false;
    }
}

void CAudioInManager::GetSpectrum(COrvelImage& image) const {
    DrawSpectrum(m_spectrum.data(), image);
}
