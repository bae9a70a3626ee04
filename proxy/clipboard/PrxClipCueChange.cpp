/*
 * Copies one attribute change and writes out the parts of it that the stream's add does not carry.
 */
#include "proxy/clipboard/PrxClipCueChange.h"

#include "app/CmdMacro.h"
#include "proxy/cue/PrxCueChange.h"
#include "proxy/programmer/PrxProgrammerChange.h"

CPrxClipCueChange::CPrxClipCueChange(const CPrxCueChange& change)
    : m_delay(change.GetDelay()), m_fade_in(change.GetFadeIn()), m_fade_out(change.GetFadeOut()),
      m_attribute(change.GetAttribute()), m_argument(change.GetArgument()), m_palette_index(change.GetPaletteIndex()) {}

// Assigning to a snapshot that was already filled keeps its earlier times and palette index; start
// from a default one for zero times and -1.
CPrxClipCueChange& CPrxClipCueChange::operator=(const CPrxProgrammerChange& change) {
    m_attribute = change.GetAttribute();
    m_argument = change.GetArgument();
    return *this;
}

void CPrxClipCueChange::SetCommands(CCmdMacro& macro, unsigned cuelist, unsigned cue, unsigned stream,
                                    unsigned change) const {
    CCmdItem item(TCmdRecepient::CueChange);
    item.SetIndex(static_cast<int>(cuelist));
    item.SetIndexSub(static_cast<int>(cue));
    item.SetIndexSubSub(static_cast<int>(stream));
    item.SetIndexSubSubSub(static_cast<int>(change));
    const struct {
        TCmdCommand command;
        CArg value;
    } settings[] = {
        {TCmdCommand::SetDelay, CArg(m_delay)},
        {TCmdCommand::SetFadeIn, CArg(m_fade_in)},
        {TCmdCommand::SetFadeOut, CArg(m_fade_out)},
        {TCmdCommand::ccSetPaletteIndex, CArg(static_cast<float>(m_palette_index))},
    };
    // All four go out even at their defaults. The palette index travels as a float, so -1 is sent
    // as -1.0 and 12 as 12.0.
    for (const auto& setting : settings) {
        item.SetCommand(setting.command);
        item.SetArgument1(setting.value);
        macro.Add(item);
    }
}
