#pragma once

// 0 the fader playbacks, 1 the button playbacks, 2 the global ones (which
// behave as buttons). The settings keep a bank for each of the first two.
enum TPlaybackType : int { ptFader = 0, ptButton = 1, ptGlobal = 2 };
