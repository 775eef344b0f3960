#pragma once

#include "engine/core/tracked.h"

class Fields;

/// A tracked class that lists its data: the base of components and assets. A plain record needs no base, only a public
/// `void Describe(Fields&)`.
class Described : public Tracked {
public:
    /// Lists the fields, and the methods that content may call. An override calls its base first.
    virtual void Describe(Fields& fields) {}
    /// Called after fields were written from outside: by loading, cloning or an animation clip.
    virtual void OnFieldsChanged() {}
};
