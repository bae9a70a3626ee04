/*
 * Renders one pattern per clock into a picture that the matrix then mixes into its frame, steered
 * by attributes as a fixture is. SetAttribute keeps the pattern, strobe, iris and gobo values here
 * and passes dimmer, position and colour on to the CFixture base, from which UpdateImage reads
 * their render values. OnClock must run before Draw, which only hands over the finished picture.
 * Iris and gobo are held as ready-made masks of the layer's size, rebuilt when their value or the
 * size changes, so a clock only has to apply them.
 */
#include "engine/matrix/MatrixLayer.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "base/Colour16.h"
#include "base/Coordinate.h"
#include "base/Tvar.h"
#include "engine/common/EngineRoot.h"
#include "engine/cue/Cuelist.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixCommands.h"
#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternCommands.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/PatternPage.h"
#include "engine/personality/Gobo.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersSlot.h"
#include "engine/personality/PersWheel.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The factory type of every layer.
constexpr const char* c_layer_manufacturer = "Marrowfield";
constexpr const char* c_layer_model = "Internal Matrix";

// The pipe lists of a layer, in this order (Speed goes with Position).
constexpr TAttribute c_layer_pipes[] = {
    atPosition,  atShutter,     atStrobeLinear, atStrobePulse,   atStrobeRandom, atShape,   atDimmer,  atIntensityFx,
    atColourRgb, atColourMixFx, atGobo1,        atGobo1Rotation, atGoboIndex,    atGobo2,   atGobo3,   atGobo3Rotation,
    atZoom,      atFrost,       atIris,         atIrisFx,        atCustom1,      atCustom2, atCustom3,
};

// The attributes a layer serves: the pipes and Speed.
constexpr bool LayerServes(TAttribute attribute) {
    if (attribute == atSpeed) {
        return true;
    }
    return std::find(std::begin(c_layer_pipes), std::end(c_layer_pipes), attribute) != std::end(c_layer_pipes);
}

// The attributes that the dimmer, position and colour units keep.
constexpr bool LayerUnitAttribute(TAttribute attribute) {
    switch (attribute) {
    case atPosition:
    case atShape:
    case atSpeed:
    case atDimmer:
    case atIntensityFx:
    case atColourRgb:
    case atColourMixFx:
        return true;
    default:
        return false;
    }
}

// The engine's nominal cycle, for the rotation kinds' cycle length.
constexpr double c_layer_engine_rate = 40.0;
constexpr double c_layer_engine_delta = 1.0 / c_layer_engine_rate;
// The shortest cycle of the other kinds.
constexpr float c_layer_min_duration = 0.05f;

// The pattern kinds whose motion is a rotation.
bool LayerTurningKind(TPatternType type) {
    return type == patGradientRadial || type == patGradientSpiral || type == patRainbowRadial ||
           type == patRainbowSpiral;
}

// Values reach the pattern data within the ranges the kinds' loops assume;
// NaN counts as 0.
float LayerLimit(const CArg& value, float low, float high) {
    const float f = value;
    // std::clamp would let NaN through, because its comparisons are false for it; infinities do
    // end at the limits.
    if (std::isnan(f)) {
        return 0.0f;
    }
    return std::clamp(f, low, high);
}

// Brings a fraction of a turn into [0, 1).
float LayerWrapTurn(float turn) {
    if (!std::isfinite(turn)) {
        return 0.0f;
    }
    // 1.25 becomes 0.25 and -0.25 becomes 0.75. A tiny negative such as -1e-9 rounds to exactly 1
    // in float, which the next line turns into 0 to keep the range half open.
    turn -= std::floor(turn);
    return turn >= 1.0f ? 0.0f : turn;
}

// A decimal attribute of the layer element; false (logged) when it is there
// but no number.
bool LayerReadNumber(const TiXmlElement* element, const char* name, long long& value) {
    const char* text = element->Attribute(name);
    if (text == nullptr) {
        return false;
    }
    if (!tvar::ReadLeadingInteger(text, 10, value)) {
        CApp::Log("Matrix", std::string("Layer attribute \"") + name + "\" is no number: " + text, 1);
        return false;
    }
    return true;
}

