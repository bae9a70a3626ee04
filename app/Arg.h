#pragma once

#include "base/ArgumentType.h"
#include "base/Colour16.h"
#include "base/Colour8.h"
#include "base/Connection.h"
#include "base/Coordinate.h"
#include "base/CueNumber.h"
#include "base/CueTypes.h"
#include "base/Date.h"
#include "base/DateAndTime.h"
#include "base/Digest.h"
#include "base/DmxAddress.h"
#include "base/DmxRange.h"
#include "base/Frame.h"
#include "base/Fx.h"
#include "base/IpAddress.h"
#include "base/MacAddress.h"
#include "base/MidiAddress.h"
#include "base/MidiMessage.h"
#include "base/Money.h"
#include "base/OrvelImage.h"
#include "base/Point.h"
#include "base/Time.h"
#include "base/Timecode.h"
#include "base/UdpMessage.h"
#include "base/Version.h"
#include "base/WeekdayAndTime.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

class CAction;
class CActionlist;
class CHash;
class TiXmlElement;
class TiXmlNode;

// The one typed value of the system: a type tag and the members that hold a
// value of that type. No operation checks the tag before reading a member; a
// value read as a type other than the one it holds reads as that type's empty
// value: its default, and colour slots of all zero (the unsigned number, the
// enumerations and the flag share one number). Values are copied by the
// hundred thousand through the queues, so only what most values hold stays in
// place: the numbers and the first 16 bytes of the stored value, which hold
// one colour, a time and every smaller kind. The text, path, action
// references, image and the rest of a larger stored value (more colours, a
// UDP or MIDI message, a frame...) live in a block of their own, made when
// one of them first holds something and kept for reuse; without it they read
// as empty. A byte block lives in the image's pixels, four bytes to a pixel,
// so that it is copied and kept by the queues as pictures are.
class CArg {
public:
    // The most bytes a byte block holds; more are cut.
    static constexpr unsigned c_max_bytes = COrvelImage::c_image_max_size * 4;

    // In line, as the number kinds below: answers and requests make them by
    // the hundred thousand.
    CArg() = default;
    CArg(TArgumentType type);
    CArg(float value);
    CArg(double value);
    CArg(unsigned int value) : m_type(arUnsigned) { StoreUnsigned(value); }
    CArg(bool value) : m_type(arBool) { StoreUnsigned(value ? 1u : 0u); }
    CArg(const std::string& text);
    // A literal would otherwise become a Bool.
    CArg(const char* text);
    CArg(const std::filesystem::path& path);
    CArg(const CColour16& colour);
    CArg(const CColour8& colour);
    CArg(const CCoordinate& coordinate);
    CArg(const CTime& time);
    CArg(const CMidiAddress& address);
    CArg(const CFx& fx);
    CArg(const CFrame& frame);
    CArg(const CDate& date);
    CArg(const CDateAndTime& moment);
    CArg(const CWeekdayAndTime& moment);
    CArg(const CIpAddress& address);
    CArg(const CVersion& version);
    CArg(const CDigest& digest);
    CArg(const CDmxAddress& address);
    CArg(const CDmxRange& range);
    CArg(const CMacAddress& address);
    CArg(const CMoney& money);
    CArg(const COrvelImage& image);
    // A byte block, a copy of the bytes.
    explicit CArg(std::span<const unsigned char> bytes);
    CArg(const CPoint& point);
    CArg(const CCueNumber& number);
    CArg(const CUdpMessage& message);
    CArg(const CMidiMessage& message);
    CArg(const CConnection& connection);
    CArg(const CTimecode& timecode);
    CArg(TPlayState state);
    CArg(TPlaybackCommand command);
    CArg(TCueCondition condition);
    CArg(TCueState state);
    CArg(TTempoDivider divider);
    // The action reference only: no actionlist, no text.
    CArg(CAction* action);

    // Copies the type and only the members that type uses; an assigned-to
    // value keeps its other members unseen.
    CArg(const CArg& other);
    CArg& operator=(const CArg& other);
    // Command items travel through queues by value: moving spares the text.
    CArg(CArg&& other) noexcept;
    CArg& operator=(CArg&& other) noexcept;
    ~CArg() {
        if (m_rare) {
            Recycle(m_rare.release());
        }
    }
    // Becomes what the copy of `other` is, whatever this value held: unlike
    // the assignment it empties the members the new type does not use, and
    // like it reuses the text block and the pixels held, so that a reused
    // queue slot refilled with values of any type makes no block.
    void AssignFresh(const CArg& other);
    // AssignFresh of a default value, without reading one: an answer's
    // unused second value is made fresh once per answer.
    void BecomeFresh() {
        if (m_rare) {
            BecomeFreshHeld();
            return;
        }
        m_type = arUnknown;
        FreshNumbers();
    }

