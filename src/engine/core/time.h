#pragma once

/// The frame clocks, in seconds. They move only when the frame loop is stepped.
class Time {
public:
    /// Game time since the start: scaled, and the time of the step inside a physics step.
    static float Now();
    /// Scaled length of this frame, or of the physics step inside one.
    static float Delta();
    /// Unscaled time since the start, deaf to the time scale and to holds.
    static float Unscaled();
    static float UnscaledDelta();
    /// The same clock as `Unscaled`, at full precision.
    static double Real();
    static int Frame();

    static float Scale();
    static void SetScale(float scale);
    /// While there are more holds than releases, game time stands still whatever its scale.
    static void Hold();
    static void Release();
    static float FixedDelta();
    static void SetFixedDelta(float seconds);
    static bool InPhysicsStep();
    /// How far the frame lies between the last physics step and the next, 0 to 1.
    static float PhysicsBlend();

private:
    friend class Engine;
    friend class RoutineRun;

    static double PreciseNow();
    static void BeginFrame(double realSeconds);
    /// Enters the next physics step; false, and back in the frame, when none is due.
    static bool NextPhysicsStep();
    static void Reset();
};