// Holds numbers outside 32 bits at the nearest limit, so 5000000000 becomes 2147483647 instead of
// some wrapped value.
int32_t LayerClampInt(long long value) {
    return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

} // namespace

CMatrixLayer::CMatrixLayer(CMatrix* matrix, const SMatrixContext& context)
    : CFixture(context.fixture, context.gobos, CDmxAddress(), CPersonality(), context.fixtures, context.personalities,
               context.options, context.groups, context.master, context.cues, matrix),
      CBaseMatrixLayer(matrix != nullptr ? matrix->GetWidth() : CBaseMatrix::c_default_width,
                       matrix != nullptr ? matrix->GetHeight() : CBaseMatrix::c_default_height),
      m_root(context.root), m_personalities(context.personalities), m_matrix(matrix), m_patterns(context.patterns) {
    if (context.fixtures == nullptr) {
        SetEnginePartParent(matrix);
    }
    // The base call is meant: SetLabel of this class would also mark the layer modified and send a
    // notice from a half-built object.
    CBaseFixture::SetLabel("Matrix");
    CPersManufacturer* manufacturer =
        m_personalities != nullptr ? m_personalities->GetItemFactory(std::string(c_layer_manufacturer)) : nullptr;
    // The personality has to be in place before UpdateMaskGobo, which looks for the gobo wheel in
    // it. If the manager, the manufacturer or the model is missing, the layer goes on with the
    // empty personality given to the base.
    if (manufacturer != nullptr) {
        manufacturer->LoadBlocking();
        if (CPersModel* model = manufacturer->GetItem(std::string(c_layer_model))) {
            SetPersonality(CPersonality(manufacturer, model, nullptr));
        }
    }
    LoadVirtual(c_layer_pipes, std::size(c_layer_pipes));
    // The copy gives the render buffer the layer's size. The two masks are built next, so the
    // first clock can apply them before any attribute has arrived.
    m_buffer = m_image;
    UpdateMaskIris();
    UpdateMaskGobo();
}

CMatrixLayer::~CMatrixLayer() {
    // Sent from this destructor because Notify of this class, with its use of the matrix index,
    // can still run here; once the base destructors have started, only the fixture's part would be
    // left.
    Notify(ncRelease);
    if (m_root != nullptr) {
        m_root->RemoveFromSystem(this);
    }
}

int CMatrixLayer::GetIndex() const {
    // Looked up on each call and not stored, so it follows moves and removals in the matrix's
    // list.
    return m_matrix != nullptr ? m_matrix->IndexOf(this) : -1;
}

// A layer has two identities and so sends two notices: one as a matrix layer with its index, then
// the one of the fixture it also is.
void CMatrixLayer::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::MatrixLayer, TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
    CFixture::Notify(code);
}

// ---------------------------------------------------------------- properties

void CMatrixLayer::SetLabel(const std::string& label) {
    if (label == GetLabel()) {
        return;
    }
    CBaseFixture::SetLabel(label);
    SetModified(true);
    Notify(ncLabel);
}

// The silent form sets neither the modified flag nor sends a notice.
void CMatrixLayer::SetLabel(const std::string& label, bool silent) {
    if (!silent) {
        SetLabel(label);
    } else {
        CBaseFixture::SetLabel(label);
    }
}

// The caller must have resized m_image already, because GetWidth and GetHeight are taken as the
// new size here. The stored mask is wiped along with the other pictures, so a mask has to be set
// after the size and not before it.
void CMatrixLayer::ResizePictures() {
    const auto width = static_cast<unsigned short>(GetWidth());
    const auto height = static_cast<unsigned short>(GetHeight());
    m_mask.Resize(width, height, true);
    m_buffer.Resize(width, height, true);
    // Whatever the buffers held is gone, also where the block was reused.
    for (COrvelImage* image : {&m_image, &m_mask, &m_buffer}) {
        image->Fill(CColour8(), false);
    }
    UpdateMaskIris();
    UpdateMaskGobo();
    SetModified(true);
}

