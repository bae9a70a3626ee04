#pragma once

// The playback kinds belong to the engine's cue layer; a start only passes
// the value on.
enum TPlaybackType : int;

// Where the command line's Dump command starts a recording into a device
// track: the device area's dumper fills it in, so that the command line needs
// nothing of that area but this. Engine thread.
class CDumpStarter {
public:
    // Arms the recording of the playback (numbered as the playback manager
    // numbers them) into the device track, counted from 0.
    virtual void Start(int track, int playback, TPlaybackType type) = 0;
    // Records the current output as one frame into the device track.
    virtual void StartSingleFrame(int track) = 0;

protected:
    ~CDumpStarter() = default;
};
