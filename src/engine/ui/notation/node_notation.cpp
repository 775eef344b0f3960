// Rewrites the interface keys of a node, which `docs/engine/ui.md` lists, into components. The keys depend on each
// other, so the first one that the loader meets takes all of them.

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/data/fields.h"
#include "engine/scene/node_builder.h"
#include "engine/ui/notation/placement_notation.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace {

using Names = std::initializer_list<std::string_view>;

// This list drives three things: which keys are registered, which are taken off a node together,
// and which mark a child as already having a rectangle.
constexpr std::array<std::string_view, 21> KEYS{"size", "anchor", "at",       "pivot", "margin", "image", "text",
                                                "key",  "font",   "fontSize", "align", "color",  "row",   "column",
                                                "grid", "float",  "clip",     "tap",   "blocks", "alpha", "canvas"};

bool HasAny(const DataNode& map, Names names) {
    return std::ranges::any_of(names, [&](std::string_view name) { return map.Has(name); });
}

/// Copies a key, if it is there, to a field.
void Pass(const DataNode& from, std::string_view key, DataNode& fields, std::string_view field) {
    if (const DataNode* value = from.Find(key)) fields.Set(field, *value);
}

// Works on the keys already taken off the node and writes components into the node itself, which
// it holds by reference and which must outlive it.
class NodeRewriter {
public:
    NodeRewriter(DataNode keys, DataNode& node) : _keys(std::move(keys)), _node(node) {}

    void Rewrite() {
        AddRect();
        AddCanvas();
        AddGraphic();
        AddGroup();
        AddButton();
        // `float: false` adds no component, but as a key it still causes the rewrite that gives a
        // node its rectangle. GiveChildrenRects relies on this.
        if (_keys["float"].Bool()) Add("LayoutElement", DataNode::Map({{"ignoreLayout", true}}));
        if (_keys["clip"].Bool()) Add("RectClip", DataNode::Map());
        if (_keys.Has("alpha")) Add("CanvasGroup", DataNode::Map({{"alpha", _keys["alpha"]}}));
        GiveChildrenRects();
    }

private:
    void Add(std::string_view component, DataNode fields) {
        // Generated fields take the node's location, since they have none of their own in the
        // data.
        fields.location = _node.location;
        NodeShorthand::AddDefaults(_node, component, std::move(fields));
    }

    void AddRect() {
        // A RectTransform written out in full is left alone unless a placement key is there too. A
        // node with neither still gets one, from what RectPlacement reads out of the keys.
        if (_node.Has("RectTransform") && !HasAny(_keys, {"size", "anchor", "at", "pivot", "margin"})) return;
        const RectPlacement placement = RectPlacement::Read(_keys);
        Add("RectTransform", DataNode::Map({{"anchorMin", WriteValue(placement.anchorMin)},
                                            {"anchorMax", WriteValue(placement.anchorMax)},
                                            {"pivot", WriteValue(placement.pivot)},
                                            {"anchoredPosition", WriteValue(placement.anchoredPosition)},
                                            {"sizeDelta", WriteValue(placement.sizeDelta)}}));
        // Each axis names only its own fit, so a node can fit its content in height and keep a set
        // width.
        if (placement.fitsContent[0]) Add("SizeFitter", DataNode::Map({{"horizontalFit", "PreferredSize"}}));
        if (placement.fitsContent[1]) Add("SizeFitter", DataNode::Map({{"verticalFit", "PreferredSize"}}));
    }

