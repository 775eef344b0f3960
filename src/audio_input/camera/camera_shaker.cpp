/*
 * Plays shakes on a routine and publishes their sum as one position offset and one rotation, which
 * the game camera reads when it moves. Shake copies an asset's data into a new instance and starts
 * the routine unless it is already running. The routine ages the instances once a frame, drops the
 * finished ones and sums the rest. An instance walks through smooth noise and scales what it reads
 * by an envelope of intro, sustain and outro.
 */
#include "audio_input/camera/camera_shaker.h"

#include <ranges>

#include "audio_input/camera/camera_shake.h"
#include "audio_input/haptics/vibration.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/math/noise.h"

REGISTER_COMPONENT(CameraShaker);

namespace {

// Exponent on a shake's age in seconds: at 0.1 s the walk through the noise runs at about half
// speed, at 1 s at full speed.
constexpr float FREQUENCY_DECAY = 0.3f;
/// The row of the noise that each axis reads.
constexpr float TRANSLATION_X_SEED = 100;
constexpr float TRANSLATION_Y_SEED = 200;
constexpr float TRANSLATION_Z_SEED = 300;
constexpr float ROTATION_X_SEED = 400;
constexpr float ROTATION_Y_SEED = 500;
constexpr float ROTATION_Z_SEED = 600;

// An axis that is off, or whose multiplier is 0 or negative, gets factor 0, so its noise is still
// sampled but adds nothing.
float AxisFactor(bool on, float multiplier) {
    return on && multiplier > 0 ? multiplier : 0;
}

}  // namespace

void CameraShaker::ShakeData::Describe(Fields& fields) {
    fields("frequency", frequency);
    fields("translationMasterMagnitude", translationMasterMagnitude);
    fields("translateAxisX", translateAxisX);
    fields("translateAxisY", translateAxisY);
    fields("translateAxisZ", translateAxisZ);
    fields("translateAxisXMultiplier", translateAxisXMultiplier);
    fields("translateAxisYMultiplier", translateAxisYMultiplier);
    fields("translateAxisZMultiplier", translateAxisZMultiplier);
    fields("rotationMasterMagnitude", rotationMasterMagnitude);
    fields("rotateAxisX", rotateAxisX);
    fields("rotateAxisY", rotateAxisY);
    fields("rotateAxisZ", rotateAxisZ);
    fields("rotateAxisXMultiplier", rotateAxisXMultiplier);
    fields("rotateAxisYMultiplier", rotateAxisYMultiplier);
    fields("rotateAxisZMultiplier", rotateAxisZMultiplier);
    fields("introDuration", introDuration);
    fields("sustainDuration", sustainDuration);
    fields("outroDuration", outroDuration);
    fields("introCurve", introCurve);
    fields("outroCurve", outroCurve);
}

void CameraShaker::Describe(Fields& fields) {
    fields.Inspect("ShakePosition", _shakePosition);
}

void CameraShaker::Shake(const Asset<CameraShakeImpactData>& impactData, float influence) {
    if (!impactData) return;
    // The instance goes in before the routine starts, because the routine ends when it finds the
    // list empty. A routine already running picks the new instance up on its next pass.
    AddShakeInstance(impactData->shakeData, influence);
    Pellucor::Vibration::Vibrate(impactData->haptic);
    if (!_shaking.Running()) _shaking = StartRoutine(ShakeSequence());
}

void CameraShaker::AddShakeInstance(const ShakeData& data, float influence) {
    _shakes.emplace_back(data, influence);
}

Routine CameraShaker::ShakeSequence() {
    while (!_shakes.empty()) {
        for (ShakeInstance& shake : _shakes) shake.Update(Time::Delta());
        // Finished shakes go before the sum. After the last one, the sum is therefore zero and
        // identity, and the camera is not left with a stale offset when the routine ends.
        std::erase_if(_shakes, [](const ShakeInstance& shake) { return shake.Over(); });

        _shakePosition = Vec3::ZERO;
        _shakeRotation = Quat::IDENTITY;
        // Quaternion products depend on their order, so the direction of this walk, newest shake
        // first, is part of the result.
        for (const ShakeInstance& shake : std::views::reverse(_shakes)) {
            _shakePosition += shake.Position();
            _shakeRotation *= shake.Rotation();
        }
        co_yield Wait::NextFrame();
    }
}

