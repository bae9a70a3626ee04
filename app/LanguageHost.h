#pragma once

#include <string>

// Where a language chosen off the main thread is kept: the engine's settings
// fill this in and are handed to the language manager. Without one a
// selection only selects.
class CLanguageHost {
public:
    virtual ~CLanguageHost() = default;

    // Any thread but the main one; the label as given, matched or not.
    virtual void StoreLanguage(const std::string& /*label*/) {}
};
