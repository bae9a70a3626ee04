#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/input/BaseTimecodeManager.h"

class CProxy;

// The GUI-side mirror of the timecode manager: source, frame-rate code,
// current timecode and whether the internal clock runs. It asks for nothing;
// the engine pushes each value when it changes, and a setter changes the
// mirror only through that push. GUI thread only.
class CPrxTimecodeManager : public CSubject, public CBaseTimecodeManager {
public:
    // Sends nothing.
    explicit CPrxTimecodeManager(CProxy* root);
    ~CPrxTimecodeManager() override = default;

    // Toggles the internal clock between running and paused.
    void StartOrPause();
    // Stops the internal clock and sets it back to 0.
    void Stop();
    // Undoable; nothing when equal to the mirrored source.
    void SetSource(TTimecodeSource source);
    // Nothing when equal to the mirrored timecode.
    void SetTimecode(const CTimecode& timecode);
    // Nothing when equal to the mirrored code or above tf30.
    void SetFps(TTimecodeFps fps);

    // A pushed value that differs from the mirror is stored and told with
    // its code; everything else is ignored.
    void Receive(const CCmdItem& item);

private:
    struct SValue;
    void Send(TCmdCommand command, const CArg& argument = CArg(), const CArg* undo = nullptr);

    CProxy* m_root; // not owned
};
