#include "base/Fx.h"

#include "app/App.h"
#include "base/Colour8.h"
#include "base/Vector.h"
#include "engine/programmer/FxAdmin.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// The speed curve: the angle step grows exponentially with the speed.
constexpr double c_speed_exponent = 7.0;

// A random draw in -1..1 from the process's generator.
double RandomUnit() {
    return 2.0 * static_cast<double>(std::rand()) / 2147483648.0 - 1.0;
}

// The unlucky case of many draws that all leave the square would otherwise
// loop on; a move straight through the centre always fits.
constexpr int c_max_random_draws = 64;

} // namespace

double CFx::GetTimeDelta(double dt) const {
    const double delta = std::pow(1.0 + dt, c_speed_exponent * std::fabs(m_speed)) - 1.0;
    return m_speed < 0.0f ? -delta : delta;
}

double CFx::GetDuration() const {
    const double step = std::pow(1.0 + g_delta_time_engine, c_speed_exponent * std::fabs(m_speed)) - 1.0;
    return std::fabs(c_double_pi / (step * g_hertz_engine));
}

void CFx::Calculate(CFxAdmin& admin) const {
    const double a = admin.GetPosition();
    const double t = a / c_double_pi;
    double x = 0.0;
    double y = 0.0;
    CColour8 colour;
    switch (m_shape) {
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
        if (a < c_half_pi) {
            x = 2.0 * a / c_half_pi - 1.0;
            y = 1.0;
        } else if (a < std::numbers::pi) {
            x = 1.0;
            y = 1.0 - 2.0 * (a - c_half_pi) / c_half_pi;
        } else if (a < c_one_and_half_pi) {
            x = 1.0 - 2.0 * (a - std::numbers::pi) / c_half_pi;
            y = -1.0;
        } else {
            x = -1.0;
            y = 2.0 * (a - c_one_and_half_pi) / c_half_pi - 1.0;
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
        CalculateRandom(admin, x, y, colour);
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
    if (m_size == 0.0f || !std::isfinite(m_size)) {
        admin.ClearValue();
        return;
    }
    const double size = m_size;
    switch (admin.GetType()) {
    case arFloat:
        admin.m_value = static_cast<float>(size * x);
        break;
    case arCoordinate:
        admin.m_value = CCoordinate(static_cast<float>(size * x), static_cast<float>(size * y));
        break;
    default:
        admin.m_value = colour.Dim(m_size);
        break;
    }
}

void CFx::CalculateRandom(CFxAdmin& admin, double& x, double& y, CColour8& colour) const {
    if (admin.m_flip_pending) {
        admin.m_flip_pending = false;
        admin.m_start_colour = admin.m_target_colour;
        admin.m_target_colour.GetRandom();
        admin.m_start_point = admin.m_target_point;
        const CVector& start = admin.m_start_point;
        CVector target;
        bool inside = false;
        for (int draw = 0; draw < c_max_random_draws && !inside; ++draw) {
            CVector step(static_cast<float>(RandomUnit()), static_cast<float>(RandomUnit()), 0.0f);
            if (step.Length() == 0.0f) {
                continue;
            }
            target = start + step.Normalize();
            inside = std::fabs(target.GetX()) <= 1.0f && std::fabs(target.GetY()) <= 1.0f;
        }
        if (!inside) {
            CVector towards_centre = -start;
            target = towards_centre.Length() > 0.0f ? start + towards_centre.Normalize() : CVector(0.0f, 1.0f, 0.0f);
        }
        admin.m_target_point = target;
    }

    double f = admin.GetFlipTime() / std::numbers::pi;
    if (!std::isfinite(f)) {
        f = 0.0;
    } else if (f > 1.0) {
        f = std::fmod(f, 1.0);
        f = f == 0.0 ? 1.0 : f;
    } else if (f < 0.0) {
        f = std::fmod(f, 1.0);
        f = f < 0.0 ? f + 1.0 : f;
    }
    const CVector point = admin.m_start_point + (admin.m_target_point - admin.m_start_point) * static_cast<float>(f);
    x = point.GetX();
    y = point.GetY();
    colour = admin.m_start_colour.Interpolate(admin.m_target_colour, static_cast<float>(f));
}
