/*
 * Checks how SoundCatalog turns a JSON manifest and a folder of sound files into entries with a
 * length, a volume and a loop flag. The fixture keeps manifest and sounds in separate scratch
 * folders, and the tests choose which files exist before they load. They then compare the entries
 * or the exact log lines, for good, missing, broken and misnamed files and for manifests that
 * cannot be used.
 */
#include "engine/audio/SoundCatalog.h"
#include "TestOgg.h"
#include "TestWav.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace engine;
using testsupport::ScratchDirectory;
using testsupport::TestOgg;
using testsupport::TestWav;

namespace {

struct CatalogFixture : ::testing::Test {
    ScratchDirectory assets;
    ScratchDirectory sounds;
    // A member, so that it is already listening when a test body calls load(), which is when the
    // messages appear.
    log::LogCapture capture;

    void SetUp() override { std::filesystem::create_directories(assets / "sounds"); }
    void writeManifest(const std::string& text) {
        ScratchDirectory::write(assets / "sounds/manifest.json", text);
    }
    SoundCatalog load() { return SoundCatalog::load(assets.path(), sounds.path()); }
};

// One manifest serves several tests, and the files written beside it decide the outcome: "renamed"
// is readable in one test and broken in the next. The volumes 2 and -1 lie out of range on
// purpose.
const char* kManifest = R"({"sounds": {
    "hit": {"file": "hit.wav", "loop": false, "volume": 0.9},
    "music": {"file": "music.wav", "loop": true, "volume": 0.5, "duration": 8},
    "broken": {"file": "broken.wav", "volume": 2, "duration": 0.4},
    "song": {"file": "song.ogg", "loop": true},
    "renamed": {"file": "renamed.ogg"},
    "badogg": {"file": "badogg.ogg", "duration": 2},
    "nofile": {"volume": -1}
}})";

} // namespace

TEST_F(CatalogFixture, LengthsComeFromFilesThenManifestDurations) {
    writeManifest(kManifest);
    TestWav::write(sounds / "hit.wav", 0.3f);
    // Has the RIFF and WAVE tags but no complete chunk after them, so reading fails and the
    // manifest's 0.4 s is used.
    ScratchDirectory::write(sounds / "broken.wav", "RIFF....WAVEjunk");
    TestOgg::write(sounds / "song.ogg", 1.5f);
    TestWav::write(sounds / "renamed.ogg", 0.25f); // the first bytes decide, not the name
    // The first four bytes send it to the Vorbis reader, which then finds no valid page.
    ScratchDirectory::write(sounds / "badogg.ogg", "OggS and nothing of Vorbis");
    SoundCatalog catalog = load();
    struct Case {
        const char* id;
        float seconds;
        bool readable;
        float volume;
        bool loop;
    };
    // Volumes are cut to the range 0 to 1, so 2 becomes 1 and -1 becomes 0, while an entry without
    // a volume gets 1. "nofile" has neither file nor duration, which leaves a length of 0.
    const Case cases[] = {
        {"hit", 0.3f, true, 0.9f, false},      {"music", 8.0f, false, 0.5f, true}, // file missing
        {"broken", 0.4f, false, 1.0f, false},  {"song", 1.5f, true, 1.0f, true},
        {"renamed", 0.25f, true, 1.0f, false}, {"badogg", 2.0f, false, 1.0f, false},
        {"nofile", 0.0f, false, 0.0f, false},
    };
    // Entries whose file is missing or broken stay in the catalog.
    ASSERT_EQ(catalog.size(), 7u);
    for (const auto& c : cases) {
        const SoundEntry* e = catalog.find(c.id);
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_NEAR(e->seconds, c.seconds, 1e-4) << c.id;
        EXPECT_EQ(e->fileReadable, c.readable) << c.id;
        EXPECT_FLOAT_EQ(e->volume, c.volume) << c.id;
        EXPECT_EQ(e->loop, c.loop) << c.id;
    }
    EXPECT_EQ(catalog.find("hit")->path, sounds / "hit.wav");
    // An unknown id gives neutral values, length 0 and volume 1, and not an error.
    EXPECT_FLOAT_EQ(catalog.clipLength("unknown"), 0.0f);
    EXPECT_FLOAT_EQ(catalog.clipVolume("unknown"), 1.0f);
}

