/*
 * Collects the changes set for one fixture sub, at most one per attribute, and passes commands,
 * clock ticks, blind mode and palette releases on to them. Both Add variants look the attribute up
 * before making a change, and Remove raises the delete-me flag by which the programmer's clock
 * drops emptied streams. New counts and a new sub go out through UpdateProxy, which also marks the
 * dashboard. The changes reach back into the stream for its fixture sub and index, so it has to
 * outlive them.
 */
#include "engine/programmer/ProgrammerStream.h"

#include "app/PartCommands.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerChange.h"

#include <algorithm>

CProgrammerStream::CProgrammerStream(CProgrammer* programmer, CFixtureManager* /*fixtures*/, CFixtureSub* sub,
                                     bool blind)
    : CEnginePart(programmer, TCmdRecepient::ProgrammerStream), m_programmer(programmer), m_fixture_sub(sub),
      m_blind(blind) {}

CProgrammerStream::~CProgrammerStream() {
    Notify(ncRelease);
    // Done here rather than left to the member's own destruction, because each change's destructor
    // still asks the stream for its fixture sub and index.
    m_changes.ClearReverse();
}

void CProgrammerStream::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::ProgrammerStream) {
        Process(item);
    } else if (item.GetRecepient() == TCmdRecepient::ProgrammerChange && item.GetIndexSub() >= 0) {
        // The sub-index is a position in the list here, while Process reads it as an attribute
        // number for the Add command. Without a change at that position the item is dropped.
        if (CProgrammerChange* change = GetItem(static_cast<unsigned>(item.GetIndexSub()))) {
            change->Receive(item);
        }
    }
}

void CProgrammerStream::Process(const CCmdItem& item) {
    using S = CProgrammerStream;
    using I = const CCmdItem&;
    static constexpr auto c_commands = PartCommands<S>({
        {TCmdCommand::GetCount, [](S& s, I i) { s.SendAnswer(i, CArg(s.GetCount())); }},
        {TCmdCommand::Clear, [](S& s, I) { s.Clear(); }},
        {TCmdCommand::Add,
         [](S& s, I i) {
             // Checked before the cast, so that only numbers from 0 to atParked become a
             // TAttribute.
             if (i.GetIndexSub() >= 0 && i.GetIndexSub() <= atParked) {
                 s.Add(static_cast<TAttribute>(i.GetIndexSub()), i.GetArgument1());
             }
         }},
        {TCmdCommand::Remove,
         [](S& s, I i) {
             // Remove takes the attribute from the first argument instead, and the type is tested
             // before GetUnsigned reads it.
             if (i.GetArgument1().GetType() == arUnsigned && i.GetArgument1().GetUnsigned() <= atParked) {
                 s.Remove(static_cast<TAttribute>(i.GetArgument1().GetUnsigned()));
             }
         }},
        {TCmdCommand::GetFixture, [](S& s, I i) { s.SendAnswer(i, CArg(s.GetLabel())); }},
        {TCmdCommand::ccDigest, [](S& s, I i) { s.SendAnswer(i, CArg(s.GetDigest())); }},
    });
    RunPartCommand<S>(c_commands, *this, item);
}

void CProgrammerStream::UpdateProxy(int index, TCmdCommand command, const CArg& argument) {
    CEnginePart::UpdateProxy(index, command, argument);
    UpdateProgrammerInformation();
}

void CProgrammerStream::ReportCount() {
    UpdateProxy(GetIndex(), TCmdCommand::GetCount, CArg(GetCount()));
}

CProgrammerChange* CProgrammerStream::Add(TAttribute attribute, const CArg& value) {
    CProgrammerChange* change = GetItem(attribute);
    if (change == nullptr) {
        change = m_changes.Add(std::make_unique<CProgrammerChange>(this, attribute, m_blind));
        // A value set after the last one went keeps the stream alive.
        m_delete_me = false;
        ReportCount();
    }
    // The change is already in the list, so GetIndex finds its place when the value is reported.
    change->SetArgument(value);
    return change;
}

