/*
 * Declares an index that stores plain pointers without owning the objects, so each object must be
 * removed before it is destroyed. Callers get the live lists themselves, not copies, and adding or
 * removing objects while looping over one can invalidate the iterators.
 */
#pragma once
// Creation-ordered indexes of live objects by tag and by name. Lookups do not allocate.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

class ObjectIndex {
public:
    void add(GameObject& object);
    void remove(GameObject& object);
    void retag(GameObject& object, const std::string& oldTag);
    void rename(GameObject& object, const std::string& oldName);

    const std::vector<GameObject*>& all() const { return all_; }
    const std::vector<GameObject*>* withTag(std::string_view tag) const;
    const std::vector<GameObject*>* withName(std::string_view name) const;
    // Only the objects active in the hierarchy, still oldest first.
    const std::vector<GameObject*>* activeWithTag(std::string_view tag) const;
    const std::vector<GameObject*>* activeWithName(std::string_view name) const;
    // For an object that has been added; add already calls it for active ones.
    void setActive(GameObject& object, bool active);

private:
    // is_transparent, together with equal_to<>, lets find take a string_view without building a
    // std::string.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, std::vector<GameObject*>, Hash, std::equal_to<>>;
    static void insertOrdered(std::vector<GameObject*>& list, GameObject& object);
    static void erase(Map& map, const std::string& key, GameObject& object);

    std::vector<GameObject*> all_;
    Map byTag_;
    Map byName_;
    Map activeByTag_;
    Map activeByName_;
};

} // namespace engine
