/*
 * Follows typed lines from text to effect. The tokenizer is checked first on its own, through
 * static calls that need no engine; then whole lines run on an engine with a known patch, and the
 * outcome is read back from the selection, the programmer, the playbacks, the dumper and the
 * history. Typed numbers count from 1 and stored positions from 0: fixture tokens keep the typed
 * number, while playback tokens already hold the position. Some tables reset the show for each
 * row, while the swap table carries its state from row to row, so the order of its rows matters.
 */
#include "engine/EngineHostSupport.h"
#include "engine/core/CommandLineSupport.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Tokens written short: "K:dump", "@", "T", "-", "+", "L50", "I3", "F1",
// "pb1" / "pf4", "G1", "A2"; blank-separated.
std::string CommandLineTokenText(const std::string& line) {
    // Indexed by the token's type, so the entries must stand in the numeric order of the type's
    // values.
    static const char* const prefixes[] = {"K:", "@", "T", "-", "+", "L", "I", "F", "p", "G", "A", "?"};
    std::vector<CToken> tokens;
    CCommandLine::Tokenize(line, tokens);
    std::string text;
    for (const CToken& token : tokens) {
        if (!text.empty()) {
            text += " ";
        }
        text += prefixes[token.type];
        switch (token.type) {
        case ttKeyword:
            text += CToken::TokenCommandToString(token.command);
            break;
        case ttPlayback:
            // Follows the "p" of the prefix, which gives "pf4" or "pb1"; the value is the
            // zero-based position.
            text += (token.fader ? "f" : "b") + std::to_string(token.value);
            break;
        case ttLevel:
        case ttIndex:
        case ttFixture:
        case ttGroup:
        case ttPalette:
            text += std::to_string(token.value);
            break;
        // Operators show their sign alone. The value they carry along stays out of the text and is
        // checked by a test of its own.
        default:
            break;
        }
    }
    return text;
}

TEST(CommandLineTokens, LinesCutAsTheGrammarSays) {
    struct SCase {
        const char* line;
        const char* tokens;
    };
    // What stands before a number decides its kind: after "@" it is a level, after a keyword such
    // as dump an index, otherwise a fixture, so "clear 5" and "5 clear" differ. A bank holds 8
    // playbacks: PB2.3 is (2 - 1) * 8 + (3 - 1) = 10. A group takes one digit, so "gr12" leaves a
    // 2 that reads as a fixture. "all" is fixture -1, and an unknown character such as the "x" in
    // "1 x 2" ends the reading.
    const SCase cases[] = {
        {"> 1 thru 5 @ 50", "F1 T F5 @ L50"},
        {"1thru5 @ 50", "F1 T F5 @ L50"},
        {"1 THRU 5", "F1 T F5"},
        {"DUMP 3 PB1.2 ", "K:dump I3 pb1"},
        {"swap pb1 pb2", "K:swap pb0 pb1"},
        {"PB2.3", "pb10"},
        {"PF5", "pf4"},
        {"pf1 pf9", "pf0 pf8"},
        {"@ 20 5", "@ L20 L5"},
        {"clear 5", "K:clear I5"},
        {"5 clear", "F5 K:clear"},
        {"gr12", "G1 F2"},
        {"swap gr1 gr2", "K:swap G1 G2"},
        {"swap pa1 pa2", "K:swap A1 A2"},
        {"pb", ""},
        {"pa", ""},
        {"pbx", "pb0"},
        // An item that reads as no number keeps the value before it.
        {"7 pbx", "F7 pb7"},
        {"1 x 2", "F1"},
        {"fullx", "L100"},
        {"FULL", "L100"},
        {"Full", "L100"},
        {"all", "F-1"},
        {"1 thru all", "F1 T F-1"},
        {"nextx", "K:next"},
        {"@+", "@ +"},
        {"- 3", "- F3"},
        {"1 + 3 + 5", "F1 + F3 + F5"},
        {"1.5", "F1"},
        {"", ""},
        {">", ""},
        {">  ", ""},
        {">>> 4", "F4"},
    };
    for (const SCase& test : cases) {
        EXPECT_EQ(CommandLineTokenText(test.line), test.tokens) << '"' << test.line << '"';
    }
}

