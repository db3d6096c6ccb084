/*
 * Converts save files to JSON text and back for the command line. saveShow reads the file, decodes
 * it with the game's own reader and prints it; saveWrite parses and checks the JSON, takes the
 * data folder's lock and only then replaces the file. Both directions go through PlayerData and
 * the playerDataMembers table, whose member pointers choose how a value is printed or checked.
 * Helpers report problems through an error string, which the two entry points print and turn into
 * an exit code.
 */
#include "game/save/SaveFileTool.h"

#include "engine/files/AtomicFile.h"
#include "engine/files/DataLock.h"
#include "game/save/NrbfReader.h"
#include "game/save/NrbfWriter.h"
#include "game/save/PlayerDataLayout.h"
#include "game/save/Savesystem.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace game {

namespace {

// Floats parse as floats (strtof), never through a double: the detour rounds one float in 2^31 wrongly
// (7.038531e-26 comes back one bit off).
using SaveJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, float>;

constexpr int exitOk = 0;
constexpr int exitWriteFailed = 1;
constexpr int exitBadInput = 2;

constexpr std::string_view nanText = "NaN";
constexpr std::string_view infinityText = "Infinity";
constexpr std::string_view minusInfinityText = "-Infinity";

// nlohmann prints floats with Grisu2, which now and then is not the shortest text (1.0790001e+09 for
// 1.079e+09); std::to_chars always is. "-0" would read back as the integer 0, so it keeps a fraction.
// JSON has no text for NaN and the infinities: they print as strings that write accepts back.
std::string floatText(float value) {
    // Handled before to_chars, which would write a bare nan or inf that is not valid JSON.
    if (std::isnan(value)) return SaveJson(std::string(nanText)).dump();
    if (std::isinf(value)) return SaveJson(std::string(value > 0 ? infinityText : minusInfinityText)).dump();
    char buffer[32];
    // The shortest text of a float fits well within 32 characters, -1.1754944e-38 for example
    // taking 14, so the error code of to_chars is not looked at.
    const std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    return text == "-0" ? "-0.0" : text;
}

// One JSON object, members in record order.
std::string toJsonText(const PlayerData& data) {
    std::string text = "{";
    for (const PlayerDataMember& member : playerDataMembers) {
        // Anything longer than the opening brace means a member is already there, so commas come
        // only between members.
        if (text.size() > 1) text += ',';
        text += SaveJson(std::string(member.name)).dump() + ':';
        std::visit(
            [&](auto field) {
                using Value = std::remove_cvref_t<decltype(data.*field)>;
                if constexpr (std::is_same_v<Value, float>)
                    text += floatText(data.*field);
                else
                    text += SaveJson(data.*field).dump();
            },
            member.field);
    }
    return text + '}';
}

std::optional<std::int32_t> int32FromJson(const SaveJson& value) {
    // The parser stores whole numbers without a minus sign as unsigned, and is_number_integer is
    // true for those as well, so this test must come first. 2147483647 passes, 2147483648 fails
    // the bound and ends at nullopt, and 5.0 is a float that matches neither branch.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return static_cast<std::int32_t>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

// Whole numbers are accepted too, so 3 gives 3.0f. Strings count only in the three exact
// spellings; a quoted 1.5 is refused.
std::optional<float> floatFromJson(const SaveJson& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == nanText) return std::numeric_limits<float>::quiet_NaN();
        if (text == infinityText) return std::numeric_limits<float>::infinity();
        if (text == minusInfinityText) return -std::numeric_limits<float>::infinity();
        return std::nullopt;
    }
    if (!value.is_number()) return std::nullopt;
    // Literals beyond the float range never get here: the parser refuses them as an overflow.
    return value.get<float>();
}

