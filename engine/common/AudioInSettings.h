#pragma once

// The audio input's two settings as the settings file keeps them: the audio
// input fills it in, the settings set it while loading and read it while
// saving. Engine thread.
class CAudioInSettings {
public:
    // The audio library's device index; -1 while none is chosen.
    virtual int GetDevice() const = 0;
    virtual bool GetEnabled() const = 0;
    // Each reports a change; a new device closes the open stream first.
    virtual void SetDevice(int device) = 0;
    virtual void SetEnabled(bool enabled) = 0;

protected:
    ~CAudioInSettings() = default;
};
