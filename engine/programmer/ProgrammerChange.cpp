/*
 * Keeps one attribute's value, its own or that of a linked palette change, in the fixture sub's
 * pipe list with the change itself as the source. The setters only store and report; OnClock sends
 * through SendPipe, where m_sent lets an unchanged own value be skipped. Blind mode withholds the
 * value, and the destructor takes it out of the sub's pipes before the removal is reported.
 */
#include "engine/programmer/ProgrammerChange.h"

#include "app/PartCommands.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/fixture/PipeList.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/ProgrammerStream.h"

CProgrammerChange::CProgrammerChange(CProgrammerStream* stream, TAttribute attribute, bool blind)
    : CEnginePart(stream, TCmdRecepient::ProgrammerChange), CBaseProgrammerChange(attribute), m_stream(stream),
      m_blind(blind) {
    // A change that is not blind enters its initial value at once, before any SetArgument.
    SendPipe();
}

CProgrammerChange::~CProgrammerChange() {
    CFixtureSub* sub = m_stream != nullptr ? m_stream->GetFixtureSub() : nullptr;
    if (sub != nullptr) {
        // The pipe lists know this change as a source, so its entries have to go while the object
        // still exists.
        sub->ClearPipe(this, atParked);
    }
    Notify(ncRelease);
}

void CProgrammerChange::SendPipe() {
    CFixtureSub* sub = m_stream != nullptr && !m_blind ? m_stream->GetFixtureSub() : nullptr;
    CPipeList* pipe = sub != nullptr ? sub->GetPipe(m_attribute) : nullptr;
    if (pipe == nullptr) {
        return;
    }
    // The engine cycle walks every change: an own value that the list still
    // holds costs no copy and leaves the list clean. A palette value may
    // have changed without a word and is always sent.
    if (m_palette != nullptr) {
        pipe->AddProgrammer(this, m_palette->GetArgument());
        m_sent = nullptr;
        return;
    }
    // Comparing the lists catches a stream moved to another sub; GetHasProgrammer catches a list
    // that has lost its programmer value since.
    if (pipe == m_sent && pipe->GetHasProgrammer()) {
        return;
    }
    pipe->AddProgrammer(this, m_argument);
    m_sent = pipe;
}

void CProgrammerChange::OnClock() {
    SendPipe();
}

void CProgrammerChange::SetBlind(bool blind) {
    if (blind == m_blind) {
        return;
    }
    m_blind = blind;
    // Makes the first OnClock after blind mode send the value again, since leaving blind sends
    // nothing here.
    m_sent = nullptr;
    if (blind && m_stream != nullptr) {
        if (CFixtureSub* sub = m_stream->GetFixtureSub()) {
            sub->ClearPipe(this, atParked);
        }
    }
}

void CProgrammerChange::Receive(const CCmdItem& item) {
    if (MirrorTable().AnswerWith(*this, item, [this, &item](const CArg& value) { SendAnswer(item, value); })) {
        return;
    }
    using P = CProgrammerChange;
    using I = const CCmdItem&;
    static constexpr auto c_commands = PartCommands<P>({
        {TCmdCommand::SetValue, [](P& p, I i) { p.SetArgument(i.GetArgument1()); }},
    });
    RunPartCommand<P>(c_commands, *this, item);
}

void CProgrammerChange::UpdateProxy(int index, int indexSub, TCmdCommand command, const CArg& argument) {
    CEnginePart::UpdateProxy(index, indexSub, command, argument);
    if (m_stream != nullptr) {
        m_stream->UpdateProgrammerInformation();
    }
}

CArg CProgrammerChange::GetArgument() const {
    return m_palette != nullptr ? m_palette->GetArgument() : m_argument;
}

void CProgrammerChange::ReportValue() {
    UpdateProxy(m_stream != nullptr ? m_stream->GetIndex() : -1, GetIndex(), TCmdCommand::GetValue, GetArgument());
}

void CProgrammerChange::SetArgument(const CArg& value) {
    ReleasePalette();
    if (value != m_argument) {
        m_argument = value;
        m_sent = nullptr;
        ReportValue();
    }
}

// Linking leaves m_argument alone, so null brings the earlier own value back: own 0.5, linked to
// 0.8, then null gives 0.5, where ReleasePalette would keep 0.8.
void CProgrammerChange::SetPalette(const CPaletteChange* change) {
    if (change == m_palette) {
        return;
    }
    m_palette = change;
    m_palette_index = change != nullptr ? change->GetPaletteIndex() : -1;
    ReportValue();
}

void CProgrammerChange::ReleasePalette() {
    if (m_palette == nullptr) {
        return;
    }
    // Copied before the link goes, so GetArgument gives the same value before and after; the
    // palette change must still exist here.
    m_argument = m_palette->GetArgument();
    m_palette = nullptr;
    m_palette_index = -1;
}

int CProgrammerChange::GetIndex() const {
    return m_stream != nullptr ? m_stream->IndexOf(this) : -1;
}

void CProgrammerChange::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::ProgrammerChange, TCmdCommand::Notify);
    item.SetIndex(m_stream != nullptr ? m_stream->GetIndex() : -1);
    item.SetIndexSub(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}
