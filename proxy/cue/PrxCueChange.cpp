/*
 * Keeps one engine cue change mirrored for the GUI: reports and replies come in through TakeOwn
 * and the field table and are stored when they differ. Edits go the other way, as one item handed
 * up to the stream, and leave the stored values alone until the engine reports back. The times sit
 * in a block that is either a shared constant or the change's own.
 */
#include "proxy/cue/PrxCueChange.h"

#include "base/Hash.h"
#include "proxy/cue/PrxCueStream.h"
#include "proxy/cue/PrxCueTree.h"

// The deleter knows the two shared blocks by address, so they are handed out by pointer; a copy on
// the stack would be deleted.
const CPrxCueChange::STimes CPrxCueChange::c_zero_times{};
const CPrxCueChange::STimes CPrxCueChange::c_default_times{CTime(1.0), CTime(1.0), CTime(1.0)};

CPrxCueChange::CPrxCueChange(CPrxCueStream* stream) : CBaseCueChange(atParked), m_stream(stream) {}

void CPrxCueChange::SFreeOwnTimes::operator()(const STimes* times) const {
    if (times != &c_zero_times && times != &c_default_times) {
        delete times;
    }
}

// Works on a copy, as the current block may be shared with other changes. From zero times, replies
// of 1.0 for delay, fade-in and fade-out in turn give an own block of 1, 0, 0, then one of 1, 1,
// 0, then the shared defaults, each own block being freed as it is replaced.
bool CPrxCueChange::StoreTime(CPrxCueChange& state, CTime STimes::*field, const CArg& value) {
    STimes times = *state.m_times;
    if (!MirrorStoreChanged(times.*field, SMirrorValue<CTime>::From(value))) {
        return false;
    }
    if (times == c_default_times) {
        state.m_times.reset(&c_default_times);
    } else if (times == c_zero_times) {
        state.m_times.reset(&c_zero_times);
    } else {
        state.m_times.reset(new STimes(times));
    }
    return true;
}

int CPrxCueChange::GetIndex() const {
    return m_stream != nullptr ? m_stream->IndexOf(this) : -1;
}

// The stream writes its part first; the recipient and the fourth index follow so that they stand
// over whatever it left there.
void CPrxCueChange::InitializeCommand(CCmdItem& item) const {
    if (m_stream != nullptr) {
        m_stream->InitializeCommand(item);
    }
    item.SetRecepient(c_recipient);
    item.SetIndexSubSubSub(GetIndex());
}

void CPrxCueChange::Send(const CCmdMacro& macro) const {
    if (m_stream != nullptr) {
        m_stream->Send(macro);
    }
}

const CMirrorTable<CPrxCueChange>& CPrxCueChange::MirrorTable() {
    using C = TCmdCommand;
    // The base's rows keep their stores; only the times are this mirror's.
    static constexpr auto c_base = [](size_t row) -> const SMirrorField<CBaseCueChange>& {
        return CBaseCueChange::MirrorTable().GetFields()[row];
    };
    // The first three rows borrow from the base's table by position, so they depend on its row
    // order. The value's row has no store, because its kind follows the attribute; TakeOwn keeps
    // it instead.
    static constexpr SMirrorField<CPrxCueChange> c_fields[] = {
        {{ncAttributeBase, C::GetAttribute, SMirrorRow::c_no_set, arUnsigned},
         [](const CPrxCueChange& state) { return c_base(0).read(state); },
         [](CPrxCueChange& state, const CArg& value) { return c_base(0).store(state, value); }},
        {{ncArgument, C::GetArgument, C::ccSetArgument, arUnknown},
         [](const CPrxCueChange& state) { return c_base(1).read(state); }},
        {{ncPaletteIndex, C::ccGetPaletteIndex, C::ccSetPaletteIndex, arFloat},
         [](const CPrxCueChange& state) { return c_base(2).read(state); },
         [](CPrxCueChange& state, const CArg& value) { return c_base(2).store(state, value); }},
        {{ncDelay, C::GetDelay, C::SetDelay, SMirrorValue<CTime>::Kind()},
         [](const CPrxCueChange& state) { return SMirrorValue<CTime>::To(state.GetDelay()); },
         [](CPrxCueChange& state, const CArg& value) { return StoreTime(state, &STimes::delay, value); }},
        {{ncFadeIn, C::GetFadeIn, C::SetFadeIn, SMirrorValue<CTime>::Kind()},
         [](const CPrxCueChange& state) { return SMirrorValue<CTime>::To(state.GetFadeIn()); },
         [](CPrxCueChange& state, const CArg& value) { return StoreTime(state, &STimes::fade_in, value); }},
        {{ncFadeOut, C::GetFadeOut, C::SetFadeOut, SMirrorValue<CTime>::Kind()},
         [](const CPrxCueChange& state) { return SMirrorValue<CTime>::To(state.GetFadeOut()); },
         [](CPrxCueChange& state, const CArg& value) { return StoreTime(state, &STimes::fade_out, value); }},
    };
    static constexpr CMirrorTable<CPrxCueChange> c_table(c_fields,
                                                         CMirrorTable<CPrxCueChange>::TUnknownCode::AsksEverything);
    return c_table;
}

bool CPrxCueChange::TakeOwn(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetRecepient() != c_recipient || PrxCueTakeReport(*this, item, requests)) {
        return true;
    }
    if (item.GetCommand() != TCmdCommand::GetArgument) {
        return false;
    }
    if (PrxCueStore(m_argument, item.GetArgument1())) {
        Notify(ncArgument);
    }
    return true;
}

void CPrxCueChange::Notify(unsigned code) {
    CSubject::Notify(code);
    if (code == ncAttributeBase && m_stream != nullptr) {
        m_stream->RefreshAttributes();
    }
}

// Compares with the last value the engine reported, so a second identical call before the reply
// arrives sends again.
void CPrxCueChange::SetArgument(const CArg& value) {
    if (value == m_argument) {
        return;
    }
    CCmdItem item = PrxCueItem(*this, TCmdCommand::ccSetArgument);
    item.SetArgument1(value);
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxCueChange::SetPaletteIndex(int index) {
    if (index == m_palette_index) {
        return;
    }
    CCmdItem item = PrxCueItem(*this, TCmdCommand::ccSetPaletteIndex);
    item.SetArgument1(CArg(static_cast<float>(index)));
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxCueChange::InvalidateDigest() {
    // A stale digest has already told the stream, so a run of stores climbs the tree once.
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_stream != nullptr) {
        m_stream->InvalidateDigest();
    }
}

// Has to feed the same fields in the same order as the engine, or the two digests never agree. The
// palette and the times do not enter.
CDigest CPrxCueChange::CalculateDigest() const {
    CHash hash;
    hash.Input(static_cast<int>(m_attribute));
    m_argument.FeedHash(hash);
    return hash.Get();
}