TEST(CommandLineTokens, OperatorsCarryTheLastValueAndQueriesCountFromTheFront) {
    std::vector<CToken> tokens;
    CCommandLine::Tokenize("dump 7 thru pf3 4", tokens);
    // The five tokens are the keyword, index 7, thru, fader playback 2 and index 4.
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[2].type, ttThru);
    // The thru has no number of its own and still holds the 7 read before it.
    EXPECT_EQ(tokens[2].value, 7);
    // The fader flag of "pf3" is carried on to the 4 after it, although that token is an index.
    EXPECT_TRUE(tokens[4].fader);
    EXPECT_TRUE(CCommandLine::Contains(tokens, ttPlayback));
    EXPECT_FALSE(CCommandLine::Contains(tokens, ttLevel));
    int out = 0;
    // The index queries subtract 1: the typed 7 comes out as 6, and the second index, 4, as 3.
    EXPECT_TRUE(CCommandLine::GetIndex(tokens, out));
    EXPECT_EQ(out, 6);
    EXPECT_TRUE(CCommandLine::GetTokenIndex(tokens, ttIndex, out, 1));
    EXPECT_EQ(out, 3);
    // The last argument counts matching tokens from 0; there are two indexes, so asking for number
    // 2 fails.
    EXPECT_FALSE(CCommandLine::GetTokenIndex(tokens, ttIndex, out, 2));
    EXPECT_FALSE(CCommandLine::GetLevel(tokens, out));
    CToken token;
    EXPECT_TRUE(CCommandLine::GetToken(tokens, ttPlayback, token, 0));
    // GetToken hands out the token as stored, and for "pf3" that is already the position 2.
    EXPECT_EQ(token.value, 2);
    // A new line starts from an empty list.
    CCommandLine::Tokenize(">", tokens);
    EXPECT_TRUE(tokens.empty());
}

TEST(CommandLineTokens, KeywordTextsAndTheDefaultToken) {
    const char* const keywords[] = {"next", "previous", "none", "clear", "version",
                                    "quit", "dump",     "swap", "odd",   "even"};
    // The place in the list is the numeric value of the command, so a command added or moved has
    // to be added or moved here too.
    for (int32_t c = 0; c < 10; ++c) {
        EXPECT_EQ(CToken::TokenCommandToString(static_cast<TTokenCommand>(c)), keywords[c]);
    }
    // Values on either side of the known ten give an empty text.
    for (int32_t c : {-1, 10, 11, 1000}) {
        EXPECT_EQ(CToken::TokenCommandToString(static_cast<TTokenCommand>(c)), "");
    }
    const CToken token;
    EXPECT_EQ(token.type, ttNone);
    EXPECT_EQ(token.command, tcNoCommand);
    EXPECT_EQ(token.value, 0);
    EXPECT_FALSE(token.fader);
}

