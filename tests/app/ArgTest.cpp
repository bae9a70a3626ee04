/*
 * Checks CArg, a value tagged with a TArgumentType, by building it in many ways and reading it
 * back through copies, moves, comparisons, arithmetic, text, XML and a digest. Short builders make
 * the domain values, and tables of cases run through one loop whose failure messages name the row.
 * Loading text needs the type set beforehand, while loading XML takes it from the element. The
 * memory tests share process-wide state, namely the allocation hook of COrvelImage, a counter
 * beside it and the blocks CArg keeps for reuse, so they reset or warm it up before they measure.
 */
#include "app/Arg.h"

#include "app/CmdItem.h"
#include "app/Logger.h"
#include "base/Hash.h"
#include "base/sha1.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace {

CColour16 Rgb(unsigned char r, unsigned char g, unsigned char b) {
    return CColour16(r, g, b);
}

// Sets the four further channels explicitly, so their defaults are zeros put there by the setters
// and not whatever the three-part constructor leaves. The storage text lists the channels in this
// same parameter order: Widened(255, 0, 128, 1, 2, 3, 4) has cold 1, warm 2, amber 3 and UV 4.
CColour16 Widened(unsigned char r, unsigned char g, unsigned char b, unsigned char cold = 0, unsigned char warm = 0,
                  unsigned char amber = 0, unsigned char uv = 0) {
    CColour16 colour(r, g, b);
    colour.SetCold(cold);
    colour.SetWarm(warm);
    colour.SetAmber(amber);
    colour.SetUv(uv);
    return colour;
}

// The constructor call takes three parts, so the fourth goes in afterwards through its setter.
// Time(0, 0, 0, 50) is expected to sort below a timecode of one second.
CTime Time(unsigned char h, unsigned char m, unsigned char s, unsigned hundreds = 0) {
    CTime time(h, m, s);
    time.SetHundreds(hundreds);
    return time;
}

// The channel counts from zero and is signed, because -1 is used below as a channel that matches
// others. Midi(mtNoteOn, 0, 60) equals the packed number 0x903C: 9 for the note-on message, 0 for
// the channel and 0x3C, which is 60, for the index.
CMidiAddress Midi(TMidiMessageType type, int channel, unsigned char index) {
    CMidiAddress address;
    address.SetMessageType(type);
    address.SetChannel(channel);
    address.SetIndex(index);
    return address;
}

// Sets all four parts, so two calls with the same arguments give values that compare equal
// whatever a default CFx holds.
CFx Fx(TShape shape, float speed, float size, float phase) {
    CFx fx;
    fx.SetShape(shape);
    fx.SetSpeed(speed);
    fx.SetSize(size);
    fx.SetPhase(phase);
    return fx;
}

// The universe is stored counting from zero but written counting from one, while the address is
// the same in both forms. Dmx(2, 100) therefore has the text "3:100", and Dmx(0, 1) has "1:1".
CDmxAddress Dmx(uint8_t universe, uint16_t address) {
    CDmxAddress dmx;
    dmx.universe = universe;
    dmx.address = address;
    return dmx;
}

// The decimal bytes are multiples of 17, so in hexadecimal they read 00:11:22:33:44:55, the text
// the label and storage tests expect.
CMacAddress Mac() {
    const unsigned char bytes[6] = {0, 17, 34, 51, 68, 85};
    return CMacAddress(bytes);
}

// Hashes the characters without the terminating null, since strlen stops before it. The result
// arrives as five words of 32 bits, the 160 bits of a SHA-1 digest, and CDigest is built from
// those words.
CDigest DigestOf(const char* text) {
    SHA1 sha;
    sha.Input(text, static_cast<unsigned>(std::strlen(text)));
    unsigned words[5];
    sha.Result(words);
    return CDigest(words);
}

// Changes the tag of a copy and leaves its stored number alone. This reaches types that have no
// constructor of their own here: a Percentage is a retagged Float, and OfType(arCueCondition,
// CArg(2u)) must equal CArg(ccWait), whose number is also 2.
CArg OfType(TArgumentType type, const CArg& value) {
    CArg arg(value);
    arg.SetType(type);
    return arg;
}

// Gives the text to a value that already has its type, so an Action or Actionlist can carry a name
// without a reference to a real object.
CArg WithText(TArgumentType type, const std::string& text) {
    CArg arg(type);
    arg.SetString(text);
    return arg;
}

// ---------------------------------------------------------------- types

struct MadeBy {
    TArgumentType type;
    // A function and not a finished value, so that the constructor runs inside the loop and the
    // overload is chosen by the exact argument written in the row.
    std::function<CArg()> make;
};

// The overloads are easy to confuse. A string literal converts to bool by a built-in conversion,
// which C++ prefers to building a std::string, so without a constructor for character pointers
// "literal" would become a Bool. Likewise 2.5 is a double and must still end as a Float. Rows such
// as CArg(arActionlist) pass the type itself and give an empty value of that type.
TEST(Arg, EveryConstructorSetsItsType) {
    CWeekdayAndTime weekly;
    weekly.SetDay(dwMonday);
    const std::vector<MadeBy> cases = {
        {arFloat, [] { return CArg(0.25f); }},
        {arFloat, [] { return CArg(2.5); }},
        {arUnsigned, [] { return CArg(7u); }},
        {arString, [] { return CArg(std::string("text")); }},
        {arString, [] { return CArg("literal"); }},
        {arColour, [] { return CArg(Rgb(1, 2, 3)); }},
        {arColour, [] { return CArg(CColour8(0xFF030201u)); }},
        {arPlayState, [] { return CArg(psPaused); }},
        {arBool, [] { return CArg(true); }},
        {arCoordinate, [] { return CArg(CCoordinate(0.5f, 0.5f)); }},
        {arTime, [] { return CArg(Time(1, 2, 3)); }},
        {arMidiAddress, [] { return CArg(Midi(mtNoteOn, 1, 60)); }},
        {arCommand, [] { return CArg(pcGo); }},
        {arCueCondition, [] { return CArg(ccFollow); }},
        {arCueState, [] { return CArg(csRunning); }},
        {arPlaybackFunction, [] { return CArg(arPlaybackFunction); }},
        {arShape, [] { return CArg(Fx(shCircle, 0.5f, 1.0f, 0.0f)); }},
        {arFrame, [] { return CArg(CFrame()); }},
        {arDate, [] { return CArg(CDate(2024, 2, 29)); }},
        {arDateAndTime, [] { return CArg(CDateAndTime()); }},
        {arWeekdayAndTime, [weekly] { return CArg(weekly); }},
        {arTempoDivider, [] { return CArg(td1_2); }},
        {arAction, [] { return CArg(static_cast<CAction*>(nullptr)); }},
        {arActionlist, [] { return CArg(arActionlist); }},
        {arIpAddress, [] { return CArg(CIpAddress("10.0.0.1:5")); }},
        {arVersion, [] { return CArg(CVersion(1, 2, 3)); }},
        {arDigest, [] { return CArg(DigestOf("abc")); }},
        {arDmxAddress, [] { return CArg(Dmx(2, 100)); }},
        {arRange, [] { return CArg(CDmxRange(rtLinear, 1, 0, 255)); }},
        {arMacAddress, [] { return CArg(Mac()); }},
        {arPath, [] { return CArg(std::filesystem::path("/tmp/x")); }},
        {arMoney, [] { return CArg(CMoney(1.25)); }},
        {arImage, [] { return CArg(COrvelImage(2, 2, CColour8())); }},
        {arPercentage, [] { return CArg(arPercentage); }},
        {arPoint, [] { return CArg(CPoint(3, 4)); }},
        {arCueNumber, [] { return CArg(CCueNumber(12, 5)); }},
        {arUdpMessage, [] { return CArg(CUdpMessage(Time(1, 0, 0), CIpAddress("1.2.3.4:5"), "hello")); }},
        {arMidiMessage, [] { return CArg(CMidiMessage(Time(1, 0, 0))); }},
        {arConnection, [] { return CArg(CConnection(CIpAddress("1.2.3.4"))); }},
        {arTimecode, [] { return CArg(CTimecode(Time(0, 0, 1))); }},
        {arUnknown, [] { return CArg(); }},
        {arBytes, [] { return CArg(std::vector<unsigned char>{1}); }},
    };
    for (const MadeBy& c : cases) {
        const CArg arg = c.make();
        EXPECT_EQ(arg.GetType(), c.type) << CArg::TypeToString(c.type);
        // The copy keeps the type and the value.
        EXPECT_EQ(CArg(arg).GetType(), c.type);
    }
}

TEST(Arg, TypeNames) {
    // Stops at arUnknown on purpose: arBytes lies beyond it, and its name does not read back to
    // its type. A type inserted before arUnknown enters this loop without a change here.
    for (uint32_t n = 0; n <= arUnknown; ++n) {
        const auto type = static_cast<TArgumentType>(n);
        const std::string name = CArg::TypeToString(type);
        // Asserted before the reverse lookup, because an empty name reads as arUnknown and would
        // hide which type lacks a name. The number is streamed since there is no name to show.
        ASSERT_FALSE(name.empty()) << n;
        EXPECT_EQ(CArg::StringToType(name), type) << name;
    }
    EXPECT_EQ(CArg::TypeToString(arWeekdayAndTime), "Weekday and Time");
    EXPECT_EQ(CArg::TypeToString(arMidiAddress), "MIDI Address");
    EXPECT_EQ(CArg::TypeToString(arBytes), "Bytes");
    // One past the last type has no name and gives an empty text, so a number outside the
    // enumeration can still be passed in.
    EXPECT_EQ(CArg::TypeToString(static_cast<TArgumentType>(arBytes + 1)), "");
    // No reader makes a byte block.
    EXPECT_EQ(CArg::StringToType("Bytes"), arUnknown);
    // Names match without regard to case but must match whole: "FLOAT" is found, while "Floats"
    // falls back to arUnknown. That fallback means a caller cannot tell a misspelt name from the
    // name "Unknown" itself.
    EXPECT_EQ(CArg::StringToType("float"), arFloat);
    EXPECT_EQ(CArg::StringToType("FLOAT"), arFloat);
    EXPECT_EQ(CArg::StringToType("udp message"), arUdpMessage);
    EXPECT_EQ(CArg::StringToType("Unknown"), arUnknown);
    EXPECT_EQ(CArg::StringToType(""), arUnknown);
    EXPECT_EQ(CArg::StringToType("Floats"), arUnknown);
}

TEST(Arg, EmptyState) {
    // A default value and one made from a bare type must read the same through these getters. The
    // range 0 to 1 with a default of 0.5 is thus present from construction, also in a type such as
    // Time that has no use for it.
    for (const CArg& arg : {CArg(), CArg(arTime)}) {
        EXPECT_EQ(float(arg), 0.0f);
        EXPECT_EQ(arg.GetMin(), 0.0f);
        EXPECT_EQ(arg.GetMax(), 1.0f);
        EXPECT_EQ(arg.GetDefault(), 0.5f);
        EXPECT_EQ(arg.GetUnsigned(), 0u);
        EXPECT_FALSE(bool(arg));
        EXPECT_EQ(arg.GetString(), "");
        EXPECT_EQ(arg.GetAction(), nullptr);
        EXPECT_EQ(arg.GetActionlist(), nullptr);
        EXPECT_EQ(arg.GetCountColour(), 0u);
    }
    EXPECT_EQ(CArg().GetType(), arUnknown);
    // The colour slots of an empty value are all-zero colours.
    EXPECT_EQ(CArg(arColour).GetColour(2), CColour16(0, 0, 0, 0));
    // The double is stored as a float. 2.5 has an exact binary form, so the comparison needs no
    // tolerance.
    EXPECT_EQ(float(CArg(2.5)), 2.5f);
}

// ---------------------------------------------------------------- copying

