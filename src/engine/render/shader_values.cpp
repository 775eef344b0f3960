/*
 * Stores shader values as a flat list of entries keyed by a number that stands for the name, and
 * reads them from data or moves them through template bytes. A name gets its number when a
 * `ShaderProperty` is first built from it; lookups then compare numbers, going through the list in
 * order. Setters go through `Edit`, which adds a missing entry, while getters go through `Find`
 * and fall back on zero or null.
 */
#include "engine/render/shader_values.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/immortal.h"
#include "engine/data/fields.h"
#include "engine/data/template_bytes.h"
#include "engine/render/texture.h"

namespace {

struct PropertyNames {
    // A deque, since `Name` hands out references: adding at the end leaves those to earlier names
    // valid, which a growing vector would not.
    std::deque<std::string> names;
    std::map<std::string, int, std::less<>> ids;
};

template <class T, class Store>
void ReadAs(const DataNode& node, Reader& reader, Store store) {
    if (T value{}; ReadData(value, node, reader)) store(value);
}

}  // namespace

ShaderProperty::ShaderProperty(std::string_view name) {
    auto& [names, ids] = ProcessWide<PropertyNames>();
    auto entry = ids.find(name);
    if (entry == ids.end()) {
        // The number is the count of names before this one is appended, which makes it the name's
        // index in `names`: the first name gets 0, the second 1.
        entry = ids.emplace(name, static_cast<int>(names.size())).first;
        names.emplace_back(name);
    }
    _id = entry->second;
}

const std::string& ShaderProperty::Name() const {
    return ProcessWide<PropertyNames>().names[_id];
}

Vector4 ShaderValues::GetVector(ShaderProperty property) const {
    const Entry* entry = Find(property);
    return entry ? entry->numbers : Vector4();
}

Color ShaderValues::GetColor(ShaderProperty property) const {
    Vector4 numbers = GetVector(property);
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

Asset<Texture> ShaderValues::GetTexture(ShaderProperty property) const {
    const Entry* entry = Find(property);
    return entry ? entry->texture : nullptr;
}

const ShaderValues::Entry* ShaderValues::Find(ShaderProperty property) const {
    auto entry = std::ranges::find(_entries, property, &Entry::property);
    return entry == _entries.end() ? nullptr : &*entry;
}

ShaderValues::Entry& ShaderValues::Edit(ShaderProperty property) {
    auto entry = std::ranges::find(_entries, property, &Entry::property);
    // The reference holds only until another entry is added, as the vector may then move its
    // entries.
    return entry == _entries.end() ? _entries.emplace_back(Entry{property}) : *entry;
}

bool ReadValue(ShaderValues& values, const DataNode& node, Reader& reader) {
    if (!node.IsMap()) return reader.Expected(node, "a map of shader values");
    for (const auto& [name, value] : node.Entries()) {
        if (value.IsNumber()) {
            values.SetFloat(name, value.Float());
        } else if (value.IsList()) {
            values.SetVector(name, Vector4(value[0].Float(), value[1].Float(), value[2].Float(), value[3].Float(1)));
        } else if (value.Text().starts_with("textures/")) {
            ReadAs<Asset<Texture>>(value, reader, [&](auto texture) { values.SetTexture(name, texture); });
        } else {
            // What is neither a number, a list nor a texture's address is read as a colour. Where
            // that fails nothing is stored, and the loop goes on with the next name.
            ReadAs<Color>(value, reader, [&](Color color) { values.SetColor(name, color); });
        }
    }
    return true;
}

void PackValue(const ShaderValues& values, TemplateWriter& out) {
    out.Count(values.Entries().size());
    for (const ShaderValues::Entry& entry : values.Entries()) {
        // The name is written and not the number, which depends on the order in which this process
        // first met the names.
        out.Text(entry.property.Name());
        out.Raw(&entry.numbers, sizeof(entry.numbers));
        out.Asset(entry.texture.Get());
    }
}

void UnpackValue(ShaderValues& values, TemplateReader& in) {
    values.Clear();
    std::uint64_t count = 0;
    if (!in.Items(count)) return;
    for (std::uint64_t i = 0; i < count && !in.Failed(); ++i) {
        std::string_view name;
        Vector4 numbers;
        in.Text(name);
        in.Raw(&numbers, sizeof(numbers));
        const Shared<AssetObject> asset = in.Asset();
        const Asset<Texture> texture = asset.As<Texture>();
        if (asset && !texture) in.Fail("a shader value's texture of another class");
        // Set even when the numbers are zero, so that an entry with only a texture, or with
        // nothing but zeros, exists again and `Has` finds it.
        values.SetVector(name, numbers);
        if (texture) values.SetTexture(name, texture);
    }
}

void ShaderKeywords::EnableKeyword(std::string_view keyword) {
    if (!KeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

void ShaderKeywords::DisableKeyword(std::string_view keyword) {
    std::erase(keywords, keyword);
}

void ShaderKeywords::SetKeyword(std::string_view keyword, bool enabled) {
    enabled ? EnableKeyword(keyword) : DisableKeyword(keyword);
}

bool ShaderKeywords::KeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

GlobalShaderValues& ShaderGlobals() {
    return ProcessWide<GlobalShaderValues>();
}
