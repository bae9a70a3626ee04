#pragma once

class CCue;
class CCuelist;
class CPlayback;
class CProgrammer;

// The cues and playbacks as the programmer loads from and records into them:
// they lie above this area, and the cue manager carries out the programmer's
// calls of the same names (CProgrammer::Load, Record and Delete). Engine
// thread.
class CProgrammerCues {
public:
    virtual void LoadCue(CProgrammer& programmer, const CCue* cue) = 0;
    virtual void LoadCue(CProgrammer& programmer, const CCuelist* cuelist, unsigned index) = 0;
    virtual bool LoadPlayback(CProgrammer& programmer, CPlayback* playback) = 0;
    virtual bool RecordPlayback(CProgrammer& programmer, CPlayback* playback) = 0;
    virtual bool DeletePlayback(CPlayback* playback) = 0;

protected:
    ~CProgrammerCues() = default;
};