    // Set the type and the value; every other member keeps what it held. A
    // colour replaces the first slot only.
    CArg& operator=(float value);
    CArg& operator=(unsigned int value);
    CArg& operator=(bool value);
    CArg& operator=(const std::string& text);
    CArg& operator=(const char* text);
    CArg& operator=(const CColour16& colour);
    CArg& operator=(const CColour8& colour);
    CArg& operator=(const CCoordinate& coordinate);
    CArg& operator=(const CPoint& point);
    CArg& operator=(const CTime& time);
    CArg& operator=(const CTimecode& timecode);
    CArg& operator=(const CDateAndTime& moment);
    CArg& operator=(const CIpAddress& address);
    CArg& operator=(const CWeekdayAndTime& moment);
    CArg& operator=(const CCueNumber& number);
    CArg& operator=(const CDate& date);
    CArg& operator=(const CFrame& frame);

    // The type with the number, its range and the value emptied; the text,
    // path and image stay.
    void Clear(TArgumentType type);
    // The tag alone; true when it changed.
    bool SetType(TArgumentType type);
    TArgumentType GetType() const { return m_type; }

    const std::string& GetString() const { return m_rare ? m_rare->text : EmptyText(); }
    void SetString(const std::string& text);
    operator std::string() const { return GetString(); }
    const std::filesystem::path& GetPath() const;
    operator std::filesystem::path() const { return GetPath(); }

    float GetMin() const { return m_min; }
    void SetMin(float min) { m_min = min; }
    float GetMax() const { return m_max; }
    void SetMax(float max) { m_max = max; }
    float GetDefault() const { return m_default; }
    void SetDefault(float value) { m_default = value; }

    operator float() const { return m_number; }
    operator double() const { return m_number; }
    unsigned int GetUnsigned() const;
    operator unsigned int() const { return GetUnsigned(); }
    // The Bool flag, not a validity test.
    operator bool() const;

    CColour16 GetColour() const { return GetColour(0); }
    // Slot 0 to 3; a larger index gives the default colour.
    CColour16 GetColour(unsigned int index) const;
    operator CColour16() const { return GetColour(0); }
    unsigned int GetCountColour() const;
    void AddColour(const CColour16& colour);

    // For a Timecode the time it converts to.
    CTime GetTime() const;
    // For a Date and Time or a Weekday and Time its time.
    operator CTime() const;
    CTimecode GetTimecode() const;
    operator CTimecode() const { return GetTimecode(); }
    CDate GetDate() const;
    operator CDate() const { return GetDate(); }
    CFrame GetFrame() const;
    operator CFrame() const { return GetFrame(); }
    CIpAddress GetIp() const;
    operator CIpAddress() const { return GetIp(); }
    operator CDateAndTime() const;
    operator CWeekdayAndTime() const;
    operator CCoordinate() const;
    operator CMoney() const;
    // A deep copy.
    operator COrvelImage() const { return GetImage(); }
    // The image member itself, for a producer that refills one value in
    // place cycle after cycle; the type tag is not changed. Makes the block.
    COrvelImage& EditImage() {
        m_pictured = true;
        return Rare().image;
    }
    const COrvelImage& GetImage() const { return m_pictured ? m_rare->image : s_empty_image; }
    // The bytes of a byte block; none for a value of another type.
    std::span<const unsigned char> GetBytes() const;
    // Makes the value a byte block of `count` bytes (at most c_max_bytes) and
    // gives them to be filled: a producer refilling one value cycle after
    // cycle keeps its pixels. Bytes not written keep what they held, 0 in a
    // new block.
    std::span<unsigned char> EditBytes(unsigned count);
    operator CVersion() const;
    operator CDigest() const;
    operator CMacAddress() const;
    operator CDmxRange() const;
    operator CDmxAddress() const;
    operator CMidiAddress() const;
    operator CMidiMessage() const;
    operator CPoint() const;
    operator CCueNumber() const;
    operator CConnection() const;
    operator CUdpMessage() const;
    operator CFx() const;
    operator TCueCondition() const { return static_cast<TCueCondition>(GetUnsigned()); }
    operator TTempoDivider() const { return static_cast<TTempoDivider>(GetUnsigned()); }
    operator TCueState() const { return static_cast<TCueState>(GetUnsigned()); }
    operator TPlayState() const { return static_cast<TPlayState>(GetUnsigned()); }
    operator TPlaybackCommand() const { return static_cast<TPlaybackCommand>(GetUnsigned()); }

