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

constexpr float FREQUENCY_DECAY = 0.3f;
/// The row of the noise that each axis reads.
constexpr Vector3 TRANSLATION_SEEDS{100, 200, 300};
constexpr Vector3 ROTATION_SEEDS{400, 500, 600};

}  // namespace

void CameraShaker::ShakeData::Describe(Fields& fields) {
    fields("frequency", frequency);
    fields("translationMasterMagnitude", translationMasterMagnitude);
    fields("translateAxisMultipliers", translateAxisMultipliers);
    fields("rotationMasterMagnitude", rotationMasterMagnitude);
    fields("rotateAxisMultipliers", rotateAxisMultipliers);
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
        std::erase_if(_shakes, [](const ShakeInstance& shake) { return shake.Over(); });

        _shakePosition = Vec3::ZERO;
        _shakeRotation = Quat::IDENTITY;
        for (const ShakeInstance& shake : std::views::reverse(_shakes)) {
            _shakePosition += shake.Position();
            _shakeRotation *= shake.Rotation();
        }
        co_yield Wait::NextFrame();
    }
}

CameraShaker::ShakeInstance::ShakeInstance(ShakeData data, float influence)
    : _data(std::move(data)), _influence(influence), _sharedSamplingPoint(Random::Range(0.0f, 1000.0f)) {}

void CameraShaker::ShakeInstance::Update(float deltaTime) {
    _time += deltaTime;
    _sharedSamplingPoint += Envelope() * _data.frequency * deltaTime * std::pow(_time, FREQUENCY_DECAY);
}

float CameraShaker::ShakeInstance::Envelope() const {
    if (_time <= _data.introDuration)
        return _data.introCurve.Evaluate(Math::InverseLerp(0, _data.introDuration, _time));
    if (_time >= OutroTime()) return _data.outroCurve.Evaluate(Math::InverseLerp(OutroTime(), Duration(), _time));
    return 1;
}

Vector3 CameraShaker::ShakeInstance::Noise(const Vector3& seeds, float magnitude, const Vector3& multipliers) const {
    Vector3 noise;
    for (int axis = 0; axis < 3; ++axis)
        noise[axis] = (Math::PerlinNoise(seeds[axis], _sharedSamplingPoint) - 0.5f) * 2;
    return noise * ComponentMax(multipliers, Vec3::ZERO) * Math::Max(magnitude, 0) * Envelope();
}

Vector3 CameraShaker::ShakeInstance::Position() const {
    return Noise(TRANSLATION_SEEDS, _data.translationMasterMagnitude, _data.translateAxisMultipliers) * _influence;
}

Quaternion CameraShaker::ShakeInstance::Rotation() const {
    const Vector3 angles = Noise(ROTATION_SEEDS, _data.rotationMasterMagnitude, _data.rotateAxisMultipliers);
    return Quat::Lerp(Quat::IDENTITY, Quat::Euler(angles), _influence);
}