void CMatrixLayer::SetWidth(unsigned width) {
    width = std::clamp(width, CBaseMatrix::c_min_width, CBaseMatrix::c_max_width);
    // Compared after clamping, so an oversized request on a layer already at the maximum changes
    // nothing. Going on with an equal width would clear the pictures and the stored mask.
    if (width == GetWidth()) {
        return;
    }
    m_image.Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(GetHeight()), true);
    ResizePictures();
    Notify(ncWidth);
}

void CMatrixLayer::SetHeight(unsigned height) {
    height = std::clamp(height, CBaseMatrix::c_min_height, CBaseMatrix::c_max_height);
    if (height == GetHeight()) {
        return;
    }
    m_image.Resize(static_cast<unsigned short>(GetWidth()), static_cast<unsigned short>(height), true);
    ResizePictures();
    Notify(ncHeight);
}

void CMatrixLayer::SetPosition(const CPoint& position) {
    if (position == m_position) {
        return;
    }
    m_position = position;
    SetModified(true);
    Notify(ncPosition);
}

void CMatrixLayer::SetMask(const COrvelImage& mask) {
    if (mask == m_mask) {
        return;
    }
    m_mask = mask;
    SetModified(true);
    UpdateProxy(GetIndex(), TCmdCommand::ccGetMask, CArg(m_mask));
}

void CMatrixLayer::SetHighlight(bool highlight) {
    CFixture::SetHighlight(highlight);
    if (highlight != m_highlight) {
        m_highlight = highlight;
        // UpdateMaskIris treats a highlighted layer as fully open, so the mask is rebuilt once the
        // flag has its new value.
        UpdateMaskIris();
    }
}

// ---------------------------------------------------------------- attributes

bool CMatrixLayer::SupportsAttribute(TAttribute attribute) const {
    return LayerServes(attribute);
}

// Notifies only on a real change, so a value repeated every clock stays quiet. The floats passed
// in come from LayerLimit and are never NaN, which would differ from itself and notify each time.
template <class T> void CMatrixLayer::Store(T& field, T value, TAttribute attribute) {
    if (field == value) {
        return;
    }
    field = value;
    Notify(NotifyAttribute(attribute));
}

// Text counts from 1 and numbers from 0: "NO_5" and the number 4 both select 4. "NO_0", "NO_" and
// "NO_x" are refused and leave the present selection in force; other text is converted like any
// number.
bool CMatrixLayer::ReadSelection(const CArg& value, unsigned& selection) {
    if (value.GetType() == arString) {
        const std::string& text = value.GetString();
        if (text.size() > 3 && text.compare(0, 3, "NO_") == 0) {
            uint32_t number = 0;
            // "NO_1" is the first slot; there is no slot before it.
            if (!tvar::ReadUnsignedLimited(text.c_str() + 3, UINT32_MAX, number) || number == 0) {
                return false;
            }
            selection = number - 1;
            return true;
        }
        if (text.compare(0, 3, "NO_") == 0) {
            return false;
        }
    }
    selection = value.GetUnsigned();
    return true;
}

