#pragma once

#include "app/CmdMacro.h"
#include "engine/cue/BaseCue.h"
#include "proxy/clipboard/PrxClipCueStream.h"

#include <string>
#include <utility>
#include <vector>

class CPrxCue;

// A copied cue: its timing, condition, link, label and streams. Plain
// values; the clipboard fills them when it copies.
class CPrxClipCue final : public CBaseCue {
public:
    CPrxClipCue() = default;
    // A snapshot of the mirror as it stands: label, number, condition,
    // times, link and every stream with its changes.
    explicit CPrxClipCue(const CPrxCue& cue);

    void SetLabel(const std::string& label) { m_label = label; }
    void SetCondition(TCueCondition condition) { m_condition = condition; }
    void SetLink(const CCueNumber& link) { m_link = link; }
    void SetTimes(const CTime& wait, const CTime& delay, const CTime& fade_in, const CTime& fade_out) {
        m_wait = wait;
        m_delay = delay;
        m_fade_in = fade_in;
        m_fade_out = fade_out;
    }
    void AddStream(CPrxClipCueStream stream) { m_streams.push_back(std::move(stream)); }

    unsigned GetCount() const { return static_cast<unsigned>(m_streams.size()); }
    // Null beyond the count.
    const CPrxClipCueStream* GetItem(unsigned index) const {
        return index < m_streams.size() ? &m_streams[index] : nullptr;
    }

    // The items that give the cue at `cue` of the cuelist at `cuelist` this
    // copy's condition, times, link and label; no undo items. The values
    // travel apart, by the streams' target labels.
    void SetCommands(CCmdMacro& macro, unsigned cuelist, unsigned cue) const {
        CCmdItem item(TCmdRecepient::Cue);
        item.SetIndex(static_cast<int>(cuelist));
        item.SetIndexSub(static_cast<int>(cue));
        const auto add = [&macro, &item](TCmdCommand command, const CArg& value) {
            item.SetCommand(command);
            item.SetArgument1(value);
            macro.Add(item);
        };
        add(TCmdCommand::SetCondition, CArg(m_condition));
        add(TCmdCommand::SetWait, CArg(m_wait));
        add(TCmdCommand::SetDelay, CArg(m_delay));
        add(TCmdCommand::SetFadeIn, CArg(m_fade_in));
        add(TCmdCommand::SetFadeOut, CArg(m_fade_out));
        add(TCmdCommand::ccSetLink, CArg(m_link));
        add(TCmdCommand::SetLabel, CArg(m_label));
    }

    // The values of the copy into the cue at `cue`: one item per change,
    // put into the stream of the target with the stream's label.
    void SetChanges(CCmdMacro& macro, int cuelist, int cue) const {
        CCmdItem item(TCmdRecepient::Cue, TCmdCommand::ccAddChange);
        item.SetIndex(cuelist);
        item.SetIndexSub(cue);
        for (const CPrxClipCueStream& stream : m_streams) {
            item.SetArgument1(CArg(stream.GetLabel()));
            for (unsigned i = 0; i < stream.GetCount(); ++i) {
                item.SetIndexSubSub(static_cast<int>(stream.GetItem(i)->GetAttribute()));
                item.SetArgument2(stream.GetItem(i)->GetArgument());
                macro.Add(item);
            }
        }
    }

private:
    std::vector<CPrxClipCueStream> m_streams;
};
