/*
 * Keeps each object in a list of all objects and in lists by tag and by name, with a second pair
 * of maps for active objects only. Entries are found again by the object's tag and name, so a
 * change to either must be reported through retag or rename before the object is removed. Emptied
 * lists stay in their maps.
 */
#include "engine/scene/ObjectIndex.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

// Binary search by serial puts the object before the first newer one: 8 goes between 7 and 9. A
// newly created object simply lands at the end.
void ObjectIndex::insertOrdered(std::vector<GameObject*>& list, GameObject& object) {
    auto pos = std::upper_bound(list.begin(), list.end(), object.serial(),
                                [](std::uint64_t s, const GameObject* o) { return s < o->serial(); });
    list.insert(pos, &object);
}

void ObjectIndex::erase(Map& map, const std::string& key, GameObject& object) {
    auto it = map.find(key);
    if (it == map.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), &object), list.end());
}

void ObjectIndex::add(GameObject& object) {
    insertOrdered(all_, object);
    insertOrdered(byTag_[object.tag()], object);
    insertOrdered(byName_[object.name()], object);
    if (object.activeInHierarchy()) setActive(object, true);
}

// Must run while the object is still alive, since its tag and name are read to find the lists.
void ObjectIndex::remove(GameObject& object) {
    all_.erase(std::remove(all_.begin(), all_.end(), &object), all_.end());
    erase(byTag_, object.tag(), object);
    erase(byName_, object.name(), object);
    setActive(object, false);
}

// Erasing first, even when switching on, keeps a repeated call from listing the object twice.
void ObjectIndex::setActive(GameObject& object, bool active) {
    erase(activeByTag_, object.tag(), object);
    erase(activeByName_, object.name(), object);
    if (!active) return;
    insertOrdered(activeByTag_[object.tag()], object);
    insertOrdered(activeByName_[object.name()], object);
}

// The object already carries its new tag, so the old one has to be passed in to find the list it
// leaves.
void ObjectIndex::retag(GameObject& object, const std::string& oldTag) {
    erase(byTag_, oldTag, object);
    insertOrdered(byTag_[object.tag()], object);
    erase(activeByTag_, oldTag, object);
    if (object.activeInHierarchy()) insertOrdered(activeByTag_[object.tag()], object);
}

void ObjectIndex::rename(GameObject& object, const std::string& oldName) {
    erase(byName_, oldName, object);
    insertOrdered(byName_[object.name()], object);
    erase(activeByName_, oldName, object);
    if (object.activeInHierarchy()) insertOrdered(activeByName_[object.name()], object);
}

// Null means the tag was never filed here; once it has been, the list may also be empty, so
// callers must handle both.
const std::vector<GameObject*>* ObjectIndex::activeWithTag(std::string_view tag) const {
    auto it = activeByTag_.find(tag);
    return it == activeByTag_.end() ? nullptr : &it->second;
}

const std::vector<GameObject*>* ObjectIndex::activeWithName(std::string_view name) const {
    auto it = activeByName_.find(name);
    return it == activeByName_.end() ? nullptr : &it->second;
}

const std::vector<GameObject*>* ObjectIndex::withTag(std::string_view tag) const {
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? nullptr : &it->second;
}

const std::vector<GameObject*>* ObjectIndex::withName(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

} // namespace engine
