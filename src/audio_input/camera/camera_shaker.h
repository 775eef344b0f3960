#pragma once

#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

class CameraShakeImpactData;

/// Runs any number of shakes and sums them into the offset that the game camera adds to its pose.
class CameraShaker : public Component {
public:
    /// The shape of a shake. An axis moves while its flag is set and its multiplier is above 0.
    struct ShakeData {
        void Describe(Fields& fields);

        float frequency = 30;
        float translationMasterMagnitude = 1;  ///< World units.
        bool translateAxisX = true;
        bool translateAxisY = true;
        bool translateAxisZ = false;
        float translateAxisXMultiplier = 1;
        float translateAxisYMultiplier = 1;
        float translateAxisZMultiplier = 1;
        float rotationMasterMagnitude = 15;  ///< Degrees.
        bool rotateAxisX = true;
        bool rotateAxisY = true;
        bool rotateAxisZ = true;
        float rotateAxisXMultiplier = 1;
        float rotateAxisYMultiplier = 1;
        float rotateAxisZMultiplier = 1;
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
        /// Each axis's noise at the envelope, scaled by the magnitude and the axis's factor (0 for an axis off).
        Vector3 Noise(const Vector3& seeds, float magnitude, const Vector3& factors) const;

        ShakeData _data;
        float _influence;
        float _sharedSamplingPoint;
        float _time = 0;  ///< Seconds of game time since the shake began.
        bool _shouldTranslate;
        bool _shouldRotate;
    };

    Routine ShakeSequence();

    std::vector<ShakeInstance> _shakes;
    RoutineToken _shaking;
    Vector3 _shakePosition;
    Quaternion _shakeRotation;
};
