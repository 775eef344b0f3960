#include "engine/assets/content_pack.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/assets/content.h"
#include "engine/core/temporary_folder.h"
#include "engine/data/data_bytes.h"
#include "support/test_scene.h"

namespace {

// Scalars of every kind and spelling, quoted numbers, anchors, flow and block style, several documents.
constexpr std::string_view TEXT = R"(name: Lantern
numbers: [0, -7, 9223372036854775807, 1.50, -0.0, 1e3, .5, 0x10, 3.]
words: ["12", '0.5', true, "true", null, ~, plain text, "a: b"]
base: &base {x: 1, y: [2, 3]}
copy: *base
children:
  - {name: post, model: props/post}
  - name: flame
    active: false
    position: [0, 1.2, 0]
---
address: Other/Document.asset
asset: ToolData
empty: {}
list: []
)";

std::vector<DataNode> Parse(std::string_view text, std::string_view file) {
    auto parsed = ParseYaml(text, file);
    EXPECT_TRUE(parsed) << parsed.error;
    return parsed ? std::move(*parsed) : std::vector<DataNode>();
}

bool AllIdentical(const std::vector<DataNode>& a, const std::vector<DataNode>& b) {
    return std::ranges::equal(a, b, DataNodeBytes::Identical);
}

TEST(DataNodeBytes, ValuesReadBackAsParsedAndDamagedBytesReadAsNone) {
    const std::vector<DataNode> documents = Parse(TEXT, "tools/lantern.yaml");
    std::string bytes;
    for (const DataNode& document : documents) DataNodeBytes::Write(bytes, document);

    std::vector<DataNode> read(documents.size());
    std::size_t position = 0;
    const char* file = SourceLocation::Keep("tools/lantern.yaml");
    for (DataNode& document : read) ASSERT_TRUE(DataNodeBytes::Read(bytes, position, file, document));
    EXPECT_EQ(position, bytes.size());
    EXPECT_TRUE(AllIdentical(read, documents));
    EXPECT_EQ(read[0]["numbers"][3].Text(), "1.50");
    EXPECT_EQ(read[0]["children"][1]["position"].location.line, 10);
    EXPECT_EQ(read[0]["copy"], read[0]["base"]);

    // Identical is stricter than ==: the spelling of a number and the line count.
    const std::vector<DataNode> respelled = Parse(std::string(TEXT).replace(TEXT.find("1.50"), 4, "1.5"), "x.yaml");
    EXPECT_EQ(respelled[0], documents[0]);
    EXPECT_FALSE(DataNodeBytes::Identical(respelled[0], documents[0]));
    EXPECT_FALSE(DataNodeBytes::Identical(Parse("\n" + std::string(TEXT), "x.yaml")[0]["name"], documents[0]["name"]));

    // Every cut of the bytes, and a count that claims more than there is, reads as none rather than crashing.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        DataNode first;
        DataNode second;
        std::size_t at = 0;
        const std::string_view cut = std::string_view(bytes).substr(0, size);
        EXPECT_FALSE(DataNodeBytes::Read(cut, at, file, first) && DataNodeBytes::Read(cut, at, file, second)) << size;
    }
    std::string huge;
    huge.push_back(static_cast<char>(static_cast<int>(DataNode::Kind::List) | 0x80));
    DataNodeBytes::WriteCount(huge, 0);
    DataNodeBytes::WriteCount(huge, 1'000'000'000'000);
    DataNode none;
    std::size_t at = 0;
    EXPECT_FALSE(DataNodeBytes::Read(huge, at, file, none));
}

TEST(ContentPack, TheHashTellsEveryChangedByteAndEveryLength) {
    // Every byte of a text, in the whole words and in the tail, turned in each of its bits; the text cut short or
    // grown by a zero byte; and texts of zeros of every length up to three words.
    const std::string text = "address: Lantern\nburnTime: 30\n";
    const std::uint64_t hash = ContentPack::Hash(text);
    std::set<std::uint64_t> seen{hash};
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string changed = text;
            changed[at] = static_cast<char>(changed[at] ^ (1 << bit));
            EXPECT_TRUE(seen.insert(ContentPack::Hash(changed)).second) << at << " " << bit;
        }
    }
    for (std::size_t size = 0; size < text.size(); ++size) {
        EXPECT_TRUE(seen.insert(ContentPack::Hash(text.substr(0, size))).second) << size;
    }
    EXPECT_TRUE(seen.insert(ContentPack::Hash(text + '\0')).second);
    for (std::size_t size = 1; size <= 24; ++size) {
        EXPECT_TRUE(seen.insert(ContentPack::Hash(std::string(size, '\0'))).second) << size;
    }
}