TEST_F(CatalogFixture, EachProblemGetsOneLogLine) {
    writeManifest(kManifest);
    ScratchDirectory::write(sounds / "broken.wav", "RIFF....WAVEjunk");
    ScratchDirectory::write(sounds / "badogg.ogg", "OggS and nothing of Vorbis");
    // Three bytes cannot hold a four-letter tag such as RIFF or OggS, hence "too short". The entry
    // has no duration either, hence 0 s.
    ScratchDirectory::write(sounds / "renamed.ogg", "ID3");
    load();
    const std::string music = (sounds / "music.wav").string();
    const std::string broken = (sounds / "broken.wav").string();
    // The lines are counted and not just searched for, so a problem reported twice would fail too.
    EXPECT_EQ(1u, capture.count(log::Level::Error,
                                "sound \"badogg\": broken file " + (sounds / "badogg.ogg").string() +
                                    " (not an Ogg Vorbis file); it plays silently for 2 s"));
    EXPECT_EQ(1u, capture.count(log::Level::Error,
                                "sound \"renamed\": broken file " + (sounds / "renamed.ogg").string() +
                                    " (too short for a sound file); it plays silently for 0 s"));
    // A missing file is logged as Info, a broken one as Error.
    EXPECT_EQ(1u, capture.count(log::Level::Info,
                                "sound \"music\": missing file " + music + "; it plays silently for 8 s"));
    EXPECT_EQ(1u, capture.count(log::Level::Error, "sound \"broken\": broken file " + broken +
                                                       " (no data chunk); it plays silently "
                                                       "for 0.4 s"));
    EXPECT_EQ(1u, capture.count(log::Level::Error,
                                "sound \"nofile\": the manifest names no file; it plays silently"));
}

TEST_F(CatalogFixture, MissingOrBrokenManifestGivesAnEmptyCatalog) {
    const std::string path = (assets / "sounds/manifest.json").string();
    EXPECT_EQ(load().size(), 0u);
    EXPECT_TRUE(
        capture.contains(log::Level::Error, "sounds: no manifest at " + path + "; every sound is silent"));
    // Text that is not JSON, a list where an object belongs, and a bare number: none may throw out
    // of load().
    for (const char* text : {"{ not json", R"({"sounds": [1, 2]})", "42"}) {
        writeManifest(text);
        EXPECT_EQ(load().size(), 0u) << text;
    }
}

TEST_F(CatalogFixture, FilesSitNextToTheManifestWithoutASoundsFolder) {
    writeManifest(kManifest);
    TestWav::write(assets / "sounds/hit.wav", 0.2f);
    // With an empty sounds path the files are looked up in the manifest's own folder.
    SoundCatalog catalog = SoundCatalog::load(assets.path(), {});
    EXPECT_NEAR(catalog.clipLength("hit"), 0.2f, 1e-4);
}

TEST(SoundCatalog, BadEntriesAreSkippedAndTheRestKept) {
    log::LogCapture capture;
    // fromJson takes the inner object with the ids as keys, without the outer "sounds". "b" stays
    // although its file does not exist and its volume is text; "a" is no object, so nothing can be
    // kept of it.
    auto catalog = SoundCatalog::fromJson(
        nlohmann::json::parse(R"({"a": 3, "b": {"file": "b.wav", "volume": "loud"}})"), "/nonexistent");
    EXPECT_EQ(catalog.find("a"), nullptr);
    ASSERT_NE(catalog.find("b"), nullptr);
    EXPECT_FLOAT_EQ(catalog.clipVolume("b"), 1.0f);
    EXPECT_TRUE(
        capture.contains(log::Level::Error, "sound \"a\": expected an object in the manifest, skipped"));
    EXPECT_TRUE(capture.contains(log::Level::Error, "sound \"b\": \"volume\" is not a number, using 1"));
}
