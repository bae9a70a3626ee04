#pragma once

// A console cue as a device stores it: its DMX levels travel in sections.
class CCoreScene {
public:
    static constexpr unsigned c_max_section_index = 8;
    static constexpr unsigned c_section_size = 128;
};