TEST(ContentPack, AFileIsReadFromThePackOnlyWhileItHoldsThePackedText) {
    TemporaryFolder folder;
    folder.Write("tools/lantern.yaml", TEXT);
    folder.Write("tables/axes.yaml", "address: Axe$(level)\ncolumns: [level]\nrows: [[1], [2]]\n");
    folder.Write("levels/map.json", R"({"address": "Map", "size": [1, 2]})");
    folder.Write("broken.yaml", "a: [1, 2\n");
    folder.Write("notes.txt", "not content");
    folder.Write("content.pack", ContentPack::Build(folder.Path()));

    ContentPack pack;
    ASSERT_TRUE(pack.Open(folder.Path() / "content.pack"));
    // What does not parse is left to be parsed where it is read, so that its error is reported there.
    EXPECT_EQ(pack.Paths(), (std::vector<std::string>{"levels/map.json", "tables/axes.yaml", "tools/lantern.yaml"}));

    const ContentPack::File* lantern = pack.Find("tools/lantern.yaml", TEXT);
    ASSERT_TRUE(lantern);
    EXPECT_EQ(lantern->addresses, (std::vector<std::string>{"tools/lantern", "Other/Document.asset"}));
    EXPECT_TRUE(AllIdentical(*pack.Documents("tools/lantern.yaml", *lantern), Parse(TEXT, "tools/lantern.yaml")));
    const std::string table = "address: Axe$(level)\ncolumns: [level]\nrows: [[1], [2]]\n";
    ASSERT_TRUE(pack.Find("tables/axes.yaml", table));
    EXPECT_EQ(pack.Find("tables/axes.yaml", table)->addresses, std::nullopt);

    // One byte more, one changed, or another file's name: not the packed text.
    EXPECT_FALSE(pack.Find("tools/lantern.yaml", std::string(TEXT) + " "));
    EXPECT_FALSE(pack.Find("tools/lantern.yaml", std::string(TEXT).replace(0, 1, "m")));
    EXPECT_FALSE(pack.Find("tools/other.yaml", TEXT));

    // Of several folders, as the catalogue mounts them: a path of an earlier folder hides the same path of a later one.
    TemporaryFolder generated;
    generated.Write("levels/map.json", R"({"address": "Map", "size": [3, 4]})");
    generated.Write("levels/made.json", R"({"address": "Made"})");
    ContentPack both;
    generated.Write("content.pack", ContentPack::Build({folder.Path(), generated.Path()}));
    ASSERT_TRUE(both.Open(generated.Path() / "content.pack"));
    EXPECT_EQ(both.Paths(), (std::vector<std::string>{"levels/made.json", "levels/map.json", "tables/axes.yaml",
                                                      "tools/lantern.yaml"}));
    EXPECT_TRUE(both.Find("levels/map.json", R"({"address": "Map", "size": [1, 2]})"));
    EXPECT_FALSE(both.Find("levels/map.json", R"({"address": "Map", "size": [3, 4]})"));
    ASSERT_TRUE(both.Find("levels/made.json", R"({"address": "Made"})"));
    EXPECT_EQ((*both.Documents("levels/made.json", *both.Find("levels/made.json", R"({"address": "Made"})")))[0],
              *ParseJson(R"({"address": "Made"})"));

    // A damaged or older pack is not used at all.
    const std::string bytes = ContentPack::Build(folder.Path());
    for (const std::string& damaged : {bytes.substr(0, bytes.size() / 2), "x" + bytes.substr(1), std::string()}) {
        folder.Write("damaged.pack", damaged);
        ContentPack other;
        EXPECT_FALSE(other.Open(folder.Path() / "damaged.pack") &&
                     other.Documents("tools/lantern.yaml", *other.Find("tools/lantern.yaml", TEXT)));
    }
}

TEST(ContentPack, AByteChangedAnywhereInThePackIsNeverReadAsOtherValues) {
    // A pack damaged on the disk where its counts still hold: each byte in turn changed in one bit, the file's
    // values and the catalogue's addresses read as packed or not at all.
    TemporaryFolder folder;
    folder.Write("tools/lantern.yaml", TEXT);
    const std::string bytes = ContentPack::Build(folder.Path());
    const std::vector<DataNode> parsed = Parse(TEXT, "tools/lantern.yaml");
    const auto addresses = ContentPack::ScanAddresses("tools/lantern.yaml", TEXT);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
        ContentPack pack;
        if (!pack.Open(folder.Write("damaged.pack", damaged))) continue;
        const ContentPack::File* file = pack.Find("tools/lantern.yaml", TEXT);
        if (!file) continue;
        EXPECT_EQ(file->addresses, addresses) << at;
        const auto documents = pack.Documents("tools/lantern.yaml", *file);
        EXPECT_TRUE(!documents || AllIdentical(*documents, parsed)) << at;
    }
}

TEST(ContentPack, TheCatalogueTakesAFileFromThePackWhileItHoldsThePackedTextAndParsesItOtherwise) {
    TestScene scene;
    TemporaryFolder folder;
    TemporaryFolder packs;
    folder.Write("packtest/first.yaml", "address: PackTest/First\nvalue: 1\n");
    folder.Write("packtest/second.yaml", "address: PackTest/Second\nvalue: 2\n");
    const std::filesystem::path pack = packs.Write("content.pack", ContentPack::Build(folder.Path()));
    folder.Write("packtest/second.yaml", "# changed since it was packed\naddress: PackTest/Second\nvalue: 3\n");
    Content::Mount(folder.Path().string());
    ASSERT_TRUE(Content::UsePack(pack.string()));

    ASSERT_TRUE(Content::Find("PackTest/First"));
    EXPECT_EQ((*Content::Find("PackTest/First"))["value"].Int(), 1);
    EXPECT_EQ((*Content::Find("PackTest/First"))["value"].location.ToString(), "packtest/first.yaml:2");
    ASSERT_TRUE(Content::Find("PackTest/Second"));
    EXPECT_EQ((*Content::Find("PackTest/Second"))["value"].Int(), 3);
    EXPECT_EQ((*Content::Find("PackTest/Second"))["value"].location.ToString(), "packtest/second.yaml:3");
}

}  // namespace