void CMatrixLayer::SetAttribute(TAttribute attribute, const CArg& value) {
    if (LayerUnitAttribute(attribute)) {
        CFixture::SetAttribute(attribute, value);
        return;
    }
    unsigned selection = 0;
    switch (attribute) {
    case atShutter:
        Store(m_shutter_closed, static_cast<bool>(value), attribute);
        break;
    case atIris:
    case atIrisFx: {
        // Iris FX's pipe carries effects (its default among them), which hold
        // no iris level: read as a number, they would reopen the iris that
        // Iris set, already on the first clock.
        if (attribute == atIrisFx && value.GetType() == arShape) {
            break;
        }
        const float iris = LayerLimit(value, 0.0f, 1.0f);
        if (iris != m_iris) {
            m_iris = iris;
            UpdateMaskIris();
            // Iris and Iris FX share m_iris, so a change through either is announced as Iris.
            Notify(NotifyAttribute(atIris));
        }
        break;
    }
    case atZoom:
        Store(m_data.zoom, LayerLimit(value, 0.0f, 1.0f), attribute);
        break;
    case atFrost:
        Store(m_data.frost, LayerLimit(value, 0.0f, 1.0f), attribute);
        break;
    case atStrobeLinear:
        Store(m_strobe_linear, LayerLimit(value, 0.0f, 1.0f), attribute);
        break;
    case atStrobePulse:
        Store(m_strobe_pulse, LayerLimit(value, 0.0f, 1.0f), attribute);
        break;
    case atStrobeRandom:
        Store(m_strobe_random, LayerLimit(value, 0.0f, 1.0f), attribute);
        break;
    case atGobo1:
        // The comparison is made here although Store repeats it, because Store does not tell
        // whether anything changed, and restart may be raised only for a new page; otherwise a
        // repeated value would request a restart each time.
        if (ReadSelection(value, selection) && selection != m_page) {
            m_data.restart = true;
            Store(m_page, selection, attribute);
        }
        break;
    case atGobo2:
        if (ReadSelection(value, selection) && selection != m_pattern) {
            m_data.restart = true;
            Store(m_pattern, selection, attribute);
        }
        break;
    case atGobo3:
        if (ReadSelection(value, selection) && selection != m_gobo) {
            m_data.restart = true;
            m_gobo = selection;
            // The mask follows the selection and is rebuilt before the notice goes out; the
            // picture itself changes with the next UpdateImage.
            UpdateMaskGobo();
            Notify(NotifyAttribute(attribute));
        }
        break;
    case atGobo1Rotation:
        Store(m_data.rotationSpeed, LayerLimit(value, -1.0f, 1.0f), attribute);
        break;
    case atGobo3Rotation:
        Store(m_gobo_rotation, LayerLimit(value, -1.0f, 1.0f), attribute);
        break;
    case atGoboIndex: {
        const float index = LayerLimit(value, 0.0f, 1.0f);
        if (index != m_data.GetGoboIndex()) {
            m_data.SetGoboIndex(index);
            Notify(NotifyAttribute(attribute));
        }
        break;
    }
    case atCustom1:
        Store(m_data.speed, LayerLimit(value, 0.0f, 1.0f), attribute);
        break;
    case atCustom2:
        Store(m_data.size, LayerLimit(value, 0.0f, 1.0f), attribute);
        break;
    case atCustom3:
        Store(m_data.amount, LayerLimit(value, 0.0f, 1.0f), attribute);
        break;
    default:
        break;
    }
}

CArg CMatrixLayer::GetAttribute(TAttribute attribute) const {
    if (LayerUnitAttribute(attribute)) {
        return CFixture::GetAttribute(attribute);
    }
    switch (attribute) {
    case atShutter:
        return CArg(m_shutter_closed);
    case atIris:
    case atIrisFx:
        return CArg(m_iris);
    case atZoom:
        return CArg(m_data.zoom);
    case atFrost:
        return CArg(m_data.frost);
    case atStrobeLinear:
        return CArg(m_strobe_linear);
    case atStrobePulse:
        return CArg(m_strobe_pulse);
    case atStrobeRandom:
        return CArg(m_strobe_random);
    case atGobo1:
        return CArg(m_page);
    case atGobo2:
        return CArg(m_pattern);
    case atGobo3:
        return CArg(m_gobo);
    case atGobo1Rotation:
        return CArg(m_data.rotationSpeed);
    case atGobo3Rotation:
        return CArg(m_gobo_rotation);
    case atGoboIndex:
        return CArg(m_data.GetGoboIndex());
    case atCustom1:
        return CArg(m_data.speed);
    case atCustom2:
        return CArg(m_data.size);
    case atCustom3:
        return CArg(m_data.amount);
    default:
        return CArg();
    }
}

// ---------------------------------------------------------------- cycle

