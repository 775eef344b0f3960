/*
 * Parses YAML text into a DataNode tree for each document that isn't null. The yaml-cpp parser
 * drives YamlEvents, which hands values and containers to a TreeAssembler and keeps copies of
 * anchored values for later aliases. Errors travel as YAML exceptions up to ParseYaml, which turns
 * them into a message.
 */
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <sstream>

#include "engine/data/data_node.h"
#include "engine/data/tree_assembler.h"

namespace {

class YamlEvents final : public YAML::EventHandler {
public:
    explicit YamlEvents(std::string_view file) : _tree(file) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {
        // A null document adds nothing, so a successful parse can still return an empty vector.
        if (DataNode root = _tree.TakeRoot(); !root.IsNull()) documents.push_back(std::move(root));
    }
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(mark, anchor, {}); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(mark, 0, _anchors[anchor]); }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // yaml-cpp gives a plain scalar without a tag the tag "?". So a quoted "5" stays a text,
        // while a plain 5 goes through DataNode::Scalar. An explicit tag also makes it a text.
        const bool quoted = tag != "?";
        Add(mark, anchor, quoted ? DataNode(text) : DataNode::Scalar(text));
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(mark, anchor, DataNode::List());
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(mark, anchor, DataNode::Map());
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    std::vector<DataNode> documents;

private:
    // Where a map expects a key, the value's text becomes that key and its anchor is not kept.
    // Marks count lines from 0, hence the + 1.
    void Add(const YAML::Mark& mark, YAML::anchor_t anchor, DataNode value) {
        if (!_tree.ExpectsKey()) return Remember(anchor, _tree.Add(std::move(value), mark.line + 1));
        if (_tree.HasKey(value.Text())) throw YAML::ParserException(mark, "repeated key '" + value.Text() + "'");
        _tree.SetKey(value.Text());
    }

    void Open(const YAML::Mark& mark, YAML::anchor_t anchor, DataNode container) {
        if (_tree.ExpectsKey()) throw YAML::ParserException(mark, "a key must be a text");
        if (!_tree.Open(std::move(container), mark.line + 1)) throw YAML::ParserException(mark, "nested too deeply");
        // Pushed only once the container is open, so that this stack matches the open containers.
        // The anchor has to wait for Close, when the value is complete.
        _openAnchors.push_back(anchor);
    }

    void Close() {
        Remember(_openAnchors.back(), _tree.Close());
        _openAnchors.pop_back();
    }

    void Remember(YAML::anchor_t anchor, const DataNode& value) {
        if (anchor != YAML::NullAnchor) _anchors[anchor] = value;
    }

    TreeAssembler _tree;
    std::vector<YAML::anchor_t> _openAnchors;
    std::map<YAML::anchor_t, DataNode> _anchors;
};

}  // namespace

Parsed<std::vector<DataNode>> ParseYaml(std::string_view text, std::string_view file) {
    YamlEvents events(file);
    try {
        std::istringstream stream{std::string(text)};
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(events)) {
        }
    } catch (const YAML::Exception& error) {
        // One error discards the documents that were already parsed.
        return {std::nullopt, std::string(file) + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg};
    }
    return {std::move(events.documents), {}};
}
