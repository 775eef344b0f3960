/*
 * Hangs a pooled bag on its worker's chest and sets a blend shape from the load, following the
 * gathering and delivery events of the worker's home. What Initialize attaches, OnReturn must
 * detach, as the same bag is later handed to another worker.
 */
#include "characters/workers/slave_bag.h"

#include "characters/skin/pawn_skin.h"
#include "characters/workers/slave.h"
#include "engine/data/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"

REGISTER_COMPONENT(SlaveBag);

void SlaveBag::Describe(Fields& fields) {
    fields("skinnedMeshRenderer", skinnedMeshRenderer);
}

float SlaveBag::Fill(int carried, int capacity) {
    // A storage of 5 or less gives a bag of no room.
    if (capacity <= 0) return 0;
    // Cast first, since whole numbers would give 0 for any part load; 3 of 4 gives 75.
    return static_cast<float>(carried) / static_cast<float>(capacity) * 100.0f;
}

void SlaveBag::Initialize(Ref<Slave> slave, Template<SlaveBag> bagTemplate) {
    _slave = slave;
    _slaveHome = slave->Home();
    _bagTemplate = bagTemplate;
    const Ref<PawnSkin> skin = slave->Skin();
    if (skin && skin->ChestPoint()) GetTransform()->SetParent(skin->ChestPoint(), false);
    GetTransform()->SetLocalPosition(Vec3::ZERO);
    GetTransform()->SetLocalRotation(Quat::IDENTITY);
    // Sized once before any event, so a bag given to a loaded worker starts with the right fill.
    UpdateSize();
    if (!_slaveHome) return;
    _slaveHome->OnResourceGathered.Add(this, [this](ResourceType, int) { UpdateSize(); });
    _slaveHome->OnResourceDeliveryStarted.Add(this, [this](ResourceType, int) { UpdateSize(); });
}

void SlaveBag::UpdateSize() {
    if (!skinnedMeshRenderer || !_slaveHome) return;
    skinnedMeshRenderer->SetBlendShapeWeight(
        Fill(_slaveHome->ResourcesGatheredCurrent(), _slaveHome->CapacityGathering()));
}

void SlaveBag::OnReturn() {
    if (_slave) {
        _slave->OnDeathEvent.RemoveOwner(this);
        // A worker that already carries another bag keeps it.
        if (_slave->Bag() == this) _slave->ClearBag();
    }
    // Must come before _slaveHome is cleared, because the listeners are removed through it.
    StopListening();
    _slave = nullptr;
    _slaveHome = nullptr;
}

void SlaveBag::Teardown() {
    StopListening();
}

void SlaveBag::StopListening() {
    if (!_slaveHome) return;
    _slaveHome->OnResourceGathered.RemoveOwner(this);
    _slaveHome->OnResourceDeliveryStarted.RemoveOwner(this);
}
