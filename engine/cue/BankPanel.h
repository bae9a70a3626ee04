#pragma once

#include <string>

class CPlayback;
class CPlaybackBank;

// A bank of on-screen playback strips as the playbacks see it: it shows one
// playback bank of its type at a time, its page, and follows the banks as
// they come and go. The fader and button dashboards lie above this area.
// Engine thread.
class CBankPanel {
public:
    // 0 when no bank is shown.
    virtual unsigned GetPage() const = 0;
    // The page shown again, so the strips follow the bank to its new place.
    virtual void Update() = 0;
    // Refreshes the strip at the playback's position; nothing for null.
    virtual void Update(const CPlayback* playback) = 0;
    // Told by a playback bank as it is destroyed, after it left the list.
    virtual void Remove(const CPlaybackBank* bank) = 0;
    // The label of the bank shown.
    virtual void SetLabel(const std::string& label) = 0;

protected:
    ~CBankPanel() = default;
};