CProgrammerChange* CProgrammerStream::Add(const CPaletteChange* palette) {
    if (palette == nullptr) {
        return nullptr;
    }
    CProgrammerChange* change = GetItem(palette->GetAttribute());
    if (change == nullptr) {
        change = m_changes.Add(std::make_unique<CProgrammerChange>(this, palette->GetAttribute(), m_blind));
        // A value set after the last one went keeps the stream alive.
        m_delete_me = false;
        ReportCount();
    }
    // Stores a link, not a copy, so a later edit of the palette's value reaches the pipe at the
    // next clock.
    change->SetPalette(palette);
    return change;
}

void CProgrammerStream::Remove(TAttribute attribute) {
    const int index = IndexOf(attribute);
    if (index >= 0) {
        m_changes.RemoveAt(static_cast<size_t>(index));
        ReportCount();
    }
    // Also runs when the attribute was not found, so removing from an empty stream raises the
    // flag. With two changes, removing the first leaves it false and removing the second sets it.
    m_delete_me = m_changes.empty();
}

void CProgrammerStream::Clear() {
    if (m_changes.empty()) {
        return;
    }
    // The delete-me flag stays as it was, so an emptied stream is kept here, unlike after Remove.
    m_changes.ClearReverse();
    ReportCount();
}

void CProgrammerStream::Release(const CPaletteChange* palette) {
    for (CProgrammerChange* change : m_changes) {
        // Has to run while the palette change still exists, since ReleasePalette reads the value
        // from it. Null matches the unlinked changes, which ReleasePalette leaves as they are.
        if (change->GetPalette() == palette) {
            change->ReleasePalette();
        }
    }
}

void CProgrammerStream::SetBlind(bool blind) {
    // Kept for changes added later, which take the mode in their constructor.
    m_blind = blind;
    for (CProgrammerChange* change : m_changes) {
        change->SetBlind(blind);
    }
}

void CProgrammerStream::OnClock(float /*delta*/) {
    for (CProgrammerChange* change : m_changes) {
        change->OnClock();
    }
}

CProgrammerChange* CProgrammerStream::GetItem(unsigned index) const {
    return m_changes.GetItem(index);
}

CProgrammerChange* CProgrammerStream::GetItem(TAttribute attribute) const {
    const int index = IndexOf(attribute);
    return index >= 0 ? m_changes[static_cast<size_t>(index)] : nullptr;
}

int CProgrammerStream::IndexOf(const CProgrammerChange* change) const {
    return m_changes.IndexOf(change);
}

int CProgrammerStream::IndexOf(TAttribute attribute) const {
    for (size_t i = 0; i < m_changes.size(); ++i) {
        if (m_changes[i]->GetAttribute() == attribute) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CProgrammerStream::SetFixtureSub(CFixtureSub* sub) {
    if (sub == m_fixture_sub) {
        return;
    }
    CFixtureSub* old = m_fixture_sub;
    if (old != nullptr) {
        // The values belong to the new sub from the next clock on.
        for (CProgrammerChange* change : m_changes) {
            old->ClearPipe(change, atParked);
        }
    }
    m_fixture_sub = sub;
    if (m_programmer != nullptr) {
        // GetFixtureSub already gives the new sub here, so the old one is handed over separately.
        m_programmer->OnStreamMoved(this, old);
    }
    UpdateProxy(GetIndex(), TCmdCommand::GetFixture, CArg(GetLabel()));
}

int CProgrammerStream::GetIndex() const {
    return m_programmer != nullptr ? m_programmer->IndexOf(this) : -1;
}

std::string CProgrammerStream::GetLabel() const {
    return m_fixture_sub != nullptr ? m_fixture_sub->GetLabel() : std::string();
}

void CProgrammerStream::UpdateProgrammerInformation() {
    if (m_programmer != nullptr) {
        m_programmer->UpdateProgrammerInformation();
    }
}

void CProgrammerStream::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::ProgrammerStream, TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
    UpdateProgrammerInformation();
}
