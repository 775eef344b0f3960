#pragma once

#include "engine/core/ref.h"

class Pawn;

/// The passes of a level that run its elements: `IUpdate`, `ILateStep` and `IFixedStep`.
enum class ElementPass { Update, LateStep, FixedStep };

/// Has a place in the level's passes: lower orders run first, and among equals the one registered last.
class IExecutableElement {
public:
    virtual ~IExecutableElement() = default;
    virtual int ExecutionOrder() const = 0;
};

/// Called once, after all elements of the level are initialised.
class ISetup : public virtual IExecutableElement {
public:
    virtual void Setup() = 0;
};

/// Called every frame. The level passes false for `force`; characters read true as "even while paused".
class IUpdate : public virtual IExecutableElement {
public:
    virtual void OnUpdate(float deltaTime, bool force) = 0;
};

/// Called every frame, after all updates.
class ILateStep : public virtual IExecutableElement {
public:
    virtual void OnLateStep(float deltaTime, bool force) = 0;
};

/// Called every physics step.
class IFixedStep : public virtual IExecutableElement {
public:
    virtual void OnFixedStep(float fixedDeltaTime, bool force) = 0;
};

/// Called by a character whose interaction zone meets a collider of the element on the layer Interactable.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void OnInteractionEnter(Ref<Pawn> pawn) = 0;
    virtual void OnInteractionStay(Ref<Pawn> pawn) = 0;
    virtual void OnInteractionExit(Ref<Pawn> pawn) = 0;
};

/// Keeps its state in the level's save under an index that is unique in the level and never changes.
class ISavableElement {
public:
    virtual ~ISavableElement() = default;
    virtual int ElementIndex() const = 0;
    virtual void SetElementIndex(int index) = 0;
};
