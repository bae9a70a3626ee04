#include "engine/dashboard/CommandLine.h"

#include "app/App.h"
#include "base/Attribute.h"
#include "engine/common/ActionTrigger.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/EventSink.h"
#include "engine/cue/BasePlaybackManager.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardContext.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/dashboard/DumpStarter.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/SelectionFixture.h"

#include <algorithm>
#include <array>

namespace {

// "%u.%u.%u" of the running version.
std::string CommandLineVersionText() {
    const CVersion version = CApp::GetVersion();
    return std::to_string(version.GetMajor()) + "." + std::to_string(version.GetMinor()) + "." +
           std::to_string(version.GetBuild());
}

bool CommandLineIsDigit(char c) {
    return c >= '0' && c <= '9';
}

// tvar::LowerAscii, but inlined: the tokenizer calls it for nearly every byte
// of every pass.
char CommandLineLower(char c) {
    // Bytes other than A to Z come back unchanged, so the result does not depend on a locale.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The keywords' texts, made once, and the bytes they begin with: every pass
// of the tokenizer tries them, and most passes begin with none of them.
struct SCommandLineKeywords {
    std::array<std::string, CToken::c_command_count> texts;
    std::array<bool, 256> initial{};

    SCommandLineKeywords() {
        for (int32_t c = 0; c < CToken::c_command_count; ++c) {
            texts[static_cast<size_t>(c)] = CToken::TokenCommandToString(static_cast<TTokenCommand>(c));
            // Only the typed byte is folded to lower case, here and in StartsIC, so a keyword text
            // containing a capital letter would never match.
            initial[static_cast<unsigned char>(texts[static_cast<size_t>(c)][0])] = true;
        }
    }
};

const SCommandLineKeywords& CommandLineKeywords() {
    static const SCommandLineKeywords keywords;
    return keywords;
}

// Cuts one line. Every pass works on an offset into the line, never on a
// copy of its rest, so that a long line costs time linear in its length.
// Numbers accumulate in unsigned 32-bit arithmetic, which wraps instead of
// overflowing.
class CCommandLineTokenizer {
public:
    // Both references are kept, so the line and the list must outlive the tokenizer. Tokens are
    // appended; Tokenize empties the list beforehand.
    CCommandLineTokenizer(const std::string& line, std::vector<CToken>& tokens) : m_line(line), m_tokens(tokens) {}

    void Run() {
        if (m_line.empty()) {
            return;
        }
        // The prompt of a fresh line.
        while (m_pos < m_line.size() && m_line[m_pos] == '>') {
            ++m_pos;
        }
        if (m_pos == m_line.size()) {
            return;
        }
        SkipBlanks();
        // No offset in the line equals npos, so at least one pass runs.
        size_t previous = std::string::npos;
        // A pass that moved nothing ends the list: the byte there is of no use.
        while (m_pos != previous) {
            // Taken before the blanks are skipped, so blanks count as progress. For "5 #", where
            // '#' begins no token, the first pass ends at 1, the second moves over the blank to 2,
            // and the third stays at 2 and ends the loop.
            previous = m_pos;
            SkipBlanks();
            Pass();
            if (m_pos >= m_line.size()) {
                return;
            }
        }
    }

private:
    size_t Rest() const { return m_line.size() - m_pos; }
    bool Starts(char c) const { return m_pos < m_line.size() && m_line[m_pos] == c; }
    // `word` is lower case.
    bool StartsIC(const char* word, size_t length) const {
        if (Rest() < length) {
            return false;
        }
        for (size_t i = 0; i < length; ++i) {
            if (CommandLineLower(m_line[m_pos + i]) != word[i]) {
                return false;
            }
        }
        return true;
    }
    void SkipBlanks() {
        while (Starts(' ')) {
            ++m_pos;
        }
    }
    void Emit(TTokenType type) {
        // The one m_token is reused and never reset, so a token still carries the value, fader
        // flag and command of those before it. In "5 @" the At token also holds 5. Read only the
        // fields that belong to the token's type.
        m_token.type = type;
        m_tokens.push_back(m_token);
    }
    // The digit after a group or palette item's two letters.
    int32_t ThirdCharacter() const { return static_cast<int32_t>(static_cast<unsigned char>(m_line[m_pos + 2])) - '0'; }

    // Tries each kind of token once, in this order, so adjacent tokens can come out of a single
    // pass: "@50" gives At and then Level 50. Blanks are skipped only between passes, and whatever
    // stands out of order waits for the next pass.
    void Pass() {
        Keyword();
        if (Starts('@')) {
            Emit(ttAt);
            ++m_pos;
            // Stays set to the end of the line, so every plain number after an '@' is a level.
            m_level_mode = true;
        }
        if (Starts('+')) {
            Emit(ttPlus);
            ++m_pos;
        }
        if (Starts('-')) {
            Emit(ttMinus);
            ++m_pos;
        }
        if (Rest() > 3 && StartsIC("thru", 4)) {
            Emit(ttThru);
            m_pos += 4;
        }
        if (Rest() > 3 && StartsIC("full", 4)) {
            // Emitted as a level even without an '@', but Interpret sets the dimmer only if the
            // line has an At token as well.
            m_token.value = 100;
            Emit(ttLevel);
            m_pos += 4;
        }
        if (Rest() > 2 && StartsIC("all", 3)) {
            // This value marks the whole patch. SelectByTokens tests for it, and SelectRange,
            // comparing unsigned, takes it as an upper end above every number.
            m_token.value = -1;
            Emit(ttFixture);
            m_pos += 3;
        }
        // ThirdCharacter reads the byte at m_pos + 2 without a check of its own, so three bytes
        // must remain here.
        if (Rest() > 2) {
            if (StartsIC("pb", 2)) {
                PlaybackItem(false);
            } else if (StartsIC("pf", 2)) {
                PlaybackItem(true);
            } else if (StartsIC("gr", 2)) {
                m_token.value = ThirdCharacter();
                Emit(ttGroup);
                m_pos += 3;
            }
        }
        if (Rest() > 1 && StartsIC("pa", 2)) {
            // A "pa" that ends the line has no third byte. Returning without a move lets Run end
            // the list instead of emitting a palette without its digit.
            if (Rest() == 2) {
                return;
            }
            m_token.value = ThirdCharacter();
            Emit(ttPalette);
            m_pos += 3;
        }
        if (m_pos < m_line.size() && CommandLineIsDigit(m_line[m_pos])) {
            m_token.value = static_cast<int32_t>(ReadDigits(m_pos, m_line.size()));
            // The same digits mean different things by what came before: "5" is a fixture, "next
            // 5" gives an index and "@5" a level. Level mode is asked first, so it also wins after
            // a keyword.
            Emit(m_level_mode ? ttLevel : (m_keyword_seen ? ttIndex : ttFixture));
        }
    }

    // At most one keyword a pass, and no word boundary: "nextx" is "next"
    // and "x".
    void Keyword() {
        if (m_pos >= m_line.size() ||
            !m_keywords.initial[static_cast<unsigned char>(CommandLineLower(m_line[m_pos]))]) {
            return;
        }
        // The first match in the enumeration's order wins, so a keyword that begins a later,
        // longer one would hide it.
        for (int32_t c = 0; c < CToken::c_command_count; ++c) {
            const std::string& word = m_keywords.texts[static_cast<size_t>(c)];
            if (StartsIC(word.c_str(), word.size())) {
                m_token.command = static_cast<TTokenCommand>(c);
                Emit(ttKeyword);
                m_pos += word.size();
                m_keyword_seen = true;
                return;
            }
        }
    }

    // The digits from `at` on, before `end`; `at` moves past them.
    uint32_t ReadDigits(size_t& at, size_t end) const {
        uint32_t number = 0;
        while (at < end && CommandLineIsDigit(m_line[at])) {
            number = number * 10u + static_cast<uint32_t>(m_line[at] - '0');
            ++at;
        }
        return number;
    }

    // "pb" or "pf" up to the next blank: bank.number or the overall number,
    // both counted from 1. An item that reads as neither keeps the value.
    void PlaybackItem(bool fader) {
        m_token.fader = fader;
        const size_t blank = m_line.find(' ', m_pos);
        const size_t end = blank == std::string::npos ? m_line.size() : blank;
        size_t at = m_pos + 2;
        // The whole item is consumed before its digits are looked at, along with the blank after
        // it. Anything left over inside the item is dropped: "pb2x" is playback "pb2", and the 'x'
        // is never seen as a token.
        m_pos = blank == std::string::npos ? m_line.size() : blank + 1;
        if (at < end && CommandLineIsDigit(m_line[at])) {
            const uint32_t first = ReadDigits(at, end);
            // A digit must follow the dot; otherwise the number before the dot counts as an
            // overall number.
            if (at + 1 < end && m_line[at] == '.' && CommandLineIsDigit(m_line[at + 1])) {
                ++at;
                const uint32_t number = ReadDigits(at, end);
                // "pb2.3" becomes one bank plus 2: the banks before the second, then the third
                // place counted from 0.
                m_token.value = static_cast<int32_t>((first - 1u) * CBasePlaybackManager::c_bank_size + number - 1u);
            } else {
                // "pb3" is stored as 2. Playback tokens thus already hold an index counted from 0,
                // while group, palette, fixture and index tokens keep the typed number and go
                // through CommandLineSlot later.
                m_token.value = static_cast<int32_t>(first - 1u);
            }
        }
        Emit(ttPlayback);
    }

    const std::string& m_line;
    std::vector<CToken>& m_tokens;
    const SCommandLineKeywords& m_keywords = CommandLineKeywords();
    size_t m_pos = 0;
    CToken m_token;
    bool m_keyword_seen = false;
    bool m_level_mode = false;
};

// A token's number as the patch-list or slot index it names: one less, in
// unsigned arithmetic, so that 0 and negative values name nothing.
unsigned CommandLineSlot(int32_t value) {
    return static_cast<uint32_t>(value) - 1u;
}

} // namespace

CCommandLine::CCommandLine(const SDashboardContext& context)
    : CEnginePart(context.root, TCmdRecepient::CommandLine), m_context(&context) {
    // The managers are still null, so the banner is reported but raises no action event. Only the
    // context's pointer is kept, so the context must outlive this object.
    Feed(CApp::ApplicationToString() + " v" + CommandLineVersionText());
}

CCommandLine::~CCommandLine() = default;

void CCommandLine::Receive(const CCmdItem& item) {
    CCmdItem reply;
    // Requests for mirrored values are answered first; only what the table does not answer reaches
    // the commands below.
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Clear:
        Clear();
        break;
    case TCmdCommand::ccCommandLineFeed:
        // A feed whose argument is not a string is dropped, without a report or an event.
        if (item.GetArgument1().GetType() == arString) {
            Feed(item.GetArgument1().GetString());
        }
        break;
    case TCmdCommand::ccCommandLineEnter:
        Enter();
        break;
    case TCmdCommand::ccCommandLineBack:
        Back();
        break;
    default:
        break;
    }
}

