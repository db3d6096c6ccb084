#pragma once
// Mirrors the lasting part of the run state into its fields and writes the save file:
// every 5 seconds of a started run, on pause and resume, on destruction, and on request.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "game/save/PlayerData.h"

#include <cstdint>

namespace game {

class SaveData : public engine::Component {
public:
    int highScore = 0;
    int highGold = 0;
    int highEgg = 0;
    int miniEggs = 0;
    int tutorial = 0;
    bool cameraF = false;
    bool ShowAD = false;
    bool skinCap = false;
    bool skinYellow = false;
    bool skinBald = false;
    bool skinCrow = false;
    float rootS = 0;

    static constexpr float savePeriod = 5;

    // Mirrors the run state and writes the file now.
    void save();

    void onUpdate() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    static void reflect(engine::TypeBuilder<SaveData>& t);

private:
    void UpdateSaveObject();

    float timer = 0;
    std::uint64_t periodicTicket_ = 0; // the periodic write in flight, 0: none
};

// The file record of a save component's fields (the record's one way of being made).
PlayerData makePlayerData(const SaveData& save);

} // namespace game