// Members are initialised in the order of their declaration. _data comes first, so the flags can
// read it after the parameter has been moved from. The random starting point keeps two shakes with
// the same data from moving in step.
CameraShaker::ShakeInstance::ShakeInstance(ShakeData data, float influence)
    : _data(std::move(data)),
      _influence(influence),
      _sharedSamplingPoint(Random::Range(0.0f, 1000.0f)),
      _shouldTranslate(_data.translationMasterMagnitude > 0 &&
                       (_data.translateAxisX || _data.translateAxisY || _data.translateAxisZ)),
      _shouldRotate(_data.rotationMasterMagnitude > 0 &&
                    (_data.rotateAxisX || _data.rotateAxisY || _data.rotateAxisZ)) {}

void CameraShaker::ShakeInstance::Update(float deltaTime) {
    _time += deltaTime;
    // The envelope slows the walk through the noise as well as shrinking its amplitude, so a shake
    // both calms and fades in its outro.
    _sharedSamplingPoint += Envelope() * _data.frequency * deltaTime * std::pow(_time, FREQUENCY_DECAY);
}

// With the default durations of 0.05, 0 and 0.25, the outro starts at 0.05 s and the shake lasts
// 0.3 s; at 0.175 s the outro curve is read at 0.5.
float CameraShaker::ShakeInstance::Envelope() const {
    if (_time <= _data.introDuration)
        return _data.introCurve.Evaluate(Math::InverseLerp(0, _data.introDuration, _time));
    if (_time >= OutroTime()) return _data.outroCurve.Evaluate(Math::InverseLerp(OutroTime(), Duration(), _time));
    return 1;
}

Vector3 CameraShaker::ShakeInstance::Noise(const Vector3& seeds, float magnitude, const Vector3& factors) const {
    Vector3 noise;
    for (int axis = 0; axis < 3; ++axis)
        noise[axis] = (Math::PerlinNoise(seeds[axis], _sharedSamplingPoint) - 0.5f) * 2;
    // The loop has mapped noise of 0, 0.5 and 1 to -1, 0 and 1, so an axis swings to both sides of
    // rest. Each axis reads a row of its own, which keeps the axes from moving together.
    return noise * factors * magnitude * Envelope();
}

Vector3 CameraShaker::ShakeInstance::Position() const {
    if (!_shouldTranslate) return Vec3::ZERO;
    const Vector3 factors{AxisFactor(_data.translateAxisX, _data.translateAxisXMultiplier),
                          AxisFactor(_data.translateAxisY, _data.translateAxisYMultiplier),
                          AxisFactor(_data.translateAxisZ, _data.translateAxisZMultiplier)};
    const Vector3 position =
        Noise({TRANSLATION_X_SEED, TRANSLATION_Y_SEED, TRANSLATION_Z_SEED}, _data.translationMasterMagnitude, factors);
    return _influence == 1 ? position : position * _influence;
}

Quaternion CameraShaker::ShakeInstance::Rotation() const {
    if (!_shouldRotate) return Quat::IDENTITY;
    const Vector3 factors{AxisFactor(_data.rotateAxisX, _data.rotateAxisXMultiplier),
                          AxisFactor(_data.rotateAxisY, _data.rotateAxisYMultiplier),
                          AxisFactor(_data.rotateAxisZ, _data.rotateAxisZMultiplier)};
    const Quaternion rotation =
        Quat::Euler(Noise({ROTATION_X_SEED, ROTATION_Y_SEED, ROTATION_Z_SEED}, _data.rotationMasterMagnitude, factors));
    return _influence == 1 ? rotation : Quat::Lerp(Quat::IDENTITY, rotation, _influence);
}