// Value is the type of the record's field and picks the one branch that is compiled. On a mismatch
// out keeps its value and error names the member; a boolean takes only true or false, not 1 or 0.
template <class Value>
bool memberFromJson(std::string_view name, const SaveJson& json, Value& out, std::string& error) {
    if constexpr (std::is_same_v<Value, bool>) {
        if (json.is_boolean()) {
            out = json.get<bool>();
            return true;
        }
        error = "member '" + std::string(name) + "' must be true or false";
    } else if constexpr (std::is_same_v<Value, float>) {
        if (const std::optional<float> number = floatFromJson(json)) {
            out = *number;
            return true;
        }
        error = "member '" + std::string(name) +
                "' must be a number within the float range, \"NaN\", \"Infinity\" "
                "or \"-Infinity\"";
    } else {
        if (const std::optional<std::int32_t> number = int32FromJson(json)) {
            out = *number;
            return true;
        }
        error = "member '" + std::string(name) + "' must be a whole number from -2147483648 to 2147483647";
    }
    return false;
}

// Matches the exact name, case included. The pointer leads into the constant table, so it stays
// valid after the call.
const PlayerDataMember* findMember(std::string_view name) {
    for (const PlayerDataMember& member : playerDataMembers) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

std::optional<PlayerData> fromJson(const std::string& text, std::string& error) {
    SaveJson object;
    try {
        object = SaveJson::parse(text);
    } catch (const SaveJson::exception& e) { // syntax errors and number overflow
        error = std::string("invalid JSON: ") + e.what();
        return std::nullopt;
    }
    if (!object.is_object()) {
        error = "expected one JSON object of save members";
        return std::nullopt;
    }
    PlayerData data;
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        const PlayerDataMember* member = findMember(key);
        // Refused, where the visitor skips unknown names: a mistyped member would otherwise be
        // left at its default without notice.
        if (member == nullptr) {
            error = "unknown member '" + key + "'";
            return std::nullopt;
        }
        const bool ok =
            std::visit([&](auto field) { return memberFromJson(member->name, value, data.*field, error); },
                       member->field);
        if (!ok) return std::nullopt;
    }
    return data;
}

} // namespace

// Nothing goes to out until both reading and decoding have succeeded, so a failed call leaves only
// a message in err.
int saveShow(const std::string& path, std::ostream& out, std::ostream& err) {
    std::string error;
    // The game's own limit: what it would not load is not shown as if it would.
    const std::optional<std::string> bytes =
        engine::AtomicFile::readFile(path, Savesystem::maxFileSize, &error);
    if (!bytes) {
        err << "save show: " << error << '\n';
        return exitBadInput;
    }
    const std::optional<PlayerData> data = decodePlayerData(*bytes, &error);
    if (!data) {
        err << "save show: " << path << " is not a readable save file: " << error << '\n';
        return exitBadInput;
    }
    out << toJsonText(*data) << '\n';
    return exitOk;
}

int saveWrite(const std::string& path, const std::string& json, std::ostream& err) {
    std::string error;
    const std::optional<PlayerData> data = fromJson(json, error);
    if (!data) {
        err << "save write: " << error << '\n';
        return exitBadInput;
    }
    // A bare file name such as save.dat has an empty parent path, so the current folder is used in
    // its place, as a dot.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // Taken after the JSON has proved good, so bad input gives exit code 2 even while a game is
    // running. The local lives until the function returns, which keeps the lock object in place
    // during the replacement below.
    const engine::DataLock lock = engine::DataLock::acquireIfPresent(folder.empty() ? "." : folder);
    if (!lock.held()) {
        err << "save write: a running game holds " << (folder.empty() ? std::string(".") : folder.string())
            << "; quit it first, or its next save would undo this change\n";
        return exitWriteFailed;
    }
    // The new bytes come from the JSON alone. The existing file is not read, so members left out
    // do not keep their old values.
    if (!engine::AtomicFile::replaceFile(path, encodePlayerData(*data), true, &error)) {
        err << "save write: " << error << '\n';
        return exitWriteFailed;
    }
    return exitOk;
}

} // namespace game
