#pragma once

#include <string>

// Reference to a fixture type of the personality library: manufacturer,
// model, mode and sub-fixture.
class CPersonality {
public:
    // One line: the quoted labels of manufacturer, model and mode ("-" for
    // none) and the quoted sub-fixture index ("-1" for none), blank-separated.
    std::string ToString() const;
};
