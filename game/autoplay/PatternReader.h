#pragma once
// Reads the shooters, shots, petals, skull markers, trash patterns and wall sliders in sight, as a
// player sees them: shots by how they fly, petals by where they head, a shooter by its rhythm
// (it swells before each shot, then fires every five seconds once it has started), skull markers
// by how long they have shown (a strike comes two seconds after they appear), trash by its fall.
// What it remembers (when a marker appeared, when a shooter last swelled) it learnt by watching.
#include "game/autoplay/ObstacleModel.h"
#include "game/autoplay/PatternTrack.h"

#include <cstdint>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {
class SkullsManager;
class petalShoot;
class projectile;
class shooting;
class wallSlider;
} // namespace game

namespace game::autoplay {

class PatternReader {
public:
    void read(engine::Engine& engine, const ObstacleModel& model, PatternModel& out);

    // The game's rhythms a player learns after a few meetings.
    static constexpr float shotInterval = 5;     // a started shooter swells again this long after
    static constexpr float tellToShot = 0.45f;   // the swelling lasts this long before the shot
    static constexpr float tellLength = 0.75f;   // the whole shooting clip
    static constexpr float rhythmSlack = 0.3f;   // how well the player keeps the beat
    static constexpr float markerLead = 2;       // skull markers show this long before the strike
    static constexpr float strikeLength = 0.95f; // the skulls bite this long
    static constexpr float trashLook = 6;        // warned, the player looks this far above the view

private:
    struct Seen {
        std::uintptr_t id;
        double at;
    };
    // One pass over the scene sorts out what the readers below look at.
    void scan(engine::Engine& engine);
    void readShots(engine::Engine& engine, const Box& seen, PatternModel& out);
    void readPetals(engine::Engine& engine, const Box& seen, PatternModel& out);
    void readTrash(engine::Engine& engine, const Box& seen, PatternModel& out);
    void readSliders(engine::Engine& engine, const Box& seen, PatternModel& out);
    void readMarkers(engine::Engine& engine, const Box& seen, PatternModel& out);
    void readShooters(engine::Engine& engine, const Box& seen, PatternModel& out);
    double remember(std::vector<Seen>& memory, std::uintptr_t id, double when);
    double firstSeen(std::vector<Seen>& memory, std::uintptr_t id);
    void forget(std::vector<Seen>& memory);

    std::vector<Seen> markers_; // when each marker was first seen
    std::vector<Seen> tells_;   // when each shooter last began to swell
    std::vector<engine::GameObject*> found_;
    std::vector<projectile*> shots_;
    std::vector<petalShoot*> petals_;
    std::vector<wallSlider*> sliders_;
    std::vector<SkullsManager*> skulls_;
    std::vector<shooting*> shooters_;
    std::vector<engine::GameObject*> roots_; // objects made from a template with no parent
    double now_ = 0;
};

} // namespace game::autoplay
