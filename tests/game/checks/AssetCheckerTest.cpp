// check-assets on a copy of the game's assets, broken one way per row.
#include "game/checks/AssetChecker.h"
#include "engine/log/LogCapture.h"
#include "framework/FrameworkComponents.h"
#include "game/support/GameTestEngine.h"

#ifdef EGGCLIMB_HAVE_SDL
#include "platform/sdl/SvgDrawCheck.h"
#endif

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace game::checks {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, which the JSON parser then rejects with an exception.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the text is
// on disk before anything reads it back. It creates no folders, so the parent must exist already.
void writeText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Stand-ins for the sounds the build generates: the checker reads a WAV's header and an Ogg's
// capture pattern.
std::string oggStandIn() {
    // 64 bytes in all. The zeros come from a counted string because a literal's text would end at
    // its first zero when turned into a std::string.
    return "OggS" + std::string(60, '\0');
}

// A short silent mono WAV.
std::string silentWav() {
    // Little-endian, as the WAV format wants, whatever the machine's own byte order: 800 is 0x0320
    // and becomes the bytes 20 03 00 00.
    auto u32 = [](std::uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // Bytes, not samples: at 16 bits mono this is 400 samples, or 0.05 seconds at 8000 Hz.
    const std::uint32_t data = 800;
    // The sizes must agree with each other. The RIFF size leaves out its own first 8 bytes, so it
    // is 36 + 800 = 836 for a file of 844. The byte rate, 16000, is 8000 samples of 2 bytes, and
    // the block size is 2. Changing the rate or the sample width means changing these together.
    return "RIFF" + u32(36 + data) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(16000) +
           u16(2) + u16(16) + "data" + u32(data) + std::string(data, '\0');
}

// One way to break a file of the copy.
enum class Edit { Replace, Substitute, Patch, Remove };

// One row of the table: what to break, how, and what the checker must say about it. The pointers
// refer to string literals, so rows can be copied freely. Which of from and to is used depends on
// the edit; Replace ignores from, and Remove ignores both.
struct Variant {
    const char* name;
    const char* file; // relative to the assets copy; "sounds/x" is a generated sound file
    Edit edit;
    const char* from; // Substitute: the text replaced; Patch: a JSON pointer
    const char* to;   // the new text, the new JSON value, or null to erase the member (Patch)
    // A Warning row also demands that the report holds no errors at all, while an Error row
    // accepts further problems beside the expected one.
    Severity severity;
    const char* expected; // a part of the line the report must have
    bool needsDrawing = false;
};

// Test names and failure lines show the row's name, not its bytes.
void PrintTo(const Variant& v, std::ostream* os) {
    *os << v.name;
}

// Every test works on its own copy of the assets in a fresh temporary folder, so a break in one
// row cannot reach another row or the source tree. The path is SetUp for the intact copy, apply()
// for the one break, then check() for an engine built over the result.
class AssetCheckerTest : public ::testing::TestWithParam<Variant> {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the six X's in place, so it needs a modifiable
        // string, and dir_ is taken from it only afterwards. Unique names let several test
        // processes run side by side.
        std::string pattern = (fs::temp_directory_path() / "eggclimb-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        root_ = dir_ / "assets";
        sounds_ = dir_ / "generated";
        fs::copy(EGGCLIMB_SOURCE_ASSETS, root_, fs::copy_options::recursive);
        // Read from the intact copy, before apply() can damage the manifest, so a file exists for
        // each sound the manifest names and the only fault is the one the row makes.
        const auto manifest = nlohmann::json::parse(readText(root_ / "sounds" / "manifest.json"));
        fs::create_directories(sounds_);
        for (const auto& [id, entry] : manifest["sounds"].items()) {
            const std::string file = entry["file"].get<std::string>();
            const bool ogg = fs::path(file).extension() == ".ogg";
            writeText(sounds_ / file, ogg ? oggStandIn() : silentWav());
        }
    }
    // The assets copy and the generated sounds both lie under dir_, so removing it clears them
    // together.
    void TearDown() override { fs::remove_all(dir_); }

    // Makes the row's single change on disk. It must run before check(), whose engine is built
    // over these files.
    void apply(const Variant& v) {
        // Sound files live outside the assets copy, but their manifest lives inside it:
        // "sounds/shot.wav" becomes generated/shot.wav, while "sounds/manifest.json" stays under
        // assets.
        const fs::path file =
            std::string_view(v.file).starts_with("sounds/") && !std::string_view(v.file).ends_with(".json")
                ? sounds_ / fs::path(v.file).filename()
                : root_ / v.file;
        switch (v.edit) {
        case Edit::Replace:
            return writeText(file, v.to);
        case Edit::Remove:
            fs::remove(file);
            return;
        case Edit::Substitute: {
            std::string text = readText(file);
            // Only the first occurrence is changed, so a row's text must be long enough to hit the
            // intended place. The match is exact, spaces and quotes included.
            const auto at = text.find(v.from);
            // If the game's asset is edited and the text is gone, the row fails here with a clear
            // reason instead of checking a file that was never broken.
            ASSERT_NE(at, std::string::npos) << v.from << " not in " << v.file;
            writeText(file, text.replace(at, std::string_view(v.from).size(), v.to));
            return;
        }
        case Edit::Patch: {
            auto json = nlohmann::json::parse(readText(file));
            const nlohmann::json::json_pointer at(v.from);
            // The new value is parsed as JSON, so "24" gives a number and "\"6\"" a text.
            // Assigning through the pointer also adds a member that is absent, which is how
            // ConfigUnreadField gets its extra "rewardAds". A null erases instead: for
            // /sounds/cluck/file the parent is /sounds/cluck and the erased key is file.
            if (v.to)
                json[at] = nlohmann::json::parse(v.to);
            else
                json[at.parent_pointer()].erase(at.back());
            // The file is written out again as a whole, so its layout may change, but no value
            // other than the patched one does.
            writeText(file, json.dump(1));
            return;
        }
        }
    }

    // Drawing every SVG is slow in the sanitizer builds: only where a row needs it.
    AssetReport check(fs::path sounds, bool draw) {
        // Declared before the engine, so it is in place while the engine is built and is destroyed
        // after it.
        engine::log::LogCapture quiet;
        auto engine = testsupport::makeGameEngine({}, root_);
        // Must come before the run: the checker reports a component type it does not know as an
        // error, so the framework's own components have to be registered first.
        PkTools::registerFrameworkComponents(engine->types());
        AssetCheckOptions options;
        // The folder need not exist; SoundsFolderAbsent passes one that was never made and expects
        // a warning.
        options.sounds = std::move(sounds);
#ifdef EGGCLIMB_HAVE_SDL
        // Without this hook the checker has nothing to draw with, so a drawing that parses but
        // comes out blank goes unnoticed.
        if (draw) options.drawSvg = platform::SvgDrawCheck::problem;
#else
        (void)draw;
#endif
        return AssetChecker(*engine, options).run();
    }

    // The whole report as text, one problem per line, added to failed expectations so that a
    // changed message can be compared with the expected one.
    static std::string listing(const AssetReport& report) {
        std::string all;
        for (const AssetProblem& p : report.problems())
            all += (p.severity == Severity::Error ? "error: " : "warning: ") + p.text + "\n";
        return all;
    }

    fs::path dir_, root_, sounds_;
};

// The baseline for the table: warnings count here too, so an unbroken copy must give an empty
// report, and what a row finds then comes from its own edit. A plain test can share the
// parameterised fixture as long as it never calls GetParam().
TEST_F(AssetCheckerTest, TheGamesOwnAssetsPass) {
    const AssetReport report = check(sounds_, true);
    EXPECT_EQ(report.problems().size(), 0u) << listing(report);
}

TEST_P(AssetCheckerTest, FindsTheBreak) {
    const Variant& v = GetParam();
#ifndef EGGCLIMB_HAVE_SDL
    // Skips before the edit is made, since without the rasteriser the expected line could not
    // appear.
    if (v.needsDrawing) GTEST_SKIP() << "needs the SDL rasteriser";
#endif
    apply(v);
    // SoundsFolderAbsent swaps "{" for "{", which changes nothing; its real break is this folder
    // name, for which no directory exists.
    const AssetReport report =
        check(std::string_view(v.name) == "SoundsFolderAbsent" ? dir_ / "none" : sounds_, v.needsDrawing);
    EXPECT_TRUE(report.mentions(v.severity, v.expected)) << "expected: " << v.expected << "\n"
                                                         << listing(report);
    // A warning row has to stay mild: if its edit also caused an error, the row would be testing a
    // harder break than it claims.
    if (v.severity == Severity::Warning) {
        EXPECT_EQ(report.errors(), 0u) << listing(report);
    }
}

constexpr auto E = Severity::Error;
constexpr auto W = Severity::Warning;

// Each name becomes part of a test name, so it must be unique and use only letters, digits and
// underscores. Indices in JSON pointers count from 0: "/dailyRewardsList/1/refreshTime" set to 24
// is reported as dailyRewardsList[1].refreshTime, one past the last allowed hour, 23. Substitute
// rows quote the asset's exact text, so a reformatted or renamed asset needs its row changed as
// well. Expected texts are parts of a line, often starting with the file's path to pin the problem
// to the right place.
const Variant kVariants[] = {
    // The build list
    {"BuildListEmpty", "scenes/build.json", Edit::Replace, "", "[]", E, "scenes/build.json: is empty"},
    {"BuildListNotJson", "scenes/build.json", Edit::Replace, "", "[\"scenes/Game\"", E,
     "scenes/build.json: not valid JSON"},
    {"BuildListNotArray", "scenes/build.json", Edit::Replace, "", "{}", E,
     "scenes/build.json: must be an array"},
    {"BuildListMissingScene", "scenes/build.json", Edit::Patch, "/1", "\"scenes/Gmae\"", E,
     "scenes/build.json: [1]: names \"scenes/Gmae\", which does not exist"},
    {"BuildListNotText", "scenes/build.json", Edit::Patch, "/0", "3", E,
     "scenes/build.json: [0]: must be a scene id"},
    {"BuildListMissing", "scenes/build.json", Edit::Remove, "", "", E, "scenes/build.json: missing"},
    // Templates and scenes
    {"TemplateNotJson", "templates/Egg.json", Edit::Replace, "", "{\"root\": ", E,
     "templates/Egg.json: cannot be read"},
    {"UnknownComponent", "templates/Egg.json", Edit::Substitute, "\"SpriteRenderer\"", "\"SpriteRender\"", E,
     "unknown component type \"SpriteRender\""},
    {"UnknownField", "templates/Egg.json", Edit::Substitute, "\"sortingOrder\"", "\"sortOrder\"", E,
     "unknown field \"sortOrder\""},
    {"MissingSprite", "templates/Egg.json", Edit::Substitute, "\"eggs/egg\"", "\"eggs/eg\"", E,
     "no asset \"eggs/eg\""},
    {"MissingSound", "templates/Chicken.json", Edit::Substitute, "\"egg_laid\"", "\"egg_lay\"", E,
     "no asset \"egg_lay\""},
    {"MissingTemplate", "templates/Chicken.json", Edit::Substitute, "\"templates/Egg\"", "\"templates/Eg\"",
     E, "no template \"templates/Eg\""},
    {"MissingController", "templates/Chicken.json", Edit::Substitute, "\"animations/Chicken\"",
     "\"animations/Chick\"", E, "no asset \"animations/Chick\""},
    {"UnresolvedObjectPath", "scenes/Game.json", Edit::Substitute, "\"mainOST\": \"SoundManager/MainTheme\"",
     "\"mainOST\": \"SoundManager/Theme\"", E,
     "field \"mainOST\" (component): no object at path \"SoundManager/Theme\""},
    {"UnresolvedPathInList", "templates/fixtures/SoundManager.json", Edit::Substitute, "\"SkyTheme\"]",
     "\"Sky\"]", E, "field \"Osts\" (array of component): item 3: no object at path \"Sky\""},
    {"PathToWrongComponent", "scenes/Game.json", Edit::Substitute, "\"mainOST\": \"SoundManager/MainTheme\"",
     "\"mainOST\": \"Camera\"", E,
     "field \"mainOST\" (component): the object has no component of the field's type"},
    {"FirstSceneNotListed", "scenes/First.json", Edit::Substitute, "\"cpFirstSceneName\": \"Splash\"",
     "\"cpFirstSceneName\": \"Splsh\"", E,
     "scenes/First: ChannelSdkMgr: ChannelSdkMgr: field \"cpFirstSceneName\": scene \"Splsh\" is not in "
     "scenes/build.json"},
    // Tags and looked-up names
    {"UnknownTag", "templates/Egg.json", Edit::Substitute, "\"tag\": \"Egg\"", "\"tag\": \"Eggs\"", W,
     "templates/Egg: Egg: field \"tag\": \"Eggs\" is not a tag the code looks up"},
    // The background: no scene path names it, so its rename breaks nothing but the lookup.
    {"LookedUpNameMissing", "templates/fixtures/BackGround.json", Edit::Substitute, "\"BackGround\"",
     "\"Scenery\"", W, "no template or scene has an object named \"BackGround\""},
    // Animation controllers
    {"TransitionToNoState", "animations/Chicken.json", Edit::Substitute, "{\"to\": \"Hatch\"",
     "{\"to\": \"Hatchh\"", E,
     "animations/Chicken.json: layer 'Base' > state 'Idle' > transition 0: field 'to' names no state "
     "'Hatchh'"},
    {"UnknownTrigger", "animations/Chicken.json", Edit::Substitute, "[{\"trigger\": \"Revive\"}]",
     "[{\"trigger\": \"Revive2\"}]", E, "animations/Chicken.json: layer 'Base' > state 'Dead'"},
    {"DefaultStateMissing", "animations/Chicken.json", Edit::Substitute, "\"defaultState\": \"Idle\"",
     "\"defaultState\": \"Idel\"", E, "layer 'Base': field 'defaultState' names no state 'Idel'"},
    {"ParameterTypeUnknown", "animations/Chicken.json", Edit::Substitute,
     "{\"name\": \"Death\", \"type\": \"trigger\"}", "{\"name\": \"Death\", \"type\": \"trig\"}", E,
     "animations/Chicken.json: parameter"},
    {"ControllerNotJson", "animations/Chicken.json", Edit::Replace, "", "{", E, "animations/Chicken.json"},
    {"UnknownBehaviour", "animations/Chicken.json", Edit::Substitute, "[\"Hatch_Behaviour\"]",
     "[\"HatchBehaviour\"]", E,
     "animations/Chicken.json: layer 'Base' > state 'Hatch': field \"behaviours\": no state behaviour "
     "\"HatchBehaviour\""},
    {"ClipFileMissing", "animations/chicken_revive.clip.json", Edit::Remove, "", "", E,
     "chicken_revive.clip.json"},
    {"ClipNotJson", "animations/chicken_idle.clip.json", Edit::Replace, "", "{\"length\": ", E,
     "animations/chicken_idle.clip.json"},
    {"ClipNegativeLength", "animations/chicken_hatch.clip.json", Edit::Patch, "/length", "-1", E,
     "animations/chicken_hatch.clip.json"},
    {"ClipEventPastEnd", "animations/chicken_hatch.clip.json", Edit::Patch, "/events/0/time", "9", E,
     "animations/chicken_hatch.clip.json"},
    {"ClipUnknownProperty", "animations/chicken_hatch.clip.json", Edit::Patch, "/curves/1/property",
     "\"size.q\"", E, "animations/chicken_hatch.clip.json"},
    {"ClipSpriteKeyNotText", "animations/chicken_hatch.clip.json", Edit::Patch, "/curves/0/keys/0/1", "5", E,
     "animations/chicken_hatch.clip.json"},
    {"ClipEventNoMethod", "animations/chicken_hatch.clip.json", Edit::Patch, "/events/0/method", "\"Sing\"",
     E,
     "templates/Chicken: Chicken: Animator: field \"controller\": state 'Hatch' > clip 'chicken_hatch': "
     "event: no "
     "component of \"Chicken\" has a method \"Sing\""},
    {"ClipCurvePathNoObject", "animations/chicken_hatch.clip.json", Edit::Patch, "/curves/1/path", "\"Bdy\"",
     E, "clip 'chicken_hatch': curve path \"Bdy\" names no object under \"Chicken\""},
    {"ClipSpriteMissing", "animations/chicken_hatch.clip.json", Edit::Patch, "/curves/0/keys/1/1",
     "\"chicken/nope\"", E, "field \"keys\": no sprite \"chicken/nope\" under art/"},
    // Configuration assets
    {"ConfigFieldMissing", "config/ConfigAds.json", Edit::Patch, "/rewardAd", nullptr, E,
     "config/ConfigAds.json: field \"rewardAd\": missing"},
    {"ConfigWrongType", "config/ConfigPlayerEnergy.json", Edit::Patch, "/maxEnergy", "\"6\"", E,
     "config/ConfigPlayerEnergy.json: field \"maxEnergy\": expected an integer, found string"},
    {"ConfigFlagAsNumber", "config/ConfigPellamPkSdk.json", Edit::Patch, "/handleExit", "1", E,
     "config/ConfigPellamPkSdk.json: field \"handleExit\": expected true or false"},
    {"ConfigNotJson", "config/ConfigAds.json", Edit::Replace, "", "{\"openBannerAd\": fal", E,
     "config/ConfigAds.json: not valid JSON"},
    {"ConfigNotObject", "config/ConfigAds.json", Edit::Replace, "", "[]", E,
     "config/ConfigAds.json: expected an object"},
    {"ConfigMissing", "config/ConfigPlayerEnergy.json", Edit::Remove, "", "", E,
     "config/ConfigPlayerEnergy.json: missing"},
    {"ConfigListEntryWrongType", "config/ConfigPlayerReward.json", Edit::Patch,
     "/dailyRewardsList/0/rewardName", "5", E,
     "config/ConfigPlayerReward.json: dailyRewardsList[0]: field \"rewardName\": expected a text"},
    {"ConfigListNotArray", "config/ConfigPlayerReward.json", Edit::Patch, "/dailyRewardsList", "{}", E,
     "field \"dailyRewardsList\": expected an array"},
    {"ConfigHourOutOfRange", "config/ConfigPlayerReward.json", Edit::Patch, "/dailyRewardsList/1/refreshTime",
     "24", E, "dailyRewardsList[1].refreshTime: hour 24 is not 0 to 23"},
    {"ConfigUnreadField", "config/ConfigAds.json", Edit::Patch, "/rewardAds", "true", W,
     "config/ConfigAds.json: field \"rewardAds\": not read by the framework"},
    // Art
    {"SvgNoSize", "art/eggs/egg.svg", Edit::Replace, "", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>",
     E, "art/eggs/egg.svg: svg: field \"width\": no size"},
    {"SvgNotSvg", "art/ui/button_hatch.svg", Edit::Replace, "", "PNG?", E, "art/ui/button_hatch.svg"},
    {"SvgDrawsNothing", "art/eggs/egg.svg", Edit::Replace, "",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"50\" height=\"60\"><rect width=\"50\" heig", E,
     "art/eggs/egg.svg: does not draw: every pixel comes out transparent", true},
    // Sounds
    {"ManifestNotJson", "sounds/manifest.json", Edit::Replace, "", "{\"sounds\": {", E,
     "sounds/manifest.json: not valid JSON"},
    {"ManifestNoSounds", "sounds/manifest.json", Edit::Replace, "", "{\"sound\": {}}", E,
     "sounds/manifest.json: field \"sounds\": expected an object"},
    {"ManifestVolumeOutOfRange", "sounds/manifest.json", Edit::Patch, "/sounds/hit/volume", "9", E,
     "sounds/manifest.json: sounds.hit: field \"volume\": expected a number from 0 to 1"},
    {"ManifestLoopNotFlag", "sounds/manifest.json", Edit::Patch, "/sounds/cluck/loop", "\"no\"", E,
     "sounds/manifest.json: sounds.cluck: field \"loop\": expected true or false"},
    {"ManifestNoFile", "sounds/manifest.json", Edit::Patch, "/sounds/cluck/file", nullptr, E,
     "sounds/manifest.json: sounds.cluck: field \"file\": expected the sound's file name"},
    {"ManifestEntryNotObject", "sounds/manifest.json", Edit::Patch, "/sounds/cluck", "3", E,
     "sounds/manifest.json: sounds.cluck: expected an object"},
    {"SoundFileMissing", "sounds/shot.wav", Edit::Remove, "", "", E,
     "sounds/manifest.json: sounds.shot: field \"file\": \"shot.wav\" is not among the generated sounds"},
    {"SoundFileBroken", "sounds/shot.wav", Edit::Replace, "", "RIFF", E,
     "\"shot.wav\" is not a readable WAV"},
    {"SoundsFolderAbsent", "sounds/manifest.json", Edit::Substitute, "{", "{", W,
     "so the files were not checked"},
};

// Names the tests after their rows, as in
// BrokenAssets/AssetCheckerTest.FindsTheBreak/BuildListEmpty, so one row can be picked with a
// filter and inserting a row does not rename the rest.
std::string variantName(const ::testing::TestParamInfo<Variant>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(BrokenAssets, AssetCheckerTest, ::testing::ValuesIn(kVariants), variantName);

} // namespace
} // namespace game::checks
