#pragma once

#include <string>

// The GUI side's reference to a fixture type; its text matches the engine's
// reference for the same fixture type, so both sides hash alike.
class CPrxPersonality {
public:
    // One line: the quoted labels of manufacturer, model and mode ("-" for
    // none) and the quoted sub-fixture index ("-1" for none), blank-separated.
    std::string ToString() const;
};
