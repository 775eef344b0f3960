#pragma once

#include "engine/scene/component.h"
#include "shell/pools/pool_manager.h"

class MeshRenderer;
class Slave;
class SlaveHome;

/// The sack a worker carries on its chest; it swells as the worker's load grows.
class SlaveBag : public Component, public IPoolable {
public:
    void Initialize(Ref<Slave> slave, Template<SlaveBag> bagTemplate);
    /// The fill follows what the worker carries against its bag's capacity.
    void UpdateSize();
    void OnSpawn() override {}
    void OnReturn() override;

    const Template<SlaveBag>& BagTemplate() const { return _bagTemplate; }
    /// 0 to 100; 0 for a bag that holds nothing.
    static float Fill(int carried, int capacity);

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void StopListening();

    Ref<MeshRenderer> skinnedMeshRenderer;

    Ref<Slave> _slave;
    Ref<SlaveHome> _slaveHome;
    Template<SlaveBag> _bagTemplate;
};