TEST(Arg, CopyingTakesOnlyTheMembersOfTheType) {
    // A Float that also carries a text, a state reached by calling SetString on a number. The
    // steps below show that copying goes by the type tag: the number and its range travel, the
    // text does not.
    CArg source(0.75f);
    source.SetString("hidden");
    source.SetMin(-1.0f);

    // A copy-constructed Float starts empty apart from what it copies.
    const CArg copy(source);
    EXPECT_EQ(copy.GetString(), "");
    EXPECT_EQ(float(copy), 0.75f);
    EXPECT_EQ(copy.GetMin(), -1.0f);

    // An assigned-to value keeps its old text unseen until the type is String again.
    CArg target("kept");
    target = source;
    EXPECT_EQ(target.GetType(), arFloat);
    EXPECT_EQ(target.GetString(), "kept");
    // Changing the tag back uncovers the text that was there before the Float was assigned.
    // Assignment therefore does not wipe members the new type does not use, unlike AssignFresh
    // further down.
    target.SetType(arString);
    EXPECT_EQ(target, CArg("kept"));

    // A String copies its text and nothing else.
    CArg text("words");
    CArg number(3.0f);
    number = text;
    EXPECT_EQ(number.GetString(), "words");
    // The number from before the assignment is still there under the String tag, as a String
    // brings nothing but its text.
    EXPECT_EQ(float(number), 3.0f);

    // An Unsigned copies its number and its text.
    CArg counted(5u);
    counted.SetString("five");
    EXPECT_EQ(CArg(counted).GetString(), "five");
    EXPECT_EQ(CArg(counted).GetUnsigned(), 5u);

    // A Path copies only the path.
    CArg path(std::filesystem::path("/a/b"));
    path.SetString("label");
    EXPECT_EQ(CArg(path).GetPath(), "/a/b");
    EXPECT_EQ(CArg(path).GetString(), "");

    // Self-assignment, through an alias.
    CArg self(CTime(1, 2, 3));
    const CArg& same = self;
    self = same;
    EXPECT_EQ(self, CArg(CTime(1, 2, 3)));
}

TEST(Arg, ImageCopiesOwnTheirPixels) {
    COrvelImage image(2, 2, CColour8(0u));
    image.SetPixel(1, 1, CColour8(0xFF0000FFu));
    CArg a(image);
    CArg b(a);
    EXPECT_EQ(a, b);
    // Equal pictures at different addresses: the copy must have pixels of its own, or an edit
    // through one value would show in the other.
    EXPECT_NE(COrvelImage(a).GetData(), COrvelImage(b).GetData());

    COrvelImage changed(image);
    changed.SetPixel(0, 0, CColour8(0x01000000u));
    // Replaces the whole picture in b. The two checks that follow show that b changed and that a
    // still equals the picture it was built from.
    b = CArg(changed);
    EXPECT_NE(a, b);
    EXPECT_EQ(COrvelImage(a), image);

    // Only an Image copies the image.
    CArg other(1.0f);
    other = a;
    // The picture is now held by a value tagged Float. Assigning that value to plain must bring
    // over the number alone, so plain reports a picture of size 0.
    other.SetType(arFloat);
    CArg plain(2.0f);
    plain = other;
    EXPECT_EQ(COrvelImage(plain).GetSize(), 0u);
}

// ---------------------------------------------------------------- byte blocks

std::vector<unsigned char> ArgTestBytes(size_t count, unsigned char salt) {
    std::vector<unsigned char> bytes(count);
    for (size_t i = 0; i < count; ++i) {
        // Gives a repeatable pattern in which neighbouring bytes differ. With salt 3 it runs 3,
        // 10, 17 and so on; the cast keeps the low eight bits, so index 37 gives 259 + 3 = 262,
        // stored as 6. A different salt shifts the whole pattern.
        bytes[i] = static_cast<unsigned char>(i * 7 + salt);
    }
    return bytes;
}

// Copies the bytes out, because GetBytes returns a view into the value's own block. The vector
// stays as it was when the value is refilled later.
std::vector<unsigned char> BytesOf(const CArg& value) {
    const std::span<const unsigned char> bytes = value.GetBytes();
    return {bytes.begin(), bytes.end()};
}

// Counts that do not fill whole pixels keep their exact count; beyond the
// most a block holds the bytes are cut.
TEST(Arg, AByteBlockHoldsItsBytesExactly) {
    // The counts cover nothing at all, a single byte, sizes that end inside a pixel, the exact
    // limit and three bytes beyond it. In the last case kept becomes c_max_bytes, so the final
    // three bytes are expected to be gone and the rest intact.
    for (const size_t count : {size_t{0}, size_t{1}, size_t{5}, size_t{512}, size_t{576}, size_t{CArg::c_max_bytes},
                               size_t{CArg::c_max_bytes + 3}}) {
        const std::vector<unsigned char> bytes = ArgTestBytes(count, 3);
        const CArg value(bytes);
        EXPECT_EQ(value.GetType(), arBytes) << count;
        const size_t kept = std::min<size_t>(count, CArg::c_max_bytes);
        EXPECT_EQ(BytesOf(value), std::vector<unsigned char>(bytes.begin(), bytes.begin() + kept)) << count;
        const CArg copy(value);
        EXPECT_EQ(copy, value) << count;
        EXPECT_EQ(BytesOf(copy), BytesOf(value)) << count;
    }
    // Every other type holds none, a byte block turned into one too.
    CArg changed(ArgTestBytes(8, 1));
    // Assigning a number changes the type, and GetBytes answers by type. The picture in the list
    // below makes the same point: it has pixels but no bytes to give.
    changed = 2.0f;
    for (const CArg& other : {CArg(), CArg(5u), CArg(COrvelImage(2, 1, CColour8(1, 2, 3, 4))), changed}) {
        EXPECT_TRUE(other.GetBytes().empty()) << CArg::TypeToString(other.GetType());
    }
}

TEST(Arg, ByteBlocksCompareByCountAndBytes) {
    const CArg five(ArgTestBytes(5, 0));
    // The same five bytes followed by three zeros. Whatever fills the rest of a last pixel must
    // not make this equal to the five-byte block, so the count has to take part in the comparison.
    std::vector<unsigned char> padded = ArgTestBytes(5, 0);
    padded.resize(8, 0);
    std::vector<unsigned char> last = ArgTestBytes(5, 0);
    // Flips the lowest bit of the fifth and last byte, the one a comparison of whole pixels alone
    // could miss.
    last[4] ^= 1;
    EXPECT_EQ(five, CArg(ArgTestBytes(5, 0)));
    EXPECT_NE(five, CArg(padded));
    EXPECT_NE(five, CArg(last));
    // An empty block still differs from an empty value of another type, since the type is compared
    // as well.
    EXPECT_NE(CArg(std::vector<unsigned char>{}), CArg(arUnknown));
    EXPECT_EQ(CArg(std::vector<unsigned char>{}), CArg(std::vector<unsigned char>{}));
}

// A copy owns its bytes: a producer refilling its value in place never
// changes a report already queued.
TEST(Arg, AByteBlockCopyKeepsItsBytesWhenTheSourceIsRefilled) {
    CArg producer;
    // EditBytes turns the value into a byte block of the given size and returns a writable view of
    // it. The view belongs to the producer, so the copies have to be taken after the fill and
    // before the next call.
    const std::span<unsigned char> first = producer.EditBytes(576);
    std::fill(first.begin(), first.end(), 1);
    const CArg queued(producer);
    // Starts as an Unsigned, so that assignment over another type is covered alongside copy
    // construction.
    CArg slot(5u);
    slot = producer;
    const std::span<unsigned char> second = producer.EditBytes(576);
    std::fill(second.begin(), second.end(), 2);
    EXPECT_EQ(BytesOf(queued), std::vector<unsigned char>(576, 1));
    EXPECT_EQ(BytesOf(slot), std::vector<unsigned char>(576, 1));
    EXPECT_EQ(BytesOf(producer), std::vector<unsigned char>(576, 2));
}

// The hook's lambdas capture nothing, so they count through a variable at namespace scope. The two
// tests that use it set it to zero just before installing the hook.
unsigned g_arg_test_pixel_blocks = 0;

// A value refilled cycle after cycle, and a slot assigned the same size
// again, keep their pixels: no block is made after the first.
TEST(Arg, RefilledByteBlocksKeepTheirPixels) {
    CArg producer;
    CArg slot;
    // Warm-up: producer and slot get their pixels here, before the hook is installed. The blocks
    // made by these two lines are the ones allowed, and their addresses are remembered for the
    // comparison at the end.
    producer.EditBytes(576);
    slot = producer;
    const unsigned char* produced = producer.GetBytes().data();
    const unsigned char* slotted = slot.GetBytes().data();
    g_arg_test_pixel_blocks = 0;
    // The hook is static and so serves the pictures of the whole program. It counts a call and
    // returns false, the answer that asks for no failure.
    COrvelImage::i_fail_allocation = [] {
        ++g_arg_test_pixel_blocks;
        return false;
    };
    for (unsigned cycle = 0; cycle < 5; ++cycle) {
        const std::span<unsigned char> bytes = producer.EditBytes(576);
        std::fill(bytes.begin(), bytes.end(), static_cast<unsigned char>(cycle));
        slot = producer;
    }
    // Taken out before the checks, because BytesOf, the comparisons and later tests should not run
    // with the counter attached.
    COrvelImage::i_fail_allocation = nullptr;
    EXPECT_EQ(g_arg_test_pixel_blocks, 0u);
    EXPECT_EQ(producer.GetBytes().data(), produced);
    EXPECT_EQ(slot.GetBytes().data(), slotted);
    // The last of the five cycles fills with 4, so the slot must hold that. This rules out a slot
    // that keeps its address merely because it was not updated.
    EXPECT_EQ(BytesOf(slot), std::vector<unsigned char>(576, 4));
}

// A report's size steps between powers of two as fades come and go: once
// its block has held the largest, smaller and larger ones again fill it.
TEST(Arg, AByteBlockSteppingDownAndUpKeepsItsBlock) {
    CArg producer;
    // The largest size comes first so that the block has room for it. The address is read after
    // stepping down to 2048, and the later sizes, none above 4096, must all fit into that same
    // block.
    producer.EditBytes(4096);
    producer.EditBytes(2048);
    const unsigned char* block = producer.GetBytes().data();
    g_arg_test_pixel_blocks = 0;
    COrvelImage::i_fail_allocation = [] {
        ++g_arg_test_pixel_blocks;
        return false;
    };
    for (const unsigned size : {4096u, 2048u, 1024u, 4096u, 6u, 2048u}) {
        const std::span<unsigned char> bytes = producer.EditBytes(size);
        // The cast keeps the low eight bits, so 4096, 2048 and 1024 fill with 0 and the size 6
        // fills with 6. After the six-byte step the 2048 zeros must cover those sixes again, and
        // the length of the vector compared tells the larger sizes apart.
        std::fill(bytes.begin(), bytes.end(), static_cast<unsigned char>(size));
        ASSERT_EQ(BytesOf(producer), std::vector<unsigned char>(size, static_cast<unsigned char>(size))) << size;
    }
    COrvelImage::i_fail_allocation = nullptr;
    EXPECT_EQ(g_arg_test_pixel_blocks, 0u);
    EXPECT_EQ(producer.GetBytes().data(), block);
}

// Bytes have no text: no show file, command text or log line carries one,
// and its name reaches none of them either.
TEST(Arg, AByteBlockReachesNoFileLogOrText) {
    const CArg bytes(ArgTestBytes(16, 9));
    TiXmlElement parent("p");
    bytes.Save(&parent);
    // Save adds no element at all for a byte block. Types without a text, such as Command, still
    // write an element with their name, so this is a rule of its own.
    EXPECT_EQ(parent.FirstChild(), nullptr);
    EXPECT_EQ(bytes.SaveToString(), "");
    EXPECT_EQ(bytes.GetLabel(), "");
    EXPECT_EQ(ArgumentToString(bytes), "");

    CCmdItem item(TCmdRecepient::Universe, TCmdCommand::Notify);
    // A copy taken before the arguments are set. If both marshal to the same text, the byte blocks
    // left no trace in it, not even a type name or a placeholder.
    CCmdItem fresh(item);
    item.SetArgument1(bytes);
    item.SetArgument2(bytes);
    EXPECT_EQ(item.Marshal(), fresh.Marshal());

    // IsWritable is about getting an element, not about having a useful text: Play State and
    // Command count as writable although their content is not read back.
    for (uint32_t n = 0; n <= arUnknown; ++n) {
        EXPECT_TRUE(CArg::IsWritable(static_cast<TArgumentType>(n))) << n;
    }
    EXPECT_FALSE(CArg::IsWritable(arBytes));
}

