#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/Time.h"
#include "engine/cue/BaseCueChange.h"
#include "proxy/PrxMirrored.h"

#include <memory>

class CCmdMacro;
class CPrxCueStream;

// The GUI-side mirror of one change of a cue stream: its attribute, value,
// palette reference and its own delay and fades. It changes only when the engine reports; its edits
// send one item through the stream and are not undoable. GUI thread only.
class CPrxCueChange : public CSubject, public CBaseCueChange, public CPrxMirroredGathered<CPrxCueChange> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::CueChange;

    // Attribute 60, an empty value, no palette and zero times until the
    // engine replies.
    explicit CPrxCueChange(CPrxCueStream* stream);
    CPrxCueChange(const CPrxCueChange&) = delete;
    CPrxCueChange& operator=(const CPrxCueChange&) = delete;

    CPrxCueStream* GetStream() const { return m_stream; }
    // The position in the stream; -1 without one.
    int GetIndex() const;

    // The change's own times as the engine keeps them; the running cue
    // follows its cue's.
    const CTime& GetDelay() const { return m_times->delay; }
    const CTime& GetFadeIn() const { return m_times->fade_in; }
    const CTime& GetFadeOut() const { return m_times->fade_out; }

    // The base's rows, then the own delay, fade in and fade out: code 0
    // asks for all six, codes 54, 26 and 27 for one time each.
    static const CMirrorTable<CPrxCueChange>& MirrorTable();

    // Recipient 51 with the stream's three indices and its own position.
    void InitializeCommand(CCmdItem& item) const;
    // Through the stream; nothing without one.
    void Send(const CCmdMacro& macro) const;

    // Receive (CPrxMirroredGathered): change reports ask for what their
    // code names (56 the value, 78 the palette, 54, 26 and 27 a time, 4 and
    // 6 nothing, any other all six); replies are stored and told when they differ; a differing
    // digest asks for all three. The requests are sent at once, or gathered
    // by the second form. Replies of another kind are counted and dropped.
    // Its reports, digests and value, which comes in its attribute's kind;
    // items of other recipients are dropped.
    bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);
    // A new attribute also refreshes the stream's attribute list.
    void Notify(unsigned code) override;

    // Each sends one item, without undo, only when the value differs.
    void SetArgument(const CArg& value);
    void SetPaletteIndex(int index);

    // Marks this digest and its stream's stale, stopping at the first that
    // is already.
    void InvalidateDigest() override;
    // The attribute as an integer, then the value: the engine change's.
    CDigest CalculateDigest() const override;

private:
    struct STimes {
        CTime delay;
        CTime fade_in;
        CTime fade_out;
        bool operator==(const STimes&) const = default;
    };
    // Frees only a block of the change's own, never a shared one.
    struct SFreeOwnTimes {
        void operator()(const STimes* times) const;
    };
    using TTimes = std::unique_ptr<const STimes, SFreeOwnTimes>;
    // Stores one time; a row of the table.
    static bool StoreTime(CPrxCueChange& state, CTime STimes::*field, const CArg& value);
    // The times before the engine replies, and the engine's defaults, which
    // nearly every change keeps: shared instead of held by each of the
    // hundreds of thousands of changes of a large show.
    static const STimes c_zero_times;
    static const STimes c_default_times;

    CPrxCueStream* m_stream;
    TTimes m_times{&c_zero_times};
};
