#pragma once

// The programmer pages: which attributes the dashboard wheels serve and which
// attribute sets clearing by page takes out.
enum TProgrammerPage : int {
    ppBeam = 0,
    ppPosition = 1,
    ppColourmix = 2,
    ppColourfix = 3,
    ppGobo = 4,
    ppCustom = 5,
    ppMisc = 6,
    ppFrame = 7,
    ppNone = 8,
};
