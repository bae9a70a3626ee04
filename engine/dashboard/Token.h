#pragma once

#include <cstdint>
#include <string>

// The kinds of token a command line is cut into.
enum TTokenType : int32_t {
    ttKeyword = 0,
    ttAt = 1,
    ttThru = 2,
    ttMinus = 3,
    ttPlus = 4,
    // A number after "@", or "full".
    ttLevel = 5,
    // A number after a keyword.
    ttIndex = 6,
    // Any other number, or "all" (-1).
    ttFixture = 7,
    // "pb" or "pf" and a number: the playback counted from 0.
    ttPlayback = 8,
    // "gr" and one character.
    ttGroup = 9,
    // "pa" and one character.
    ttPalette = 10,
    ttNone = 11,
};

// The command keywords, in the order the tokenizer tries them.
enum TTokenCommand : int32_t {
    tcNext = 0,
    tcPrevious = 1,
    tcNone = 2,
    tcClear = 3,
    tcVersion = 4,
    tcQuit = 5,
    tcDump = 6,
    tcSwap = 7,
    tcOdd = 8,
    tcEven = 9,
    tcNoCommand = 10,
};

// One token of a command line. Tokens are copies of one working token, so an
// operator or keyword carries whatever value was set last.
class CToken {
public:
    static constexpr int32_t c_command_count = 10;

    TTokenType type = ttNone;
    TTokenCommand command = tcNoCommand;
    int32_t value = 0;
    // For a playback: a fader ("pf") rather than a button ("pb").
    bool fader = false;

    // The keyword's text; empty for any value outside 0 to 9.
    static std::string TokenCommandToString(TTokenCommand command) {
        static const char* const keywords[c_command_count] = {"next", "previous", "none", "clear", "version",
                                                              "quit", "dump",     "swap", "odd",   "even"};
        if (command < 0 || command >= c_command_count) {
            return std::string();
        }
        return keywords[command];
    }
};