// The text, path and references live in a block made on demand: a value
// refilled in place keeps it, an empty text needs none, and every value
// reads the same with or without one.
TEST(Arg, RareMembersBlock) {
    // Every cue change and queue slot holds values: keep them small.
    EXPECT_LE(sizeof(CArg), 48u);
    // A show's mirror moves hundreds of thousands of items each way.
    EXPECT_LE(sizeof(CCmdItem), 144u);

    // Long enough that a std::string does not keep it in its own small buffer in the common
    // libraries. The two addresses below then tell different things: one is the string object
    // inside the value's block, the other the characters that string holds.
    const std::string long_text(64, 'x');
    CArg slot(long_text);
    const std::string* block = &slot.GetString();
    const char* characters = slot.GetString().data();
    const CArg other(std::string(64, 'y'));
    // Both texts have 64 characters, so the assignment can reuse the buffer. If the block were
    // remade, either pointer could change.
    slot = other;
    EXPECT_EQ(slot, other);
    EXPECT_EQ(&slot.GetString(), block);
    EXPECT_EQ(slot.GetString().data(), characters);

    // An empty text, copied or moved, empties the kept one.
    slot = CArg("");
    EXPECT_EQ(slot.GetString(), "");
    EXPECT_EQ(slot, CArg(arString));
    slot = CArg(long_text);
    CArg empty(arString);
    // The moved-from value has an empty text and the target a long one. Skipping the move because
    // there is nothing to take would leave the old 64 characters visible.
    slot = std::move(empty);
    EXPECT_EQ(slot.GetString(), "");

    // A moved String takes its text; the target's path stays unseen, and a
    // fresh target gets no path of the source.
    CArg source(long_text);
    CArg target(std::filesystem::path("/kept"));
    target = std::move(source);
    EXPECT_EQ(target.GetString(), long_text);
    // The target was a Path before the text was moved into it. As with copying, the move leaves
    // the member the String type does not use.
    EXPECT_EQ(target.GetPath(), "/kept");
    CArg labelled(std::filesystem::path("/p"));
    // Makes a String that still has a path behind it. Moving it into a new value must bring over
    // the label and not the path, so taking over the whole block unchanged would not do.
    labelled.SetType(arString);
    labelled.SetString("label");
    const CArg moved(std::move(labelled));
    EXPECT_EQ(moved.GetString(), "label");
    EXPECT_EQ(moved.GetPath(), "");
    // A moved-from value stays usable.
    labelled = CArg("again");
    EXPECT_EQ(labelled, CArg("again"));

    // Values without a block read as empty.
    const CArg number(1.0f);
    EXPECT_EQ(number.GetString(), "");
    EXPECT_EQ(std::string(number), "");
    EXPECT_EQ(number.GetPath(), "");
    EXPECT_EQ(number.GetAction(), nullptr);
    EXPECT_EQ(number.GetActionlist(), nullptr);
    // A null reference and an empty path carry nothing, so values made from them must equal those
    // made from the type alone.
    EXPECT_EQ(CArg(static_cast<CAction*>(nullptr)).GetAction(), nullptr);
    EXPECT_EQ(CArg(std::filesystem::path()), CArg(arPath));
    CArg loaded(arPath);
    loaded.LoadFromString("");
    EXPECT_EQ(loaded, CArg(arPath));
    loaded.LoadFromString("/x");
    EXPECT_EQ(loaded.GetPath(), "/x");
    // Loading an empty text must clear a path loaded earlier, and not count as nothing to read.
    loaded.LoadFromString("");
    EXPECT_EQ(loaded.GetPath(), "");
}

// Values whose bytes run past what a value keeps in place: each reads back
// whole through every copy, move and fresh assignment, over values of every
// size, and a smaller one written over a larger reads as itself.
TEST(Arg, LargeValuesReadBackWholeThroughEveryCopy) {
    // The first colour has its cold channel set and the other three their UV channel, so a copy
    // that lost the end of a colour would no longer compare equal.
    CArg four(Widened(1, 2, 3, 4));
    four.AddColour(Widened(5, 5, 5, 0, 0, 0, 5));
    four.AddColour(Widened(6, 6, 6, 0, 0, 0, 6));
    four.AddColour(Widened(7, 7, 7, 0, 0, 0, 7));
    CArg two(Rgb(1, 2, 3));
    two.AddColour(Rgb(9, 8, 7));
    CFrame frame;
    frame.Set0(0.25f);
    frame.SetRota(0.75f);
    CDateAndTime moment;
    moment.SetDate(CDate(2024, 2, 29));
    moment.SetTime(Time(23, 59, 58, 7));
    CWeekdayAndTime weekly;
    weekly.SetTime(Time(6, 30, 0));
    weekly.EnableDay(dwFriday, true);
    CMidiMessage midi(Time(0, 0, 1));
    midi.SetAddress(Midi(mtNoteOn, 3, 60));
    midi.SetValueReal(99);
    const std::vector<CArg> values{four,
                                   two,
                                   CArg(frame),
                                   CArg(moment),
                                   CArg(weekly),
                                   CArg(midi),
                                   CArg(CUdpMessage(Time(1, 2, 3), CIpAddress("10.1.2.3:7000"), "a message of text")),
                                   CArg(DigestOf("abc")),
                                   CArg(Rgb(4, 5, 6)),
                                   CArg(Time(1, 2, 3)),
                                   CArg(std::string(40, 't')),
                                   CArg(0.5f)};
    // An assignment keeps the members the type does not use, so only what
    // the type shows is compared; every other copy is compared whole.
    const auto same = [](const CArg& got, const CArg& wanted, const std::string& where, bool whole = true) {
        EXPECT_EQ(got, wanted) << where;
        EXPECT_EQ(got.SaveToString(), wanted.SaveToString()) << where;
        EXPECT_EQ(got.GetLabel(), wanted.GetLabel()) << where;
        if (!whole) {
            return;
        }
        EXPECT_EQ(got.GetCountColour(), wanted.GetCountColour()) << where;
        // Reads the four slots whatever the count says, so leftovers behind the last counted
        // colour are found as well.
        for (unsigned i = 0; i < 4; ++i) {
            EXPECT_EQ(got.GetColour(i), wanted.GetColour(i)) << where << " colour " << i;
        }
        EXPECT_TRUE(static_cast<CFrame>(got) == static_cast<CFrame>(wanted)) << where;
        EXPECT_EQ(static_cast<CUdpMessage>(got), static_cast<CUdpMessage>(wanted)) << where;
    };
    // With twelve values this makes 144 pairs of a new value written over an old one. Each pair
    // goes through plain assignment, AssignFresh and move assignment; the first and last are
    // compared by what the type shows, the middle one in full.
    for (size_t a = 0; a < values.size(); ++a) {
        const CArg& wanted = values[a];
        same(CArg(wanted), wanted, "copy of " + std::to_string(a));
        CArg source(wanted);
        const CArg moved(std::move(source));
        same(moved, wanted, "move of " + std::to_string(a));
        // The moved-from value stays usable.
        source = wanted;
        same(source, wanted, "refilled " + std::to_string(a));
        for (size_t b = 0; b < values.size(); ++b) {
            const std::string where = std::to_string(a) + " over " + std::to_string(b);
            CArg copied(values[b]);
            copied = wanted;
            same(copied, wanted, "copied " + where, false);
            CArg fresh(values[b]);
            fresh.AssignFresh(wanted);
            same(fresh, wanted, "fresh " + where);
            CArg taken(values[b]);
            CArg given(wanted);
            taken = std::move(given);
            same(taken, wanted, "moved " + where, false);
        }
    }
    // Equality sees the bytes kept out of place.
    CArg other_last(Widened(1, 2, 3, 4));
    other_last.AddColour(Widened(5, 5, 5, 0, 0, 0, 5));
    other_last.AddColour(Widened(6, 6, 6, 0, 0, 0, 6));
    other_last.AddColour(Widened(8, 8, 8, 0, 0, 0, 8));
    EXPECT_NE(other_last, four);
    CArg three(Rgb(1, 2, 3));
    three.AddColour(Rgb(9, 8, 7));
    // The third slot holds just one step of blue, while in the other value it is empty. The first
    // two colours agree, so the difference rests on this slot.
    three.AddColour(Rgb(0, 0, 1));
    EXPECT_NE(three, two);
    CFrame turned = frame;
    turned.SetRota(0.5f);
    EXPECT_NE(CArg(turned), CArg(frame));
    EXPECT_EQ(CArg(turned), CArg(turned));
}

// A value let go on a thread leaves its block to the next one made there, so
// that a cycle's temporaries of the larger kinds allocate nothing; the block
// comes empty.
TEST(Arg, ABlockLetGoServesTheNextValueOfTheThread) {
    const COrvelImage* first = nullptr;
    {
        CArg temporary(COrvelImage(2, 2, CColour8(1, 2, 3, 4)));
        // Fills text, picture and references, so that what the next value must find empty was in
        // fact used before.
        temporary.SetString(std::string(40, 'x'));
        // The addresses 0x10 and 0x20 are mere marks that differ from null. Nothing in these tests
        // reads through them; they are stored, copied and compared as pointers.
        temporary.SetReferences(reinterpret_cast<CActionlist*>(0x10), reinterpret_cast<CAction*>(0x20));
        // Remembered for its address alone. The value is gone after the closing brace, so the
        // pointer is compared below and not followed.
        first = &temporary.GetImage();
    }
    CArg next(arString);
    next.SetString("y");
    // An empty picture is answered without the block; the block's own
    // picture shows that it is the one let go.
    EXPECT_EQ(&next.EditImage(), first);
    EXPECT_EQ(next.GetString(), "y");
    EXPECT_EQ(next.GetImage().GetData(), nullptr);
    EXPECT_EQ(next.GetImage().GetSize(), 0u);
    EXPECT_EQ(next.GetAction(), nullptr);
    EXPECT_EQ(next.GetActionlist(), nullptr);
    EXPECT_EQ(next.GetPath(), "");
}

// Values let go on a thread beyond the few blocks it keeps hand theirs to
// the other threads in batches, up to a bound: a wave's text answers are made
// on the engine thread and let go on the GUI thread. Unused, they are freed.
TEST(Arg, BlocksLetGoBeyondAThreadsOwnServeOtherThreads) {
    // Whatever other tests left.
    CArg::DropIdleBlocks(0);
    // The counts below are absolute numbers, so the test ends here if the store is not empty.
    ASSERT_EQ(CArg::GetSharedBlocks(), 0u);
    const auto let_go = [](size_t count) {
        // Runs on a thread of its own and joins it. When join returns, the thread has destroyed
        // its values and its thread-local state, so the shared count no longer changes while it is
        // read.
        std::thread([count] {
            std::vector<CArg> texts;
            // Reserved ahead, so the values are not moved or copied while the vector grows, and
            // one text stands for one block.
            texts.reserve(count);
            for (size_t i = 0; i < count; ++i) {
                texts.emplace_back("text " + std::to_string(i));
            }
        }).join();
    };
    // A thread keeps 16 and frees the part of a batch it holds when it ends.
    let_go(1000);
    // The thread keeps 16 of its 1000 blocks, which leaves 984. They are handed on in batches of
    // 64: 15 full batches make 960, and the 24 left over are freed when the thread ends.
    EXPECT_EQ(CArg::GetSharedBlocks(), 960u);
    std::thread([] {
        std::vector<CArg> texts;
        for (unsigned i = 0; i < 100; ++i) {
            // Even indices give "x", one character, and odd ones 40 characters plus that "x", 41
            // in all. Short and long texts thus alternate over reused blocks, and the sizes
            // checked below show whether a block still has its former text.
            texts.emplace_back(std::string(i % 2 == 0 ? "" : "a longer text than any short form holds ") + "x");
        }
        // Two batches taken, each block read as its own value alone.
        EXPECT_EQ(CArg::GetSharedBlocks(), 960u - 128u);
        for (unsigned i = 0; i < 100; ++i) {
            EXPECT_EQ(texts[i].GetString().size(), i % 2 == 0 ? 1u : 41u) << i;
            EXPECT_EQ(texts[i].GetPath(), "");
            EXPECT_EQ(texts[i].GetImage().GetSize(), 0u);
        }
    }).join();
    // Lets go of 1000 more than the store may hold. The count must stop at the bound itself, so
    // the surplus is freed and not kept.
    let_go(CArg::c_shared_blocks + 1000);
    EXPECT_EQ(CArg::GetSharedBlocks(), CArg::c_shared_blocks);
    // Counted from the last batch kept or taken.
    EXPECT_FALSE(CArg::DropIdleBlocks(2));
    EXPECT_TRUE(CArg::DropIdleBlocks(2));
    EXPECT_EQ(CArg::GetSharedBlocks(), 0u);
    EXPECT_FALSE(CArg::DropIdleBlocks(0));
}