// Copies the pointers as they stand now, so the context must be filled before this call, and a
// later change in it is not seen until the next one.
void CCommandLine::SetManagers() {
    m_selection = m_context->selection;
    m_programmer = m_context->programmer;
    m_fixtures = m_context->fixtures;
    m_events = m_context->events;
    m_playbacks = m_context->playbacks;
    m_groups = m_context->groups;
    m_palettes = m_context->palettes;
    m_dumper = m_context->dumper;
    m_dashboard = m_context->programmer_dashboard;
}

// Editing and reporting still work afterwards; the actions on the managers and the action event
// stop. The context itself stays, since the exit keyword takes the root from it.
void CCommandLine::ClearManagers() {
    m_selection = nullptr;
    m_programmer = nullptr;
    m_fixtures = nullptr;
    m_events = nullptr;
    m_playbacks = nullptr;
    m_groups = nullptr;
    m_palettes = nullptr;
    m_dumper = nullptr;
    m_dashboard = nullptr;
}

void CCommandLine::ReportCount() {
    UpdateProxy(TCmdCommand::GetCount, CArg(GetCount()));
}

void CCommandLine::ReportLine0() {
    // Needs at least one line, because front() of an empty list is undefined. Feed makes a line
    // first and Back returns early.
    UpdateProxy(0, TCmdCommand::GetLabel, CArg(m_lines.front()));
}