TEST_F(CommandLineTest, LinesSelectAndSetTheDimmer) {
    // Stands for "no value was set": the programmer has to be empty after the line.
    const float none = NAN;
    // Layers take the dimmer once their own attributes are there.
    const float c_any = -1.0f;
    // One line under test, with a line typed before it to prepare the selection. The selection
    // holds patch positions, one less than the typed numbers.
    struct SCase {
        const char* before;
        const char* line;
        std::vector<unsigned> selected;
        float dimmer;
    };
    // With 13 items in the patch, "12 thru 99" ends at the last one and selects positions 11 and
    // 12, and the 40 in "4 + 40" is passed over. A line that names fixtures replaces the earlier
    // selection, whereas "- 3" takes position 2 out of it. A thru without a start leaves nothing
    // selected.
    const std::vector<SCase> cases = {
        {"", "1 thru 4 @ 50", {0, 1, 2, 3}, 0.5f},
        {"", "1 + 3 + 5", {0, 2, 4}, none},
        {"1 thru 5", "- 3", {0, 1, 3, 4}, none},
        {"1 thru 5", "- all", {0, 1, 2, 3, 4}, none},
        {"", "all", Range(0, c_items), none},
        {"", "1 thru all", Range(0, c_items), none},
        {"", "3 thru 1", {0, 1, 2}, none},
        {"1", "thru all", {}, none},
        {"1", "thru", {}, none},
        {"", "5 @ FULL", {4}, 1.0f},
        {"", "4 @ 50", {3}, 0.5f},
        {"4 thru 6", "@ 75", {3, 4, 5}, 0.75f},
        // A matrix layer is selected like a fixture.
        {"", "2 @ FULL", {1}, c_any},
        {"1 thru 3", "4 + 40", {3}, none},
        {"1", "12 thru 99", {11, 12}, none},
        // Number 0 names no item: the range starts at number 1.
        {"", "0 thru 5", Range(0, 5), none},
        {"", "0 thru all", Range(0, c_items), none},
        {"", "0", {}, none},
        // The keyword decides: nothing is selected.
        {"5 @ 50", "6 clear", {4}, none},
        {"1 thru 4", "none", {}, none},
        {"1 thru 4", "odd", {0, 2}, none},
        {"1 thru 4", "even", {1, 3}, none},
        {"1 thru 4", "odd 7", {0, 2}, none},
        {"1 thru 4", "x 7", {0, 1, 2, 3}, none},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(std::string(test.before) + " / " + test.line);
        // A selection or a dimmer value left by the row before would otherwise decide this one.
        Selection().Clear();
        Programmer().Clear();
        ASSERT_TRUE(Programmer().Empty());
        // An empty text still presses Enter. In the first row this ends the banner line, so the
        // line under test starts on a prompt.
        Type(test.before);
        Type(test.line);
        EXPECT_EQ(Selected(), test.selected);
        if (test.dimmer == c_any) {
            continue;
        }
        // NaN equals nothing, itself included, so it needs isnan and also slips past the
        // comparison above.
        if (std::isnan(test.dimmer)) {
            EXPECT_TRUE(Programmer().Empty());
        } else {
            EXPECT_FLOAT_EQ(static_cast<float>(Programmer().GetValue(atDimmer)), test.dimmer);
        }
    }
}

TEST_F(CommandLineTest, SelectionSteppingReachesTheSelection) {
    // Ends the banner line; without it the "4" would be appended to the version text.
    Line().Enter();
    Type("4");
    Type("next");
    // Number 4 is position 3, and one step on is position 4.
    EXPECT_EQ(Selected(), (std::vector<unsigned>{4}));
    Type("previous");
    EXPECT_EQ(Selected(), (std::vector<unsigned>{3}));
    Type("NEXT");
    EXPECT_EQ(Selected(), (std::vector<unsigned>{4}));
}