    CAction* GetAction() const { return m_rare ? m_rare->action : nullptr; }
    CActionlist* GetActionlist() const { return m_rare ? m_rare->actionlist : nullptr; }

    bool operator==(const CArg& other) const;
    bool operator!=(const CArg& other) const { return !(*this == other); }
    // Each true only for a value of the operand's own type (Float, Unsigned,
    // Bool, Colour by its first slot, Coordinate, String).
    bool operator==(float value) const;
    bool operator!=(float value) const { return !(*this == value); }
    bool operator==(unsigned int value) const;
    bool operator!=(unsigned int value) const { return !(*this == value); }
    bool operator==(bool value) const;
    bool operator!=(bool value) const { return !(*this == value); }
    bool operator==(const CColour16& colour) const;
    bool operator!=(const CColour16& colour) const { return !(*this == colour); }
    bool operator==(const CCoordinate& coordinate) const;
    bool operator!=(const CCoordinate& coordinate) const { return !(*this == coordinate); }
    bool operator==(const std::string& text) const;
    bool operator!=(const std::string& text) const { return !(*this == text); }
    bool operator==(const char* text) const;
    bool operator!=(const char* text) const { return !(*this == text); }

    // Ordering within this value's type; a Time also takes a Timecode.
    bool operator<(const CArg& other) const;
    bool operator>=(const CArg& other) const { return !(*this < other); }
    bool operator>(const CArg& other) const;
    // The match test of triggers: don't-care parts and any-channel match.
    bool CompareX(const CArg& other) const;

    CArg& operator+=(const CArg& other);
    CArg& operator-=(const CArg& other);
    CArg& operator*=(float factor);
    CArg& operator/=(float divisor);

    // "" above 38.
    static std::string TypeToString(TArgumentType type);
    // Ignoring case; 37 when no name matches. No reader makes a byte block,
    // so its name matches nothing.
    static TArgumentType StringToType(const std::string& name);
    // Whether files, logs and peers may carry a value of the type: not a byte
    // block, whose writers skip it.
    static bool IsWritable(TArgumentType type);

    // What the GUI shows and digests are computed from.
    std::string GetLabel() const;
    // Feeds the label, the value's part of a digest.
    void FeedHash(CHash& hash) const;
    // The form in commands, the command log and trigger values.
    std::string SaveToString() const;
    // Reads the value of the current type; a text its reader rejects leaves
    // the value as it was.
    void LoadFromString(const std::string& text);
    // Appends an "argument" element as the last child of `parent`; nothing
    // for a byte block.
    void Save(TiXmlElement* parent) const;
    // Reads an "argument" element; an unknown type name skips it whole.
    void Load(TiXmlNode* node);

    // The pointers of an Action or Actionlist value; the engine finds and
    // forgets them by their labels (engine/action/ArgReferences.h). No
    // reference needs no block.
    void SetReferences(CActionlist* actionlist, CAction* action);
    // Makes the block now, so that a later value of a larger kind (more
    // colours, a date and time, a message) is stored without allocating: for
    // a slot refilled from a clock.
    void ReserveBlock() { Rare(); }

