/*
 * Drives a CAreaEditField as its owner, a keyboard, a pointer, a clock and the clipboard would,
 * and checks the text, cursor, anchor, selection, callbacks and painted pixels that follow. A
 * typical test takes a field from the fixture, loads it with SetValue, gives it the focus and then
 * sends events; without the focus, keys and typing have no effect. Cursor and anchor are byte
 * offsets that must stand on character starts. Tests that use glyph positions or the painted form
 * paint first, because those describe what was last drawn. The number scanner and the integer
 * reader are static and are tested without a field.
 */
#include "EditFieldTestSupport.h"

#include "base/StdRegex.h"
#include "gui/toolkit/AreaLabel.h"

namespace area_edit_field_test {

// Adds nothing to the base fixture; the separate name puts these tests in a suite of their own.
class EditField : public CEditFieldTest {};

// Characters of different byte lengths show whether an edit moved over a whole character: in "a" +
// kEuro the cursor may stand at 0, 1 or 4, but not at 2 or 3.
const std::string kEuro = "\xE2\x82\xAC";     // three bytes
const std::string kClef = "\xF0\x9D\x84\x9E"; // four bytes
const std::string kUmlaut = "\xC3\xA4";       // two bytes

// Counts callback runs. The field gets the address of the counter as a plain user pointer, so a
// counter has to live for as long as the field may still call it.
struct CCounter {
    int calls = 0;
    static void Count(void* user, CArea2*) { ++static_cast<CCounter*>(user)->calls; }
};

TEST_F(EditField, SizeFontAndLayout) {
    CAreaEditField* plain = Field();
    EXPECT_EQ(plain->GetMyClassName(), "CAreaEditField");
    EXPECT_EQ(plain->GetWidth(), 200u);
    EXPECT_EQ(plain->GetHeight(), 40u);
    EXPECT_EQ(plain->GetFontSize(), 12u);
    EXPECT_FALSE(plain->GetCopyBackground());
    // The text part takes three quarters of the width less the 1-pixel
    // border, also without the label, and stands at the right edge.
    EXPECT_EQ(plain->GetTextRect().GetWidth(), 148);
    // 150 less a border pixel on either side gives the width of 148, and 200 - 148 puts the left
    // edge at 52. The label width below is this same remainder.
    EXPECT_EQ(plain->GetTextRect().GetLeft(), 52);
    EXPECT_EQ(plain->GetTextRect().GetHeight(), 38);
    EXPECT_EQ(plain->GetLabelWidth(), 52u);
    EXPECT_EQ(plain->GetCountArea(), 0u);

    // The label is a child area of its own, so the child count goes from 0 to 1.
    CAreaEditField* labelled = Field(false, true);
    EXPECT_EQ(labelled->GetCountArea(), 1u);
    EXPECT_EQ(labelled->GetLabelArea()->GetAlignment(), 1);
    labelled->SetLabel("Name", false, false, false);
    EXPECT_EQ(labelled->GetLabel(), "Name");
    labelled->SetLabelWidth(60);
    // 200 - 60 leaves 140, less two border pixels is 138. The label width is then read back as 62,
    // not 60, because the getter includes the border.
    EXPECT_EQ(labelled->GetTextRect().GetWidth(), 138);
    EXPECT_EQ(labelled->GetTextRect().GetLeft(), 62);
    EXPECT_EQ(labelled->GetLabelWidth(), 62u);
    // A label wider than the field leaves no text part.
    labelled->SetLabelWidth(500);
    // 200 - 500 would be negative; the width is held at 0 instead.
    EXPECT_EQ(labelled->GetTextRect().GetWidth(), 0);

    // The flag has to be set before the constructor runs, since the default height and font size
    // are chosen there: the height doubles to 80, the font triples to 36 and the width stays 200.
    CApp::i_retina = true;
    CAreaEditField retina(nullptr, true, false);
    EXPECT_EQ(retina.GetWidth(), 200u);
    EXPECT_EQ(retina.GetHeight(), 80u);
    EXPECT_EQ(retina.GetFontSize(), 36u);
}

TEST_F(EditField, SetTextRespectsFocusAndNumbersAndCallsBackSetValueNever) {
    CAreaEditField* field = Field(true);
    CCounter changes;
    field->SetOnChange(&changes, &CCounter::Count);
    field->SetText("12", false, false);
    EXPECT_EQ(field->GetText(), "12");
    EXPECT_EQ(field->GetCursor(), 2u);
    EXPECT_EQ(changes.calls, 1);
    // A call that leaves the text as it is must not count as a change, otherwise an owner that
    // refreshes the field from its callback would go round in circles.
    field->SetText("12", false, false);
    EXPECT_EQ(changes.calls, 1) << "an equal text changes nothing";
    field->SetText("abc", false, false);
    EXPECT_EQ(field->GetText(), "12") << "not numerical";

    // From here on the field has the focus, so a plain SetText is dropped without a callback. With
    // true as the last argument it goes through, which makes the second counted change.
    field->SetFocus();
    field->SetText("34", false, false);
    EXPECT_EQ(field->GetText(), "12") << "the operator's typing is not overwritten";
    field->SetText("34", false, true);
    EXPECT_EQ(field->GetText(), "34");
    EXPECT_EQ(changes.calls, 2);

    field->SelectAll();
    // SetValue passes by the numeric filter, the focus guard and the callback. It also drops the
    // selection and puts the cursor at the end, here byte 12.
    field->SetValue("not a number", false);
    EXPECT_EQ(field->GetText(), "not a number");
    EXPECT_EQ(field->GetCursor(), 12u);
    EXPECT_FALSE(field->GetSelection());
    EXPECT_EQ(changes.calls, 2);
}

// One key-table row: a starting text (cursor at its end), a sequence of
// key presses (a negative key is held with Shift) and typed texts, and the
// text, cursor and selection that follow.
struct CKeyRow {
    const char* name;
    std::string text;
    // Played in order. A first value of 0 means that the second is typed as text; any other first
    // value is a key and the string is ignored.
    std::vector<std::pair<int, std::string>> steps;
    std::string expected;
    unsigned cursor;
    bool selection;
    // Compared just in rows that expect a selection, because without one the anchor has no
    // meaning; in the other rows the number has no effect.
    unsigned anchor;
};

// Multiplying by this marks a key as held with Shift. It works because the key codes used here are
// positive, so the sign is free and 0 is left to mean text.
constexpr int kShift = -1;
std::pair<int, std::string> K(int key) {
    return {key, ""};
}
std::pair<int, std::string> S(int key) {
    return {key * kShift, ""};
}
std::pair<int, std::string> T(const std::string& text) {
    return {0, text};
}

TEST_F(EditField, KeyTable) {
    using F = CAreaEditField;
    // Rows that end a selection show that a plain key then does not move on as well: from 3, two
    // Shift+Left presses reach 1, and the plain Left that follows stays at 1 instead of going to
    // 0. A selection shrunk to nothing counts as no selection, as in the row with Shift+Right and
    // then Shift+Left.
    const std::vector<CKeyRow> rows = {
        {"backspace after a three-byte character", "a" + kEuro, {K(F::c_key_backspace)}, "a", 1, false, 1},
        {"delete before a four-byte character", kClef + "b", {K(F::c_key_home), K(F::c_key_delete)}, "b", 0, false, 1},
        {"arrows step whole characters",
         "a" + kEuro + "b",
         {K(F::c_key_home), K(F::c_key_right), K(F::c_key_right)},
         "a" + kEuro + "b",
         4,
         false,
         5},
        {"left steps back over a character", "a" + kEuro, {K(F::c_key_left)}, "a" + kEuro, 1, false, 4},
        {"shift end then typing replaces",
         "abc",
         {K(F::c_key_home), K(F::c_key_right), S(F::c_key_end), T("x")},
         "ax",
         2,
         false,
         2},
        {"shift home selects to the start", "abc", {S(F::c_key_home)}, "abc", 0, true, 3},
        {"shift right then shift left ends empty",
         "abc",
         {K(F::c_key_home), K(F::c_key_right), S(F::c_key_right), S(F::c_key_left)},
         "abc",
         1,
         false,
         3},
        {"left ends a selection at its start",
         "abc",
         {S(F::c_key_left), S(F::c_key_left), K(F::c_key_left)},
         "abc",
         1,
         false,
         3},
        {"right ends a selection at its end", "abc", {S(F::c_key_home), K(F::c_key_right)}, "abc", 3, false, 3},
        {"home without shift only ends a selection",
         "abc",
         {K(F::c_key_left), S(F::c_key_left), K(F::c_key_home)},
         "abc",
         1,
         false,
         3},
        {"shift end at the end selects nothing", "abc", {S(F::c_key_end)}, "abc", 3, false, 3},
        {"backspace removes a selection",
         "abcd",
         {K(F::c_key_home), K(F::c_key_right), S(F::c_key_end), K(F::c_key_backspace)},
         "a",
         1,
         false,
         1},
        {"delete removes a selection",
         "abcd",
         {S(F::c_key_left), S(F::c_key_left), K(F::c_key_delete)},
         "ab",
         2,
         false,
         2},
        {"delete at the end and backspace at the start do nothing",
         "ab",
         {K(F::c_key_delete), K(F::c_key_home), K(F::c_key_backspace)},
         "ab",
         0,
         false,
         2},
        {"typing inserts at the cursor",
         kUmlaut + "b",
         {K(F::c_key_left), T(kEuro)},
         kUmlaut + kEuro + "b",
         5,
         false,
         6},
        {"end after home", "abc", {K(F::c_key_home), K(F::c_key_end)}, "abc", 3, false, 3},
    };
    // A new field for each row keeps the cursor, anchor and selection of one row out of the next.
    for (const CKeyRow& row : rows) {
        SCOPED_TRACE(row.name);
        CAreaEditField* field = Field();
        // SetValue leaves the cursor at the end of the text, which is where the steps of a row
        // start from.
        field->SetValue(row.text, false);
        field->SetFocus();
        for (const auto& [key, text] : row.steps) {
            if (key == 0) {
                EXPECT_TRUE(Type(*field, text));
            } else {
                // Undoes the sign made by S: the key goes out as a positive code and the sign
                // becomes the Shift argument.
                Key(*field, key < 0 ? -key : key, key < 0);
            }
            // Checked after each step, not just at the end, so that an offset inside a character
            // is caught at the step that made it, even if a later step would move it away.
            ASSERT_TRUE(OnBoundary(field->GetText(), field->GetCursor()));
            ASSERT_TRUE(OnBoundary(field->GetText(), field->GetAnchor()));
        }
        EXPECT_EQ(field->GetText(), row.expected);
        EXPECT_EQ(field->GetCursor(), row.cursor);
        EXPECT_EQ(field->GetSelection(), row.selection);
        if (row.selection) {
            EXPECT_EQ(field->GetAnchor(), row.anchor);
        }
        m_root->RemoveArea(field);
    }
}

TEST_F(EditField, EnterEndsASelectionFirstThenCallsBackAndLetsGo) {
    CAreaEditField* field = Field();
    CCounter enter;
    field->SetOnEnter(&enter, &CCounter::Count);
    field->SetValue("abc", false);
    field->SetFocus();
    field->SelectAll();
    // With a selection, Enter is used up by ending it: the key is handled, but neither the
    // callback nor the release of the focus happens. The next Enter, here the one on the keypad,
    // does both.
    EXPECT_TRUE(Key(*field, CAreaEditField::c_key_return));
    EXPECT_FALSE(field->GetSelection());
    EXPECT_EQ(enter.calls, 0);
    EXPECT_TRUE(field->HasFocus());
    EXPECT_TRUE(Key(*field, CAreaEditField::c_key_keypad_enter));
    EXPECT_EQ(enter.calls, 1);
    EXPECT_FALSE(field->HasFocus());

    // Without release on enter the focus stays.
    field->SetReleaseOnEnter(false);
    field->SetFocus();
    Key(*field, CAreaEditField::c_key_return);
    EXPECT_EQ(enter.calls, 2);
    EXPECT_TRUE(field->HasFocus());
}

TEST_F(EditField, TabCallsBackAndEveryKeyCallsTheChangeCallback) {
    CAreaEditField* field = Field();
    CCounter tab;
    CCounter changes;
    field->SetValue("ab", false);
    field->SetFocus();
    // An unhandled Tab is reported as such, so that somebody else can use it; with a callback set
    // the same key is handled.
    EXPECT_FALSE(Key(*field, CAreaEditField::c_key_tab)) << "no Tab callback: the key goes on";
    field->SetOnTab(&tab, &CCounter::Count);
    field->SetOnChange(&changes, &CCounter::Count);
    EXPECT_TRUE(Key(*field, CAreaEditField::c_key_tab));
    EXPECT_EQ(tab.calls, 1);
    // Starting from "ab" with the cursor at 2: Left 1, Right 2, Home 0, End 2, 'q' changes
    // nothing, Backspace leaves "a" and Delete at the end removes nothing.
    const int keys[] = {CAreaEditField::c_key_left,
                        CAreaEditField::c_key_right,
                        CAreaEditField::c_key_home,
                        CAreaEditField::c_key_end,
                        'q',
                        CAreaEditField::c_key_backspace,
                        CAreaEditField::c_key_delete};
    for (int key : keys) {
        Key(*field, key);
    }
    // One call for Tab and one for each of the seven keys, including those that change no text. An
    // owner must not take this callback as proof that the text differs.
    EXPECT_EQ(changes.calls, 1 + 7);
    EXPECT_EQ(field->GetText(), "a") << "a plain key changes no text; typing comes as text input";
}

// Through the tree, as the shell delivers them: the focused field, nested
// in a panel, hears each key once, whether a key passes it or not.
TEST_F(EditField, TheTreeDeliversEachKeyOnceToTheFocusedField) {
    auto* panel = new CArea2(m_root.get(), false, 600u, 400u);
    m_root->AddArea(panel, false);
    auto* field = new CAreaEditField(panel, false, false);
    panel->AddArea(field, false);
    field->SetValue("ab", false);
    field->SetFocus();
    CCounter changes;
    field->SetOnChange(&changes, &CCounter::Count);
    // 'q' is a key the field has no edit for, while the other two move the cursor and edit. The
    // count must rise by exactly one in both cases, so a key must not reach the field a second
    // time by way of the panel.
    for (int key : {int{'q'}, CAreaEditField::c_key_left, CAreaEditField::c_key_backspace}) {
        const int before = changes.calls;
        // Starts as false for each key, as for a newly delivered event.
        bool handled = false;
        m_root->KeyDown(key, handled);
        EXPECT_EQ(changes.calls, before + 1) << key;
    }
    // Left moves the cursor from 2 to 1 and Backspace removes the "a" before it. A key delivered
    // twice would leave another text.
    EXPECT_EQ(field->GetText(), "b");
}

TEST_F(EditField, KeysAndTypingIgnoredWhenNotEditable) {
    struct CState {
        const char* name;
        std::function<void(CAreaEditField&)> set;
    };
    // Each entry takes away one condition for editing and leaves the others in place, so a failure
    // points at a single check.
    const std::vector<CState> states = {
        {"ctrl held", [](CAreaEditField&) { TestHost().ctrl = true; }},
        {"read-only", [](CAreaEditField& f) { f.SetReadOnly(true); }},
        {"unfocused", [](CAreaEditField& f) { f.ReleaseFocus(); }},
        {"disabled", [](CAreaEditField& f) { f.SetEnabled(false); }},
    };
    for (const CState& state : states) {
        SCOPED_TRACE(state.name);
        CAreaEditField* field = Field();
        CCounter changes;
        field->SetValue("abc", false);
        field->SetFocus();
        field->SetOnChange(&changes, &CCounter::Count);
        // Applied after the field has its text, focus and callback, so that the state itself is
        // what stops the keys.
        state.set(*field);
        EXPECT_FALSE(Key(*field, CAreaEditField::c_key_backspace));
        EXPECT_FALSE(Key(*field, CAreaEditField::c_key_left));
        // The flag belongs to the shared test host and not to the field. Left set, it would stop
        // the keys in the following rows as well and hide a missing check there.
        if (TestHost().ctrl) {
            // Ctrl stops keys only; typed text still comes in.
            TestHost().ctrl = false;
        } else {
            EXPECT_FALSE(Type(*field, "x"));
            EXPECT_EQ(field->GetText(), "abc");
        }
        // Byte 3 is the end of "abc", where SetValue put the cursor; the refused Left has not
        // moved it.
        EXPECT_EQ(field->GetCursor(), 3u);
        EXPECT_EQ(changes.calls, 0);
        m_root->RemoveArea(field);
    }
}

// --- numbers ---

TEST(EditFieldNumbers, ScannerAgreesWithTheRegularExpression) {
    // The lookahead asks for a digit at once or right after a dot. So "5", "5." and ".5" match,
    // while "." and "e5" do not. An exponent needs at least one digit, so "1e" fails too.
    const std::regex pattern("[+-]?(?=[.]?[0-9])[0-9]*(?:[.][0-9]*)?(?:[Ee][+-]?[0-9]+)?", std::regex::ECMAScript);
    // A sign alone has no digit and fails the pattern above, but it must be accepted as the start
    // of a number still being typed.
    const std::regex sign("[+-]");
    // Has both ends of the digit range, each character with a role in a number, and one that has
    // none. Eight characters keep the full list of short texts small enough to test.
    const std::string alphabet = "09.eE+-x";
    // The seed for the first round. The empty text is itself not compared in the loop; it has its
    // own check below, because it is accepted although the pattern rejects it.
    std::vector<std::string> texts = {""};
    unsigned compared = 0;
    for (int length = 1; length <= 5; ++length) {
        std::vector<std::string> longer;
        for (const std::string& text : texts) {
            for (char c : alphabet) {
                longer.push_back(text + c);
            }
        }
        // Replaces the shorter texts, so each round holds exactly the texts of one length: 8, then
        // 64, up to 8 to the fifth power, 32768.
        texts = longer;
        for (const std::string& text : texts) {
            const bool expected = std::regex_match(text, pattern) || std::regex_match(text, sign);
            ASSERT_EQ(CAreaEditField::IsNumerical(text), expected) << text;
            ++compared;
        }
    }
    // Makes sure the loops really covered the 37448 texts and did not pass by comparing nothing.
    EXPECT_EQ(compared, 8u + 64u + 512u + 4096u + 32768u);
    EXPECT_TRUE(CAreaEditField::IsNumerical(""));
    // A long paste is scanned, not recursed over.
    EXPECT_TRUE(CAreaEditField::IsNumerical(std::string(1000000, '7')));
    // The one bad character stands at the very end, so the scan has to get through the whole text
    // before it can refuse.
    EXPECT_FALSE(CAreaEditField::IsNumerical(std::string(1000000, '7') + "x"));
}

TEST(EditFieldNumbers, ReadsIntegersAsPercentLiDoes) {
    // The prefix picks the base: "010" is octal 8 and "0x1F" is 31. Reading stops at the first
    // character that does not fit, so "08" gives 0 and "1e3" gives 1. A text is unreadable if no
    // digit can be read at the start or if the value does not fit into 64 bits.
    const std::vector<std::tuple<std::string, bool, long long>> rows = {
        {"15", true, 15},
        {"010", true, 8},
        {"0x1F", true, 31},
        {"0x", true, 0},
        {"08", true, 0},
        {"-12abc", true, -12},
        {"+7", true, 7},
        {" 42", true, 42},
        {"1e3", true, 1},
        {"9223372036854775807", true, INT64_MAX},
        {"-9223372036854775808", true, INT64_MIN},
        {"9223372036854775808", false, 0},
        {"-9223372036854775809", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {".5", false, 0},
        {"x1", false, 0},
    };
    for (const auto& [text, readable, value] : rows) {
        long long read = 0;
        EXPECT_EQ(CAreaEditField::ReadInteger(text, read), readable) << text;
        // For an unreadable text the value is left unchecked, so callers can rely on the returned
        // flag alone.
        if (readable) {
            EXPECT_EQ(read, value) << text;
        }
    }
}

TEST_F(EditField, NumericFieldTakesNumbersAsTypedAndRefusesTheRest) {
    for (const std::string accepted : {"-", "+", ".5", "1e3", ""}) {
        CAreaEditField* field = Field(true);
        field->SetFocus();
        // SetValue skips the numeric filter, which lets the text start as "x". With all of it
        // selected, the typed text replaces it and is judged alone. An empty typed text replaces
        // it too and leaves the field empty.
        field->SetValue("x", false);
        field->SelectAll();
        EXPECT_TRUE(Type(*field, accepted));
        EXPECT_EQ(field->GetText(), accepted);
        m_root->RemoveArea(field);
    }
    for (const std::string refused : {"1-", "e5", "."}) {
        CAreaEditField* field = Field(true);
        field->SetValue("12", false);
        field->SetFocus();
        field->SelectAll();
        CCounter changes;
        field->SetOnChange(&changes, &CCounter::Count);
        // The input counts as handled although the text is refused, so it does not go on to anyone
        // else.
        EXPECT_TRUE(Type(*field, refused));
        EXPECT_EQ(field->GetText(), "12") << refused;
        // SelectAll had put the cursor at 0 and the anchor at 2.
        EXPECT_EQ(field->GetCursor(), 0u) << "the cursor stays at the start of the replaced part";
        EXPECT_FALSE(field->GetSelection());
        // The change callback runs once even though "12" is unchanged.
        EXPECT_EQ(changes.calls, 1);
        m_root->RemoveArea(field);
    }
    // A refused replacement of a selection keeps the text and ends the
    // selection at its start.
    CAreaEditField* field = Field(true);
    field->SetValue("123", false);
    field->SetFocus();
    Key(*field, CAreaEditField::c_key_home);
    Key(*field, CAreaEditField::c_key_right);
    // Shift+End selects bytes 1 to 3. Typing "x" would give "1x", which is no number, so the
    // digits stay and the cursor goes back to 1, the start of the selection.
    Key(*field, CAreaEditField::c_key_end, true);
    Type(*field, "x");
    EXPECT_EQ(field->GetText(), "123");
    EXPECT_EQ(field->GetCursor(), 1u);
    EXPECT_FALSE(field->GetSelection());
}

TEST_F(EditField, RangeAndDigitLimit) {
    CAreaEditField* field = Field(true);
    field->SetBoundaries(0, 100);
    field->SetFocus();
    // Typed one at a time because the range is tested on the whole resulting text: 1 and 15 lie in
    // 0..100, while the next digit would make 150.
    Type(*field, "1");
    Type(*field, "5");
    EXPECT_EQ(field->GetText(), "15");
    Type(*field, "0");
    EXPECT_EQ(field->GetText(), "15") << "150 lies outside 0..100";
    EXPECT_EQ(field->GetCursor(), 2u);
    Key(*field, CAreaEditField::c_key_backspace);
    Key(*field, CAreaEditField::c_key_backspace);
    // The paste is read as an integer and the field then holds the number written out again, so
    // "010" turns into "8" and the cursor stands after one byte.
    SDL_SetClipboardText("010");
    EXPECT_TRUE(Event(*field, CAreaEditField::c_event_paste));
    EXPECT_EQ(field->GetText(), "8") << "octal as %li reads it";
    EXPECT_EQ(field->GetCursor(), 1u);
    // Nothing to read: an empty text or a lone sign passes, the rest not.
    field->SelectAll();
    Type(*field, "-");
    EXPECT_EQ(field->GetText(), "-");
    Type(*field, ".");
    EXPECT_EQ(field->GetText(), "-");
    // Without the range, the "-" still in the field and the typed "500" join to -500, which lies
    // outside 0..100 and is now accepted.
    field->EnabledRange(false);
    Type(*field, "500");
    EXPECT_EQ(field->GetText(), "-500");
    // These are the widest limits possible, so no 64-bit value lies outside them. The twenty nines
    // typed next are above INT64_MAX, about 9.2e18, and must be refused instead of wrapping round
    // or being cut to the limit.
    field->SetBoundaries(INT64_MIN, INT64_MAX);
    field->SelectAll();
    Type(*field, "99999999999999999999");
    EXPECT_EQ(field->GetText(), "-500") << "beyond 64 bits is out of range";

    CAreaEditField* limited = Field(true);
    limited->SetDigitLimit(3);
    limited->SetFocus();
    // A text that is too long is shortened to what fits instead of being refused as a whole.
    Type(*limited, "12345");
    EXPECT_EQ(limited->GetText(), "123");
    EXPECT_EQ(limited->GetCursor(), 3u);

    CAreaEditField* text = Field();
    // The limit counts bytes. "ab" and the euro sign need five; a cut at four would split the
    // sign, so the cut goes back to its start at 2.
    text->SetDigitLimit(4);
    text->SetFocus();
    Type(*text, "ab" + kEuro);
    EXPECT_EQ(text->GetText(), "ab") << "the limit cuts whole characters";
    EXPECT_EQ(text->GetCursor(), 2u);
}

// --- time ---

// A field without the focus, or disabled, asks for no timer, so an idle tree
// passes it by; the focus or enabling has its caret blink again.
TEST_F(EditField, TheCaretBlinksAgainOnceFocusedOrEnabledAfterIdleFrames) {
    CAreaEditField* field = Field();
    // Caret changes over a second of frames through the tree.
    const auto blinks = [&] {
        int changes = 0;
        // 25 frames of 0.04 s make one second. The caret appears about half a second after the
        // focus, so at least one change falls within it.
        for (int i = 0; i < 25; ++i) {
            const bool before = field->GetCaretVisible();
            // Goes through the root and not straight to the field, because the point is whether
            // the tree calls a field again after passing it by.
            m_root->Timer(0.04f);
            changes += field->GetCaretVisible() != before ? 1 : 0;
        }
        return changes;
    };
    EXPECT_EQ(blinks(), 0) << "no focus";
    field->SetFocus();
    EXPECT_GT(blinks(), 0) << "focused";
    field->SetEnabled(false);
    EXPECT_EQ(blinks(), 0) << "disabled";
    // No second SetFocus is needed: disabling stops the blinking but does not take the focus away.
    field->SetEnabled(true);
    EXPECT_GT(blinks(), 0) << "enabled again";
}

TEST_F(EditField, HoldingBackspaceEmptiesOncePerHold) {
    CAreaEditField* field = Field();
    CCounter changes;
    field->SetValue("hello", false);
    field->SetFocus();
    field->SetOnChange(&changes, &CCounter::Count);
    // No key-up is sent, so from here on the key counts as held.
    Key(*field, CAreaEditField::c_key_backspace);
    EXPECT_EQ(field->GetText(), "hell");
    // 0.125 has an exact binary form, so eight steps add up to exactly one second and the check
    // can stand one step before the limit.
    for (int i = 0; i < 7; ++i) {
        field->OnTimer(0.125f);
    }
    EXPECT_EQ(field->GetText(), "hell") << "0.875 s";
    field->OnTimer(0.125f);
    EXPECT_EQ(field->GetText(), "");
    // One call for the key press that removed the "o" and one for the clearing.
    EXPECT_EQ(changes.calls, 2);
    // Still held: no second clearing; key repeats do not restart the second.
    Type(*field, "ab");
    // Acts like a key repeat: it removes the "b" at once, but the two seconds that follow do not
    // clear the "a", because this hold has already done its clearing.
    Key(*field, CAreaEditField::c_key_backspace);
    for (int i = 0; i < 50; ++i) {
        field->OnTimer(0.04f);
    }
    EXPECT_EQ(field->GetText(), "a");
    bool handled = false;
    // The key-up ends the hold. Without it, the next press would count as a repeat and could not
    // start a new second.
    field->OnKeyUp(CAreaEditField::c_key_backspace, handled);
    EXPECT_TRUE(handled);
    Key(*field, CAreaEditField::c_key_backspace);
    EXPECT_EQ(field->GetText(), "");
    Type(*field, "xyz");
    for (int i = 0; i < 8; ++i) {
        field->OnTimer(0.125f);
    }
    EXPECT_EQ(field->GetText(), "") << "a new press starts a new second";

    field->SetQuickErase(false);
    // Releases the key first, so that the next press is a new hold. Otherwise the text would
    // survive just because the old hold had done its clearing, and the setting would go untested.
    field->OnKeyUp(CAreaEditField::c_key_backspace, handled);
    Type(*field, "xyz");
    Key(*field, CAreaEditField::c_key_backspace);
    for (int i = 0; i < 50; ++i) {
        field->OnTimer(0.04f);
    }
    // The press itself still removes the "z"; the setting stops just the clearing after a second.
    EXPECT_EQ(field->GetText(), "xy");
}

// Columns of the inner rectangle holding the font colour.
int CaretPixels(const COrvelImage& image, const CRect& inner) {
    // Adds one for each pixel of exactly opaque white, so a bar gives its width times its height.
    // Glyphs are painted in the same colour, so the result means the caret alone only in a field
    // without text.
    int count = 0;
    for (int y = inner.GetTop(); y < inner.GetBottom(); ++y) {
        for (int x = inner.GetLeft(); x < inner.GetRight(); ++x) {
            count += image.GetPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == CColour8(255, 255, 255, 255)
                         ? 1
                         : 0;
        }
    }
    return count;
}

TEST_F(EditField, CaretHiddenForHalfASecondThenBlinks) {
    CAreaEditField* field = Field();
    field->SetFocus();
    std::vector<bool> shown;
    // Entry i holds the state after (i + 1) * 0.04 s: entry 11 is 0.48 s, entry 13 is 0.56 s and
    // entry 27 is 1.12 s.
    for (int frame = 0; frame < 40; ++frame) {
        field->OnTimer(0.04f);
        shown.push_back(field->GetCaretVisible());
    }
    // Hidden for the first half second, then about every half second.
    for (int frame = 0; frame < 12; ++frame) {
        EXPECT_FALSE(shown[frame]) << frame;
    }
    // Entry 12, at 0.52 s, is left open because the switch falls there and depends on how the
    // float steps add up.
    EXPECT_TRUE(shown[13]);
    EXPECT_TRUE(shown[26]);
    EXPECT_FALSE(shown[27]);
    EXPECT_FALSE(shown[39]);
    // The forty frames end in a hidden phase, so time has to run on before there is a caret to
    // paint.
    while (!field->GetCaretVisible()) {
        field->OnTimer(0.04f);
    }
    const COrvelImage picture = Paint(*field);
    EXPECT_GT(CaretPixels(picture, field->GetInnerRect()), 5) << "a line-high bar";
    // No time passes between these paints, so a missing caret comes from the read-only or disabled
    // state and not from the blinking.
    field->SetReadOnly(true);
    EXPECT_EQ(CaretPixels(Paint(*field), field->GetInnerRect()), 0);
    field->SetReadOnly(false);
    field->SetEnabled(false);
    EXPECT_EQ(CaretPixels(Paint(*field), field->GetInnerRect()), 0);
    // A new focus hides the caret again.
    field->SetEnabled(true);
    field->ReleaseFocus();
    field->SetFocus();
    EXPECT_FALSE(field->GetCaretVisible());
}

// --- clipboard ---

TEST_F(EditField, ClipboardEventsActOnlyWhileFocused) {
    CAreaEditField* field = Field();
    field->SetValue("hello world", false);
    // Puts a known text on the clipboard, so that a copy made by mistake would show.
    SDL_SetClipboardText("before");
    EXPECT_FALSE(Event(*field, CAreaEditField::c_event_copy));
    EXPECT_FALSE(Event(*field, CAreaEditField::c_event_select_all));
    EXPECT_EQ(Clipboard(), "before");

    field->SetFocus();
    EXPECT_TRUE(Event(*field, CAreaEditField::c_event_copy));
    EXPECT_EQ(Clipboard(), "hello world") << "without a selection the whole text";
    // Selects from byte 6 to the end, which is "world".
    field->Select(6);
    EXPECT_TRUE(Event(*field, CAreaEditField::c_event_copy));
    EXPECT_EQ(Clipboard(), "world");
    EXPECT_TRUE(Event(*field, CAreaEditField::c_event_cut));
    EXPECT_EQ(field->GetText(), "hello ");
    EXPECT_FALSE(field->GetSelection());
    // The cut left the cursor at the end, and each paste puts it behind the new text, so two
    // pastes append "world" twice.
    EXPECT_TRUE(Event(*field, CAreaEditField::c_event_paste));
    EXPECT_TRUE(Event(*field, CAreaEditField::c_event_paste));
    EXPECT_EQ(field->GetText(), "hello worldworld");
    EXPECT_TRUE(Event(*field, CAreaEditField::c_event_cut));
    EXPECT_EQ(field->GetText(), "") << "without a selection the whole text goes";
    EXPECT_EQ(Clipboard(), "hello worldworld");
    EXPECT_TRUE(Event(*field, CAreaEditField::c_event_cut));
    EXPECT_EQ(Clipboard(), "hello worldworld") << "an empty text copies nothing";

    field->SetValue("abc", false);
    EXPECT_TRUE(Event(*field, CAreaEditField::c_event_select_all));
    EXPECT_TRUE(field->GetSelection());
    // Selecting all puts the cursor at the start and the anchor at the end, so code that needs the
    // selected range must not take the anchor for the smaller offset.
    EXPECT_EQ(field->GetCursor(), 0u);
    EXPECT_EQ(field->GetAnchor(), 3u);
    // Set beforehand, as if another area had already taken the event.
    bool handled = true;
    field->OnUserEvent(CAreaEditField::c_event_copy, handled);
    EXPECT_EQ(Clipboard(), "hello worldworld") << "an event already handled is left alone";
    // Although the field has the focus, an event code it does not know stays unhandled.
    EXPECT_FALSE(Event(*field, 7));

    // Read-only: copying and cutting copy, nothing is removed or pasted.
    field->SetReadOnly(true);
    EXPECT_TRUE(Event(*field, CAreaEditField::c_event_cut));
    EXPECT_EQ(Clipboard(), "abc");
    EXPECT_EQ(field->GetText(), "abc");
    SDL_SetClipboardText("zzz");
    Event(*field, CAreaEditField::c_event_paste);
    EXPECT_EQ(field->GetText(), "abc");
}

TEST_F(EditField, PasteGoesThroughTheNumericFilterAndPasswordsStayOffTheClipboard) {
    CAreaEditField* field = Field(true);
    field->SetFocus();
    SDL_SetClipboardText("12a");
    // The pasted text is accepted or refused as a whole; "12a" is not shortened to "12".
    Event(*field, CAreaEditField::c_event_paste);
    EXPECT_EQ(field->GetText(), "");
    SDL_SetClipboardText("-12.5e3");
    Event(*field, CAreaEditField::c_event_paste);
    EXPECT_EQ(field->GetText(), "-12.5e3");
    // An empty clipboard pastes nothing, also over a selection.
    SDL_SetClipboardText("");
    // Unlike typing an empty text, pasting one does not remove the selected part.
    field->SelectAll();
    EXPECT_TRUE(Event(*field, CAreaEditField::c_event_paste));
    EXPECT_EQ(field->GetText(), "-12.5e3");

    CAreaEditField* secret = Field();
    secret->SetPasswordMode(true);
    secret->SetValue("hunter2", false);
    secret->SetFocus();
    SDL_SetClipboardText("public");
    // The event is handled and yet nothing is copied, so "public" stays on the clipboard. The
    // tries below cover a cut both without and with a selection.
    EXPECT_TRUE(Event(*secret, CAreaEditField::c_event_copy));
    EXPECT_TRUE(Event(*secret, CAreaEditField::c_event_cut));
    secret->SelectAll();
    EXPECT_TRUE(Event(*secret, CAreaEditField::c_event_cut));
    EXPECT_EQ(Clipboard(), "public");
    EXPECT_EQ(secret->GetText(), "hunter2") << "a cut that copies nothing removes nothing";
    // The selection outlives the refused cut, so the paste replaces "hunter2" instead of being
    // added to it.
    EXPECT_TRUE(Event(*secret, CAreaEditField::c_event_paste));
    EXPECT_EQ(secret->GetText(), "public");
}

// --- pointer ---

TEST_F(EditField, PressPlacesTheCursorByTheRenderedText) {
    CAreaEditField* field = Field();
    field->SetValue("abcdef", false);
    // Painting comes first, because the press is mapped through the rectangle of the text as last
    // drawn.
    Paint(*field);
    const CRect text = field->GetRenderedTextRect();
    ASSERT_GT(text.GetWidth(), 0);
    const int y = text.GetTop() + text.GetHeight() / 2;
    unsigned width = 0;
    unsigned height = 0;
    // The measured width of "abc" gives the border between "c" and "d". A press one pixel to
    // either side of it must go to 3, the nearest gap between characters.
    field->GetTextSize("abc", width, height);
    CCounter clicks;
    field->SetOnClick(&clicks, &CCounter::Count);
    struct CPress {
        int x;
        unsigned cursor;
    };
    const CPress presses[] = {
        {field->GetInnerRect().GetLeft() + 1, 0u},
        {text.GetLeft(), 0u},
        {text.GetRight() + 2, 6u},
        {text.GetLeft() + static_cast<int>(width) + 1, 3u},
        {text.GetLeft() + static_cast<int>(width) - 1, 3u},
    };
    for (const CPress& press : presses) {
        bool handled = false;
        field->OnMouseDown(CPoint(press.x, y), mbLeft, handled);
        EXPECT_TRUE(handled);
        EXPECT_EQ(field->GetCursor(), press.cursor) << press.x;
        EXPECT_TRUE(field->HasFocus());
    }
    // Outside the inner rectangle the cursor stays.
    bool handled = false;
    // Lies inside the field but outside the inner rectangle, so it counts as a click without
    // moving the cursor.
    field->OnMouseDown(CPoint(2, 2), mbLeft, handled);
    EXPECT_EQ(field->GetCursor(), 3u);
    handled = false;
    field->OnMouseDown(CPoint(text.GetLeft(), y), mbRight, handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(field->GetCursor(), 3u);
    // Five presses from the table, one outside the inner rectangle and one with the right button.
    // The last runs the callback as well, although it is left unhandled and moves nothing.
    EXPECT_EQ(clicks.calls, 7);

    // A press inside a two-byte character snaps to its start.
    field->SetValue(kUmlaut + kUmlaut + kUmlaut, false);
    // The new text has another width, so its rectangle has to be drawn anew before the loop reads
    // it.
    Paint(*field);
    for (int x = field->GetRenderedTextRect().GetLeft(); x < field->GetRenderedTextRect().GetRight(); ++x) {
        field->OnMouseDown(CPoint(x, y), mbLeft, handled);
        // Three characters of two bytes each start at 0, 2 and 4 and end at 6, so an odd cursor
        // would stand inside one.
        EXPECT_EQ(field->GetCursor() % 2, 0u) << x;
    }
}

TEST_F(EditField, BinarySearchFindsTheNearestPrefix) {
    CAreaEditField* field = Field();
    const std::string text = "The quick brown fox";
    // Entry n is the width of the first n bytes, with entry 0 for the empty prefix. The search
    // result is checked against all of them by trying each one.
    std::vector<unsigned> widths;
    for (unsigned n = 0; n <= text.size(); ++n) {
        unsigned w = 0;
        unsigned h = 0;
        field->GetTextSize(text.substr(0, n), w, h);
        widths.push_back(w);
    }
    // Goes five pixels past the full width to check that a position beyond the end stays within
    // the text.
    for (unsigned x = 0; x <= widths.back() + 5; ++x) {
        const unsigned n = field->BinarySearchStringPosition(x, text);
        ASSERT_LE(n, text.size());
        // No other prefix lies clearly nearer.
        for (unsigned m = 0; m <= text.size(); ++m) {
            const int mine = std::abs(static_cast<int>(widths[n]) - static_cast<int>(x));
            const int other = std::abs(static_cast<int>(widths[m]) - static_cast<int>(x));
            // One pixel of slack allows for two prefixes that lie almost equally near.
            ASSERT_LE(mine, other + 1) << "x " << x << " n " << n << " m " << m;
        }
    }
    EXPECT_EQ(field->BinarySearchStringPosition(0, ""), 0u);
    EXPECT_EQ(field->BinarySearchStringPosition(0, "W"), 0u);
    EXPECT_EQ(field->BinarySearchStringPosition(50, "W"), 1u);
}

TEST_F(EditField, DoubleClickInsideTheBoxSelectsAll) {
    CAreaEditField* field = Field();
    field->SetValue("abc", false);
    field->SetFocus();
    Paint(*field);
    const CRect text = field->GetRenderedTextRect();
    bool handled = false;
    // Three pixels past the last glyph still counts as on the text, while 30 pixels past it, tried
    // below, does not.
    field->OnMouseDblClick(CPoint(text.GetRight() + 3, 5), mbLeft, handled);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(field->GetSelection());
    EXPECT_EQ(field->GetCursor(), 0u);
    EXPECT_EQ(field->GetAnchor(), 3u);
    field->Deselect();
    handled = false;
    field->OnMouseDblClick(CPoint(text.GetRight() + 30, 5), mbLeft, handled);
    EXPECT_FALSE(handled);
    EXPECT_FALSE(field->GetSelection());
}

TEST_F(EditField, PressOutsideBlursUnlessOnTheKeyboard) {
    CArea2 keyboard(nullptr, false, 800u, 100u);
    keyboard.SetTopLeft(CPoint(0, 500));
    // The host gets a pointer to this local area. It stands at 500 to 600 from the top, well away
    // from the point at 300 that is used below as outside.
    TestHost().keyboard = &keyboard;
    CAreaEditField* field = Field();
    CCounter blurs;
    field->SetOnBlur(&blurs, &CCounter::Count);
    field->SetValue("abc", false);
    // A press in the field focuses it and shows the keyboard.
    bool handled = false;
    // Sent through the root, so the field's own offset is added. A press sent to the field alone
    // could not show what a press elsewhere does.
    m_root->MouseDown(0, CPoint(c_field_left + 150, c_field_top + 20), mbLeft, handled);
    EXPECT_TRUE(field->HasFocus());
    EXPECT_TRUE(keyboard.GetVisible());
    field->SelectAll();
    // On the keyboard: nothing changes.
    handled = false;
    // Typing on the on-screen keyboard must not end the editing it serves, so neither the focus
    // nor the selection is lost here.
    m_root->MouseDown(0, CPoint(400, 550), mbLeft, handled);
    EXPECT_TRUE(field->HasFocus());
    EXPECT_TRUE(field->GetSelection());
    EXPECT_EQ(blurs.calls, 0);
    // Elsewhere: selection gone, blur callback, focus and keyboard gone.
    handled = false;
    m_root->MouseDown(0, CPoint(400, 300), mbLeft, handled);
    EXPECT_FALSE(field->HasFocus());
    EXPECT_FALSE(field->GetSelection());
    EXPECT_EQ(blurs.calls, 1);
    EXPECT_FALSE(keyboard.GetVisible());

    // Enter hides it too.
    field->SetFocus();
    EXPECT_TRUE(keyboard.GetVisible());
    Key(*field, CAreaEditField::c_key_return);
    EXPECT_FALSE(keyboard.GetVisible());
    // Removing the focused field hides the keyboard and leaves no focus.
    field->SetFocus();
    EXPECT_TRUE(keyboard.GetVisible());
    // The field is removed while it still has the focus; a focus pointer left behind would point
    // at an area no longer in the tree.
    m_root->RemoveArea(field);
    EXPECT_FALSE(keyboard.GetVisible());
    EXPECT_EQ(m_root->GetFocus(), nullptr);
}

// --- display ---

TEST_F(EditField, WideTextIsWindowedWithDots) {
    CAreaEditField* field = Field();
    std::string text;
    // Three of each letter make 78 bytes, and a short run of letters shows which part of the text
    // was painted.
    for (char c = 'a'; c <= 'z'; ++c) {
        text += std::string(3, c);
    }
    field->SetValue(text, false);
    Paint(*field);
    const std::string unfocused = field->GetPaintedForm();
    // Stops here if the form is too short, because the substr calls below subtract 3 from its
    // size.
    ASSERT_GT(unfocused.size(), 3u);
    EXPECT_EQ(unfocused.substr(unfocused.size() - 3), "...");
    // rfind with position 0 can match at the start alone, so this asks whether the text begins
    // with the painted part.
    EXPECT_EQ(text.rfind(unfocused.substr(0, unfocused.size() - 3), 0), 0u) << unfocused;
    EXPECT_EQ(field->GetWindowStart(), 0);

    field->SetFocus();
    // 39 presses of Left can end at 39 only if they start at 78, so Deselect has to leave the
    // cursor at the end of the text. Byte 39 is the first "n", as "n" is the letter after 13
    // groups of three.
    field->Select(39);
    field->Deselect();
    for (int i = 0; i < 39; ++i) {
        Key(*field, CAreaEditField::c_key_left);
    }
    ASSERT_EQ(field->GetCursor(), 39u);
    Paint(*field);
    const std::string focused = field->GetPaintedForm();
    EXPECT_EQ(focused.substr(0, 3), "...") << focused;
    EXPECT_EQ(focused.substr(focused.size() - 3), "...") << focused;
    EXPECT_GT(field->GetWindowStart(), 0);
    // Takes off the three dots at either end and leaves the piece of the real text. The window
    // start is the byte offset of this piece in the whole text.
    const std::string window = focused.substr(3, focused.size() - 6);
    EXPECT_EQ(text.substr(static_cast<unsigned>(field->GetWindowStart()), window.size()), window);
    EXPECT_NE(window.find("nnn"), std::string::npos) << "the part around the cursor";
    unsigned width = 0;
    unsigned height = 0;
    field->GetTextSize(focused, width, height);
    // The dots count towards the width: the whole painted form has to fit between the insets on
    // both sides.
    EXPECT_LT(width, static_cast<unsigned>(field->GetInnerRect().GetWidth() - 2 * CAreaEditField::c_text_inset));

    // A press in the window maps back into the whole text.
    const CRect rendered = field->GetRenderedTextRect();
    bool handled = false;
    unsigned dots = 0;
    field->GetTextSize("...", dots, height);
    // One pixel past the leading dots is the first real character. The dots are painted but are
    // not in the text, so they must be left out when the press is turned into an offset.
    field->OnMouseDown(CPoint(rendered.GetLeft() + static_cast<int>(dots) + 1, rendered.GetTop() + 5), mbLeft, handled);
    EXPECT_EQ(field->GetCursor(), static_cast<unsigned>(field->GetWindowStart()));
}

TEST_F(EditField, PasswordPaintsOneStarPerByte) {
    CAreaEditField* field = Field();
    field->SetPasswordMode(true);
    // Three characters in 1 + 2 + 1 = 4 bytes. With a star per byte the painted form is as long as
    // the text, so the same byte offset fits both.
    field->SetValue("a" + kUmlaut + "b", false);
    Paint(*field);
    EXPECT_EQ(field->GetPaintedForm(), "****") << "one more star than characters";
}

TEST_F(EditField, SelectionInvertedAndDisabledGreyed) {
    CAreaEditField* field = Field();
    field->SetValue("MMMM", false);
    field->SetFocus();
    // The focus is new and no time has passed, so no caret is visible and the two pictures differ
    // by the selection alone.
    const COrvelImage plain = Paint(*field);
    field->SelectAll();
    const COrvelImage selected = Paint(*field);
    const CRect text = field->GetRenderedTextRect();
    // The selection is a block of the font colour with the text cut out in
    // the brush colour.
    int font = 0;
    int brush = 0;
    for (int y = text.GetTop(); y < text.GetBottom(); ++y) {
        for (int x = text.GetLeft(); x < text.GetRight(); ++x) {
            const CColour8 was = plain.GetPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            const CColour8 now = selected.GetPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            // Background that turned white belongs to the block; glyph pixels that went from
            // bright to dark belong to the text cut out of it. The second test uses thresholds
            // because smoothed glyph edges have mixed colours.
            font += now == CColour8(255, 255, 255, 255) && was == field->GetColourBrush() ? 1 : 0;
            brush += now.GetRed() < 100 && was.GetRed() > 150 ? 1 : 0;
        }
    }
    // The block must fill at least a third of the text rectangle; the rest may be glyphs.
    EXPECT_GT(font, text.GetWidth() * text.GetHeight() / 3);
    EXPECT_GT(brush, 10);

    field->SetEnabled(false);
    const COrvelImage greyed = Paint(*field);
    // Every second pixel of the frame's top edge row takes the brush.
    const int row = field->GetTextRect().GetTop() + 1;
    int checkered = 0;
    for (int x = 0; x < static_cast<int>(field->GetWidth()); ++x) {
        // Adds the result of the comparison, 1 for a pixel of the brush colour and 0 for any
        // other.
        checkered += greyed.GetPixel(static_cast<unsigned>(x), static_cast<unsigned>(row)) == field->GetColourBrush();
    }
    EXPECT_GE(checkered, static_cast<int>(field->GetWidth()) / 2);
    EXPECT_NE(greyed, selected);
}

TEST_F(EditField, LabelFollowsTheFieldAndIsDisabledWithIt) {
    CAreaEditField* field = Field(false, true);
    field->SetLabel("Name", false, false, false);
    field->SetEnabled(false);
    EXPECT_FALSE(field->GetLabelArea()->GetEnabled());
    field->SetColourPen(CColour8(255, 0, 0, 255));
    const COrvelImage picture = Paint(*field);
    // The frame took the pen's colour and kept its alpha.
    bool red = false;
    // Looks at the part from 52 on, where the frame is, and stops at the first red pixel.
    for (unsigned x = 52; x < 200 && !red; ++x) {
        const CColour8 pixel = picture.GetPixel(x, 1u);
        // Compared by thresholds, because the frame's alpha mixes the red with what lies below it.
        red = pixel.GetRed() > 150 && pixel.GetGreen() < 60;
    }
    EXPECT_TRUE(red);
}

TEST_F(EditField, FrameFollowsThePenAndTheSizeAfterTheFirstLayout) {
    const CColour8 grey(200, 200, 200, 255);
    const CColour8 red(255, 0, 0, 255);
    // Gives the reference picture: a new field that gets its pen before its first paint and so
    // cannot show a frame left over from an earlier one.
    const auto fresh = [this](const CColour8& pen) {
        CAreaEditField* field = Field(false, true);
        field->SetColourPen(pen);
        return Paint(*field);
    };
    // A frame of another width has the same left and right edges, so a
    // moved text part must show the default frame's edges at its own ends.
    const int edge = 10;
    // Returns how many edge pixels differ. The left edge is compared at two places, the moved
    // start and 52 in the reference; the right edge stays at columns 190 to 199 in both, since the
    // text part ends at 200.
    const auto sameEdges = [&](const COrvelImage& image, int left, const COrvelImage& reference) {
        int differ = 0;
        for (unsigned y = 0; y < image.GetHeight(); ++y) {
            for (int dx = 0; dx < edge; ++dx) {
                const auto right = static_cast<unsigned>(200 - edge + dx);
                differ += image.GetPixel(static_cast<unsigned>(left + dx), y) !=
                          reference.GetPixel(static_cast<unsigned>(52 + dx), y);
                differ += image.GetPixel(right, y) != reference.GetPixel(right, y);
            }
        }
        return differ;
    };
    const COrvelImage plain = fresh(grey);
    const COrvelImage redPlain = fresh(red);
    // If both pens gave the same picture, the comparisons below would prove nothing.
    ASSERT_NE(plain, redPlain);

    CAreaEditField* field = Field(false, true);
    // The pen is not set here, so this also requires the default pen to be the grey above. The
    // paint matters too: it gives the field a frame that the later pen change has to replace.
    EXPECT_EQ(Paint(*field), plain);
    field->SetColourPen(red);
    EXPECT_EQ(Paint(*field), redPlain);
    field->OnResize();
    EXPECT_EQ(Paint(*field), redPlain) << "a layout at the same size keeps the new pen";

    field->SetLabelWidth(60);
    ASSERT_EQ(field->GetTextRect().GetLeft(), 62);
    EXPECT_EQ(sameEdges(Paint(*field), 62, redPlain), 0) << "a narrower text part gets a narrower frame";
    field->SetColourPen(grey);
    // Pen and width change together with no paint between them, so the next paint has to take up
    // both. The text part now starts at 102 and is 98 wide.
    field->SetLabelWidth(100);
    ASSERT_EQ(field->GetTextRect().GetLeft(), 102);
    EXPECT_EQ(sameEdges(Paint(*field), 102, plain), 0);
}

// --- bad input ---

TEST_F(EditField, BadInputKeepsTheCursorOnCharacters) {
    CAreaEditField* field = Field();
    field->SetFocus();
    // The literal is split because a hex escape takes in all hex digits that follow, and "b" is
    // one. The bytes FF and FE never occur in UTF-8, and E2 82 is a euro sign without its last
    // byte.
    Type(*field, "a\xFF\xFE"
                 "b\xE2\x82");
    // Each bad byte becomes a replacement character of three bytes, so the cut-off sign gives two
    // of them and the text is 1 + 6 + 1 + 6 = 14 bytes long.
    EXPECT_EQ(field->GetText(), "a\xEF\xBF\xBD\xEF\xBF\xBD"
                                "b\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(field->GetCursor(), field->GetText().size());
    Key(*field, CAreaEditField::c_key_left);
    EXPECT_TRUE(OnBoundary(field->GetText(), field->GetCursor()));
    field->SetValue("\x80\x80"
                    "x",
                    false);
    EXPECT_EQ(field->GetText(), "\xEF\xBF\xBD\xEF\xBF\xBD"
                                "x");
    Key(*field, CAreaEditField::c_key_home);
    // Removes the whole replacement character, three bytes, and not just one of them.
    Key(*field, CAreaEditField::c_key_delete);
    EXPECT_EQ(field->GetText(), "\xEF\xBF\xBD"
                                "x");
    // A surrogate and an overlong form are no characters either.
    EXPECT_EQ(CAreaEditField::MakeValidUtf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    // C0 AF is a two-byte spelling of "/", which has to be written in one byte. Both bytes are
    // replaced.
    EXPECT_EQ(CAreaEditField::MakeValidUtf8("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(CAreaEditField::MakeValidUtf8(kClef + kEuro), kClef + kEuro);

    // A megabyte pasted, painted focused and unfocused.
    const std::string big(1 << 20, 'w');
    SDL_SetClipboardText(big.c_str());
    Event(*field, CAreaEditField::c_event_paste);
    // The text held one replacement character and "x", which are four bytes, before the megabyte
    // went in.
    EXPECT_EQ(field->GetText().size(), 4u + big.size());
    Paint(*field);
    // The painted form depends on the width of the field, not on the length of the text, which
    // keeps painting possible with a text of this size.
    EXPECT_LT(field->GetPaintedForm().size(), 200u);
    field->ReleaseFocus();
    Paint(*field);
    EXPECT_LT(field->GetPaintedForm().size(), 200u);
    EXPECT_EQ(field->GetPaintedForm().substr(field->GetPaintedForm().size() - 3), "...");

    // A shorter owner text puts the cursor back inside the text.
    field->SetFocus();
    field->SetValue("hello", false);
    // Puts the anchor at byte 5. The new text has two bytes, so both offsets must be brought back
    // to 2 before the next key or typing uses them.
    field->SelectAll();
    field->SetValue("hi", false);
    EXPECT_EQ(field->GetCursor(), 2u);
    EXPECT_EQ(field->GetAnchor(), 2u);
    EXPECT_FALSE(field->GetSelection());
    Type(*field, "!");
    EXPECT_EQ(field->GetText(), "hi!");

    // The select index lands on a character start.
    field->SetValue(kEuro + kEuro, false);
    // Byte 4 lies inside the second euro sign, which takes bytes 3 to 5, so the cursor goes back
    // to 3. An index past the end is held at the length, 6.
    field->Select(4);
    EXPECT_EQ(field->GetCursor(), 3u);
    field->Select(100);
    EXPECT_EQ(field->GetCursor(), 6u);
}

} // namespace area_edit_field_test
