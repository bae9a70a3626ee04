#pragma once

#include "app/EnginePart.h"
#include "base/Time.h"
#include "engine/cue/BaseChange.h"
#include "base/CueTypes.h"

class CCueStream;
class CCueTarget;
class CPaletteChange;
class CPaletteManager;
class TiXmlElement;
class TiXmlNode;

// One attribute change of a cue stream: it fades from the value the fixture
// had when the cue started to its own value, or to the value of a palette
// it refers to, and stores the current value in the stream's target.
class CCueChange : public CEnginePart, public CBaseChange {
public:
    CCueChange(CCueStream* stream, CPaletteManager* palettes, TAttribute attribute, TCmdRecepient recipient);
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
    const CTime& GetOwnDelay() const { return m_delay; }
    const CTime& GetOwnFadeIn() const { return m_fade_in; }
    const CTime& GetOwnFadeOut() const { return m_fade_out; }
    void SetDelay(const CTime& time);
    void SetFadeIn(const CTime& time);
    void SetFadeOut(const CTime& time);

    // Drops a palette reference as well.
    void SetArgument(const CArg& value);
    void SetPaletteIndex(int index);
    // Without reports or flags: for changes the proxies do not mirror.
    void StoreArgument(const CArg& value) { m_argument = value; }
    // The loader may leave attribute 60 and set the real one later.
    void SetAttribute(TAttribute attribute) { m_attribute = attribute; }
    void ConvertPaletteToReal();
    const CPaletteChange* PaletteIndexToPaletteChange(int index) const;
    // The own value, or the referenced palette's value when it resolves.
    CArg GetTargetValue() const;

    void Reset();
    void Kill();
    bool GetKilled() const { return m_killed; }
    bool DoFade() const;
    const CArg& GetStartValue() const { return m_start_value; }
    void AcquireStartValue(const CCueTarget* target);
    void RefreshOutput(CCueTarget* target);
    // Running (also while waiting) or finished.
    TCueState Run(double time, CCueTarget* target, float level);

    bool operator<(const CCueChange& other) const { return m_attribute < other.m_attribute; }

    void Load(TiXmlNode* node);
    void Save(TiXmlElement* element);
    void Notify(unsigned code);

private:
    void MarkModified();
    // The palette stream's change for this change's fixture; the palette's
    // first stream serves when it has none for the fixture.
    const CPaletteChange* ResolvePalette(int index, bool fallBack) const;

    bool m_modified = true;
    CCueStream* m_stream;
    CPaletteManager* m_palettes;
    CTime m_delay{1.0};
    CTime m_fade_in{1.0};
    CTime m_fade_out{1.0};
    bool m_delay_follows = true;
    bool m_fade_in_follows = true;
    bool m_fade_out_follows = true;
    bool m_first_run = true;
    bool m_killed = false;
    CArg m_start_value;
};
