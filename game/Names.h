/*
 * Keeps each list of texts once as a macro that takes another macro X, and expands it twice: first
 * into one string constant per entry, then into an array called all that holds the same texts in
 * list order. Tags and object names go into separate namespaces, so the same spelling could stand
 * in both lists without a clash. The constants are inline, so many source files can include them
 * and still share one definition. The two helper macros are undefined at the end, while the list
 * macros stay defined for whoever includes this.
 */
#pragma once
// The tags and object names the game's code looks up, in one place. Code uses the
// constants (game::tags::Player); check-assets warns about a tag in the assets that is not
// listed here and about a listed object name that no scene or template has.
// Adding one is one line in a list below; the constant's name is its text.
#include <array>
#include <string_view>

// Tags of objects found with findWithTag / findAllWithTag or compared with compareTag.
#define EGGCLIMB_GAME_TAGS(X)                                                                                \
    X(Player)                                                                                                \
    X(MainCamera)                                                                                            \
    X(Hazard)                                                                                                \
    X(Egg)                                                                                                   \
    X(EggContainer)                                                                                          \
    X(Chunk)                                                                                                 \
    X(ChunkBound)                                                                                            \
    X(Spawner)                                                                                               \
    X(Backgrounds)                                                                                           \
    X(BgSprite)                                                                                              \
    X(SawPattern)                                                                                            \
    X(TrashPatterns)                                                                                         \
    X(SpitDestroyer)                                                                                         \
    X(FireHolder)                                                                                            \
    X(fireSecure)                                                                                            \
    X(Coins)                                                                                                 \
    X(coinSounds)                                                                                            \
    X(RatEnemy)

// Names of objects found with World::find or named by the application.
#define EGGCLIMB_GAME_OBJECT_NAMES(X)                                                                        \
    X(SoundManager)                                                                                          \
    X(BackGround)                                                                                            \
    X(EggButton)                                                                                             \
    X(Camera)                                                                                                \
    X(Roost)                                                                                                 \
    X(DeathMenu)                                                                                             \
    X(PauseBlink)                                                                                            \
    X(Blink)                                                                                                 \
    X(Death)                                                                                                 \
    X(ChestGame)                                                                                             \
    X(AllCoinsChest)                                                                                         \
    X(MerchantText)                                                                                          \
    X(purchaseManager)                                                                                       \
    X(PetalPopperSFX)                                                                                        \
    X(GameStates)                                                                                            \
    X(MenuCanvas)                                                                                            \
    X(MainMenu)                                                                                              \
    X(NoteCanvas)                                                                                            \
    X(Note)

// The # operator turns the entry into a string literal, so X(Player) becomes a constant Player
// with the value "Player", and the two cannot drift apart. An entry must therefore be a valid C++
// identifier: a text with a space or a hyphen, or a keyword, does not compile. Repeating an entry
// within one list fails as a redefinition, and an entry spelled all would collide with the array
// below.
#define EGGCLIMB_NAME_CONSTANT(id) inline constexpr std::string_view id = #id;
// Each entry ends in a comma, and the one left after the last entry is allowed in a braced
// initializer. The explicit std::string_view matters because the arrays name no element type: it
// is deduced from the entries, and bare literals would give an array of const char pointers. The
// array's size is deduced too, so a list needs at least one entry.
#define EGGCLIMB_NAME_ENTRY(id) std::string_view(#id),

namespace game::tags {
// The macro supplies each semicolon, so none follows here. Case is kept exactly: fireSecure and
// coinSounds start in lower case both as constants and as strings.
EGGCLIMB_GAME_TAGS(EGGCLIMB_NAME_CONSTANT)
inline constexpr std::array all{EGGCLIMB_GAME_TAGS(EGGCLIMB_NAME_ENTRY)};
} // namespace game::tags

namespace game::names {
// Changing an entry changes the constant and the looked-up string together: code using the old
// constant stops compiling, but an object in a scene keeps its old name until it is renamed there
// as well.
EGGCLIMB_GAME_OBJECT_NAMES(EGGCLIMB_NAME_CONSTANT)
inline constexpr std::array all{EGGCLIMB_GAME_OBJECT_NAMES(EGGCLIMB_NAME_ENTRY)};
} // namespace game::names

#undef EGGCLIMB_NAME_ENTRY
#undef EGGCLIMB_NAME_CONSTANT
