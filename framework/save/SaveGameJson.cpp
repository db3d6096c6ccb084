/*
 * Turns the save record into JSON text and back. Writing builds an ordered document, so members
 * come out in the order they are assigned, and fills in defaults for sub-records that are absent.
 * Reading parses without exceptions, hands each sub-record to its own reader and gathers all
 * complaints in one problem list. A bad member does not stop the rest from being read, while text
 * that is not a JSON object gives no data at all.
 */
#include "framework/save/SaveGameJson.h"

#include "framework/core/JsonMembers.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace PkTools {

namespace {

using Ordered = nlohmann::ordered_json;

// The shortest text that reads back as the same float ("0.1", not 0.10000000149011612).
double shortestFloat(float value) {
    // JSON has no NaN or infinity, so both are stored as 0.
    if (!std::isfinite(value)) return 0;
    char text[32];
    // The digits that identify the float are parsed again as a double, because the JSON library
    // prints the double. The shortest form of a finite float fits easily in 32 characters, so
    // to_chars cannot run out of room.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

Ordered writeEnergy(const std::optional<SavePlayerEnergy>& energy) {
    // An absent energy record is written as a default one, so the object and its three members are
    // in every save.
    const SavePlayerEnergy e = energy.value_or(SavePlayerEnergy());
    Ordered j = Ordered::object();
    j["energy"] = e.energy;
    j["saveTimer"] = shortestFloat(e.saveTimer);
    j["offlineTimeStamp"] = e.offlineTimeStamp;
    return j;
}

Ordered writeReward(const std::optional<SavePlayerReward>& reward) {
    // An absent reward record and an empty one both give an empty array, so the text no longer
    // tells them apart.
    Ordered list = Ordered::array();
    if (reward)
        for (const SavePlayerDailyReward& entry : reward->saveDailyRewardsList) {
            Ordered e = Ordered::object();
            e["rewardName"] = entry.rewardName;
            e["getRewardDate"] = entry.getRewardDate;
            e["getRewardCount"] = entry.getRewardCount;
            list.push_back(std::move(e));
        }
    Ordered j = Ordered::object();
    j["saveDailyRewardsList"] = std::move(list);
    return j;
}

SavePlayerEnergy readEnergy(const nlohmann::json& json, std::vector<std::string>& problems) {
    SavePlayerEnergy e;
    JsonMembers m(json, "savePlayerEnergy");
    m.read("energy", e.energy);
    m.read("saveTimer", e.saveTimer);
    m.read("offlineTimeStamp", e.offlineTimeStamp);
    // Problems collect in m during the reads, so they are handed over after the last one.
    m.appendProblemsTo(problems);
    return e;
}

SavePlayerReward readReward(const nlohmann::json& json, std::vector<std::string>& problems) {
    SavePlayerReward r;
    JsonMembers m(json, "savePlayerReward");
    m.appendProblemsTo(problems);
    const nlohmann::json* list = m.member("saveDailyRewardsList");
    if (!list) return r;
    if (!list->is_array()) {
        problems.push_back(std::string("savePlayerReward.saveDailyRewardsList: expected an array, found ") +
                           list->type_name());
        return r;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        // The index goes into the path so that a problem names its element, for example
        // "savePlayerReward.saveDailyRewardsList[2]".
        JsonMembers em((*list)[i], "savePlayerReward.saveDailyRewardsList[" + std::to_string(i) + "]");
        // An element that is not an object adds no entry and the later ones move up: if element 1
        // of three is a number, the list holds elements 0 and 2. An object with a bad member still
        // gets its entry.
        if (em.isObject()) {
            SavePlayerDailyReward& entry = r.saveDailyRewardsList.emplace_back();
            em.read("rewardName", entry.rewardName);
            em.read("getRewardDate", entry.getRewardDate);
            em.read("getRewardCount", entry.getRewardCount);
        }
        em.appendProblemsTo(problems);
    }
    return r;
}

} // namespace

std::string SaveGameJson::Write(const SaveGameData& data) {
    Ordered j = Ordered::object();
    j["watchRewardADCount"] = data.watchRewardADCount;
    j["savePlayerReward"] = writeReward(data.savePlayerReward);
    j["savePlayerEnergy"] = writeEnergy(data.savePlayerEnergy);
    // Texts that are not UTF-8 are written with replacement characters rather than failing the save.
    return j.dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

SaveGameJson::ReadResult SaveGameJson::Read(std::string_view text) {
    ReadResult result;
    // The last argument turns parse exceptions off; broken text comes back as a discarded value
    // instead.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        result.problems.emplace_back("the text is not JSON");
        return result;
    }
    JsonMembers m(json, "framework save");
    if (!m.isObject()) {
        m.appendProblemsTo(result.problems);
        return result;
    }
    SaveGameData data;
    m.read("watchRewardADCount", data.watchRewardADCount);
    m.appendProblemsTo(result.problems);
    if (const nlohmann::json* reward = m.member("savePlayerReward"))
        data.savePlayerReward = readReward(*reward, result.problems);
    if (const nlohmann::json* energy = m.member("savePlayerEnergy"))
        data.savePlayerEnergy = readEnergy(*energy, result.problems);
    // The data is set even when problems were found, so a caller must look at both: data with
    // problems is a record that was read only in part.
    result.data = std::move(data);
    return result;
}

} // namespace PkTools
