#pragma once

#include "engine/fixture/Fixture.h"
#include "engine/fixture/PipeValue.h"
#include "engine/matrix/BaseMatrix.h"
#include "engine/matrix/BaseMatrixLayer.h"
#include "engine/matrix/MatrixContext.h"
#include "engine/matrix/PatternData.h"

#include <array>
#include <string>

class CMatrix;
class CPatternManager;
class CPersManager;
class TiXmlElement;
class TiXmlNode;

// One layer of the pixel matrix: a virtual fixture whose attributes choose a
// generated pattern (Gobo 1 the page, Gobo 2 the pattern), feed its
// parameters, dim and strobe it and cut it with an iris and a gobo mask.
// The programmer, cues and palettes drive it like a patched lamp, but it
// writes no channel: each cycle the matrix clocks it and it renders its
// picture. The GUI numbers it in front of the patched fixtures; it is not
// patched, so its label stays out of the patch's label maps.
class CMatrixLayer : public CFixture, public CBaseMatrixLayer {
public:
    // The matrix's size, labelled "Matrix" until the matrix names it; the
    // type is the factory "Marrowfield" "Internal Matrix" (none when the
    // library lacks it: the picture then stays transparent). The context is
    // read here only; without one the layer reaches no other part.
    explicit CMatrixLayer(CMatrix* matrix, const SMatrixContext& context = SMatrixContext());
    // Reports its release (6) and leaves the layer selection.
    ~CMatrixLayer() override;
    CMatrixLayer(const CMatrixLayer&) = delete;
    CMatrixLayer& operator=(const CMatrixLayer&) = delete;

    // The position in the matrix, -1 without one.
    int GetIndex() const override;
    CMatrix* GetMatrix() const { return m_matrix; }

    void Receive(const CCmdItem& item) override;
    // Recipient 136 at the layer's index, then as a fixture (20).
    void Notify(unsigned code) override;

    // A changed label is announced (1100) and marks the layer modified; no
    // uniqueness test.
    void SetLabel(const std::string& label) override;
    void SetLabel(const std::string& label, bool silent) override;
    // Clamped to 1..1024; a change clears picture, mask and render buffer.
    void SetWidth(unsigned width);
    void SetHeight(unsigned height);
    void SetPosition(const CPoint& position);
    void SetMask(const COrvelImage& mask);
    void SetHighlight(bool highlight) override;

    // The 24 attributes a layer serves; values are limited on the way in.
    bool SupportsAttribute(TAttribute attribute) const override;
    void SetAttribute(TAttribute attribute, const CArg& value) override;
    // A layer reads every value as a CArg.
    void SetAttributeValue(TAttribute attribute, const CPipeValue& value) override {
        SetAttribute(attribute, value.ToArg());
    }
    CArg GetAttribute(TAttribute attribute) const override;
    // A layer has no channels.
    void SetChannel(unsigned /*offset*/, unsigned char /*value*/) override {}

    // Clocks, attribute values, picture; called by the matrix.
    using CFixture::OnClock;
    void OnClock(float delta);
    // Combines the picture into the frame at the position: Blend takes the
    // per-channel maximum, any other mix copies.
    void Draw(COrvelImage& frame, TMatrixMix mix) const;
    // 0..1, strobes applied.
    float GetIntensity() const;
    // Seconds of one pattern cycle.
    float GetPatternDuration() const;
    void UpdateImage(float delta);
    void UpdateMaskIris();
    void UpdateMaskGobo();

    // Render-thread flags; nothing in the engine reads them.
    void OnClockBegin(float /*delta*/) { m_pending = true; }
    bool GetPending() const { return m_pending; }
    bool GetRendering() const { return m_rendering; }
    void SetRendering(bool rendering) { m_rendering = rendering; }

    // Label, position, size and the mask as Base64 text.
    void Save(TiXmlElement* layer);
    using CFixture::Load;
    void Load(TiXmlNode* node);

    const COrvelImage& GetImage() const { return m_image; }
    const COrvelImage& GetMaskIris() const { return m_mask_iris; }
    const COrvelImage& GetMaskGobo() const { return m_mask_gobo; }
    CPatternData& GetPatternData() { return m_data; }
    float GetElapsed() const { return m_elapsed; }
    float GetStrobeClock() const { return m_strobe_clock; }

protected:
    // The matrix finds its layers by label itself.
    void OnLabelChange(const std::string& /*previous*/) override {}

private:
    // Stores a changed value and reports its attribute.
    template <class T> void Store(T& field, T value, TAttribute attribute);
    // A slot reference "NO_n" selects n - 1; false when the text names none.
    static bool ReadSelection(const CArg& value, unsigned& selection);
    // The part of the picture that the strobes let through at this clock.
    float ApplyStrobes(float level) const;
    void AdvanceRotation(float delta);
    void AdvanceGoboAngle(float delta);
    void ResizePictures();

    CEngineRoot* m_root;
    CPersManager* m_personalities;
    CMatrix* m_matrix;
    CPatternManager* m_patterns;
    float m_elapsed = 0.0f;
    float m_strobe_clock = 0.0f;
    float m_gobo_angle = 0.0f;
    unsigned m_page = 0;
    unsigned m_pattern = 0;
    unsigned m_gobo = 0;
    float m_gobo_rotation = 0.0f;
    bool m_shutter_closed = true;
    bool m_highlight = false;
    float m_strobe_linear = 0.0f;
    float m_strobe_pulse = 0.0f;
    float m_strobe_random = 0.0f;
    float m_iris = 0.0f;
    bool m_pending = true;
    bool m_rendering = false;
    COrvelImage m_buffer;
    COrvelImage m_mask_iris;
    COrvelImage m_mask_gobo;
    // The turned gobo mask, one per shape a turn gives (a square, the sides
    // swapped, a half turn), kept so that a turning gobo allocates nothing.
    std::array<COrvelImage, 3> m_masks_turned;
    CPatternData m_data;
};