// A reused slot written over with a value of any type reads back as the
// copy of that value, whatever it held, and keeps its text block and pixels.
TEST(Arg, AFreshAssignmentReadsAsTheCopy) {
    CArg hidden_text(0.75f);
    hidden_text.SetString("hidden behind a number, longer than the short form");
    hidden_text.SetMin(-1.0f);
    hidden_text.SetMax(4.0f);
    CArg counted(5u);
    counted.SetString("five");
    CArg path(std::filesystem::path("/a/b"));
    path.SetString("label");
    CArg linked(arActionlist);
    linked.SetReferences(reinterpret_cast<CActionlist*>(0x10), reinterpret_cast<CAction*>(0x20));
    CArg colours(Rgb(1, 2, 3));
    colours.AddColour(Rgb(4, 5, 6));
    const std::vector<CArg> values{hidden_text,
                                   counted,
                                   path,
                                   linked,
                                   colours,
                                   CArg(std::string(40, 't')),
                                   CArg(COrvelImage(3, 2, CColour8(1, 2, 3, 4))),
                                   CArg(COrvelImage(40, 40, CColour8(9, 8, 7, 6))),
                                   CArg(),
                                   CArg(Time(1, 2, 3))};
    // Ten values written over ten give 100 pairs, among them each value over itself. The old value
    // comes first in the failure message.
    for (size_t b = 0; b < values.size(); ++b) {
        for (size_t a = 0; a < values.size(); ++a) {
            CArg slot(values[b]);
            slot.AssignFresh(values[a]);
            // The copy constructor sets the standard: a fresh assignment has to match it in every
            // getter below, and not merely under operator==, which leaves out the range and
            // default.
            const CArg wanted(values[a]);
            const std::string where = std::to_string(b) + " then " + std::to_string(a);
            EXPECT_EQ(slot.GetType(), wanted.GetType()) << where;
            EXPECT_EQ(slot, wanted) << where;
            EXPECT_EQ(slot.GetString(), wanted.GetString()) << where;
            EXPECT_EQ(slot.GetPath(), wanted.GetPath()) << where;
            EXPECT_EQ(slot.GetAction(), wanted.GetAction()) << where;
            EXPECT_EQ(slot.GetActionlist(), wanted.GetActionlist()) << where;
            EXPECT_EQ(slot.GetMin(), wanted.GetMin()) << where;
            EXPECT_EQ(slot.GetMax(), wanted.GetMax()) << where;
            EXPECT_EQ(slot.GetDefault(), wanted.GetDefault()) << where;
            EXPECT_EQ(slot.GetUnsigned(), wanted.GetUnsigned()) << where;
            EXPECT_EQ(float(slot), float(wanted)) << where;
            EXPECT_EQ(slot.GetCountColour(), wanted.GetCountColour()) << where;
            EXPECT_TRUE(slot.GetImage() == wanted.GetImage()) << where;
            EXPECT_EQ(slot.SaveToString(), wanted.SaveToString()) << where;
        }
    }
    // The text block stays through a number for the next text.
    CArg slot(std::string(40, 'a'));
    const char* characters = slot.GetString().data();
    // The number hides the text, which reads as empty at once. The 30 characters that follow fit
    // into the buffer made for 40, so the character address must be the old one.
    slot.AssignFresh(CArg(3u));
    EXPECT_EQ(slot.GetString(), "");
    slot.AssignFresh(CArg(std::string(30, 'b')));
    EXPECT_EQ(slot.GetString(), std::string(30, 'b'));
    EXPECT_EQ(slot.GetString().data(), characters);
    // So do small pixels for the next picture.
    CArg picture(COrvelImage(4, 4, CColour8(1, 1, 1, 1)));
    const CColour8* pixels = picture.GetImage().GetData();
    // Six pixels go into a block made for sixteen. The address shows the reuse, and the comparison
    // with a new 2 by 3 picture shows that size and contents are those of the new one.
    picture.AssignFresh(CArg(COrvelImage(2, 3, CColour8(5, 5, 5, 5))));
    EXPECT_EQ(picture.GetImage().GetData(), pixels);
    EXPECT_TRUE(picture.GetImage() == COrvelImage(2, 3, CColour8(5, 5, 5, 5)));
    const CArg& same = picture;
    // Assigned to itself, where clearing the target before reading the source would lose the
    // picture.
    picture.AssignFresh(same);
    EXPECT_TRUE(picture.GetImage() == COrvelImage(2, 3, CColour8(5, 5, 5, 5)));
}

// An answer's unused second value is made fresh over whatever the slot held:
// it reads as a default value, the block kept as a fresh assignment keeps it.
TEST(Arg, BecomingFreshReadsAsADefaultValue) {
    CArg hidden_text(0.75f);
    hidden_text.SetString("hidden behind a number, longer than the short form");
    hidden_text.SetMin(-1.0f);
    CArg linked(arActionlist);
    linked.SetReferences(reinterpret_cast<CActionlist*>(0x10), reinterpret_cast<CAction*>(0x20));
    CArg colours(Rgb(1, 2, 3));
    // Adds three colours to the one already there, so all four slots are filled. The check of slot
    // 3 below would show a leftover in the last of them.
    for (int i = 0; i < 3; ++i) {
        colours.AddColour(Rgb(4, 5, 6));
    }
    const std::vector<CArg> values{hidden_text,
                                   linked,
                                   colours,
                                   CArg(std::filesystem::path("/a/b")),
                                   CArg(COrvelImage(3, 2, CColour8(1, 2, 3, 4))),
                                   CArg(7u),
                                   CArg(Time(1, 2, 3)),
                                   CArg()};
    const CArg fresh;
    for (size_t b = 0; b < values.size(); ++b) {
        CArg slot(values[b]);
        slot.BecomeFresh();
        CArg assigned(values[b]);
        // The second route to the same result: AssignFresh from a default value. Both slots run
        // through identical checks, so BecomeFresh may be used as a shorthand for it.
        assigned.AssignFresh(fresh);
        const std::string where = "over " + std::to_string(b);
        for (const CArg* got : {&slot, &assigned}) {
            EXPECT_EQ(got->GetType(), arUnknown) << where;
            EXPECT_EQ(*got, fresh) << where;
            EXPECT_EQ(got->GetString(), "") << where;
            EXPECT_EQ(got->GetPath(), "") << where;
            EXPECT_EQ(got->GetAction(), nullptr) << where;
            EXPECT_EQ(got->GetActionlist(), nullptr) << where;
            EXPECT_EQ(got->GetMin(), fresh.GetMin()) << where;
            EXPECT_EQ(got->GetMax(), fresh.GetMax()) << where;
            EXPECT_EQ(got->GetDefault(), fresh.GetDefault()) << where;
            EXPECT_EQ(float(*got), 0.0f) << where;
            EXPECT_EQ(got->GetCountColour(), fresh.GetCountColour()) << where;
            EXPECT_EQ(got->GetImage().GetSize(), 0u) << where;
            EXPECT_EQ(got->SaveToString(), fresh.SaveToString()) << where;
        }
        // Read as another type, nothing of the old value shows through.
        for (CArg* got : {&slot, &assigned}) {
            // The retagging brings out bytes that the Unknown type does not show. Comparing with a
            // new value of the same type avoids stating here what an empty colour or time looks
            // like.
            got->SetType(arColour);
            EXPECT_EQ(got->GetColour(3), CArg(arColour).GetColour(3)) << where;
            got->SetType(arTime);
            EXPECT_EQ(got->GetTime(), CArg(arTime).GetTime()) << where;
        }
    }
    // The text block stays for the next text.
    CArg slot(std::string(40, 'a'));
    const char* characters = slot.GetString().data();
    slot.BecomeFresh();
    // The 30 characters land in the buffer that first held 40, which shows that BecomeFresh
    // empties the text block and does not give it back.
    slot.AssignFresh(CArg(std::string(30, 'b')));
    EXPECT_EQ(slot.GetString().data(), characters);
}

TEST(Arg, TypedAssignmentsKeepTheOtherMembers) {
    CArg arg("text");
    arg.SetMin(-1.0f);
    // Assigning a plain number changes the type and the number. The minimum set before and the
    // text remain, in contrast to assigning a freshly made value.
    arg = 0.25f;
    EXPECT_EQ(arg.GetType(), arFloat);
    EXPECT_EQ(arg.GetMin(), -1.0f);
    EXPECT_EQ(arg.GetString(), "text");
    arg = 9u;
    // The float survives the unsigned assignment, so the two numbers are stored apart. The same
    // holds for the 9 after a text is assigned below.
    EXPECT_EQ(float(arg), 0.25f);
    arg = std::string("other");
    EXPECT_EQ(arg.GetUnsigned(), 9u);
    EXPECT_EQ(arg, "other");
    arg = true;
    EXPECT_TRUE(arg == true);
    arg = Time(1, 2, 3);
    EXPECT_EQ(arg.GetType(), arTime);
    EXPECT_EQ(CTime(arg), Time(1, 2, 3));
    arg = CCueNumber(3, 4);
    EXPECT_EQ(CCueNumber(arg), CCueNumber(3, 4));
    arg = CPoint(-5, 6);
    EXPECT_EQ(CPoint(arg), CPoint(-5, 6));
}

TEST(Arg, ClearAndSetType) {
    CArg arg("words");
    arg.SetMin(-1.0f);
    // Clearing resets the range, so the minimum goes from -1 back to 0. The text stays, which is
    // why the value still equals CArg("words").
    arg.Clear(arString);
    EXPECT_EQ(arg, CArg("words"));
    EXPECT_EQ(arg.GetMin(), 0.0f);

    CArg two(2u);
    // The return value tells whether the type changed: true the first time, false when the value
    // already has that type.
    EXPECT_TRUE(two.SetType(arCueCondition));
    EXPECT_FALSE(two.SetType(arCueCondition));
    // The enumerations share one stored number. The 2 given to the constructor reads as ccWait
    // through one conversion and as psReleasing through the other, whatever the tag says.
    EXPECT_EQ(TCueCondition(two), ccWait);
    EXPECT_EQ(TPlayState(two), psReleasing);
    // For an Unsigned the number itself is cleared.
    two.Clear(arUnsigned);
    EXPECT_EQ(two.GetUnsigned(), 0u);

    // The flag is the low byte of the shared number.
    CArg flag(0x100u);
    flag.SetType(arBool);
    EXPECT_FALSE(bool(flag));
    CArg lit(0x101u);
    EXPECT_TRUE(bool(lit));
    EXPECT_EQ(CArg(true).GetUnsigned(), 1u);
}

TEST(Arg, ReadingAnotherTypeGivesItsEmptyValue) {
    const CArg colour(Rgb(9, 9, 9));
    EXPECT_EQ(colour.GetUnsigned(), 0u);
    // A colour read as a time, a MIDI address or a number gives zeros and not its own bytes seen
    // through another type.
    const CTime time = colour;
    EXPECT_EQ(time.GetHour(), 0u);
    EXPECT_EQ(time.GetMiliseconds(), 0u);
    EXPECT_EQ(CMidiAddress(colour).GetChannel(), 0);
    // The address survives a change of the type tag.
    CArg midi(Midi(mtControlChange, 3, 7));
    midi.SetType(arUnknown);
    EXPECT_EQ(CMidiAddress(midi), Midi(mtControlChange, 3, 7));
}

TEST(Arg, TimeConversions) {
    CDateAndTime moment;
    moment.SetDate(CDate(2020, 5, 6));
    moment.SetTime(Time(7, 8, 9));
    const CArg dated(moment);
    // A time can be read from a date with time, and likewise from a weekday with time below; the
    // day part is dropped.
    EXPECT_EQ(CTime(dated), Time(7, 8, 9));
    EXPECT_EQ(CDateAndTime(dated).GetDate(), CDate(2020, 5, 6));

    CWeekdayAndTime weekly;
    // SetDay selects one day and EnableDay adds another, so the mask holds Friday and Sunday. The
    // mask as a whole must come back, not merely the first day.
    weekly.SetDay(dwFriday);
    weekly.EnableDay(dwSunday, true);
    weekly.SetTime(Time(10, 11, 12));
    const CArg weekday(weekly);
    EXPECT_EQ(CTime(weekday), Time(10, 11, 12));
    EXPECT_EQ(CWeekdayAndTime(weekday).GetDayMask(), weekly.GetDayMask());

    CTimecode timecode;
    timecode.SetSecond(2);
    timecode.SetFrame(15);
    const CArg coded(timecode);
    // The two ways of reading a time differ for a timecode. GetTime converts it, here 2 seconds
    // and 15 frames, while the conversion to CTime gives an empty time. Code that may meet
    // timecodes has to use GetTime.
    EXPECT_EQ(coded.GetTime(), CTime(timecode));
    EXPECT_EQ(CTime(coded), CTime());
}