void CCommandLine::PushLine(const std::string& text) {
    // Neither trims the history nor reports the count; both are left to the StartPrompt that ends
    // Enter.
    m_lines.push_front(text);
    UpdateProxy(TCmdCommand::New, CArg(text));
}

void CCommandLine::Feed(const std::string& text) {
    if (m_lines.empty()) {
        m_lines.emplace_front();
        // The count goes out before the text, so the new line is announced before its content.
        ReportCount();
    }
    m_lines.front() += text;
    ReportLine0();
    TriggerActions();
}

void CCommandLine::Back() {
    // Only a line equal to the prompt is protected. A line begun by Feed after Clear has no prompt
    // and can be erased down to nothing.
    if (m_lines.empty() || m_lines.front() == c_prompt) {
        return;
    }
    if (!m_lines.front().empty()) {
        m_lines.front().pop_back();
    }
    ReportLine0();
    TriggerActions();
}

void CCommandLine::Enter() {
    if (m_dashboard != nullptr) {
        m_dashboard->SetOn(dpbDump, false);
    }
    // Counted before interpreting, because a keyword may add lines. With 3 lines, an answer and
    // the new prompt make 5, and StartPrompt reports that difference once.
    const unsigned count = GetCount();
    if (!m_lines.empty() && !m_lines.front().empty()) {
        // A copy: interpreting may put lines in front.
        const std::string line = m_lines.front();
        Interpret(line);
    }
    StartPrompt(count);
}