void CMatrixLayer::AdvanceRotation(float delta) {
    float r = m_data.rotation;
    const float speed = m_data.rotationSpeed;
    if (speed != 0.0f) {
        const auto step = static_cast<float>(CCuelist::ApplySpeed(static_cast<double>(delta) / 5.0, std::fabs(speed)));
        r += speed > 0.0f ? step : -step;
    } else {
        // Eases a quarter of the remaining way towards the gobo index, or the
        // same place one turn on, whichever is nearer.
        const float g = m_data.GetGoboIndex();
        // At 0.9 with index 0.1 the way on over the full turn is 0.2 against 0.8 back, so the
        // rotation goes up by 0.05 to 0.95. At 0.5 with index 0.3 the way back is shorter, and it
        // drops by 0.05 to 0.45.
        if (std::fabs(g + 1.0f - r) > std::fabs(r - g)) {
            r -= (r - g) * 0.25f;
        } else {
            r += (g + 1.0f - r) * 0.25f;
        }
    }
    // Wrapped every time, since the comparison above expects the rotation within one turn.
    m_data.rotation = LayerWrapTurn(r);
}

// Both directions start the turn afresh at its end and drop the remainder: upwards it goes from 1
// to 0, downwards from 0 to 1. At speed 0.5 and a delta of 0.025 the angle moves 0.0125 per clock,
// about 80 clocks per turn. At speed 0 it stays where it is.
void CMatrixLayer::AdvanceGoboAngle(float delta) {
    const float v = m_gobo_rotation;
    if (v > 0.0f) {
        m_gobo_angle += v * delta;
        if (m_gobo_angle >= 1.0f) {
            m_gobo_angle = 0.0f;
        }
    } else if (v < 0.0f) {
        m_gobo_angle -= std::fabs(v) * delta;
        if (m_gobo_angle <= 0.0f) {
            m_gobo_angle = 1.0f;
        }
    }
}

void CMatrixLayer::OnClock(float delta) {
    const float strobe = m_strobe_clock + delta;
    // Runs from 0 towards 1 and starts again at exactly 0 without the remainder, so the strobe
    // patterns begin each round at the same phase.
    m_strobe_clock = strobe >= 1.0f ? 0.0f : strobe;
    AdvanceRotation(delta);
    AdvanceGoboAngle(delta);
    CFixtureSub::OnClock(delta);
    // Last of the steps, because it reads the strobe clock, the rotation and the gobo angle that
    // were advanced above.
    UpdateImage(delta);
    m_pending = false;
    m_rendering = false;
}

void CMatrixLayer::Draw(COrvelImage& frame, TMatrixMix mix) const {
    if (mix == mxBlend) {
        frame.Mix(m_position, m_image);
    } else {
        frame.Draw(m_position, m_image, false);
    }
}

// The strobes do not add up: linear wins over pulse and pulse over random, and with all three at 0
// the intensity passes unchanged.
float CMatrixLayer::ApplyStrobes(float v) const {
    if (m_strobe_linear > 0.0f) {
        // One cycle lit, then n - 1 dark.
        const int rate = static_cast<int>(m_strobe_linear * 18.0f + 2.0f);
        // Rate runs from 2 to 20, so n lies between 20 and 2 and cannot be 0. At 0.5 the rate is
        // 11 and n is 3: of the 40 ticks in a round, 0, 3, 6 and so on are lit.
        const int n = 40 / rate;
        const int tick = static_cast<int>(40.0f * m_strobe_clock);
        return tick % n == 0 ? v : 0.0f;
    }
    if (m_strobe_pulse > 0.0f) {
        // A decaying pulse that restarts every f tenths within each second.
        const int e = static_cast<int>(m_strobe_clock * 10.0f);
        // At 0.5, f is 5: tenths 0 and 1 give full intensity, 2 to 4 give a half, a third and a
        // quarter, 5 is dark and 6 is full again. At 1, f is 1 and only the first tenth is lit.
        const int f = static_cast<int>(10.0f - 9.0f * m_strobe_pulse);
        if (e == 0 || f == 0) {
            return v;
        }
        const int k = e % f;
        return k == 0 ? 0.0f : v / static_cast<float>(k);
    }
    if (m_strobe_random > 0.0f) {
        // One chance in range: 2 at full value, 6 at 0.5. Each call draws a new number, so two
        // calls in one cycle may disagree; UpdateImage asks once and passes the result on in
        // m_data.
        const int range = static_cast<int>(10.0f - 9.0f * m_strobe_random) + 1;
        return std::rand() % range == 0 ? v : 0.0f;
    }
    return v;
}

