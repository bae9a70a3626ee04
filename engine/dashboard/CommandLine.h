#pragma once

#include "app/EnginePart.h"
#include "engine/dashboard/BaseCommandLine.h"
#include "engine/dashboard/Token.h"

#include <string>
#include <vector>

class CDashboardProgrammer;
class CDumpStarter;
class CEventSink;
class CFixtureManager;
class CGroupManager;
class CPaletteManager;
class CPlaybackManager;
class CProgrammer;
class CSelectionFixture;
struct SDashboardContext;

// The lighting command line: a short history of lines whose input line is
// typed into by the GUI, the keypad and the dashboards, and carried out on
// Enter. Every change of the input line goes to the GUI and raises the
// command line's action event. Engine thread only.
class CCommandLine : public CEnginePart, public CBaseCommandLine {
public:
    // The text of a fresh input line.
    static constexpr const char* c_prompt = "> ";

    // Types the banner into the empty history: it stays line 0, without a
    // prompt, until the first Enter.
    explicit CCommandLine(const SDashboardContext& context);
    ~CCommandLine() override;
    CCommandLine(const CCommandLine&) = delete;
    CCommandLine& operator=(const CCommandLine&) = delete;

    // Count requests, Clear, Feed (with its text), Enter and Back; anything
    // else is ignored.
    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();

    // Appends the text to line 0, starting a line when there is none.
    void Feed(const std::string& text);
    // Drops the last byte of line 0; nothing on a bare prompt or no line.
    void Back();
    // Carries out line 0 and starts a fresh prompt; at most 7 lines remain.
    void Enter();
    // The text as a line of its own, then Enter.
    void Display(const std::string& text);
    // Starts a fresh prompt and leaves line 0 as it stands, not carried out
    // (the banner, when nothing was typed yet); at most 7 lines remain.
    void Prompt();
    // Leaves no line at all, not even a prompt.
    void Clear();
    // Carries out one line; what the tokens do not make sense of is ignored.
    void Interpret(const std::string& line);
    // The command line's action event with line 0; nothing without an action
    // manager.
    void TriggerActions();

    // Cuts the line into tokens; never fails: the first byte it cannot use
    // ends the list. Linear in the line's length.
    static void Tokenize(const std::string& line, std::vector<CToken>& tokens);

    // Queries over a token list, all from the front.
    static bool Contains(const std::vector<CToken>& tokens, TTokenType type);
    // The n-th token of the type, counted from 0.
    static bool GetToken(const std::vector<CToken>& tokens, TTokenType type, CToken& out, unsigned n);
    // The n-th token's value - 1.
    static bool GetTokenIndex(const std::vector<CToken>& tokens, TTokenType type, int& out, unsigned n);
    // The first Index token's value - 1.
    static bool GetIndex(const std::vector<CToken>& tokens, int& out);
    // The first Level token's value.
    static bool GetLevel(const std::vector<CToken>& tokens, int& out);

private:
    // Puts a line in front and reports it as new.
    void PushLine(const std::string& text);
    // The prompt in front; the count is reported when it differs from the
    // one given.
    void StartPrompt(unsigned count);
    void ReportCount();
    void ReportLine0();

    void InterpretKeyword(const std::vector<CToken>& tokens, TTokenCommand command);
    void Dump(const std::vector<CToken>& tokens);
    void Swap(const std::vector<CToken>& tokens);
    void SelectByTokens(const std::vector<CToken>& tokens);
    void SelectRange(const std::vector<CToken>& tokens);

    const SDashboardContext* m_context;
    CSelectionFixture* m_selection = nullptr;
    CProgrammer* m_programmer = nullptr;
    CFixtureManager* m_fixtures = nullptr;
    CEventSink* m_events = nullptr;
    CPlaybackManager* m_playbacks = nullptr;
    CGroupManager* m_groups = nullptr;
    CPaletteManager* m_palettes = nullptr;
    CDumpStarter* m_dumper = nullptr;
    CDashboardProgrammer* m_dashboard = nullptr;
};
