#pragma once

#include "base/OrvelImage.h"

#include <functional>
#include <string>

// Where the playback screens fetch their skin images: the skin manager,
// with a listener that tests set to see which names a screen asks for and
// how often. GUI thread only.
class CScreenSkin {
public:
    using TListener = std::function<void(const std::string& name)>;

    // An empty image when the skin lacks the name.
    static COrvelImage Get(const std::string& name, unsigned size);
    // Empty to stop listening.
    static void SetListener(TListener listener) { i_listener = std::move(listener); }

private:
    static TListener i_listener;
};