    // A number is a sorting order and overrides the sorting, a word picks the mode, and anything
    // else is reported but still gets a Canvas with no fields set. All forms add a raycaster.
    void AddCanvas() {
        const DataNode* canvas = _keys.Find("canvas");
        if (!canvas) return;
        DataNode fields = DataNode::Map();
        if (canvas->IsNumber()) {
            fields = DataNode::Map({{"sortingOrder", *canvas}, {"overrideSorting", true}});
        } else if (canvas->Text() == "world" || canvas->Text() == "screen") {
            const bool inWorld = canvas->Text() == "world";
            fields.Set("mode", inWorld ? "WorldSpace" : "ScreenSpace");
            // A layer that the node names itself wins over the one that follows from the mode.
            if (!_node.Has("layer")) _node.Set("layer", inWorld ? "WorldUI" : "UI");
        } else {
            Content::ReportError(canvas->location, "a canvas is screen, world or a sorting order");
        }
        Add("Canvas", std::move(fields));
        Add("CanvasRaycaster", DataNode::Map());
    }

    // Picks the component that receives `color` and `blocks`: the text or image made from the
    // keys, otherwise the first graphic that the node writes out in full. With both text and image
    // keys the error is reported and the text is built.
    void AddGraphic() {
        const bool isText = HasAny(_keys, {"text", "key", "font", "fontSize"});
        const bool isImage = _keys.Has("image");
        if (isText && isImage) Content::ReportError(_node.location, "a node is a text or an image: make one a child");

        DataNode fields = isText ? TextFields() : isImage ? ImageFields() : DataNode::Map();
        Pass(_keys, "color", fields, "color");
        Pass(_keys, "blocks", fields, "raycastTarget");
        if (isText || isImage) return Add(isText ? "Text" : "Image", std::move(fields));
        for (std::string_view graphic : {"Image", "RawImage", "Text"}) {
            if (_node.Has(graphic)) return Add(graphic, std::move(fields));
        }
        if (_keys.Has("color")) Content::ReportError(_keys["color"].location, "only a text or an image has a color");
        // With no graphic to receive taps, the node needs a HitArea. `blocks: false` without a tap
        // adds nothing.
        if (_keys["blocks"].Bool() || _keys.Has("tap")) Add("HitArea", std::move(fields));
    }

    // The words in place of a sprite differ in what shows: `solid` drops the sprite and leaves a
    // plain rectangle, `none` also sets hideEmpty and so draws nothing until a sprite is set, and
    // `hidden` does the same on a node that starts inactive unless it says otherwise. A real
    // sprite gets hideEmpty too, so no bare rectangle appears when it is lacking.
    DataNode ImageFields() {
        const DataNode& image = _keys["image"];
        DataNode fields = image.IsMap() ? image : DataNode::Map({{"sprite", image}});
        const std::string sprite = fields["sprite"].Text();
        if (sprite == "solid" || sprite == "none" || sprite == "hidden") fields.Take("sprite");
        if (sprite != "solid" && !sprite.empty()) fields.Set("hideEmpty", true);
        if (sprite == "hidden" && !_node.Has("active")) _node.Set("active", false);
        return fields;
    }

    DataNode TextFields() const {
        const std::string address = "kit/fonts/" + (_keys.Has("font") ? _keys["font"].Text() : "label");
        DataNode fields = DataNode::Map();
        fields.Set("fontMaterial", address).location = _keys.Has("font") ? _keys["font"].location : _node.location;
        // The font's own size and color go in first, so that the node's keys, passed later,
        // replace them. AddGraphic adds the node's color after this method returns.
        if (const DataNode* document = Content::Find(address)) {
            const DataNode font = Content::Expand(*document);
            for (std::string_view field : {"fontSize", "color"}) Pass(font, field, fields, field);
        }
        for (std::string_view field : {"text", "key", "fontSize"}) Pass(_keys, field, fields, field);
        const Vector2Int cell(ReadAnchorPoint(_keys["align"]) * 2);
        // The doubled anchor point is a column and a row from 0 to 2, with rows counted from the
        // bottom, while the alignments are numbered row by row from the top left. Top left (0, 2)
        // gives 0, the center (1, 1) gives 4 and bottom right (2, 0) gives 8.
        fields.Set("alignment", EnumName(static_cast<TextAlignment>(cell.x + 3 * (2 - cell.y))));
        return fields;
    }