void CCommandLine::Prompt() {
    StartPrompt(GetCount());
}

void CCommandLine::StartPrompt(unsigned count) {
    PushLine(c_prompt);
    // A loop, since an interpreted line may have added lines besides the prompt. In a full history
    // of 7 the prompt makes 8 and the oldest goes, so the count is 7 again and is not reported.
    while (m_lines.size() >= c_max_lines) {
        m_lines.pop_back();
    }
    if (GetCount() != count) {
        ReportCount();
    }
    TriggerActions();
}

void CCommandLine::Display(const std::string& text) {
    PushLine(text);
    Enter();
}

void CCommandLine::Clear() {
    m_lines.clear();
    ReportCount();
    TriggerActions();
}

void CCommandLine::TriggerActions() {
    if (m_events == nullptr) {
        return;
    }
    CActionTrigger trigger(attCommandLine, afChange);
    // Clear comes here with no lines left, when front() could not be used.
    m_events->OnEvent(asDashboardCommandLine, trigger, CArg(GetItem(0)), 0);
}

void CCommandLine::Interpret(const std::string& line) {
    std::vector<CToken> tokens;
    Tokenize(line, tokens);
    if (tokens.empty()) {
        return;
    }
    CToken keyword;
    if (GetToken(tokens, ttKeyword, keyword, 0)) {
        // The first keyword decides; the line does nothing else.
        InterpretKeyword(tokens, keyword.command);
        return;
    }
    // Selecting comes before the level: "1 thru 5 @ 50" first selects the five fixtures and then
    // sets the dimmer to 0.5. With "@ 50" alone the selection stays as it was.
    SelectByTokens(tokens);
    int level = 0;
    if (m_programmer != nullptr && Contains(tokens, ttAt) && GetLevel(tokens, level)) {
        m_programmer->SetValue(atDimmer, CArg(static_cast<float>(level) / 100.0f));
    }
}

