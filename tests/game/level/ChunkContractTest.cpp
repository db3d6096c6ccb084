// The chunk contract as check-assets holds every chunk to it: one row per fault.
#include "game/level/ChunkContract.h"
#include "engine/assets/Template.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/scene/GameObject.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// A chunk by the contract; each row breaks one part of it.
nlohmann::json goodChunk() {
    // The rows in kCases reach the children by index, so their order matters: 0 is the ledge, 1
    // the spawner marker and 2 the bound. The ledge's top is at 4 + 0.5 = 4.5 and the spawner sits
    // at 6, both below the bound at 12.
    return nlohmann::json::parse(R"({
      "name": "ForestTest1", "tag": "Chunk",
      "children": [
        {"name": "Ledge", "position": [-1.5, 4, 0],
         "components": [{"type": "BoxCollider2D", "size": [1.5, 1]}]},
        {"name": "SpawnerMarker", "tag": "Spawner", "position": [0, 6, 0],
         "components": [{"type": "BoxCollider2D", "size": [6.75, 0.5], "isTrigger": true}]},
        {"name": "Bound", "tag": "ChunkBound", "position": [0, 12, 0]}
      ]})");
}

// Each row gets a fresh copy of the good chunk, changes one thing in it and names the text the
// checker must then report.
struct ContractCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits only.
    const char* name;
    void (*breakIt)(nlohmann::json& root);
    const char* expected; // a part of the one problem line; empty: no problem
};

const ContractCase kCases[] = {
    {"ByTheContract", [](nlohmann::json&) {}, ""},
    {"RootNotTagged", [](nlohmann::json& r) { r["tag"] = "Untagged"; },
     "chunk.json: ForestTest1: tag: the root is tagged \"Untagged\""},
    {"NoBound", [](nlohmann::json& r) { r["children"].erase(2); },
     "ForestTest1: tag: no object tagged \"ChunkBound\""},
    {"TwoBounds",
     [](nlohmann::json& r) {
         // The problem is reported on the added marker, not on the first one.
         r["children"].push_back({{"name", "Bound2"}, {"tag", "ChunkBound"}, {"position", {0, 14, 0}}});
     },
     "ForestTest1/Bound2: tag: 2 objects tagged \"ChunkBound\""},
    {"ContentAboveBound",
     [](nlohmann::json& r) {
         // The ledge is 1 unit high and centred on its position, so at 12 its top reaches 12.5.
         r["children"][0]["position"] = {0, 12, 0};
     },
     "ForestTest1/Ledge: position: content reaches y 12.50, above the \"ChunkBound\" marker at 12.00"},
    {"NoSpawner", [](nlohmann::json& r) { r["children"].erase(1); }, "no collider tagged \"Spawner\""},
    {"SpawnerNotTrigger", [](nlohmann::json& r) { r["children"][1]["components"][0]["isTrigger"] = false; },
     "ForestTest1/SpawnerMarker: BoxCollider2D: a \"Spawner\" marker needs a trigger BoxCollider2D"},
    {"SpawnerAboveBound",
     [](nlohmann::json& r) {
         // The marker's own collider would reach 13.25, yet only one problem may come back, so it
         // must not be reported as content above the bound as well.
         r["children"][1]["position"] = {0, 13, 0};
     },
     "ForestTest1/SpawnerMarker: position: the \"Spawner\" marker sits above"},
};

class ChunkContractTest : public ::testing::TestWithParam<ContractCase> {
protected:
    engine::testsupport::ScratchDirectory data;
    // Built from the path of data, so data has to stay declared first: members are created in this
    // order and destroyed in reverse, which ends the engine before its directory.
    std::unique_ptr<engine::Engine> e = testsupport::makeGameEngine(data.path());
};

TEST_P(ChunkContractTest, NamesTheFileObjectAndField) {
    nlohmann::json root = goodChunk();
    GetParam().breakIt(root);
    const engine::Template t("test/chunk", nlohmann::json::array({root}));
    // Placed high up: the contract is about heights inside the chunk.
    engine::GameObject* chunk = e->instantiate(t, {0, 30, 0});
    // The messages still give 12.50 and 12.00 with the chunk at height 30, so heights must be
    // measured from its root.
    ASSERT_NE(chunk, nullptr);
    const auto problems = checkChunkContract(*chunk, "chunk.json");
    if (std::string(GetParam().expected).empty()) {
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        return;
    }
    // One fault must give exactly one line. The assertion also guards the access to problems[0]
    // below.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "none" : problems.back());
    // A search for a part of the line, which lets most rows leave out the file name in front.
    EXPECT_NE(problems[0].find(GetParam().expected), std::string::npos) << problems[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, ChunkContractTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace game
