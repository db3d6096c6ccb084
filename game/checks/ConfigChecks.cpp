// The configuration assets of the services framework: each parses, has every field the
// framework reads with the right type, and passes the framework's own range rules.
#include "engine/log/LogCapture.h"
#include "framework/core/ConfigAds.h"
#include "framework/core/ConfigPellamPkSdk.h"
#include "framework/core/ConfigPlayerEnergy.h"
#include "framework/core/ConfigPlayerReward.h"
#include "game/checks/AssetChecks.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <vector>

namespace game::checks {

namespace {

// What a field's JSON value must be; hasKind tests it and kindName words it, so a new kind needs a
// case in both.
enum class Kind { Flag, Integer, Number, Text, List };

struct Field {
    const char* name;
    Kind kind;
};

// One config class with the checks its file gets: fields are looked up in the top object,
// entryFields in the elements of a List field, and load runs the framework's own parser.
struct ConfigSchema {
    const char* className;
    std::vector<Field> fields;
    std::vector<Field> entryFields; // of each object in the one List field
    std::function<void(const nlohmann::json&, const std::string&)> load;
};

// Wraps T::FromJson so that classes of different types fit one load signature; the parsed result
// is dropped, since checkConfig wants only the error lines logged on the way.
template <class T> auto loader() {
    return [](const nlohmann::json& j, const std::string& path) { (void)T::FromJson(j, path); };
}

// What the framework reads; extend beside the class when it reads a new field.
const std::vector<ConfigSchema>& schemas() {
    static const std::vector<ConfigSchema> all{
        {PkTools::ConfigAds::kClassName,
         {{"openBannerAd", Kind::Flag},
          {"bannerRefresh", Kind::Flag},
          {"refreshTime", Kind::Number},
          {"openInsertAd", Kind::Flag},
          {"openInsertAdCd", Kind::Flag},
          {"coolTimeInsertAd", Kind::Number},
          {"rewardAd", Kind::Flag},
          {"onlyRewardAd", Kind::Flag},
          {"openRewardAdCount", Kind::Flag}},
         {},
         loader<PkTools::ConfigAds>()},
        {PkTools::ConfigPellamPkSdk::kClassName,
         {{"handleExit", Kind::Flag}},
         {},
         loader<PkTools::ConfigPellamPkSdk>()},
        {PkTools::ConfigPlayerEnergy::kClassName,
         {{"maxEnergy", Kind::Integer},
          {"initEnergy", Kind::Integer},
          {"recoveryInterval", Kind::Integer},
          {"offlineSupport", Kind::Flag}},
         {},
         loader<PkTools::ConfigPlayerEnergy>()},
        {PkTools::ConfigPlayerReward::kClassName,
         {{"dailyRewardsList", Kind::List}},
         {{"rewardName", Kind::Text}, {"refreshTime", Kind::Integer}, {"maxCount", Kind::Integer}},
         loader<PkTools::ConfigPlayerReward>()},
    };
    return all;
}

bool hasKind(const nlohmann::json& j, Kind kind) {
    switch (kind) {
    case Kind::Flag:
        return j.is_boolean();
    case Kind::Integer:
        // A float with no fraction counts as an integer: 5.0 passes, 5.5 does not. The isfinite
        // test comes first because trunc of an infinity equals that infinity and would pass.
        return j.is_number_integer() || (j.is_number_float() && std::isfinite(j.get<double>()) &&
                                         j.get<double>() == std::trunc(j.get<double>()));
    case Kind::Number:
        return j.is_number() && std::isfinite(j.get<double>());
    case Kind::Text:
        return j.is_string();
    case Kind::List:
        return j.is_array();
    }
    return false;
}

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Flag:
        return "true or false";
    case Kind::Integer:
        return "an integer";
    case Kind::Number:
        return "a finite number";
    case Kind::Text:
        return "a text";
    case Kind::List:
        return "an array";
    }
    return "?";
}

// Missing or mistyped fields; false when any was found.
bool checkFields(CheckContext& ctx, const std::string& file, const std::string& where,
                 const nlohmann::json& object, const std::vector<Field>& fields) {
    // A value that is no object ends the check with one error instead of one per field.
    if (!object.is_object()) {
        ctx.report.error(file, where, "", std::string("expected an object, found ") + object.type_name());
        return false;
    }
    bool ok = true;
    for (const Field& f : fields) {
        const auto it = object.find(f.name);
        if (it == object.end()) {
            ctx.report.error(file, where, f.name, "missing; the framework would use its default");
            ok = false;
        } else if (!hasKind(*it, f.kind)) {
            ctx.report.error(file, where, f.name,
                             std::string("expected ") + kindName(f.kind) + ", found " + it->type_name());
            ok = false;
        }
    }
    return ok;
}

// The reverse of checkFields: a key with no entry in the schema, such as a misspelt one, gets a
// warning and does not stop the load.
void checkUnread(CheckContext& ctx, const std::string& file, const nlohmann::json& object,
                 const std::vector<Field>& fields) {
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (key == "labels" || key == "headings") continue; // editor texts
        const bool known =
            std::any_of(fields.begin(), fields.end(), [&](const Field& f) { return key == f.name; });
        if (!known) ctx.report.warning(file, "", key, "not read by the framework");
    }
}

// Goes from cheap to deep: the file opens, it parses, the fields fit, then the framework loads it.
// A file that cannot be opened or parsed stops at that error, because the later steps need a
// parsed value.
void checkConfig(CheckContext& ctx, const ConfigSchema& schema) {
    const std::string file = std::string("config/") + schema.className + ".json";
    std::ifstream in(ctx.root() / file);
    if (!in) return ctx.report.error(file, "", "", "missing; the framework would run on defaults");
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) return ctx.report.error(file, "", "", "not valid JSON");
    bool ok = checkFields(ctx, file, "", json, schema.fields);
    // On an array, items() would yield the indexes as keys and warn about each.
    if (json.is_object()) checkUnread(ctx, file, json, schema.fields);
    for (const Field& f : schema.fields) {
        // The const operator[] must not be asked for an absent key, so contains goes before it; an
        // absent or mistyped list was already reported by checkFields.
        if (f.kind != Kind::List || !json.is_object() || !json.contains(f.name) || !json[f.name].is_array())
            continue;
        const auto& list = json[f.name];
        // checkFields stands before ok so that && cannot skip it: after a bad entry 0, entry 1 is
        // still checked and named dailyRewardsList[1].
        for (std::size_t i = 0; i < list.size(); ++i)
            ok = checkFields(ctx, file, std::string(f.name) + "[" + std::to_string(i) + "]", list[i],
                             schema.entryFields) &&
                 ok;
    }
    if (!ok) return; // the framework's own lines would repeat these
    // Has to exist before load runs, as the range errors reach the report only through the lines
    // it collects.
    engine::log::LogCapture capture;
    schema.load(json, schema.className);
    for (const auto& line : capture.lines())
        if (line.level == engine::log::Level::Error) ctx.report.add(Severity::Error, line.text);
}

} // namespace

void checkConfigs(CheckContext& ctx) {
    for (const ConfigSchema& schema : schemas())
        checkConfig(ctx, schema);
}

} // namespace game::checks
