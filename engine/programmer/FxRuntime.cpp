/*
 * Turns an FX runtime's current angle into an output value. Calculate maps the angle to a point or
 * a colour by the FX's shape, scales it by the FX's size and stores it in the form the runtime's
 * value type asks for. The Random shape goes through CalculateRandom, which keeps its walk between
 * calls and relies on AddTimeDelta to flag when a new move is due, so time is advanced before the
 * output is computed.
 */
#include "engine/programmer/FxAdmin.h"

#include "base/Colour8.h"
#include "base/Fx.h"
#include "base/Vector.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// A random draw in -1..1 from the process's generator.
double RandomUnit() {
    // A draw of 0 gives -1 and a draw of 1073741824 gives 0.
    return 2.0 * static_cast<double>(std::rand()) / 2147483648.0 - 1.0;
}

// The unlucky case of many draws that all leave the square would otherwise
// loop on; a move straight through the centre always fits.
constexpr int c_max_random_draws = 64;

} // namespace

void CFxAdmin::Calculate(const CFx& fx) {
    const double a = GetPosition();
    const double t = a / CFx::c_double_pi;
    double x = 0.0;
    double y = 0.0;
    CColour8 colour;
    switch (fx.GetShape()) {
    case shCircle:
        x = std::sin(a);
        y = std::cos(a);
        break;
    case shEight:
        x = std::sin(2.0 * a);
        y = std::cos(a);
        break;
    case shInfinity:
        x = std::sin(a);
        y = std::cos(2.0 * a);
        break;
    case shSquare:
        // Along the edges from (-1, 1) through (1, 1), (1, -1) and (-1, -1).
        if (a < CFx::c_half_pi) {
            // At a = pi/4 this gives 2 * 0.5 - 1 = 0, the middle of the top edge.
            x = 2.0 * a / CFx::c_half_pi - 1.0;
            y = 1.0;
        } else if (a < std::numbers::pi) {
            x = 1.0;
            y = 1.0 - 2.0 * (a - CFx::c_half_pi) / CFx::c_half_pi;
        } else if (a < CFx::c_one_and_half_pi) {
            x = 1.0 - 2.0 * (a - std::numbers::pi) / CFx::c_half_pi;
            y = -1.0;
        } else {
            x = -1.0;
            y = 2.0 * (a - CFx::c_one_and_half_pi) / CFx::c_half_pi - 1.0;
        }
        break;
    case shPan:
    case shSinus:
        x = std::sin(a);
        break;
    case shTilt:
        y = std::cos(a);
        break;
    case shRandom:
        CalculateRandom(x, y, colour);
        break;
    case shStep:
        x = a < std::numbers::pi ? 1.0 : -1.0;
        break;
    case shRamp:
        x = 2.0 * t - 1.0;
        break;
    case shInverseRamp:
        x = 1.0 - 2.0 * t;
        break;
    case shRainbow:
        colour.SetHSL(t, 1.0, 0.5);
        break;
    default:
        break;
    }

    // A size that is not finite (read from a file) clears like size 0.
    const float fx_size = fx.GetSize();
    // Tested after the shape, so a Random shape at size 0 still takes its pending move and walks
    // on unseen.
    if (fx_size == 0.0f || !std::isfinite(fx_size)) {
        ClearValue();
        return;
    }
    const double size = fx_size;
    switch (GetType()) {
    case arFloat:
        m_value = static_cast<float>(size * x);
        break;
    case arCoordinate:
        m_value = CCoordinate(static_cast<float>(size * x), static_cast<float>(size * y));
        break;
    default:
        m_value = colour.Dim(fx_size);
        break;
    }
}

void CFxAdmin::CalculateRandom(double& x, double& y, CColour8& colour) {
    // True from construction, so the first call already draws a move. The old target becomes the
    // new start, which keeps the walk free of jumps.
    if (m_flip_pending) {
        m_flip_pending = false;
        m_start_colour = m_target_colour;
        m_target_colour.GetRandom();
        m_start_point = m_target_point;
        const CVector& start = m_start_point;
        CVector target;
        bool inside = false;
        for (int draw = 0; draw < c_max_random_draws && !inside; ++draw) {
            CVector step(static_cast<float>(RandomUnit()), static_cast<float>(RandomUnit()), 0.0f);
            if (step.Length() == 0.0f) {
                continue;
            }
            // Each move has length 1: from (0.8, 0) the direction (1, 0) ends at 1.8 and is drawn
            // again, while (0, 1) ends at (0.8, 1) and is taken.
            target = start + step.Normalize();
            inside = std::fabs(target.GetX()) <= 1.0f && std::fabs(target.GetY()) <= 1.0f;
        }
        if (!inside) {
            // From (0.8, 0) this leads to (-0.2, 0). The centre itself has no direction to
            // normalise, hence the fixed move.
            CVector towards_centre = -start;
            target = towards_centre.Length() > 0.0f ? start + towards_centre.Normalize() : CVector(0.0f, 1.0f, 0.0f);
        }
        m_target_point = target;
    }

    // Share of the move done. SubtractTime leaves the flip time unwrapped, so the share is folded
    // back: -0.25 becomes 0.75 and 1.25 becomes 0.25, while a whole 2.0 counts as the end, 1.0.
    double f = GetFlipTime() / std::numbers::pi;
    if (!std::isfinite(f)) {
        f = 0.0;
    } else if (f > 1.0) {
        f = std::fmod(f, 1.0);
        f = f == 0.0 ? 1.0 : f;
    } else if (f < 0.0) {
        f = std::fmod(f, 1.0);
        f = f < 0.0 ? f + 1.0 : f;
    }
    const CVector point = m_start_point + (m_target_point - m_start_point) * static_cast<float>(f);
    x = point.GetX();
    y = point.GetY();
    colour = m_start_colour.Interpolate(m_target_colour, static_cast<float>(f));
}