// ---------------------------------------------------------------- colours

TEST(Arg, ColourLists) {
    CArg arg;
    // The first call turns the untyped value into a Colour and fills slot 0. The fifth finds the
    // four slots taken and is dropped, so slot 3 still holds the fourth colour.
    for (unsigned i = 1; i <= 5; ++i) {
        arg.AddColour(Rgb(static_cast<unsigned char>(i), 0, 0));
    }
    EXPECT_EQ(arg.GetType(), arColour);
    EXPECT_EQ(arg.GetCountColour(), 4u);
    EXPECT_EQ(arg.GetColour(3), Rgb(4, 0, 0));

    CArg three;
    three.AddColour(Rgb(1, 1, 1));
    three.AddColour(Rgb(2, 2, 2));
    three.AddColour(Rgb(3, 3, 3));
    // Assigning a single colour replaces slot 0 and leaves the others, so the count stays 3. To
    // end with one colour, assign a CArg made from it with AssignFresh.
    three = Rgb(9, 9, 9);
    EXPECT_EQ(three.GetCountColour(), 3u);
    EXPECT_EQ(three.GetColour(), Rgb(9, 9, 9));
    EXPECT_EQ(three.GetColour(1), Rgb(2, 2, 2));

    CArg none(1.0f);
    // An all-zero colour is what an empty slot holds, so after adding it the list still counts as
    // empty, although the type has become Colour.
    none.AddColour(CColour16(0, 0, 0, 0));
    EXPECT_EQ(none.GetType(), arColour);
    EXPECT_EQ(none.GetCountColour(), 0u);

    // Beyond slot 3: the default colour.
    EXPECT_EQ(three.GetColour(4), CColour16());
    EXPECT_EQ(three.GetColour(1000), CColour16());

    // An 8-bit colour is widened into the first slot.
    EXPECT_EQ(CArg(CColour8(0xFF332211u)).GetColour(), Rgb(0x11, 0x22, 0x33));
    EXPECT_TRUE(CArg(Rgb(1, 2, 3)) == Rgb(1, 2, 3));
}

// ---------------------------------------------------------------- equality

TEST(Arg, Equality) {
    // Both hold the number 2, and the type alone keeps them apart. Once the Unsigned is retagged
    // they are equal.
    EXPECT_NE(CArg(2u), CArg(ccWait));
    EXPECT_EQ(OfType(arCueCondition, CArg(2u)), CArg(ccWait));
    EXPECT_NE(CArg(0.5f), OfType(arPercentage, CArg(0.5f)));
    EXPECT_EQ(OfType(arPercentage, CArg(0.5f)), OfType(arPercentage, CArg(0.5f)));
    // A NaN differs from itself under IEEE rules, and the value comparison keeps that. Code that
    // looks for changes by comparing will see such a value as changed every time.
    EXPECT_NE(CArg(std::numeric_limits<float>::quiet_NaN()), CArg(std::numeric_limits<float>::quiet_NaN()));

    // Minimum, maximum and default take no part.
    CArg ranged(0.5f);
    ranged.SetMin(-1.0f);
    EXPECT_EQ(ranged, CArg(0.5f));

    // Actions compare by their text (with their references: the engine's tests).
    EXPECT_NE(WithText(arAction, "x"), WithText(arActionlist, "x"));

    // Colours compare all four slots.
    CArg two;
    two.AddColour(Rgb(1, 1, 1));
    two.AddColour(Rgb(2, 2, 2));
    // The first slots agree; the second one, filled on one side alone, makes the difference.
    EXPECT_NE(two, CArg(Rgb(1, 1, 1)));

    // Messages compare their time too.
    CMidiMessage early(Time(1, 0, 0));
    CMidiMessage late(Time(2, 0, 0));
    EXPECT_NE(CArg(early), CArg(late));
    EXPECT_EQ(CArg(early), CArg(CMidiMessage(Time(1, 0, 0))));

    EXPECT_EQ(CArg(), CArg());
    EXPECT_EQ(CArg(true), CArg(true));
    EXPECT_NE(CArg(true), CArg(false));
    EXPECT_EQ(CArg(std::filesystem::path("a/b")), CArg(std::filesystem::path("a/b")));
    EXPECT_NE(CArg(CConnection(CIpAddress("1.2.3.4:1"))), CArg(CConnection(CIpAddress("1.2.3.4:2"))));

    // The typed comparisons hold only for their own type.
    EXPECT_TRUE(CArg(0.5f) == 0.5f);
    // Comparing with a bare value checks the type first. A Percentage of 0.5 is not the float 0.5,
    // ccWait is not the number 2, and an Unsigned 0 is not false.
    EXPECT_FALSE(OfType(arPercentage, CArg(0.5f)) == 0.5f);
    EXPECT_TRUE(CArg(3u) == 3u);
    EXPECT_FALSE(CArg(ccWait) == 2u);
    EXPECT_TRUE(CArg(false) == false);
    EXPECT_FALSE(CArg(0u) == false);
    EXPECT_TRUE(CArg(CCoordinate(0.5f, 0.5f)) == CCoordinate(0.5f, 0.5f));
    EXPECT_TRUE(CArg("abc") == "abc");
    EXPECT_FALSE(WithText(arAction, "abc") == std::string("abc"));
    EXPECT_TRUE(CArg("abc") != "abd");
}

// Values whose records have padding or caches, built along different paths.
template <class T> T* BuildInDirtyMemory(unsigned char* buffer) {
    // Fills the memory with a pattern before the constructor runs. Padding that the constructor
    // does not write can keep 0xA5, so a comparison of raw bytes would tell such an object from an
    // equal one built elsewhere. The buffer must be large enough and aligned for T, and the object
    // lives in it, so nothing here frees it.
    std::memset(buffer, 0xA5, sizeof(T));
    return new (buffer) T();
}

TEST(Arg, EqualityIgnoresPaddingAndCaches) {
    // One buffer serves the three types in turn, so a pointer from an earlier step must not be
    // used once the next object has been built.
    alignas(16) unsigned char buffer[64];

    CTime* dirty_time = BuildInDirtyMemory<CTime>(buffer);
    dirty_time->SetHour(1);
    dirty_time->SetMinute(2);
    dirty_time->SetSecond(3);
    EXPECT_EQ(CArg(*dirty_time), CArg(CTime(1, 2, 3)));
    CArg loaded(arTime);
    loaded.LoadFromString("01:02:03");
    EXPECT_EQ(CArg(*dirty_time), loaded);
    dirty_time->~CTime();

    CMidiAddress* dirty_midi = BuildInDirtyMemory<CMidiAddress>(buffer);
    *dirty_midi = 0x903Cu;
    // 0x903C splits into message 9, channel 0 and index 0x3C, which is 60. The address set from
    // one number must equal the one built part by part.
    EXPECT_EQ(CArg(*dirty_midi), CArg(Midi(mtNoteOn, 0, 60)));
    dirty_midi->~CMidiAddress();

    CDmxAddress* dirty_dmx = BuildInDirtyMemory<CDmxAddress>(buffer);
    dirty_dmx->universe = 2;
    dirty_dmx->address = 100;
    CDmxAddress read;
    // The text counts universes from one, so "3:100" becomes universe 2, the number written into
    // the dirty object above.
    read.Load("3:100");
    EXPECT_EQ(CArg(*dirty_dmx), CArg(read));
    EXPECT_EQ(CArg(*dirty_dmx), CArg(Dmx(2, 100)));

    // A date whose weekday has been worked out equals one whose has not.
    CDate worked(2024, 2, 29);
    // Called for its side effect: the date works out its weekday and remembers it. The result is
    // not needed.
    worked.GetDayOfWeek();
    EXPECT_EQ(CArg(worked), CArg(CDate(2024, 2, 29)));
}

// ---------------------------------------------------------------- ordering and matching

struct OrderCase {
    const char* name;
    CArg a;
    CArg b;
    // The expected answer to a < b. It is kept apart from the next field because some pairs answer
    // false both ways and one answers true both ways, so neither follows from the other.
    bool less;
    bool greater;
};

TEST(Arg, Ordering) {
    CTimecode one_second;
    one_second.SetSecond(1);
    // Rows worth knowing before relying on an order: play states, coordinates and IP addresses
    // have none and answer false twice. MIDI addresses compare by channel for "less" and are not
    // ordered for "greater". Text compares bytes as unsigned numbers, so "\xC3", 195, comes after
    // "z", 122. A time and a timecode can be compared with each other.
    const std::vector<OrderCase> cases = {
        {"float", CArg(0.25f), CArg(0.5f), true, false},
        {"percentage", OfType(arPercentage, CArg(0.75f)), OfType(arPercentage, CArg(0.5f)), false, true},
        {"unsigned", CArg(3u), CArg(4u), true, false},
        {"tempo divider", CArg(td1_8), CArg(td1_1), false, true},
        {"play state", CArg(psPlaying), CArg(psStopped), false, false},
        {"prefix", CArg("ab"), CArg("abc"), true, false},
        {"text", CArg("abd"), CArg("abc"), false, true},
        {"high bytes", CArg("\xC3"), CArg("z"), false, true},
        {"colour", CArg(Rgb(10, 10, 10)), CArg(Rgb(20, 20, 20)), true, false},
        {"bool", CArg(false), CArg(true), true, false},
        {"bool equal", CArg(true), CArg(true), false, false},
        {"time", CArg(Time(1, 0, 0)), CArg(Time(0, 59, 59)), false, true},
        {"time and timecode", CArg(Time(0, 0, 0, 50)), CArg(one_second), true, false},
        {"midi channels", CArg(Midi(mtNoteOn, 1, 99)), CArg(Midi(mtNoteOff, 2, 0)), true, false},
        {"midi same channel", CArg(Midi(mtNoteOn, 2, 1)), CArg(Midi(mtNoteOn, 2, 2)), false, false},
        {"midi greater", CArg(Midi(mtNoteOn, 3, 1)), CArg(Midi(mtNoteOn, 2, 2)), false, false},
        {"shape", CArg(Fx(shCircle, 0, 1, 0)), CArg(Fx(shPan, 0, 0, 0)), true, false},
        {"date", CArg(CDate(2020, 1, 1)), CArg(CDate(2021, 1, 1)), true, false},
        {"timecode", CArg(one_second), CArg(CTimecode()), false, true},
        {"version", CArg(CVersion(2, 0, 0)), CArg(CVersion(1, 0, 0)), false, true},
        {"version below", CArg(CVersion(1, 0, 0)), CArg(CVersion(2, 0, 0)), false, false},
        {"action", WithText(arAction, "a"), WithText(arAction, "b"), false, true},
        {"actionlist", WithText(arActionlist, "b"), WithText(arActionlist, "a"), false, true},
        {"unknown", CArg(), CArg(5u), true, true},
        {"coordinate", CArg(CCoordinate(0, 0)), CArg(CCoordinate(1, 1)), false, false},
        {"ip", CArg(CIpAddress("1.1.1.1")), CArg(CIpAddress("2.2.2.2")), false, false},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(c.a < c.b, c.less) << c.name;
        // Defined as the opposite of "less", not as "greater or equal". For the unordered pairs it
        // therefore answers true while both strict comparisons answer false.
        EXPECT_EQ(c.a >= c.b, !c.less) << c.name;
        EXPECT_EQ(c.a > c.b, c.greater) << c.name;
    }
}