// The command's value picks the row, so a keyword that is added or moved needs its row added or
// moved too. A missing last row would compile, but leave a null pointer to be called. The lambdas
// capture nothing, as plain function pointers require, and so get the command line as an argument.
void CCommandLine::InterpretKeyword(const std::vector<CToken>& tokens, TTokenCommand command) {
    using TKeywordAction = void (*)(CCommandLine&, const std::vector<CToken>&);
    // One row per keyword, in the keywords' order.
    static const std::array<TKeywordAction, CToken::c_command_count> actions = {
        [](CCommandLine& self, const std::vector<CToken>&) {
            if (self.m_selection != nullptr) {
                self.m_selection->Next();
            }
        },
        [](CCommandLine& self, const std::vector<CToken>&) {
            if (self.m_selection != nullptr) {
                self.m_selection->Previous();
            }
        },
        [](CCommandLine& self, const std::vector<CToken>&) {
            if (self.m_selection != nullptr) {
                self.m_selection->Clear();
            }
        },
        [](CCommandLine& self, const std::vector<CToken>&) {
            if (self.m_programmer != nullptr) {
                self.m_programmer->Clear();
            }
        },
        [](CCommandLine& self, const std::vector<CToken>&) {
            std::string answer = "v";
            answer += CommandLineVersionText();
            self.PushLine(answer);
        },
        [](CCommandLine& self, const std::vector<CToken>&) {
            self.PushLine("bye");
            self.m_context->root->ExitApplication();
        },
        [](CCommandLine& self, const std::vector<CToken>& all) { self.Dump(all); },
        [](CCommandLine& self, const std::vector<CToken>& all) { self.Swap(all); },
        [](CCommandLine& self, const std::vector<CToken>&) {
            if (self.m_selection != nullptr) {
                self.m_selection->Odd();
            }
        },
        [](CCommandLine& self, const std::vector<CToken>&) {
            if (self.m_selection != nullptr) {
                self.m_selection->Even();
            }
        },
    };
    if (command >= 0 && command < CToken::c_command_count) {
        actions[static_cast<size_t>(command)](*this, tokens);
    }
}

void CCommandLine::Dump(const std::vector<CToken>& tokens) {
    int track = 0;
    // The number after the keyword is the track, passed on counted from 0: 3 becomes 2. Without
    // one nothing is started.
    if (!GetIndex(tokens, track)) {
        return;
    }
    CToken playback;
    if (GetToken(tokens, ttPlayback, playback, 0)) {
        const TPlaybackType type = playback.fader ? ptFader : ptButton;
        // A named playback that does not exist starts nothing; it does not fall back to the single
        // frame, which is for lines that name no playback.
        if (m_playbacks != nullptr && m_dumper != nullptr &&
            m_playbacks->GetItemPlayback(type, static_cast<uint32_t>(playback.value)) != nullptr) {
            m_dumper->Start(track, playback.value, type);
        }
    } else if (m_dumper != nullptr) {
        m_dumper->StartSingleFrame(track);
    }
    if (m_dashboard != nullptr) {
        m_dashboard->SetOn(dpbDump, false);
    }
}

void CCommandLine::Swap(const std::vector<CToken>& tokens) {
    CToken first;
    CToken second;
    // Two items of the same kind are needed, and playbacks are tried before groups and palettes.
    // Each playback carries its own type, so a button playback can change places with a fader
    // playback.
    if (GetToken(tokens, ttPlayback, first, 0) && GetToken(tokens, ttPlayback, second, 1)) {
        if (m_playbacks != nullptr) {
            m_playbacks->Swap(static_cast<uint32_t>(first.value), first.fader ? ptFader : ptButton,
                              static_cast<uint32_t>(second.value), second.fader ? ptFader : ptButton);
        }
    } else if (GetToken(tokens, ttGroup, first, 0) && GetToken(tokens, ttGroup, second, 1)) {
        if (m_groups != nullptr) {
            m_groups->Swap(CommandLineSlot(first.value), CommandLineSlot(second.value));
        }
    } else if (GetToken(tokens, ttPalette, first, 0) && GetToken(tokens, ttPalette, second, 1)) {
        if (m_palettes != nullptr) {
            m_palettes->Swap(CommandLineSlot(first.value), CommandLineSlot(second.value));
        }
    }
    // Switched off even when the line named no pair to swap.
    if (m_dashboard != nullptr) {
        m_dashboard->SetOn(dpbSwap, false);
    }
}

