#pragma once

#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

class CameraShakeImpactData;

/// Runs any number of shakes and sums them into the offset that the game camera adds to its pose.
class CameraShaker : public Component {
public:
    /// The shape of a shake. A multiplier of 0 or less switches its axis off.
    struct ShakeData {
        void Describe(Fields& fields);

        float frequency = 30;
        float translationMasterMagnitude = 1;  ///< World units.
        Vector3 translateAxisMultipliers{1, 1, 0};
        float rotationMasterMagnitude = 15;  ///< Degrees.
        Vector3 rotateAxisMultipliers{1, 1, 1};
        float introDuration = 0.05f;  ///< Seconds of game time.
        float sustainDuration = 0;    ///< Seconds of game time.
        float outroDuration = 0.25f;  ///< Seconds of game time.
        Curve introCurve = Curve::EaseInOut(0, 0, 1, 1);
        Curve outroCurve = Curve::EaseInOut(0, 1, 1, 0);
    };

    /// Shakes and vibrates. An influence above 1 scales the movement but not the turning.
    void Shake(const Asset<CameraShakeImpactData>& impactData, float influence = 1);
    /// Adds a shake without a vibration; it runs along with the next `Shake`.
    void AddShakeInstance(const ShakeData& data, float influence);

    const Vector3& ShakePosition() const { return _shakePosition; }
    const Quaternion& ShakeRotation() const { return _shakeRotation; }

    void Describe(Fields& fields) override;

private:
    /// One running shake.
    class ShakeInstance {
    public:
        ShakeInstance(ShakeData data, float influence);

        void Update(float deltaTime);
        bool Over() const { return _time > Duration(); }
        Vector3 Position() const;
        Quaternion Rotation() const;

    private:
        float OutroTime() const { return _data.introDuration + _data.sustainDuration; }
        float Duration() const { return OutroTime() + _data.outroDuration; }
        float Envelope() const;
        Vector3 Noise(const Vector3& seeds, float magnitude, const Vector3& multipliers) const;

        ShakeData _data;
        float _influence;
        float _sharedSamplingPoint;
        float _time = 0;  ///< Seconds of game time since the shake began.
    };

    Routine ShakeSequence();

    std::vector<ShakeInstance> _shakes;
    RoutineToken _shaking;
    Vector3 _shakePosition;
    Quaternion _shakeRotation;
};