    // The most blocks the threads share: a wave's text answers (a show's
    // mirror of 8192 actions asks for 25,000 labels and identifiers, about
    // 5 MB of blocks).
    static constexpr size_t c_shared_blocks = size_t{32} << 10;
    // Counts a drain of a queue; frees the blocks the threads share once
    // that many drains in a row saw none kept or taken, so that a mirrored
    // show's text blocks do not stay for the program's life; true when it
    // freed any. One thread counts; any thread keeps and takes.
    static bool DropIdleBlocks(unsigned drains);
    // The blocks the threads share now.
    static size_t GetSharedBlocks();

private:
    // What the shared value storage holds; any other kind reads as empty.
    enum TValueKind : uint8_t {
        vkNone,
        vkUnsigned,
        vkColours,
        vkCoordinate,
        vkTime,
        vkMidiAddress,
        vkFx,
        vkFrame,
        vkDate,
        vkDateAndTime,
        vkWeekdayAndTime,
        vkIpAddress,
        vkVersion,
        vkDigest,
        vkDmxAddress,
        vkRange,
        vkMacAddress,
        vkMoney,
        vkPoint,
        vkCueNumber,
        vkUdpMessage,
        vkMidiMessage,
        vkConnection,
        vkTimecode,
        // The count of a byte block's bytes.
        vkBytes
    };
    // Four colours of 16 bytes are the largest value; the first 16 bytes
    // are kept in place, the rest in the block.
    static constexpr unsigned c_value_size = 64;
    static constexpr unsigned c_inline_size = 16;
    static constexpr unsigned c_tail_size = c_value_size - c_inline_size;
    // What differs between the types, one row per type (Arg.cpp).
    struct SType;

    struct SRare {
        std::string text;
        std::filesystem::path path;
        CActionlist* actionlist = nullptr;
        CAction* action = nullptr;
        COrvelImage image;
        // The stored value's bytes past the in-place ones, valid while
        // m_tail is set.
        alignas(8) unsigned char tail[c_tail_size] = {};
    };

    static const std::string& EmptyText();
    // Made before any other static: the queues ask every item for its
    // picture, and a guarded local would be checked on each call.
    static const COrvelImage s_empty_image;
    // Blocks let go on a thread, kept for the next ones made on it, and
    // those beyond, shared by the threads in batches (Arg.cpp).
    struct SSpares;
    class CShared;
    static CShared& Shared();
    // An empty block, a kept one when the thread has one or the shared
    // stock a batch.
    static std::unique_ptr<SRare> NewRare();
    // Empties the block and keeps it for the thread or the shared stock, or
    // frees it.
    static void Recycle(SRare* rare);
    // The block, made on first use.
    SRare& Rare();
    // Whether a member of the block in `copied` (SType::TCopied) holds
    // something other than its empty value.
    bool HoldsRare(uint8_t copied) const;
    // The block's members in `copied`: the image, and the stored value's
    // tail with the numbers.
    template <class A> void AssignRare(A&& other, uint8_t copied);
    // Them with the image, unless `copied` holds nothing in the block.
    template <class A> void AssignHeld(A&& other, uint8_t copied);
    // Empties the block's members that `copied` leaves out.
    void EmptyRareBut(uint8_t copied);

    template <class T> T Read(TValueKind kind) const;
    template <class T> void Store(TValueKind kind, const T& value);
    // Store of the unsigned number into a value made afresh.
    void StoreUnsigned(unsigned int value) {
        m_kind = vkUnsigned;
        std::memcpy(m_value.bytes, &value, sizeof(value));
    }
    // The numbers and the stored value as the members' initialisers set
    // them.
    void FreshNumbers() {
        m_number = 0.0f;
        m_min = 0.0f;
        m_max = 1.0f;
        m_default = 0.5f;
        m_kind = vkNone;
        m_tail = false;
        m_value = SValue{};
    }
    // AssignFresh and BecomeFresh of a value with a block, or from one.
    void AssignFreshHeld(const CArg& other);
    void BecomeFreshHeld();
    void ClearValue();
    void SetUnsigned(unsigned int value);
    template <class A> void AssignFrom(A&& other);
    void TakeNumbers(const CArg& other);

    TArgumentType m_type = arUnknown;
    float m_number = 0.0f;
    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_default = 0.5f;
    TValueKind m_kind = vkNone;
    // The stored value's bytes past the in-place ones are in the block;
    // without it they are zero.
    bool m_tail = false;
    // The block's image may hold something; without it the image is empty
    // and is answered without reading the block, as the queues ask each
    // slot's values for their pictures.
    bool m_pictured = false;
    // Holds the first bytes of the object representation of m_kind's type,
    // zero behind it.
    struct SValue {
        alignas(4) unsigned char bytes[c_inline_size];
    };
    // What a copy of `other` holds: its store when its type copies the
    // numbers, else zero. A copy starts from it instead of zero-filling
    // first: each queued item copies two values.
    static SValue CopiedValue(const CArg& other);
    SValue m_value{};
    std::unique_ptr<SRare> m_rare;
};
