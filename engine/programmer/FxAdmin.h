#pragma once

#include "app/Arg.h"
#include "base/Colour16.h"
#include "base/Colour8.h"
#include "base/Vector.h"

class CBeatSynthesiser;
class CFx;

// The runtime of one FX output, owned by a fixture sub's attribute unit. Each
// engine cycle the owner sets the phase, advances the angle by the FX value's
// step and computes the FX value's output into it. The output kind
// (Float, Coordinate or Colour) is fixed at construction.
class CFxAdmin {
public:
    explicit CFxAdmin(TArgumentType type);

    // Back to the start of the cycle; `random` also draws a random phase.
    void Reset(bool random);
    // Advances angle and flip time, wrapping them; frozen while the tempo is
    // in break.
    void AddTimeDelta(double delta);
    // Goes back in time without wrapping; frozen while the tempo is in break.
    void SubtractTime(double delta);
    // In cycles.
    void SetPhase(double phase);
    // Phase and angle as one angle in [0, 2*pi).
    double GetPosition() const;
    double GetFlipTime() const { return m_flip_time; }

    CArg GetValue() const { return m_value; }
    float GetValueFloat() const { return m_value; }
    CColour16 GetValueColour() const { return m_value.GetColour(0); }
    void SetValue(const CArg& value) { m_value = value; }
    // Empty, of the same kind.
    void ClearValue() { m_value.Clear(m_value.GetType()); }
    TArgumentType GetType() const { return m_value.GetType(); }

    // The FX value's output for the current position, into the value
    // (FxRuntime.cpp).
    void Calculate(const CFx& fx);

    // Whether the installed beat synthesiser's tempo is in break; false
    // without one.
    bool GetBreak() const;
    // The beat synthesiser whose break freezes every FX runtime: the one of
    // the application's engine, installed by whoever runs that engine; null
    // for none. Any thread; the engine thread reads it each cycle.
    static void SetBeatSynthesiser(const CBeatSynthesiser* beat);

private:
    // The Random shape's point and colour; draws a new move when one is due.
    void CalculateRandom(double& x, double& y, CColour8& colour);

    // The random walk: a move from start to target, a new one twice a cycle.
    CVector m_start_point;
    CVector m_target_point;
    CColour8 m_start_colour;
    CColour8 m_target_colour;
    bool m_flip_pending = true;
    CArg m_value;
    // Radians, in [0, 2*pi) once advanced; going back leaves it unwrapped.
    double m_angle = 0.0;
    // Radians since the last random move, in [0, pi) once advanced.
    double m_flip_time = 0.0;
    // Cycles.
    double m_phase = 0.0;
};
