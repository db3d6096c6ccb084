#pragma once
// A sequencer fed with one fixture chunk under many names, so each placement shows which
// list and slot it came from ("Medium3" is the fourth medium template before shuffling).
#include "engine/assets/Template.h"
#include "game/level/ChunkManager.h"
#include "game/support/LevelSceneFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::testsupport {

class ChunkSequencerFixture : public LevelSceneFixture {
protected:
    static constexpr const char* kListNames[10] = {"Novice", "Easy",    "Medium", "Hard",    "City",
                                                   "SawsF",  "BoostsF", "SawsC",  "BoostsC", "Sky"};

    void SetUp() override {
        LevelSceneFixture::SetUp();
        base = e->assets().findTemplate("templates/chunks/Chunk");
        ASSERT_NE(base, nullptr);
    }

    // Fills the ten lists and the special chunks, then lets the set-up run.
    void startSequencer(int entries = 10, int shortEntry = -1) {
        ChunkManager& m = manager();
        for (int k = 0; k < entries; ++k) {
            ChunkData list;
            list.Name = kListNames[k];
            const int count = k == shortEntry ? 1 : ChunkManager::listSizes[k];
            for (int i = 0; i < count; ++i)
                list.DifficultyAndWorld.push_back(chunk(kListNames[k] + std::to_string(i)));
            m.DataFromWorlds.push_back(list);
        }
        m.MerchantForest = chunk("MerchantForest");
        m.MerchantForestRemove = chunk("MerchantForestRemove");
        m.BossForest = chunk("BossForest");
        m.MerchantCityRemove = chunk("MerchantCityRemove");
        m.SemiBossCity = chunk("SemiBossCity");
        m.MerchantSky = chunk("MerchantSky");
        runFrames(*e, 1);
    }

    engine::TemplateRef chunk(const std::string& name) {
        nlohmann::json roots = base->roots();
        roots[0]["name"] = name;
        templates.push_back(std::make_unique<engine::Template>(name, roots));
        return engine::TemplateRef(name, templates.back().get());
    }

    ChunkManager& manager() const { return component<ChunkManager>("ChickenAndChunkSpawner"); }
    engine::Transform& holder() const { return named("Level").transform(); }

    // One placement step and the frame after it; the placed chunk's name, "" when none.
    std::string step() {
        const std::size_t before = holder().childCount();
        manager().ChunkSpawner();
        std::string placed = holder().childCount() > before
                                 ? holder().child(holder().childCount() - 1)->gameObject().name()
                                 : "";
        runFrames(*e, 1);
        return placed;
    }

    int chunksAlive() const {
        int alive = 0;
        for (engine::GameObject* c : e->world().findAllWithTag("Chunk"))
            if (!c->isDestroyed()) ++alive;
        return alive;
    }

    const engine::Template* base = nullptr;
    std::vector<std::unique_ptr<engine::Template>> templates;
};

} // namespace game::testsupport