void CCommandLine::SelectByTokens(const std::vector<CToken>& tokens) {
    if (m_selection == nullptr || m_fixtures == nullptr) {
        return;
    }
    // One minus anywhere makes the whole line a removal and outranks "thru": "- 3 thru 5" removes
    // 3 and 5 but leaves 4 selected. The rest of the selection is kept.
    if (Contains(tokens, ttMinus)) {
        for (const CToken& token : tokens) {
            if (token.type == ttFixture) {
                if (CFixture* fixture = m_fixtures->GetItem(CommandLineSlot(token.value))) {
                    m_selection->Remove(fixture);
                }
            }
        }
    } else if (Contains(tokens, ttThru)) {
        SelectRange(tokens);
    } else if (Contains(tokens, ttFixture)) {
        // Plain numbers replace the selection instead of extending it. A plus has no effect of its
        // own, so "1 + 3" and "1 3" select the same two fixtures.
        m_selection->Clear();
        for (const CToken& token : tokens) {
            if (token.type != ttFixture) {
                continue;
            }
            // Has to be tested before the lookup, since -1 is no number in the patch list.
            if (token.value == -1) {
                m_selection->All();
            } else if (CFixture* fixture = m_fixtures->GetItem(CommandLineSlot(token.value))) {
                m_selection->Add(fixture);
            }
        }
    }
}

void CCommandLine::SelectRange(const std::vector<CToken>& tokens) {
    m_selection->Clear();
    // Compared unsigned, so that "all" (-1) lies above every number.
    uint32_t lower = 2000;
    // Until a fixture token is seen, lower is above upper, so a "thru" without numbers leaves the
    // range empty and the selection cleared.
    uint32_t upper = 0;
    for (const CToken& token : tokens) {
        if (token.type == ttFixture) {
            lower = std::min(lower, static_cast<uint32_t>(token.value));
            upper = std::max(upper, static_cast<uint32_t>(token.value));
        }
    }
    std::vector<CFixture*> range;
    if (lower <= upper) {
        // Number 0 names no item: the range starts at number 1 at the least.
        const uint32_t count = m_fixtures->GetCount();
        // Numbers count from 1 and items from 0: "3 thru 5" visits items 2, 3 and 4, and so does
        // "5 thru 3". For "3 thru all" the fixture count ends the loop.
        for (uint32_t i = std::max(lower, 1u) - 1u; i < count && i < upper; ++i) {
            range.push_back(m_fixtures->GetItem(i));
        }
    }
    m_selection->Set(range);
}

void CCommandLine::Tokenize(const std::string& line, std::vector<CToken>& tokens) {
    tokens.clear();
    CCommandLineTokenizer(line, tokens).Run();
}

bool CCommandLine::Contains(const std::vector<CToken>& tokens, TTokenType type) {
    return std::any_of(tokens.begin(), tokens.end(), [type](const CToken& token) { return token.type == type; });
}

// Writes `out` only when it returns true; on false the caller's token keeps its former content.
bool CCommandLine::GetToken(const std::vector<CToken>& tokens, TTokenType type, CToken& out, unsigned n) {
    for (const CToken& token : tokens) {
        if (token.type != type) {
            continue;
        }
        if (n == 0) {
            out = token;
            return true;
        }
        --n;
    }
    return false;
}

bool CCommandLine::GetTokenIndex(const std::vector<CToken>& tokens, TTokenType type, int& out, unsigned n) {
    CToken token;
    if (!GetToken(tokens, type, token, n)) {
        return false;
    }
    // An index of 3 is returned as 2.
    out = static_cast<int>(CommandLineSlot(token.value));
    return true;
}

bool CCommandLine::GetIndex(const std::vector<CToken>& tokens, int& out) {
    return GetTokenIndex(tokens, ttIndex, out, 0);
}

bool CCommandLine::GetLevel(const std::vector<CToken>& tokens, int& out) {
    CToken token;
    if (!GetToken(tokens, ttLevel, token, 0)) {
        return false;
    }
    // The level stays in percent as typed; Interpret divides it by 100.
    out = token.value;
    return true;
}
