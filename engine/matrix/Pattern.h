#pragma once

#include "app/EnginePart.h"
#include "base/Coordinate.h"
#include "base/OwningList.h"
#include "base/Point.h"
#include "engine/matrix/BasePattern.h"
#include "engine/matrix/PatternParameter.h"

#include <memory>
#include <string>

class COrvelImage;
class CPatternData;
class CPatternPage;
class TiXmlElement;
class TiXmlNode;

// A generator of moving pictures, kept in a page and shown by any number of
// matrix layers. Rendering never changes the pattern: everything that lasts
// from one frame to the next lives in the caller's CPatternData, so two
// layers showing one pattern animate independently. This base draws the
// layer's colour and runs the common steps; each kind replaces the drawing
// and switches steps off by overriding them with nothing.
class CPattern : public CEnginePart, public CBasePattern {
public:
    // The kind's name as the label, no parameters. Only the page creates
    // patterns, through the kind factory.
    CPattern(CPatternPage* page, TPatternType type);
    // Reports its release (6) first, then lets its parameters go, last first.
    ~CPattern() override;
    CPattern(const CPattern&) = delete;
    CPattern& operator=(const CPattern&) = delete;

    CPatternPage* GetPage() const { return m_page; }
    // The position in the page, -1 without one.
    int GetIndex() const;
    unsigned GetCount() const { return m_parameters.GetCount(); }
    CPatternParameter* GetItem(unsigned index) const { return m_parameters.GetItem(index); }
    // The first parameter of that label, ignoring case; null when none.
    CPatternParameter* GetItem(const std::string& label) const;
    int IndexOf(const CPatternParameter* parameter) const { return m_parameters.IndexOf(parameter); }

    // The pattern's own flag or any parameter's.
    bool GetModified() const;
    // False clears the parameters' flags too.
    void SetModified(bool modified);
    // A new label goes to the GUI as a value update and marks the pattern
    // modified; no notification.
    void SetLabel(const std::string& label);
    // Up the parent chain, addressed by the page's and the pattern's index.
    void Notify(unsigned code);

    // Its own commands and those of its parameters.
    void Receive(const CCmdItem& item) override;
    void Process(const CCmdItem& item);

    // The "pattern" element, appended to the page's; clears the flags below.
    void Save(TiXmlElement* page);
    // The label and the values of the parameters it names; clears the flags.
    void Load(TiXmlNode* node);

    // The pixel a layer position (-1..1 each way, y up) addresses.
    CPoint CalculateCenter(const COrvelImage& image, const CCoordinate& position) const;

    // One frame: draw, zoom, rotation, frost.
    virtual void Render(CPatternData& data, COrvelImage& buffer) const;
    // True when the kind shapes its own iris; no kind does.
    virtual bool RendersIris() const { return false; }
    // The layer's colour, dimmed by its intensity.
    virtual void Draw(CPatternData& data, COrvelImage& buffer) const;
    // 0.5 is neutral; above zooms into the middle, below shrinks the picture
    // onto opaque black.
    virtual void ApplyZoom(CPatternData& data, COrvelImage& buffer) const;
    // Any turn above 0 makes the buffer a square of its larger side.
    virtual void ApplyRotation(CPatternData& data, COrvelImage& buffer) const;
    // Not part of the pipeline.
    virtual void ApplyIris(CPatternData& /*data*/, COrvelImage& /*buffer*/) const {}
    // A blur by the frost amount. Defined in PatternFrost.cpp.
    virtual void ApplyFrost(CPatternData& data, COrvelImage& buffer) const;

protected:
    // For the kinds' constructors.
    void SetDuration(float seconds) { m_duration = seconds; }
    CPatternParameter* AddParameter(const std::string& label, const CArg& value);

private:
    CPatternPage* m_page;
    COwningList<CPatternParameter> m_parameters;
    bool m_modified = false;
};