TEST_F(CommandLineTest, SwapLinesSwapAndEndTheSwapButton) {
    // Three different bundles mark the playbacks, so an exchange can be told from a copy. Fader
    // position 8, typed as pf9, is the first one of the second bank.
    Playbacks().GetItemPlayback(ptFader, 0)->SetBundle(3);
    Playbacks().GetItemPlayback(ptFader, 8)->SetBundle(5);
    Playbacks().GetItemPlayback(ptButton, 0)->SetBundle(6);
    CGroupManager& groups = *m_engine->GetGroupManager();
    CPaletteManager& palettes = *m_engine->GetPaletteManager();
    groups.GetItem(0)->SetLabel("Front");
    groups.GetItem(1)->SetLabel("Back");
    palettes.GetItem(0)->SetLabel("Red");
    palettes.GetItem(1)->SetLabel("Blue");
    Line().Enter();

    // The state expected after the line has run.
    struct SCase {
        const char* line;
        unsigned fader0;
        unsigned fader8;
        const char* group0;
        const char* palette0;
    };
    // The rows share one show. The first exchanges 3 and 5, lines without a valid pair leave
    // everything alone, and the last exchanges the faders back while groups and palettes stay as
    // they are.
    const SCase cases[] = {
        {"swap pf1 pf9", 5, 3, "Front", "Red"},
        {"swap gr1 gr2", 5, 3, "Back", "Red"},
        {"swap pa1 pa2", 5, 3, "Back", "Blue"},
        {"swap pb1", 5, 3, "Back", "Blue"},
        {"swap gr1", 5, 3, "Back", "Blue"},
        // A playback that does not exist, groups and palettes out of range.
        {"swap pf1 pf99", 5, 3, "Back", "Blue"},
        {"swap gr0 grx", 5, 3, "Back", "Blue"},
        {"swap pa0 pa1", 5, 3, "Back", "Blue"},
        // Playbacks first, whatever else the line names.
        {"swap gr1 gr2 pf9 pf1", 3, 5, "Back", "Blue"},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.line);
        // Switched on for each row, to show that a line which swaps nothing ends the button's
        // state as well.
        ProgrammerDashboard().SetOn(dpbSwap, true);
        Type(test.line);
        EXPECT_FALSE(ProgrammerDashboard().GetOn(dpbSwap));
        EXPECT_EQ(Playbacks().GetItemPlayback(ptFader, 0)->GetBundle(), test.fader0);
        EXPECT_EQ(Playbacks().GetItemPlayback(ptFader, 8)->GetBundle(), test.fader8);
        EXPECT_EQ(Playbacks().GetItemPlayback(ptButton, 0)->GetBundle(), 6u);
        EXPECT_EQ(groups.GetItem(0)->GetLabel(), test.group0);
        EXPECT_EQ(palettes.GetItem(0)->GetLabel(), test.palette0);
    }
}

TEST_F(CommandLineTest, DumpLinesStartTheDumper) {
    // Track and playback are zero-based. Single means that the line named no playback; the row's
    // playback and type are then not compared.
    struct SCase {
        const char* line;
        bool started;
        int track;
        int playback;
        TPlaybackType type;
        bool single;
        bool button_after;
    };
    // PB1.2 is button position (1 - 1) * 8 + 1 = 1, and PF2.1 is fader position (2 - 1) * 8 + 0 =
    // 8.
    const SCase cases[] = {
        {"dump 3 PB1.2", true, 2, 1, ptButton, false, false},
        {"DUMP 2 PF2.1 ", true, 1, 8, ptFader, false, false},
        {"dump 1", true, 0, -1, ptFader, true, false},
        // Playback 9.1 does not exist: nothing is recorded.
        {"dump 3 pb9.1", false, 0, 0, ptFader, false, false},
        // Without a track nothing happens, and the button stays as it was.
        {"dump", false, 0, 0, ptFader, false, true},
        {"dump pb1", false, 0, 0, ptFader, false, true},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.line);
        const size_t before = Dumper().GetStarts().size();
        ProgrammerDashboard().SetOn(dpbDump, true);
        // Calls Interpret directly, since Enter would switch the button off by itself and hide
        // what the line does to it.
        Line().Interpret(test.line);
        EXPECT_EQ(ProgrammerDashboard().GetOn(dpbDump), test.button_after);
        // Fatal on a mismatch, because the code below takes the last start and needs one to be
        // there.
        ASSERT_EQ(Dumper().GetStarts().size(), before + (test.started ? 1 : 0));
        if (test.started) {
            const CDumper::SStart& start = Dumper().GetStarts().back();
            EXPECT_EQ(start.track, test.track);
            EXPECT_EQ(start.single_frame, test.single);
            if (!test.single) {
                EXPECT_EQ(start.playback, test.playback);
                EXPECT_EQ(start.type, test.type);
            }
        }
    }
    // Enter switches the Dump button off before it reads the line.
    ProgrammerDashboard().SetOn(dpbDump, true);
    Type("dump");
    EXPECT_FALSE(ProgrammerDashboard().GetOn(dpbDump));
}

