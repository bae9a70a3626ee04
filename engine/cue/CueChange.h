#pragma once

#include "app/EnginePart.h"
#include "base/Colour16.h"
#include "base/CueTypes.h"
#include "base/Time.h"
#include "engine/cue/BaseCueChange.h"

#include <cstdint>
#include <memory>

class CCueStream;
class CCueTarget;
class CPaletteChange;
class CPaletteManager;
class TiXmlElement;
class TiXmlNode;

// Where a cue stands on its clock in one cycle, worked out once per cue and
// cycle for all its changes, which follow the cue's times.
struct SCueTiming {
    // Before the delay; nothing below is set then.
    bool waiting = true;
    // Within a fade of non-zero length, and how far into it.
    bool fading_in = false;
    bool fading_out = false;
    float in = 0.0f;
    float out = 0.0f;
    // The fade in is over: a change that does not fade has finished.
    bool faded_in = false;

    static SCueTiming Make(double time, const CTime& delay, const CTime& fadeIn, const CTime& fadeOut);
};

// One attribute change of a cue stream: it fades from the value the fixture
// had when the cue started to its own value, or to the value of a palette
// it refers to, and stores the current value in the stream's target.
class CCueChange : public CEnginePart, public CBaseCueChange {
public:
    // The palettes are the engine's, found through the stream's cue.
    CCueChange(CCueStream* stream, TAttribute attribute, TCmdRecepient recipient);
    ~CCueChange() override;
    CCueChange(const CCueChange&) = delete;
    CCueChange& operator=(const CCueChange&) = delete;

    void Receive(const CCmdItem& item) override;
    CDigest CalculateDigest() const override;

    // -1 without a stream.
    int GetIndex() const;
    CCueStream* GetStream() const { return m_stream; }
    bool GetModified() const { return m_modified; }
    void SetModified(bool modified);

    // The cue's times while they follow the cue, which they always do.
    CTime GetDelay() const;
    CTime GetFadeIn() const;
    CTime GetFadeOut() const;
    const CTime& GetOwnDelay() const { return OwnTimes().delay; }
    const CTime& GetOwnFadeIn() const { return OwnTimes().fade_in; }
    const CTime& GetOwnFadeOut() const { return OwnTimes().fade_out; }
    void SetDelay(const CTime& time);
    void SetFadeIn(const CTime& time);
    void SetFadeOut(const CTime& time);

    // Drops a palette reference as well.
    void SetArgument(const CArg& value);
    void SetPaletteIndex(int index);
    // Without reports or flags: for changes the proxies do not mirror.
    void StoreArgument(const CArg& value) {
        m_argument = value;
        ForgetFade();
    }
    // The loader may leave attribute 60 and set the real one later.
    void SetAttribute(TAttribute attribute);
    void ConvertPaletteToReal();
    const CPaletteChange* PaletteIndexToPaletteChange(int index) const;
    // The own value, or the referenced palette's value when it resolves.
    CArg GetTargetValue() const;

    // Ready to start again: the next run is the first.
    void Reset();
    void Kill();
    bool GetKilled() const { return m_killed; }
    bool DoFade() const;
    // Kept by the stream: whether this change is among its running ones.
    bool GetRunning() const { return m_running; }
    void SetRunning(bool running) { m_running = running; }
    void AcquireStartValue(const CCueTarget* target);
    void RefreshOutput(CCueTarget* target);
    // Running (also while waiting) or finished.
    TCueState Run(double time, CCueTarget* target, float level);
    TCueState Run(const SCueTiming& timing, CCueTarget* target);
    // What a run reads, for a walk that asks for it ahead.
    void PrefetchRunParts() const;

    bool operator<(const CCueChange& other) const { return m_attribute < other.m_attribute; }

    void Load(TiXmlNode* node);
    void Save(TiXmlElement* element);
    void Notify(unsigned code);

private:
    // Times of the change's own; the change follows its cue's, so they are
    // only stored and reported.
    struct SOwnTimes {
        CTime delay{1.0};
        CTime fade_in{1.0};
        CTime fade_out{1.0};
    };

    const SOwnTimes& OwnTimes() const;
    // Made on the first own time that differs from the defaults.
    SOwnTimes& EditOwnTimes();
    void SetOwnTime(CTime SOwnTimes::*field, unsigned code, const CTime& time);
    CPaletteManager* GetPalettes() const;
    // The mixing colours fade by their first colour alone.
    bool IsMixedColour() const { return m_attribute == atColourRgb || m_attribute == atColourCmy; }
    // The start value of any other attribute: made when the attribute is
    // known, outside the engine cycle, and kept.
    void PrepareStartValue();
    const CArg& GetStartValue() const;
    void MarkModified();
    // The blend at r of a Float or Coordinate fade from the start value to
    // `goal`, stored typed in the target.
    void BlendInto(CCueTarget& target, const CArg& goal, float r) const;
    // How the change fades, worked out from its attribute, value and start
    // when it first runs after any of them changed, so that each cycle of a
    // fade does only the blend.
    enum class TFade : uint8_t {
        // Not worked out since the inputs last changed.
        Unknown,
        // Stores the goal at once.
        Jump,
        // A mixing colour from m_start_colour to m_goal_colour.
        Colour,
        // Any other fade, by the goal's type: levels and positions typed,
        // the rest through CArg's arithmetic. A palette's value is looked
        // up every cycle, as the palette may change meanwhile.
        Value,
    };
    void PlanFade();
    void ForgetFade() { m_fade = TFade::Unknown; }
    // One cycle of a fade in the Value plan at r.
    void FadeValue(CCueTarget& target, float r) const;
    // The palette stream's change for this change's fixture; the palette's
    // first stream serves when it has none for the fixture.
    const CPaletteChange* ResolvePalette(int index, bool fallBack) const;

    CCueStream* m_stream;
    // Null while the own times are the defaults, as in nearly every change:
    // a show holds hundreds of thousands of changes.
    std::unique_ptr<SOwnTimes> m_times;
    // The fixture's value when the cue started. A pixel show's changes are
    // nearly all mixing colours, whose start is their first colour: kept
    // inline; any other attribute's whole value is kept in m_start_value.
    std::unique_ptr<CArg> m_start_value;
    CColour16 m_start_colour;
    // The goal of a Colour plan, read once from the value.
    CColour16 m_goal_colour;
    TFade m_fade = TFade::Unknown;
    // A Colour or Value plan fades with the cue's fade in (rising) or its
    // fade out; either stores only when the cue has a cuelist.
    bool m_rising = true;
    bool m_outputs = false;
    bool m_modified = true;
    bool m_first_run = true;
    bool m_killed = false;
    bool m_running = false;
};
