#pragma once

#include "engine/scene/component.h"

class DecorationData;

/// The root of one look of a decoration.
class Decoration : public Component {
public:
    /// When it is placed.
    void Initialize(Template<Decoration> original, Asset<DecorationData> data);
    bool Initialized() const { return static_cast<bool>(_template); }
    Template<Decoration> GetTemplate() const { return _template; }
    const Asset<DecorationData>& GetData() const { return _data; }

    void Describe(Fields& fields) override;

private:
    Ref<Transform> content;

    Template<Decoration> _template;
    Asset<DecorationData> _data;
};
