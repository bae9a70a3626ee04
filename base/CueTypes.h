#pragma once

#include <cstdint>

// The vocabularies of the cue and playback model that typed values carry as
// plain numbers.

// How a cue starts.
enum TCueCondition : uint32_t { ccHalt = 0, ccFollow = 1, ccWait = 2, ccUnknown = 3 };

// The run state of a cue.
enum TCueState : uint32_t { csIdle = 0, csStarted = 1, csRunning = 2, csFinished = 3 };

// The play state of a cuelist or playback.
enum TPlayState : uint32_t { psPlaying = 0, psPaused = 1, psReleasing = 2, psStopped = 3, psUnknown = 4 };

// The length of a chase step, from eight beats to an eighth of a beat.
enum TTempoDivider : uint32_t {
    td8_1 = 0,
    td4_1 = 1,
    td2_1 = 2,
    td1_1 = 3,
    td1_2 = 4,
    td1_4 = 5,
    td1_8 = 6,
    tdUnknown = 7
};

// How a cuelist's values compete in the fixture pipes.
enum TPrecedence : uint32_t { prHtp = 0, prLtp = 1, prNone = 2 };

// What follows the last cue of a cuelist; 4 is what an unknown name reads as
// and behaves as Off.
enum TClRepeat : uint32_t { rpLoop = 0, rpBounce = 1, rpRandom = 2, rpOff = 3, rpUnknown = 4 };

// Commands a playback can be given.
enum TPlaybackCommand : uint32_t {
    pcStart = 0,
    pcGo = 1,
    pcGoBack = 2,
    pcPause = 3,
    pcStop = 4,
    pcRestart = 5,
    pcGoRelease = 6,
    pcFlash = 7,
    pcUnknown = 8
};