float CMatrixLayer::GetIntensity() const {
    if (GetUnitDimmer() == nullptr) {
        return m_highlight ? 1.0f : 0.0f;
    }
    if (m_highlight) {
        return 1.0f;
    }
    const float v = GetAttributeRender(atDimmer);
    // The negated test also catches NaN. Iris 1 means fully closed, where the mask's radius would
    // be 0, so the layer counts as dark and no pattern is rendered.
    if (!(v > 0.0f) || m_shutter_closed || m_iris == 1.0f) {
        return 0.0f;
    }
    return ApplyStrobes(v);
}

float CMatrixLayer::GetPatternDuration() const {
    const CPatternPage* page = m_patterns != nullptr ? m_patterns->GetItem(m_page) : nullptr;
    const CPattern* pattern = page != nullptr ? page->GetItem(m_pattern) : nullptr;
    if (pattern == nullptr) {
        return 1.0f;
    }
    const double d = pattern->GetDuration();
    if (LayerTurningKind(pattern->GetType())) {
        // Speed is the share of a turn per nominal cycle of 0.025, so 1 / speed is the number of
        // cycles in a turn, and dividing by 40 turns that into time. A share of 0.005 means 200
        // cycles, or 5, times the pattern's own duration.
        const double speed = CCuelist::ApplySpeed(c_layer_engine_delta, std::fabs(m_data.rotationSpeed));
        return static_cast<float>(1.0 / speed / c_layer_engine_rate * d);
    }
    const auto duration = static_cast<float>(CCuelist::ApplySpeed(d, 1.0 - m_data.speed));
    // The floor of 0.05 equals two nominal cycles, so at that rate the duration stays above delta
    // and UpdateImage keeps the pattern moving.
    return duration < c_layer_min_duration ? c_layer_min_duration : duration;
}