TEST(Arg, CompareX) {
    // The value on the left is the pattern and the argument is what arrived. Channel -1 accepts
    // channel 9, but the index must still agree, and a value of another type does not match even
    // if it holds the same 60.
    const CArg any_channel(Midi(mtNoteOn, -1, 60));
    EXPECT_TRUE(any_channel.CompareX(CArg(Midi(mtNoteOn, 9, 60))));
    EXPECT_FALSE(any_channel.CompareX(CArg(Midi(mtNoteOn, 9, 61))));
    EXPECT_FALSE(CArg(Midi(mtNoteOn, 3, 60)).CompareX(CArg(Midi(mtNoteOn, 4, 60))));
    EXPECT_FALSE(any_channel.CompareX(CArg(60u)));

    CArg every_hour(arDateAndTime);
    // An X stands for a digit that may be anything. This pattern fixes minute 30 and second 0, so
    // 17:30:00 on any date matches and 17:31:00 does not.
    every_hour.LoadFromString("XXXX-XX-XX XX:30:00");
    CDateAndTime moment;
    moment.SetDate(CDate(2021, 3, 4));
    moment.SetTime(Time(17, 30, 0));
    EXPECT_TRUE(every_hour.CompareX(CArg(moment)));
    moment.SetTime(Time(17, 31, 0));
    EXPECT_FALSE(every_hour.CompareX(CArg(moment)));

    CWeekdayAndTime weekdays;
    weekdays.EnableDay(dwMonday, true);
    weekdays.EnableDay(dwTuesday, true);
    weekdays.SetTime(Time(8, 0, 0));
    CWeekdayAndTime tuesday;
    tuesday.SetDay(dwTuesday);
    tuesday.SetTime(Time(8, 0, 0));
    // The pattern has Monday and Tuesday enabled, and one day in common with an equal time is
    // enough. After the change to Wednesday the days no longer meet, though the time is the same.
    EXPECT_TRUE(CArg(weekdays).CompareX(CArg(tuesday)));
    tuesday.SetDay(dwWednesday);
    EXPECT_FALSE(CArg(weekdays).CompareX(CArg(tuesday)));

    // For the other types tried here the match is plain equality.
    EXPECT_TRUE(CArg(0.5f).CompareX(CArg(0.5f)));
    EXPECT_FALSE(CArg(0.5f).CompareX(CArg(0.25f)));
}

// ---------------------------------------------------------------- arithmetic

TEST(Arg, Arithmetic) {
    // 0.5 doubled is 1.0; adding 0.25 and taking off 0.5 leaves 0.75, and dividing by 0.5 gives
    // 1.5. These steps are exact in binary, so equality can be tested directly.
    CArg f(0.5f);
    f *= 2.0f;
    EXPECT_EQ(float(f), 1.0f);
    f += CArg(0.25f);
    f -= CArg(0.5f);
    f /= 0.5f;
    EXPECT_EQ(float(f), 1.5f);

    CArg u(7u);
    // The product 3.5 is cut to 3, not rounded, and 7 / 2 ends the same way.
    u *= 0.5f;
    EXPECT_EQ(u.GetUnsigned(), 3u);
    u = 7u;
    u /= 2.0f;
    EXPECT_EQ(u.GetUnsigned(), 3u);
    // Adding and subtracting wrap around as unsigned numbers do: 0 - 1 gives 4294967295, and
    // adding 2 then gives 1. Multiplying and dividing go through a float and are limited, as the
    // next cases show.
    u = 0u;
    u -= CArg(1u);
    EXPECT_EQ(u.GetUnsigned(), 4294967295u);
    u += CArg(2u);
    EXPECT_EQ(u.GetUnsigned(), 1u);
    // Outside the unsigned range: limited, never undefined.
    u = 5u;
    u *= -1.0f;
    EXPECT_EQ(u.GetUnsigned(), 0u);
    // Division by zero gives infinity, which is limited to the largest unsigned number. The
    // product -5 before it and the NaN after it both end at 0.
    u = 5u;
    u /= 0.0f;
    EXPECT_EQ(u.GetUnsigned(), 4294967295u);
    u = 5u;
    u *= std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(u.GetUnsigned(), 0u);

    struct BoolCase {
        bool divide;
        float operand;
        bool result;
    };
    // A true value counts as 1. Times 0.4 it turns false, times 0.5 it stays true, so the edge
    // belongs to true. Division by 2 also gives 0.5 yet is expected to be false, so the two
    // operators do not share that edge.
    for (const BoolCase& c : {BoolCase{false, 0.4f, false}, BoolCase{false, 0.5f, true}, BoolCase{true, 0.5f, true},
                              BoolCase{true, 2.0f, false}}) {
        CArg b(true);
        if (c.divide) {
            b /= c.operand;
        } else {
            b *= c.operand;
        }
        EXPECT_EQ(bool(b), c.result) << c.operand;
    }
    CArg off(false);
    off *= 5.0f;
    EXPECT_FALSE(bool(off));

    // A value without a type takes part in addition but not in subtraction: its number becomes
    // 0.25 and then stays there. Its type does not change either.
    CArg unknown;
    unknown += CArg(0.25f);
    EXPECT_EQ(unknown.GetType(), arUnknown);
    EXPECT_EQ(float(unknown), 0.25f);
    unknown -= CArg(0.25f);
    EXPECT_EQ(float(unknown), 0.25f);

    CArg time(Time(0, 0, 10));
    CTimecode five;
    five.SetSecond(5);
    // A timecode may be added to a time: 10 seconds and 5 seconds give 15, and taking off one
    // leaves 14. Multiplication leaves a time as it is.
    time += CArg(five);
    EXPECT_EQ(CTime(time), Time(0, 0, 15));
    time -= CArg(Time(0, 0, 1));
    EXPECT_EQ(CTime(time), Time(0, 0, 14));
    time *= 2.0f;
    EXPECT_EQ(CTime(time), Time(0, 0, 14));

    CArg shape(Fx(shCircle, 0.5f, 0.5f, 0.25f));
    // Adding shapes adds their sizes: 0.5 and 0.25 give 0.75. The speed of -1 and the other shape
    // on the right have no effect. Doubling then gives 1.5, which is limited to 1.
    shape += CArg(Fx(shPan, -1.0f, 0.25f, 0.0f));
    EXPECT_EQ(CFx(shape), Fx(shCircle, 0.5f, 0.75f, 0.25f));
    shape *= 2.0f;
    EXPECT_EQ(CFx(shape).GetSize(), 1.0f);

    CArg coordinate(CCoordinate(0.25f, 0.5f));
    // The two axes are handled separately, 0.25 + 0.25 and 0.5 - 1, and then both are halved.
    coordinate += CArg(CCoordinate(0.25f, -1.0f));
    EXPECT_EQ(CCoordinate(coordinate), CCoordinate(0.5f, -0.5f));
    coordinate *= 0.5f;
    EXPECT_EQ(CCoordinate(coordinate), CCoordinate(0.25f, -0.25f));

    CArg colours;
    colours.AddColour(Rgb(100, 100, 100));
    colours.AddColour(Rgb(7, 7, 7));
    // Colour arithmetic works on slot 0: red goes from 100 to 110 and the second colour stays.
    // Scaling by 0 makes the first colour black without shortening the list, so the count remains
    // 2.
    colours += CArg(Rgb(10, 0, 0));
    EXPECT_EQ(colours.GetColour(0).GetRed8(), 110);
    EXPECT_EQ(colours.GetColour(1), Rgb(7, 7, 7));
    colours *= 0.0f;
    EXPECT_EQ(colours.GetColour(0).GetRed8(), 0);
    EXPECT_EQ(colours.GetCountColour(), 2u);

    CArg text("abc");
    // Texts take no part in arithmetic, so neither appending nor repeating happens.
    text += CArg("def");
    text *= 2.0f;
    EXPECT_EQ(text, CArg("abc"));
}

// ---------------------------------------------------------------- text forms

struct LabelCase {
    CArg arg;
    // The text shown to a user. The next field is the one written to storage, which has to keep
    // more: a Float shows 12% but stores 0.1250.
    const char* label;
    const char* stored;
};

TEST(Arg, LabelsAndStorageTexts) {
    CArg mid(arPlaybackFunction);
    mid.LoadFromString("3");
    // A half percent goes to the even side: 12.5 shows as 12% and 57.5 as 58%. The label of a MIDI
    // address leaves out the channel that the stored text has. A play state stores "2" but shows
    // nothing, and the last row is a type number beyond the enumeration, which gives empty texts.
    const std::vector<LabelCase> cases = {
        {CArg(0.5f), "50%", "0.5000"},
        {CArg(0.125f), "12%", "0.1250"},
        {CArg(0.575f), "58%", "0.5750"},
        {CArg(-1.0f), "-100%", "-1.0000"},
        {OfType(arPercentage, CArg(0.25f)), "25%", "0.2500"},
        {CArg(42u), "42", "42"},
        {CArg(psReleasing), "", "2"},
        {CArg(pcFlash), "", ""},
        {CArg(ccFollow), "1", "1"},
        {mid, "3", "3"},
        {CArg("a - b"), "a - b", "a - b"},
        {WithText(arAction, "Show-1 - Go"), "Show-1 - Go", "Show-1 - Go"},
        {CArg(Rgb(0x12, 0x34, 0x56)), "0x123456", "rgbcwau12345600000000"},
        {CArg(true), "On", "On"},
        {CArg(false), "Off", "Off"},
        {CArg(CCoordinate(0.5f, -0.25f)), "50% : -25%", "0.5000 -0.2500"},
        {CArg(Midi(mtNoteOn, 0, 60)), "Note On - Index 60", "Channel 0 - Message 9 - Index 60"},
        {CArg(Fx(shSinus, 0.5f, 1.0f, 0.0f)), "8", "8|0.5|1|1|0"},
        {CArg(CDate(2024, 2, 29)), "2024-02-29", "2024-02-29"},
        {CArg(CIpAddress("192.168.1.10:7000")), "192.168.1.10:7000", "192.168.1.10:7000"},
        {CArg(CVersion(1, 22, 333)), "1.22.333", "1.22.333"},
        {CArg(Dmx(2, 100)), "3:100", "3:100"},
        {CArg(CDmxRange(rtLinear)), "", ""},
        {CArg(Mac()), "00:11:22:33:44:55", "00:11:22:33:44:55"},
        {CArg(std::filesystem::path("/a b/c.xml")), "/a b/c.xml", "/a b/c.xml"},
        {CArg(CMoney(2.5)), "", ""},
        {CArg(COrvelImage(1, 1, CColour8())), "", ""},
        {CArg(CPoint(1, 2)), "", ""},
        {CArg(CCueNumber(12, 5)), "12.5", "12.5"},
        {CArg(CUdpMessage()), "", ""},
        {CArg(CMidiMessage()), "", ""},
        {CArg(CConnection()), "", ""},
        {CArg(), "-", "-"},
        {CArg(std::vector<unsigned char>{1, 2, 3}), "", ""},
        {CArg(static_cast<TArgumentType>(arBytes + 1)), "", ""},
    };
    for (const LabelCase& c : cases) {
        EXPECT_EQ(c.arg.GetLabel(), c.label) << CArg::TypeToString(c.arg.GetType());
        EXPECT_EQ(c.arg.SaveToString(), c.stored) << CArg::TypeToString(c.arg.GetType());
    }
    // The expected texts come from the time itself, so this checks which of its two forms is
    // chosen: the short one for the label, the full one for storage.
    EXPECT_EQ(CArg(Time(0, 1, 30)).GetLabel(), Time(0, 1, 30).GetStringSmart());
    EXPECT_EQ(CArg(Time(0, 1, 30)).SaveToString(), Time(0, 1, 30).GetString());
    EXPECT_EQ(CArg(DigestOf("abc")).GetLabel(), DigestOf("abc").GetString());
}

