/*
 * Checks the command line's history from both sides: by what the engine queues for the GUI and by
 * what the object returns when asked. A helper drains the engine's queue and turns the command
 * line's items into text, so each call also empties the queue and the next comparison sees just
 * what happened since. Item 0 is the newest line throughout. The steps inside a test build on each
 * other, because each expectation counts on the lines and the drained queue that the step before
 * left.
 */
#include "engine/core/CommandLineSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The command line's reports to the GUI, written as text: "count N",
// "line0 TEXT", "new TEXT", or "command N".
std::vector<std::string> CommandLineReports(CEngine& engine) {
    std::vector<std::string> out;
    // Draining takes the other recipients' items out of the queue as well; they are skipped below
    // and cannot be read afterwards.
    engine.DrainToGui([&](const CCmdMacro& macro) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            const CCmdItem& item = macro.GetItem(i);
            if (item.GetRecepient() != TCmdRecepient::CommandLine) {
                continue;
            }
            switch (item.GetCommand()) {
            case TCmdCommand::GetCount:
                out.push_back("count " + std::to_string(item.GetArgument1().GetUnsigned()));
                break;
            case TCmdCommand::GetLabel:
                // The index is the line's place in the history, 0 for the newest, so an edit of
                // the current line reads "line0 ...".
                out.push_back("line" + std::to_string(item.GetIndex()) + " " + item.GetArgument1().GetString());
                break;
            case TCmdCommand::New:
                out.push_back("new " + item.GetArgument1().GetString());
                break;
            default:
                // A command with no text form here still leaves an entry, so an unexpected report
                // breaks the exact comparisons instead of passing unseen.
                out.push_back("command " + std::to_string(static_cast<unsigned>(item.GetCommand())));
                break;
            }
        }
    });
    return out;
}

using CommandLineStrings = std::vector<std::string>;

TEST(CommandLineHistory, TheBannerIsTheFirstLine) {
    // Declared before the engine, so that the version is in place when the engine is built and is
    // put back only after the engine is gone.
    const CommandLineAppVersion version;
    CTestEngine engine;
    EXPECT_EQ(CommandLineReports(engine), (CommandLineStrings{"count 1", "line0 LantaraPro v2.7.13"}));
    ASSERT_EQ(engine.GetCommandLine()->GetCount(), 1u);
    EXPECT_EQ(engine.GetCommandLine()->GetItem(0), "LantaraPro v2.7.13");
    // An index past the last line reads as an empty string.
    EXPECT_EQ(engine.GetCommandLine()->GetItem(1), "");
    // Before the first Enter, typed text follows the banner.
    engine.GetCommandLine()->Feed("1");
    // "1" is appended to the banner's own text, so 2.7.13 becomes 2.7.131; no line is added and no
    // count is reported.
    EXPECT_EQ(CommandLineReports(engine), (CommandLineStrings{"line0 LantaraPro v2.7.131"}));
}

TEST_F(CommandLineTest, EditingReportsEveryChange) {
    Line().Enter();
    // The banner is the one line so far, so the new prompt makes two. The new line is reported
    // before the count.
    EXPECT_EQ(CommandLineReports(*m_engine), (CommandLineStrings{"new > ", "count 2"}));
    Line().Feed("1");
    Line().Enter();
    EXPECT_EQ(CommandLineReports(*m_engine), (CommandLineStrings{"line0 > 1", "new > ", "count 3"}));
    EXPECT_EQ(Lines(), (CommandLineStrings{"> ", "> 1", Banner()}));
    // The history grows to 7 lines and stays there; the count is reported
    // only while it changes.
    for (unsigned count = 4; count <= 7; ++count) {
        Line().Enter();
        EXPECT_EQ(CommandLineReports(*m_engine), (CommandLineStrings{"new > ", "count " + std::to_string(count)}));
    }
    // The history is full: each Enter still puts a new prompt in front, but the length stays 7, so
    // no count follows.
    for (int i = 0; i < 3; ++i) {
        Line().Enter();
        EXPECT_EQ(CommandLineReports(*m_engine), (CommandLineStrings{"new > "}));
        EXPECT_EQ(Line().GetCount(), 7u);
    }

    // Back on a bare prompt does nothing; otherwise it drops one byte.
    Line().Back();
    EXPECT_TRUE(CommandLineReports(*m_engine).empty());
    Line().Feed("12");
    Line().Back();
    // One report for each call: Feed gives "> 12" at once, not byte by byte, and Back cuts it to
    // "> 1".
    EXPECT_EQ(CommandLineReports(*m_engine), (CommandLineStrings{"line0 > 12", "line0 > 1"}));
    EXPECT_EQ(Line().GetItem(0), "> 1");

    // Clear leaves no line; the next text starts one without a prompt.
    Line().Clear();
    EXPECT_EQ(CommandLineReports(*m_engine), (CommandLineStrings{"count 0"}));
    EXPECT_EQ(Line().GetCount(), 0u);
    Line().Back();
    EXPECT_TRUE(CommandLineReports(*m_engine).empty());
    Line().Feed("1");
    // Here the count comes before the text, the reverse of Enter, where the new line comes first.
    EXPECT_EQ(CommandLineReports(*m_engine), (CommandLineStrings{"count 1", "line0 1"}));
    // A line emptied by Back is not interpreted, and Back on it does nothing
    // more than report it again.
    Line().Back();
    Line().Back();
    EXPECT_EQ(CommandLineReports(*m_engine), (CommandLineStrings{"line0 ", "line0 "}));
}

