#pragma once

/// Something that a character can be attached to.
class ISelectable {
public:
    virtual ~ISelectable() = default;
};