TEST(Arg, StorageTextReadsBack) {
    CArg colours;
    colours.AddColour(Widened(255, 0, 128, 1, 2, 3, 4));
    colours.AddColour(Widened(10, 20, 30));
    colours.AddColour(Widened(0, 0, 0, 0, 0, 0, 255));
    colours.AddColour(Widened(5, 6, 7, 8, 9, 10, 11));
    CDateAndTime moment;
    moment.SetDate(CDate(2023, 12, 31));
    moment.SetTime(Time(23, 59, 58));
    CWeekdayAndTime weekly;
    weekly.EnableDay(dwMonday, true);
    weekly.EnableDay(dwSaturday, true);
    weekly.SetTime(Time(6, 30, 0));
    CWeekdayAndTime everyday;
    // Enables the seven days one by one from Sunday to Saturday, so that a mask with no day
    // missing is also written and read back.
    for (int d = dwSunday; d <= dwSaturday; ++d) {
        everyday.EnableDay(static_cast<TDayOfWeek>(d), true);
    }
    everyday.SetTime(Time(0, 0, 1));
    CFrame frame;
    frame.Set0(0.125f);
    frame.Set5(0.3f);
    frame.SetRota(1.0f);
    CTimecode timecode;
    timecode.SetHour(1);
    timecode.SetMinute(2);
    timecode.SetSecond(3);
    timecode.SetFrame(29);

    // The Float values have at most four decimals because the stored text has four. A value such
    // as 0.12345 would not come back equal. The shape may use 0.123456789, since its text is not
    // cut that way.
    const std::vector<CArg> values = {
        CArg(0.5f),
        CArg(-0.1234f),
        CArg(1234.5678f),
        OfType(arPercentage, CArg(0.0625f)),
        CArg(0u),
        CArg(4294967295u),
        OfType(arCueCondition, CArg(2u)),
        OfType(arCueState, CArg(3u)),
        OfType(arPlaybackFunction, CArg(4u)),
        CArg(td1_8),
        CArg("text with  blanks"),
        CArg(""),
        WithText(arAction, "Show-1 - Go"),
        WithText(arActionlist, "Show-1"),
        CArg(Widened(1, 2, 3)),
        colours,
        CArg(true),
        CArg(false),
        CArg(CCoordinate(0.25f, -0.5f)),
        CArg(CCoordinate(-1.0f, 1.0f)),
        CArg(Time(12, 34, 56, 78)),
        CArg(Time(0, 0, 0)),
        CArg(Midi(mtNoteOn, 0, 60)),
        CArg(Midi(mtControlChange, 15, 127)),
        CArg(Midi(mtPitchWheel, -1, 3)),
        CArg(Fx(shInverseRamp, -0.3f, 0.123456789f, 1.0f)),
        CArg(frame),
        CArg(CDate(2024, 2, 29)),
        CArg(moment),
        CArg(weekly),
        CArg(everyday),
        CArg(CIpAddress("192.168.1.10:7000")),
        CArg(CVersion(4, 5, 6)),
        CArg(DigestOf("abc")),
        CArg(Dmx(0, 1)),
        CArg(Dmx(2, 100)),
        CArg(Mac()),
        CArg(std::filesystem::path("/tmp/some dir/file.xml")),
        CArg(CCueNumber(12, 5)),
        CArg(CCueNumber(65535, 0)),
        CArg(timecode),
    };
    for (const CArg& value : values) {
        // The stored text does not name its type, so the receiver must have it before loading.
        // Starting from an empty value also means that a reader which ignored the text would be
        // noticed.
        CArg fresh(value.GetType());
        fresh.LoadFromString(value.SaveToString());
        EXPECT_EQ(fresh, value) << CArg::TypeToString(value.GetType()) << " " << value.SaveToString();
    }
}

TEST(Arg, TypesWithoutATextAreNeverRead) {
    CArg fresh_state(arPlayState);
    const CArg two(psReleasing);
    // A play state is written as "2" but not read back, so the value stays at its initial state.
    // The inequality below makes sure that the state saved is not the initial one, which would
    // prove nothing.
    fresh_state.LoadFromString(two.SaveToString());
    EXPECT_EQ(fresh_state, CArg(arPlayState));
    EXPECT_NE(fresh_state, two);

    for (TArgumentType type : {arCommand, arRange, arMoney, arImage, arPoint, arUdpMessage, arMidiMessage, arConnection,
                               arUnknown, arBytes, static_cast<TArgumentType>(40)}) {
        CArg arg(type);
        // Two texts that other types do accept, one as a number and one as an address. For the
        // types listed, neither may change the value.
        arg.LoadFromString("1");
        arg.LoadFromString("1.2.3.4");
        EXPECT_EQ(arg, CArg(type)) << type;
    }
}

TEST(Arg, PercentTexts) {
    struct Case {
        const char* text;
        float value;
    };
    // A percent sign divides by 100 and ends the reading, so "50%abc" still gives 0.5. Without the
    // sign the number is taken as it stands. A leading plus, an exponent and a missing leading
    // zero are accepted.
    for (const Case& c : {Case{"0.5000", 0.5f}, Case{"50%", 0.5f}, Case{"12.5%", 0.125f}, Case{"0.25", 0.25f},
                          Case{"-100%", -1.0f}, Case{"+1e-1", 0.1f}, Case{"50%abc", 0.5f}, Case{".5", 0.5f}}) {
        CArg arg(arFloat);
        arg.LoadFromString(c.text);
        EXPECT_EQ(float(arg), c.value) << c.text;
    }
}

// Malformed texts leave a value as its reader leaves it; CArg adds no check of its own.
struct BadTextCase {
    const char* name;
    // Chosen to differ from an empty value, so that "left alone" and "reset" can be told apart in
    // the result.
    CArg start;
    const char* text;
    CArg expected;
};

TEST(Arg, MalformedStorageTexts) {
    CDate date(2020, 1, 2);
    // For texts that a type's own reader takes in part, the expected value is made by calling that
    // reader directly. The rows then check that CArg hands the text on unchanged, without fixing
    // here what the reader makes of it.
    CDate date_read = date;
    date_read.Load("20x4-13-??");
    CMidiAddress midi_read = Midi(mtNoteOn, 5, 5);
    midi_read.Load("garbage");
    CDigest digest_read = DigestOf("abc");
    // Forty characters, the right length for a digest of five words with eight digits each, so it
    // gets past a check of the length and reaches the digits themselves. The table keeps a pointer
    // into this string, so it has to outlive the loop.
    const std::string not_hex = "zz000000zz000000zz000000zz000000zz000000";
    digest_read.Parse(not_hex);
    CColour16 colour_read = Widened(1, 2, 3);
    colour_read.Parse("rgbcwau");

    // Most rows keep the start value, but not the Bool rows: a text other than "on" in any case
    // reads as false, "true" and "1" included. 4294967296 is one too large and is refused, while
    // "-1" wraps to 4294967295. A coordinate takes its first number even when the second is bad,
    // and limits 7 and -2.5 to 1 and -1.
    const std::vector<BadTextCase> cases = {
        {"float letters", CArg(0.75f), "abc", CArg(0.75f)},
        {"float empty", CArg(0.75f), "", CArg(0.75f)},
        {"float comma", CArg(0.75f), "0,5", CArg(0.75f)},
        {"float blank", CArg(0.75f), " 0.5", CArg(0.75f)},
        {"float nan", CArg(0.75f), "nan", CArg(0.75f)},
        {"float hex", CArg(0.75f), "0x10", CArg(0.75f)},
        {"float percent only", CArg(0.75f), "%", CArg(0.75f)},
        {"float huge", CArg(0.75f), "1e50", CArg(0.75f)},
        {"unsigned too big", CArg(9u), "4294967296", CArg(9u)},
        {"unsigned trailing", CArg(9u), "1x", CArg(9u)},
        {"unsigned sign only", CArg(9u), "-", CArg(9u)},
        {"unsigned empty", CArg(9u), "", CArg(9u)},
        {"unsigned negative", CArg(9u), "-1", CArg(4294967295u)},
        {"unsigned plus", CArg(9u), "+7", CArg(7u)},
        {"bool trailing blank", CArg(true), "on ", CArg(false)},
        {"bool upper", CArg(false), "ON", CArg(true)},
        {"bool true", CArg(true), "true", CArg(false)},
        {"bool one", CArg(true), "1", CArg(false)},
        {"colour", CArg(Widened(1, 2, 3)), "red", CArg(Widened(1, 2, 3))},
        {"colour bare word", CArg(Widened(1, 2, 3)), "rgbcwau", CArg(colour_read)},
        {"ip", CArg(CIpAddress("1.2.3.4:5")), "999.1.1.1", CArg(CIpAddress("1.2.3.4:5"))},
        {"ip words", CArg(CIpAddress("1.2.3.4:5")), "localhost", CArg(CIpAddress("1.2.3.4:5"))},
        {"mac short", CArg(Mac()), "00:11:22:33:44", CArg(Mac())},
        {"mac dashes", CArg(Mac()), "00-11-22-33-44-55", CArg(Mac())},
        {"mac long part", CArg(Mac()), "000:11:22:33:44:55", CArg(Mac())},
        {"mac trailing", CArg(Mac()), "00:11:22:33:44:55:", CArg(Mac())},
        {"digest short", CArg(DigestOf("abc")), "ABCDEF", CArg(DigestOf("abc"))},
        {"digest not hex", CArg(DigestOf("abc")), not_hex.c_str(), CArg(digest_read)},
        {"date", CArg(date), "20x4-13-??", CArg(date_read)},
        {"midi", CArg(Midi(mtNoteOn, 5, 5)), "garbage", CArg(midi_read)},
        {"coordinate half", CArg(CCoordinate(0.1f, 0.2f)), "0.5 x", CArg(CCoordinate(0.5f, 0.2f))},
        {"coordinate none", CArg(CCoordinate(0.1f, 0.2f)), "x 0.5", CArg(CCoordinate(0.1f, 0.2f))},
        {"coordinate limited", CArg(CCoordinate(0.1f, 0.2f)), "  7\t-2.5", CArg(CCoordinate(1.0f, -1.0f))},
    };
    for (const BadTextCase& c : cases) {
        CArg arg(c.start);
        arg.LoadFromString(c.text);
        EXPECT_EQ(arg, c.expected) << c.name;
    }
}

TEST(Arg, ColourTextsOfOneToFourColours) {
    // Four different greys, so a slot that was not overwritten can be recognised by its number.
    CArg start;
    for (unsigned char i = 1; i <= 4; ++i) {
        start.AddColour(Widened(i, i, i));
    }
    CArg two(start);
    // Two colours replace slots 0 and 1, where 0A0B0C is 10, 11, 12. Slot 2 keeps its 3s, so
    // loading a shorter list does not shorten the one already there.
    two.LoadFromString("rgbcwau0A0B0C00000000 rgbcwau01010100000000");
    EXPECT_EQ(two.GetColour(0), Widened(10, 11, 12));
    EXPECT_EQ(two.GetColour(1), Widened(1, 1, 1));
    EXPECT_EQ(two.GetColour(2), Widened(3, 3, 3));

    // All four slots are read; a fifth colour is ignored.
    CArg five(start);
    five.LoadFromString("rgbcwau09090900000000 rgbcwau08080800000000 rgbcwau07070700000000 "
                        "rgbcwau06060600000000 rgbcwau05050500000000");
    EXPECT_EQ(five.GetColour(3), Widened(6, 6, 6));
    EXPECT_EQ(five.GetCountColour(), 4u);

    // An empty piece leaves its slot.
    CArg gap(start);
    // The two blanks in a row enclose an empty piece. It uses up slot 1 without changing it, so
    // the colour after it lands in slot 2 and not in slot 1.
    gap.LoadFromString("rgbcwau09090900000000  rgbcwau07070700000000");
    EXPECT_EQ(gap.GetColour(1), Widened(2, 2, 2));
    EXPECT_EQ(gap.GetColour(2), Widened(7, 7, 7));

    EXPECT_EQ(start.SaveToString(), "rgbcwau01010100000000 rgbcwau02020200000000 rgbcwau03030300000000 "
                                    "rgbcwau04040400000000");
}

// ---------------------------------------------------------------- XML

std::string Print(const TiXmlNode& node) {
    TiXmlPrinter printer;
    // Stream printing leaves out line breaks and indentation, so the result can be compared as one
    // string and parsed again without extra blanks. The text is copied into the returned string
    // before the printer and its buffer go away.
    printer.SetStreamPrinting();
    node.Accept(&printer);
    return printer.CStr();
}

TEST(Arg, XmlElement) {
    TiXmlElement parent("change");
    // A child that is there beforehand, to show that Save appends after it. The parent takes
    // ownership of the new element and deletes it.
    parent.LinkEndChild(new TiXmlElement("first"));
    CArg(0.5f).Save(&parent);
    CArg(true).Save(&parent);
    CArg(Dmx(0, 1)).Save(&parent);
    CArg(psReleasing).Save(&parent);
    CArg(pcGo).Save(&parent);
    CArg().Save(&parent);
    CArg(Fx(shCircle, 0.5f, 1.0f, 0.25f)).Save(&parent);
    // Without a parent there is nowhere to write, and the call must simply return. Nothing from it
    // appears in the text below.
    CArg(0.5f).Save(nullptr);
    // The exact form is what stored files contain. A command has an empty text inside its element,
    // hence separate opening and closing tags. A shape is the one written as child elements, with
    // two decimals for speed and size and five for the offset.
    EXPECT_EQ(Print(parent), "<change><first />"
                             "<argument type=\"Float\">0.5000</argument>"
                             "<argument type=\"Bool\">On</argument>"
                             "<argument type=\"DmxAddress\">1:1</argument>"
                             "<argument type=\"Play State\">2</argument>"
                             "<argument type=\"Command\"></argument>"
                             "<argument type=\"Unknown\">-</argument>"
                             "<argument type=\"Shape\"><algorithm>Circle</algorithm><speed>0.50</speed>"
                             "<size>1.00</size><offset>0.25000</offset></argument>"
                             "</change>");
}

