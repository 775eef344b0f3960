#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/math/color.h"

class DataNode;
class Reader;
class TemplateReader;
class TemplateWriter;
class Texture;

/// The name of a shader value, looked up once. Keep it in a constant where it is used every frame.
class ShaderProperty {
public:
    ShaderProperty(std::string_view name);
    ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}
    ShaderProperty(const std::string& name) : ShaderProperty(std::string_view(name)) {}

    int Id() const { return _id; }
    const std::string& Name() const;
    bool operator==(const ShaderProperty&) const = default;

private:
    int _id;
};

/// Named values for shaders. A value that was never set reads as zero.
class ShaderValues {
public:
    struct Entry {
        ShaderProperty property;
        Vector4 numbers;
        Asset<Texture> texture;

        bool operator==(const Entry&) const = default;
    };

    void SetFloat(ShaderProperty property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetVector(ShaderProperty property, Vector4 value) { Edit(property).numbers = value; }
    void SetVector(ShaderProperty property, Vector3 value) { SetVector(property, Vector4(value, 0)); }
    void SetColor(ShaderProperty property, Color value) { SetVector(property, value.ToVector()); }
    void SetTexture(ShaderProperty property, Asset<Texture> value) { Edit(property).texture = std::move(value); }

    float GetFloat(ShaderProperty property) const { return GetVector(property).x; }
    Vector4 GetVector(ShaderProperty property) const;
    Color GetColor(ShaderProperty property) const;
    Asset<Texture> GetTexture(ShaderProperty property) const;

    const Entry* Find(ShaderProperty property) const;
    bool Has(ShaderProperty property) const { return Find(property) != nullptr; }
    const std::vector<Entry>& Entries() const { return _entries; }
    bool Empty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }
    bool operator==(const ShaderValues&) const = default;

private:
    Entry& Edit(ShaderProperty property);

    std::vector<Entry> _entries;
};

/// In data: a map from names to numbers, vectors, colours or "textures/" addresses. It adds to what is there.
bool ReadValue(ShaderValues& values, const DataNode& node, Reader& reader);
/// For a template's bytes: each entry's name, numbers and texture, in their order.
void PackValue(const ShaderValues& values, TemplateWriter& out);
void UnpackValue(ShaderValues& values, TemplateReader& in);

/// Values that one renderer lays over those of its material.
using PropertyBlock = ShaderValues;

/// Names that shaders are compiled with, as macros.
class ShaderKeywords {
public:
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool enabled);
    bool KeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& Keywords() const { return keywords; }

protected:
    std::vector<std::string> keywords;
};

/// The values and keywords of all shaders, where neither renderer nor material has its own.
class GlobalShaderValues : public ShaderValues, public ShaderKeywords {};

/// `ShaderGlobals().SetFloat("_XRayIntensity", 1)`. They outlast scenes.
GlobalShaderValues& ShaderGlobals();