void CMatrixLayer::UpdateImage(float delta) {
    const CPatternPage* page = m_patterns != nullptr ? m_patterns->GetItem(m_page) : nullptr;
    // Counted before the early returns, so the pattern's time runs on while the layer is
    // highlighted or dark.
    m_elapsed += delta;
    if (m_highlight) {
        m_image.Fill(CColour8(255, 255, 255, 255), false);
        return;
    }
    // Cleared before the checks that may return, so a layer without a pattern or intensity shows
    // nothing instead of its last picture, and the priority mix moves on to the layer behind it.
    m_image.Fill(CColour8(), false);
    const CPattern* pattern = page != nullptr ? page->GetItem(m_pattern) : nullptr;
    if (pattern == nullptr || GetUnitPosition() == nullptr || GetUnitColour() == nullptr) {
        return;
    }
    const float intensity = GetIntensity();
    if (!(intensity > 0.0f)) {
        return;
    }
    const float duration = GetPatternDuration();
    if (duration > delta) {
        // Whole cycles off, as often as they fit.
        if (m_elapsed > duration) {
            m_elapsed = std::fmod(m_elapsed, duration);
            if (m_elapsed == 0.0f) {
                m_elapsed = duration;
            }
        }
    } else {
        // A cycle no longer than one clock step cannot be shown in motion, so the pattern is held
        // at its start.
        m_elapsed = 0.0f;
    }
    m_data.duration = duration;
    m_data.intensity = intensity;
    m_data.position = static_cast<CCoordinate>(GetAttributeRender(atPosition));
    m_data.colour = GetAttributeRender(atColourRgb).GetColour().ToColour8();
    m_data.elapsed = m_elapsed;
    m_data.delta = delta;
    // The kinds draw into a buffer of the layer's size; a turn leaves it
    // square. The turn's working picture holds the layer-sized block then,
    // and takes the square one back for the next turn.
    m_buffer.ResizeThrough(static_cast<unsigned short>(GetWidth()), static_cast<unsigned short>(GetHeight()), false,
                           m_data.rotationScratch);
    pattern->Render(m_data, m_buffer);
    // Set after rendering, so that during Render the field still holds the kind drawn the time
    // before.
    m_data.lastType = pattern->GetType();
    // Centred because a turned buffer may no longer have the layer's size.
    m_image.DrawCentered(m_buffer);
    if (m_gobo != 0) {
        // 0.25 gives 90 degrees. The angle 1 that a backward turn restarts from gives 360, which
        // the remainder brings to 0 and so to the unturned mask.
        const unsigned degrees = static_cast<unsigned>(360.0f * m_gobo_angle) % 360;
        if (m_gobo_rotation != 0.0f && degrees != 0) {
            // Turned masks can differ in shape, so each sort has its own target: index 2 for 180
            // degrees, 1 for 90 and 270, 0 for all other angles.
            COrvelImage& turned = m_masks_turned[degrees == 180 ? 2 : (degrees % 90 == 0 ? 1 : 0)];
            m_mask_gobo.RotateInto(degrees, turned);
            m_image.ApplyMask(turned);
        } else {
            // Also taken when the gobo rotation is set to 0 part-way through a turn: the mask then
            // stands upright at once, whatever angle it had reached.
            m_image.ApplyMask(m_mask_gobo);
        }
    }
    // A pattern that draws the iris itself is left alone, or the iris would be applied twice.
    if (!pattern->RendersIris()) {
        m_image.ApplyMask(m_mask_iris);
    }
}

void CMatrixLayer::UpdateMaskIris() {
    const float iris = m_highlight ? 0.0f : m_iris;
    const unsigned width = GetWidth();
    const unsigned height = GetHeight();
    m_mask_iris.Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(height), true);
    // An open iris is an all-white mask, which lets the whole picture through, so UpdateImage
    // needs no separate case for it.
    if (!(iris > 0.0f)) {
        m_mask_iris.Fill(CColour8(255, 255, 255, 255), false);
        return;
    }
    m_mask_iris.Fill(CColour8(0, 0, 0, 255), false);
    // Even a square's corners lie inside the open circle.
    const int r0 = static_cast<int>(static_cast<float>(std::max(width, height)) / 1.4f);
    // For a layer of 20 by 10, r0 is 14: iris 0.5 leaves a radius of 7 and iris 1 a radius of 0.
    const int radius = static_cast<int>(static_cast<float>(r0) - iris * static_cast<float>(r0));
    const int cx = static_cast<int>(width / 2);
    const int cy = static_cast<int>(height / 2);
    // The order matters: the grey outline on black is the border at which the white fill from the
    // centre stops. It stays in the mask as a half-bright edge.
    m_mask_iris.DrawCircle(cx, cy, radius, CColour8(127, 127, 127, 255));
    m_mask_iris.FloodFill(cx, cy, CColour8(255, 255, 255, 255));
}

// The selection is a slot of the personality's Gobo 3 wheel. With no wheel, slot or picture the
// mask is all white and so without effect; otherwise the gobo picture is stretched to the layer's
// size.
void CMatrixLayer::UpdateMaskGobo() {
    m_mask_gobo.Resize(static_cast<unsigned short>(GetWidth()), static_cast<unsigned short>(GetHeight()), true);
    const CPersWheel* wheel = !m_highlight ? GetPersonality().GetItemWheelAttribute(atGobo3) : nullptr;
    const CPersSlot* slot = wheel != nullptr ? wheel->GetItemSlot(m_gobo) : nullptr;
    CGobo* gobo = slot != nullptr ? slot->GetGobo() : nullptr;
    if (gobo == nullptr) {
        m_mask_gobo.Fill(CColour8(255, 255, 255, 255), false);
        return;
    }
    m_mask_gobo.StretchDraw(gobo->GetImage(), true);
}