TEST(Arg, XmlRoundTrip) {
    CArg colours;
    colours.AddColour(Widened(1, 2, 3, 4, 5, 6, 7));
    colours.AddColour(Widened(255, 254, 253));
    CWeekdayAndTime weekly;
    weekly.SetDay(dwSunday);
    weekly.SetTime(Time(1, 2, 3));
    const std::vector<CArg> values = {
        CArg(0.1234f),
        OfType(arPercentage, CArg(0.5f)),
        CArg(77u),
        CArg(ccWait),
        CArg("with <markup> & \"quotes\""),
        WithText(arAction, "List - Action"),
        colours,
        CArg(true),
        CArg(CCoordinate(-0.75f, 0.125f)),
        CArg(Time(1, 2, 3, 4)),
        CArg(Midi(mtControlChange, -1, 7)),
        CArg(CDate(2030, 12, 31)),
        CArg(weekly),
        CArg(CIpAddress("10.1.2.3:6454")),
        CArg(CVersion(1, 0, 9)),
        CArg(DigestOf("xyz")),
        CArg(Dmx(3, 512)),
        CArg(Mac()),
        CArg(std::filesystem::path("rel/path.txt")),
        CArg(CCueNumber(1, 50)),
        CArg(CTimecode(Time(0, 1, 2))),
    };
    for (const CArg& value : values) {
        TiXmlElement parent("p");
        value.Save(&parent);
        TiXmlDocument document;
        // Prints and parses again instead of loading from the tree in memory, so the escaping of
        // markup, ampersands and quotes is part of the round trip.
        document.Parse(Print(parent).c_str());
        ASSERT_FALSE(document.Error()) << document.ErrorDesc();
        // Starts without a type, unlike the storage text test: Load has to take the type from the
        // attribute.
        CArg fresh;
        fresh.Load(document.RootElement()->FirstChildElement("argument"));
        EXPECT_EQ(fresh, value) << Print(parent);
    }

    // Shape: the numbers at the precision of the child elements.
    TiXmlElement parent("p");
    CArg(Fx(shTilt, 0.123f, 0.456f, -0.123456f)).Save(&parent);
    CArg shape;
    shape.Load(parent.FirstChildElement());
    // The child elements round the numbers: 0.123 comes back as 0.12, 0.456 as 0.46 and -0.123456
    // as -0.12346. A shape finer than that does not survive XML unchanged.
    EXPECT_EQ(CFx(shape), Fx(shTilt, 0.12f, 0.46f, -0.12346f));

    // The types without a text give back their type only.
    for (const CArg& value : {CArg(psPaused), CArg(pcStop), CArg(CDmxRange(rtPan, 2, 3, 4)), CArg(CMoney(3.0)),
                              CArg(COrvelImage(1, 1, CColour8())), CArg(CPoint(1, 1)), CArg(CUdpMessage()),
                              CArg(CConnection(CIpAddress("1.2.3.4")))}) {
        TiXmlElement holder("p");
        value.Save(&holder);
        CArg fresh;
        fresh.Load(holder.FirstChildElement());
        EXPECT_EQ(fresh, CArg(value.GetType())) << Print(holder);
    }
}

// One value of every type, in type order: copied, through the storage text and
// through the XML element it comes back the same, with the same label (the
// form digests are computed from). A type without a text comes back as its
// type only.
TEST(Arg, EveryTypeRoundTrips) {
    CArg colours;
    colours.AddColour(Widened(1, 2, 3, 4, 5, 6, 7));
    colours.AddColour(Widened(200, 100, 50));
    CFrame frame;
    frame.Set0(0.25f);
    frame.SetRota(0.5f);
    CDateAndTime moment;
    moment.SetDate(CDate(2024, 2, 29));
    moment.SetTime(Time(23, 59, 58));
    CWeekdayAndTime weekly;
    weekly.EnableDay(dwMonday, true);
    weekly.EnableDay(dwFriday, true);
    weekly.SetTime(Time(6, 30, 0));
    CTimecode timecode;
    timecode.SetHour(1);
    timecode.SetMinute(2);
    timecode.SetSecond(3);
    timecode.SetFrame(4);
    const struct {
        CArg value;
        // False where a value comes back as its bare type. That includes the play state, which
        // does write a number but does not read it.
        bool has_text;
    } samples[] = {
        {CArg(0.375f), true},
        {CArg(123456u), true},
        {CArg("a text"), true},
        {colours, true},
        {CArg(psReleasing), false},
        {CArg(true), true},
        {CArg(CCoordinate(0.25f, -0.5f)), true},
        {CArg(Time(1, 2, 3, 4)), true},
        {CArg(Midi(mtControlChange, 3, 7)), true},
        {CArg(pcFlash), false},
        {CArg(ccFollow), true},
        {CArg(csRunning), true},
        {OfType(arPlaybackFunction, CArg(5u)), true},
        {CArg(Fx(shSinus, 0.5f, 0.75f, 0.25f)), true},
        {CArg(frame), true},
        {CArg(CDate(2030, 12, 31)), true},
        {CArg(moment), true},
        {CArg(weekly), true},
        {CArg(td1_8), true},
        {WithText(arAction, "Show-1 - Go"), true},
        {WithText(arActionlist, "Show-1"), true},
        {CArg(CIpAddress("10.1.2.3:6454")), true},
        {CArg(CVersion(4, 5, 6)), true},
        {CArg(DigestOf("round trip")), true},
        {CArg(Dmx(3, 512)), true},
        {CArg(CDmxRange(rtPan, 2, 3, 4)), false},
        {CArg(Mac()), true},
        {CArg(std::filesystem::path("/some dir/file.xml")), true},
        {CArg(CMoney(3.0)), false},
        {CArg(COrvelImage(1, 1, CColour8())), false},
        {OfType(arPercentage, CArg(0.5f)), true},
        {CArg(CPoint(1, 2)), false},
        {CArg(CCueNumber(12, 5)), true},
        {CArg(CUdpMessage()), false},
        {CArg(CMidiMessage()), false},
        {CArg(CConnection(CIpAddress("1.2.3.4"))), false},
        {CArg(timecode), true},
        {CArg(), false},
    };
    // Fails when a type is added without a sample. The loop uses the type number as the index, so
    // the samples have to follow the order of the enumeration.
    ASSERT_EQ(std::size(samples), arUnknown + 1u);
    for (uint32_t n = 0; n <= arUnknown; ++n) {
        const auto type = static_cast<TArgumentType>(n);
        const CArg& value = samples[n].value;
        // Stops at the first sample that is out of place, since the checks after it would all use
        // the wrong name and type.
        ASSERT_EQ(value.GetType(), type) << n;
        const CArg expected = samples[n].has_text ? value : CArg(type);
        const std::string name = CArg::TypeToString(type);

        const CArg copy(value);
        EXPECT_EQ(copy, value) << name;

        CArg from_text(type);
        from_text.LoadFromString(value.SaveToString());
        EXPECT_EQ(from_text, expected) << name << " " << value.SaveToString();
        EXPECT_EQ(from_text.GetLabel(), expected.GetLabel()) << name;

        TiXmlElement parent("p");
        value.Save(&parent);
        TiXmlDocument document;
        document.Parse(Print(parent).c_str());
        ASSERT_FALSE(document.Error()) << document.ErrorDesc();
        TiXmlElement* element = document.RootElement()->FirstChildElement("argument");
        ASSERT_NE(element, nullptr) << name;
        EXPECT_STREQ(element->Attribute("type"), name.c_str());
        // Made without a type, while from_text above was given one. Both must end equal to the
        // expected value and to its label.
        CArg from_xml;
        from_xml.Load(element);
        EXPECT_EQ(from_xml, expected) << Print(parent);
        EXPECT_EQ(from_xml.GetLabel(), expected.GetLabel()) << name;
    }
}

TEST(Arg, XmlBadElements) {
    const CArg start(0.25f);
    // The start value is the Float 0.25. A type name that is missing or not readable leaves it
    // untouched. A readable name changes the type even if the content is empty or bad, so the row
    // with "lots" becomes an Unsigned. The name of the element itself is not looked at, and a
    // shape does not accept its storage text here.
    const struct {
        const char* xml;
        CArg expected;
    } cases[] = {
        {"<argument type=\"Unknown\">-</argument>", start},
        {"<argument type=\"Nonsense\">5</argument>", start},
        {"<argument type=\"Bytes\">5</argument>", start},
        {"<argument>5</argument>", start},
        {"<argument type=\"\">5</argument>", start},
        {"<argument type=\"unsigned\"></argument>", OfType(arUnsigned, start)},
        {"<argument type=\"Unsigned\"/>", OfType(arUnsigned, start)},
        {"<argument type=\"Unsigned\">lots</argument>", OfType(arUnsigned, start)},
        {"<argument type=\"Unsigned\">12</argument>", OfType(arUnsigned, CArg(12u))},
        {"<argument type=\"Percentage\">50%</argument>", OfType(arPercentage, CArg(0.5f))},
        {"<argument type=\"Shape\"/>", OfType(arShape, start)},
        {"<argument type=\"Shape\">1|0.5|1|1|0</argument>", OfType(arShape, start)},
        {"<other type=\"Float\">0.5</other>", CArg(0.5f)},
    };
    for (const auto& c : cases) {
        TiXmlDocument document;
        document.Parse(c.xml);
        ASSERT_FALSE(document.Error()) << c.xml;
        CArg arg(start);
        arg.Load(document.RootElement());
        EXPECT_EQ(arg, c.expected) << c.xml;
        EXPECT_EQ(arg.GetType(), c.expected.GetType()) << c.xml;
    }

    CArg arg(start);
    // Null, a text node and a comment are not elements and carry no type, so all three calls leave
    // the value as it was.
    arg.Load(nullptr);
    TiXmlText text("0.5");
    arg.Load(&text);
    TiXmlComment comment("type");
    arg.Load(&comment);
    EXPECT_EQ(arg, start);

    // Megabytes of text.
    const std::string big(4 * 1024 * 1024, '7');
    TiXmlElement element("argument");
    element.SetAttribute("type", "String");
    element.LinkEndChild(new TiXmlText(big));
    arg.Load(&element);
    EXPECT_EQ(arg.GetString().size(), big.size());
    // The same content is far too large for a float, so the type changes but the number stays at
    // the 0.25 from the start. It outlived the String load in between, which touches the text
    // alone.
    element.SetAttribute("type", "Float");
    arg.Load(&element);
    EXPECT_EQ(arg.GetType(), arFloat);
    EXPECT_EQ(float(arg), 0.25f);
    element.SetAttribute("type", "Unsigned");
    arg.Load(&element);
    // The digits do not fit an Unsigned either, so its number keeps the 0 it has had since
    // construction.
    EXPECT_EQ(arg.GetUnsigned(), 0u);
}

// Digests are stored and compared with the proxy's: the bytes must not change.
TEST(Arg, FeedHashFeedsTheLabel) {
    const CArg colour(CColour8(0x12, 0xAB, 0xEF, 0xFF));
    const struct {
        CArg arg;
        std::string text;
    } cases[] = {
        {CArg(std::string("Front wash")), "Front wash"},
        {colour, colour.GetLabel()},
    };
    // The two hashes must agree because FeedHash feeds the label and nothing more: a colour feeds
    // its label text, a String its own words. A type name or separator added to the input would
    // change every digest.
    for (const auto& c : cases) {
        CHash fed;
        c.arg.FeedHash(fed);
        CHash direct;
        direct.Input(c.text);
        EXPECT_EQ(fed.Get(), direct.Get()) << c.text;
    }
    // A fixed digest in addition to the comparison above. That loop hashes both sides with CHash
    // and would still pass if CHash itself changed; this one would not.
    CHash known;
    CArg(std::string("Front wash")).FeedHash(known);
    EXPECT_EQ(known.Get().GetString(), "BCCA20CB052F73F9CDCD0F69E86D393CC011C2E2");
}

} // namespace
