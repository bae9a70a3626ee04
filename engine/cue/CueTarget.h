#pragma once

#include "app/Arg.h"
#include "app/EnginePart.h"
#include "base/Attribute.h"
#include "base/CueTypes.h"
#include "base/Prefetch.h"
#include "engine/cue/BaseCueTarget.h"
#include "engine/cue/Cuelist.h"
#include "engine/fixture/PipeValue.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CCuelist;
class CFixtureManager;
class CFixtureSub;
class TiXmlElement;
class TiXmlNode;

// The current value of one attribute that a cue stored in a target; a
// fading colour, level or position is kept as itself.
struct CCueValue {
    TAttribute attribute;
    CPipeValue value;
};

// What the outputs of all targets of a cuelist share in one cycle, read from
// the cuelist once for all of them.
struct SCueOutput {
    TPrecedence precedence = prLtp;
    // The attribute the level dims.
    TAttribute level_attribute = atParked;
    float level = 0.0f;
    float fx_rate = 0.0f;

    // A null cuelist outputs as LTP and dims nothing.
    static SCueOutput Of(CCuelist* cuelist, float level, float fxRate);
};

// The fixture sub that a cuelist drives, found by its label. Running changes
// store their values here; the output sends them, scaled by the playback
// level where that applies, into the fixture sub's pipe lists with this
// target as the source.
class CCueTarget : public CEnginePart, public CBaseCueTarget {
public:
    CCueTarget(CCuelist* cuelist, const std::string& label, TCmdRecepient recipient, const CFixtureManager* fixtures);
    ~CCueTarget() override;
    CCueTarget(const CCueTarget&) = delete;
    CCueTarget& operator=(const CCueTarget&) = delete;

    void Receive(const CCmdItem& item) override;
    CDigest CalculateDigest() const override;
    // The receive path of a mirror of a target held elsewhere.
    void ReceiveAsSlave(const CCmdItem& item);

    // -1 without a cuelist.
    int GetIndex() const;
    CFixtureSub* GetFixtureSub() const { return m_fixture_sub; }
    CCuelist* GetCuelist() const { return m_cuelist; }
    bool GetModified() const { return m_modified; }
    void SetModified(bool modified);
    void SetLabel(const std::string& label, bool silent);

    // Resolves the fixture sub by label, or takes over the resolved one's
    // current label.
    void Refresh(bool silent);
    // The fixture sub is going; the label stays for a later Refresh.
    void Release();

    // In the order they were first stored.
    std::span<const CCueValue> GetValues() const { return Values(); }
    // Null without a value of the attribute.
    CCueValue* FindValue(TAttribute attribute);
    // Stored only; the next output sends it.
    void SetValue(TAttribute attribute, const CArg& value);
    // A fading colour, level or position, stored as SetValue stores the CArg
    // that holds it, without one.
    void SetColour(TAttribute attribute, const CColour16& colour) { Store(attribute).Set(colour); }
    void SetLevel(TAttribute attribute, float level) { Store(attribute).Set(level); }
    void SetPosition(TAttribute attribute, const CCoordinate& position) { Store(attribute).Set(position); }
    // The fixture's current value in the sense of the cuelist's precedence;
    // unchanged without a fixture sub.
    void AcquireStartValue(TAttribute attribute, CArg& value) const;
    // The first colour of that value, without copying the whole value.
    void AcquireStartColour(TAttribute attribute, CColour16& colour) const;

    // 60: every stored value. Skipped when nothing was stored and level and
    // FX rate are unchanged since the last output.
    void RefreshOutput(TAttribute attribute, float level, float fxRate);
    // The cuelist's walk over its targets, every stored value: most targets
    // of a large list have nothing to send in a cycle.
    void RefreshOutput(const SCueOutput& output) {
        if (m_dirty || output.level != m_last_level || output.fx_rate != m_last_fx_rate) {
            OutputAll(output);
        }
    }
    void DoOutput(TAttribute attribute, const CPipeValue& value, float level, float fxRate);
    void DoOutput(TAttribute attribute, const CPipeValue& value, const SCueOutput& output);
    // The stored values go out again at the next output, such as after the
    // cuelist's precedence changed.
    void Invalidate() { MarkChanged(); }
    // What storing and output read: the target, then, once it is in the
    // cache, its values. For walks over thousands of targets that ask for
    // those ahead.
    void PrefetchOwnParts() const {
        const char* from = reinterpret_cast<const char*>(&m_cuelist);
        const char* to = reinterpret_cast<const char*>(&m_first + 1);
        PrefetchRange(from, static_cast<size_t>(to - from));
    }
    void PrefetchValues() const {
        if (m_spilled) {
            PrefetchRange(m_spill->data(), m_spill->size() * sizeof(CCueValue));
        }
    }
    void PrioritizePipe();
    // Drops every value and this target's pipe entries.
    void Stop();
    void Stop(TAttribute attribute);

    void Load(TiXmlNode* node);
    void Save(TiXmlElement* element) const;
    void Notify(unsigned code);
    std::string CreateDebugString(const std::string& text) const;

private:
    void MarkModified();
    // The stored values go out at the next output; the cuelist learns of a
    // target that turns so.
    void MarkChanged() {
        if (!m_dirty) {
            m_dirty = true;
            if (m_cuelist != nullptr) {
                m_cuelist->ListChangedTarget(this);
            }
        }
    }
    // The attribute's stored value, added when there is none; the next
    // output sends it. Every fading cell stores once a cycle, into a target
    // that holds one value or a few.
    CPipeValue& Store(TAttribute attribute) {
        MarkChanged();
        for (CCueValue& entry : Values()) {
            if (entry.attribute == attribute) {
                return entry.value;
            }
        }
        return AddValue(attribute);
    }
    CPipeValue& AddValue(TAttribute attribute);
    std::span<CCueValue> Values() {
        return m_spilled ? std::span<CCueValue>(*m_spill) : std::span<CCueValue>(&m_first, m_count);
    }
    std::span<const CCueValue> Values() const {
        return m_spilled ? std::span<const CCueValue>(*m_spill) : std::span<const CCueValue>(&m_first, m_count);
    }
    void ClearValues();
    void OutputAll(const SCueOutput& output);
    // A value of the generic kind, an FX sped up by the rate on its way.
    void DoOutputArg(TAttribute attribute, const CArg& value, const SCueOutput& output);
    // A switched wheel that the level turns off: its entry is cleared
    // instead of sent.
    bool Switches(TAttribute attribute, float level) const;

    // What storing and output read comes first, together: a large show
    // holds thousands of targets, each visited twice a cycle.
    CCuelist* m_cuelist;
    CFixtureSub* m_fixture_sub = nullptr;
    float m_last_level = 0.0f;
    float m_last_fx_rate = 0.0f;
    bool m_modified = true;
    bool m_dirty = true;
    // Nearly every target holds one value, the colour of its cell: it is
    // kept in the target, so that storing and output read no other memory.
    // A second value moves them all to the spill, where they stay, so that
    // values coming and going allocate nothing more.
    bool m_spilled = false;
    // Of m_first, while the values are not spilled: 0 or 1.
    uint8_t m_count = 0;
    CCueValue m_first{atParked, CPipeValue()};
    std::unique_ptr<std::vector<CCueValue>> m_spill;
    const CFixtureManager* m_fixtures;
    TCmdRecepient m_report_recipient;
};