TEST_F(CommandLineTest, VersionAndQuitAnswerInTheHistory) {
    Line().Enter();
    Type("version");
    ASSERT_GE(Line().GetCount(), 3u);
    EXPECT_EQ(Line().GetItem(0), "> ");
    // The answer stands between the entered line and the new prompt, newest first.
    EXPECT_EQ(Line().GetItem(1), "v" + VersionText());
    EXPECT_EQ(Line().GetItem(2), "> version");

    // Without an application around the engine a quit only answers.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Events left in SDL's queue by earlier tests must not be taken for this quit.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Type("quit");
    EXPECT_EQ(Line().GetItem(0), "> ");
    EXPECT_EQ(Line().GetItem(1), "bye");
    EXPECT_EQ(Line().GetItem(2), "> quit");
    SDL_PumpEvents();
    SDL_Event event{};
    // Asks for quit events only; 0 means that none was waiting.
    EXPECT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);

    // From here on a host is present and counts the exits asked for. The quit above came before it
    // existed, so the count has to be exactly 1.
    CRecordingEngineHost host;
    Type("quit");
    EXPECT_EQ(Line().GetItem(1), "bye");
    EXPECT_EQ(host.exits, 1);
}

// Digit runs beyond 32 bits, zero and wrapped numbers, items that name no
// object, a very long line, NUL and bytes above 0x7F: no crash, and only
// patch items are ever selected.
TEST_F(CommandLineTest, BadLinesTouchNothingOutsideTheShow) {
    Line().Enter();
    // A hundred thousand digits fit no integer type.
    std::string long_line(100000, '1');
    std::string mixed;
    for (int i = 0; i < 2000; ++i) {
        mixed += "pb" + std::to_string(i) + " gr" + std::to_string(i % 10) + "thru @";
    }
    // 4294967296 is 2^32 and would wrap to 0 in 32 bits, 4294967297 to 1; 2147483648 is one more
    // than a signed 32-bit value holds. The text with the NUL gives its length, since it would
    // otherwise end at the NUL, and is split in two because "\02" would read as a single octal
    // escape.
    const std::string lines[] = {
        "99999999999 thru 5",
        "4294967297",
        "2147483648 thru 2147483649",
        "0 thru 5",
        "0 thru all",
        "swap PB0.0 PB4294967296.1",
        "dump 1 PB0.0",
        "dump 99999999999 PF4294967296.1",
        "dump 0",
        "swap pax pa\x80",
        "swap grz gr!",
        "swap gr\xff gr\x01",
        long_line,
        "1 thru " + long_line,
        "@ " + long_line,
        mixed,
        std::string("1\0"
                    "2 thru 3",
                    9),
        std::string(1, '\0'),
        "\xc3\xa9 \xff\xfe 1",
        "> > > >",
        "pb" + long_line,
        "pf1." + long_line,
    };
    for (const std::string& line : lines) {
        // Cut to 40 bytes, so that a failure does not print the whole line.
        SCOPED_TRACE(line.substr(0, 40));
        Type(line);
        EXPECT_LE(Line().GetCount(), 7u);
        // Whatever the line held, Enter ends it and leaves a fresh prompt.
        EXPECT_EQ(Line().GetItem(0), "> ");
        for (unsigned i = 0; i < Selection().GetCount(); ++i) {
            // An index of 0 or more means that the patch still knows the selected item.
            EXPECT_GE(Fixtures().IndexOfAll(Selection().GetItemFixtureSub(i)), 0);
        }
    }
    // The patch and the playback banks are the same size as after the setup.
    EXPECT_EQ(Fixtures().GetCount(), c_items);
    EXPECT_EQ(Playbacks().GetCount(ptFader), 2u);
    EXPECT_EQ(Playbacks().GetCount(ptButton), 1u);
}

} // namespace