TEST_F(CommandLineTest, DisplayAddsALineAndEndsWithAPrompt) {
    Line().Enter();
    Line().Feed("> 4");
    // Discards the reports of the setup, so that the next comparison holds Display's alone.
    CommandLineReports(*m_engine);
    Line().Display("Loading \"x.xml\"");
    // The banner and the line being typed make two; the message and the fresh prompt make four.
    EXPECT_EQ(CommandLineReports(*m_engine), (CommandLineStrings{"new Loading \"x.xml\"", "new > ", "count 4"}));
    EXPECT_EQ(Lines(), (CommandLineStrings{"> ", "Loading \"x.xml\"", "> > 4", Banner()}));
    // The pending "> > 4" names fixture 4 and would select it on Enter. An empty selection shows
    // that Display moves typed text up without interpreting it.
    EXPECT_EQ(Selection().GetCount(), 0u);
}

TEST_F(CommandLineTest, CommandItemsFromTheGui) {
    // Takes the GUI's path: the item travels in a macro through Receive, and GetCommands has to
    // follow before its effect is checked.
    auto send = [&](CCmdItem item) {
        CCmdMacro macro;
        macro.Add(item);
        m_engine->Receive(macro);
        m_engine->GetCommands();
    };
    auto text_item = [](TCmdCommand command, const CArg& argument) {
        CCmdItem item(TCmdRecepient::CommandLine, command);
        item.SetArgument1(argument);
        return item;
    };
    send(CCmdItem(TCmdRecepient::CommandLine, TCmdCommand::ccCommandLineEnter));
    send(text_item(TCmdCommand::ccCommandLineFeed, CArg(std::string("1 thru 3"))));
    send(CCmdItem(TCmdRecepient::CommandLine, TCmdCommand::ccCommandLineBack));
    // Back dropped the single byte "3"; the blank before it stays, so the "2" fed next completes
    // "1 thru 2".
    EXPECT_EQ(Line().GetItem(0), "> 1 thru ");
    send(text_item(TCmdCommand::ccCommandLineFeed, CArg(std::string("2"))));
    send(CCmdItem(TCmdRecepient::CommandLine, TCmdCommand::ccCommandLineEnter));
    // Numbers 1 and 2 are patch positions 0 and 1.
    EXPECT_EQ(Selected(), (std::vector<unsigned>{0, 1}));
    CommandLineReports(*m_engine);

    // A feed without text, or with a number, and other commands do nothing.
    send(CCmdItem(TCmdRecepient::CommandLine, TCmdCommand::ccCommandLineFeed));
    // The argument's type decides: the number 5 is not turned into the text "5".
    send(text_item(TCmdCommand::ccCommandLineFeed, CArg(5u)));
    send(CCmdItem(TCmdRecepient::CommandLine, TCmdCommand::GetLabel));
    send(CCmdItem(TCmdRecepient::CommandLine, TCmdCommand::New));
    EXPECT_TRUE(CommandLineReports(*m_engine).empty());

    // The count is answered in a macro of its own.
    send(CCmdItem(TCmdRecepient::CommandLine, TCmdCommand::GetCount));
    // Read with Macros instead of the text helper, which would lose the borders between macros.
    const std::vector<std::vector<CCmdItem>> macros = Macros();
    ASSERT_EQ(macros.size(), 1u);
    ASSERT_EQ(macros[0].size(), 1u);
    EXPECT_EQ(macros[0][0].GetCommand(), TCmdCommand::GetCount);
    EXPECT_EQ(macros[0][0].GetArgument1().GetUnsigned(), Line().GetCount());

    send(CCmdItem(TCmdRecepient::CommandLine, TCmdCommand::Clear));
    EXPECT_EQ(Line().GetCount(), 0u);
}

TEST_F(CommandLineTest, EveryChangeRaisesTheCommandLineEvent) {
    // Takes the last element without a check, so it may be called only once an event is known to
    // exist.
    auto last_event = [&]() { return Actions().GetEvents().back(); };
    // One step on a shared command line. The rows run in order and each starts from the text the
    // row before left; the value is compared only where an event is expected.
    struct SCase {
        const char* name;
        std::function<void()> act;
        bool raised;
        const char* value;
    };
    const std::vector<SCase> cases = {
        {"Enter", [&] { Line().Enter(); }, true, "> "},
        {"Back on a prompt", [&] { Line().Back(); }, false, ""},
        {"Feed", [&] { Line().Feed("1"); }, true, "> 1"},
        {"Back", [&] { Line().Back(); }, true, "> "},
        {"Display", [&] { Line().Display("Saved"); }, true, "> "},
        {"Clear", [&] { Line().Clear(); }, true, ""},
        {"Back without lines", [&] { Line().Back(); }, false, ""},
        {"Feed after Clear", [&] { Line().Feed("@"); }, true, "@"},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        const size_t before = Actions().GetEventTotal();
        test.act();
        if (!test.raised) {
            EXPECT_EQ(Actions().GetEventTotal(), before);
            continue;
        }
        // One action may raise several events, so the total only has to grow; the checks below
        // look at the last one, which carries the newest line's final text.
        ASSERT_GT(Actions().GetEventTotal(), before);
        const CActionManager::SEvent event = last_event();
        EXPECT_EQ(event.source, asDashboardCommandLine);
        EXPECT_EQ(event.type, attCommandLine);
        EXPECT_EQ(event.flank, afChange);
        EXPECT_EQ(event.depth, 0u);
        EXPECT_EQ(event.value.GetString(), test.value);
    }
    // Without an action manager nothing is raised.
    Line().ClearManagers();
    const size_t before = Actions().GetEventTotal();
    Line().Feed("1");
    Line().Enter();
    Line().Back();
    Line().Clear();
    EXPECT_EQ(Actions().GetEventTotal(), before);
    // Connects the line to its managers again before the fixture takes the engine down.
    Line().SetManagers();
}

} // namespace