// ---------------------------------------------------------------- commands

void CMatrixLayer::Receive(const CCmdItem& item) {
    CCmdMacro replies;
    const CArg& argument = item.GetArgument1();
    CCmdItem reply;
    if (CBaseMatrixLayer::MirrorTable().Answer(*this, item, reply)) {
        replies.Add(reply);
        SendReplies(replies);
        return;
    }
    if (MatrixSizeCommand(*this, item)) {
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::GetLabel:
        AddPatternReply(replies, item, CArg(GetLabel()));
        break;
    case TCmdCommand::SetLabel:
        SetLabel(argument.GetString());
        break;
    case TCmdCommand::GetAttribute:
        AddPatternReply(replies, item, GetAttribute(static_cast<TAttribute>(item.GetIndexSubSub())));
        break;
    case TCmdCommand::ccSetPosition:
        SetPosition(static_cast<CPoint>(argument));
        break;
    case TCmdCommand::ccGetAttributes: {
        // Copied from the request so the answer keeps its address, with the arguments cleared so
        // that those of the request are not sent back.
        CCmdItem reply(item);
        reply.ClearArguments();
        AnswerAttributes(reply, replies);
        break;
    }
    case TCmdCommand::ccGetPersonality: {
        const CPersManufacturer* manufacturer = GetPersonality().GetManufacturer();
        CCmdItem reply(item);
        reply.ClearArguments();
        reply.SetArgument1(CArg(GetPersonality().ToString()));
        // A layer without a manufacturer answers false here; the null test comes first, so GetUser
        // is not called then.
        reply.SetArgument2(CArg(manufacturer != nullptr && manufacturer->GetUser()));
        replies.Add(reply);
        break;
    }
    case TCmdCommand::ccSetMask:
        SetMask(static_cast<COrvelImage>(argument));
        break;
    default:
        break;
    }
    SendReplies(replies);
}

// ---------------------------------------------------------------- show file

void CMatrixLayer::Save(TiXmlElement* layer) {
    if (layer == nullptr) {
        return;
    }
    layer->SetAttribute("label", GetLabel());
    layer->SetAttribute("x", m_position.GetX());
    layer->SetAttribute("y", m_position.GetY());
    layer->SetAttribute("width", static_cast<int>(GetWidth()));
    layer->SetAttribute("height", static_cast<int>(GetHeight()));
    layer->LinkEndChild(new TiXmlText(m_mask.EncodeBase64()));
    SetModified(false);
}

void CMatrixLayer::Load(TiXmlNode* node) {
    const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    if (const char* label = element->Attribute("label")) {
        SetLabel(std::string(label));
    }
    long long value = 0;
    // Both coordinates are gathered before one SetPosition, so there is one notice at most, and a
    // missing or unreadable one keeps its present value.
    CPoint position = m_position;
    if (LayerReadNumber(element, "x", value)) {
        position = CPoint(LayerClampInt(value), position.GetY());
    }
    if (LayerReadNumber(element, "y", value)) {
        position = CPoint(position.GetX(), LayerClampInt(value));
    }
    SetPosition(position);
    // A negative width is held at 0 and then raised to the minimum by SetWidth, where a plain cast
    // would have made it the maximum. The size has to come before the mask below, as resizing
    // clears the mask.
    if (LayerReadNumber(element, "width", value)) {
        SetWidth(static_cast<unsigned>(std::clamp<long long>(value, 0, UINT32_MAX)));
    }
    if (LayerReadNumber(element, "height", value)) {
        SetHeight(static_cast<unsigned>(std::clamp<long long>(value, 0, UINT32_MAX)));
    }
    if (const char* text = element->GetText()) {
        // Decoded straight into the mask, so SetMask's comparison and its report to the mirror do
        // not take place.
        m_mask.DecodeBase64(text);
    }
    // The setters above mark the layer modified, though it now matches what was loaded.
    SetModified(false);
}