    void AddGroup() {
        for (const auto& [key, component] : {std::pair{"row", "HorizontalLayout"},
                                             std::pair{"column", "VerticalLayout"}, std::pair{"grid", "GridLayout"}}) {
            const DataNode* group = _keys.Find(key);
            if (!group) continue;
            // A bare value is the gap: `row: 8` becomes a HorizontalLayout with spacing 8. A map
            // may mix the short names with the component's own field names, which pass through
            // unchanged.
            DataNode fields = group->IsMap() ? *group : DataNode::Map({{"gap", *group}});
            for (const auto& [shortName, field] :
                 {std::pair{"gap", "spacing"}, std::pair{"pad", "padding"}, std::pair{"cell", "cellSize"}}) {
                if (auto value = fields.Take(shortName)) fields.Set(field, std::move(*value));
            }
            // `align` serves groups as well as texts, and it replaces a childAlignment written in
            // the map.
            fields.Set("childAlignment", WriteValue(ReadAnchorPoint(_keys["align"])));
            Add(component, std::move(fields));
        }
    }

    void AddButton() {
        const DataNode* tap = _keys.Find("tap");
        if (!tap) return;
        // A bare value is the click action, and a single text is wrapped into a list of one. An
        // onClick without items is dropped, which leaves a button that has no action from here.
        DataNode fields = tap->IsMap() ? *tap : DataNode::Map({{"onClick", *tap}});
        if (fields["onClick"].IsString()) fields.Set("onClick", DataNode::List({fields["onClick"]}));
        if (fields["onClick"].Items().empty()) fields.Take("onClick");
        // A Button written out in full receives the fields itself, so the node does not end up
        // with a second button of the default class.
        Add(_node.Has("Button") ? "Button" : DefaultButtonClass::Name(), std::move(fields));
    }

    /// A node that only groups others must not break the chain of anchors.
    void GiveChildrenRects() {
        DataNode* children = _node.Find("children");
        if (!children) return;
        for (DataNode& child : children->Items()) {
            // A child with one of the keys gets its rectangle from its own rewrite, and one with a
            // model, renderer, particles or camera stays a plain node in space.
            const bool placed = std::ranges::any_of(KEYS, [&](std::string_view key) { return child.Has(key); });
            const bool solid = HasAny(child, {"model", "MeshRenderer", "ParticleSystem", "Camera"});
            if (child.IsMap() && !placed && !solid) child.Set("float", false);
        }
    }

    DataNode _keys;
    DataNode& _node;
};

// There is one instance per key, because the callback gets only the value and must know which key
// it belonged to. That value goes back in with the others, so the result does not depend on which
// key was met first.
template <size_t Index>
void RewriteFrom(const DataNode& value, DataNode& node) {
    DataNode keys = DataNode::Map({{std::string(KEYS[Index]), value}});
    for (std::string_view key : KEYS) {
        if (auto other = node.Take(key)) keys.Set(key, std::move(*other));
    }
    // A key set to null then counts as absent, also for the checks that only ask whether a key is
    // there.
    std::erase_if(keys.Entries(), [](const DataNode::Entry& entry) { return entry.value.IsNull(); });
    // A second placement, for the turned screen, builds on the first.
    if (DataNode* turned = node.Find("landscape")) turned->Set("upright", RectPlacement::KeysOf(keys));
    NodeRewriter(std::move(keys), node).Rewrite();
}

template <size_t... Index>
std::array<NodeShorthand, KEYS.size()> RegisterKeys(std::index_sequence<Index...>) {
    // Expands to one shorthand for each entry of KEYS, so a new key needs no registration of its
    // own.
    return {NodeShorthand(KEYS[Index], &RewriteFrom<Index>)...};
}

const auto shorthands = RegisterKeys(std::make_index_sequence<KEYS.size()>());

}  // namespace
