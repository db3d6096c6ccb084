/*
 * Picks, at compile time and by the type of a field, the code that reads it from JSON. A codec
 * offers typeName() for display and read(), which returns false with a reason in `err` when the
 * value does not fit. Simple values go to the plain functions declared here, while references are
 * resolved through the LoadContext, so the objects, assets and templates they name must be known
 * to it by then. The vector codec calls the codec of its element type, so arrays nest and their
 * error messages gain a position at each level.
 */
#pragma once
// How each editor-field type is read from its JSON value.
#include "engine/assets/AssetRefs.h"
#include "engine/core/Vec.h"
#include "engine/reflect/LoadContext.h"
#include "engine/scene/Ref.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Component;

// `Enable` leaves room for specialisations chosen by a condition on T, such as one for all enums.
template <class T, class Enable = void>
struct FieldCodec; // no codec: the member type cannot be an editor field

// Numbers are range-checked before any conversion: a whole number must fit an int, and every
// number a float (no infinity from 1e300). `out` is left alone on failure.
bool readInt(const nlohmann::json& j, int& out, std::string& err);
bool readFloat(const nlohmann::json& j, float& out, std::string& err);
bool readColor(const nlohmann::json& j, Color& out, std::string& err);
// Reads an object with x, y, z keys or an array into `n` floats. Unlike the readers above, it may
// have changed part of `out` when it fails, so pass a temporary.
bool readVec(const nlohmann::json& j, float* out, int n, std::string& err);
GameObject* readObjectPath(const nlohmann::json& j, LoadContext& ctx, std::string& err);
// Gives the first component, in the object's order, that passes the test, or null. The object goes
// on owning it.
Component* findComponentOf(GameObject& object, bool (*isInstance)(const Component&));

template <> struct FieldCodec<int> {
    static const char* typeName() { return "int"; }
    static bool read(const nlohmann::json& j, int& out, LoadContext&, std::string& err) {
        return readInt(j, out, err);
    }
};

template <> struct FieldCodec<float> {
    static const char* typeName() { return "float"; }
    static bool read(const nlohmann::json& j, float& out, LoadContext&, std::string& err) {
        return readFloat(j, out, err);
    }
};

template <> struct FieldCodec<bool> {
    static const char* typeName() { return "bool"; }
    static bool read(const nlohmann::json& j, bool& out, LoadContext&, std::string& err) {
        // Strict on purpose of type: 0, 1 and "true" are refused, not converted.
        if (!j.is_boolean()) {
            err = "expected true or false";
            return false;
        }
        out = j.get<bool>();
        return true;
    }
};

template <> struct FieldCodec<std::string> {
    static const char* typeName() { return "text"; }
    static bool read(const nlohmann::json& j, std::string& out, LoadContext&, std::string& err) {
        if (!j.is_string()) {
            err = "expected a text";
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
};

template <> struct FieldCodec<Vec2> {
    static const char* typeName() { return "vector2"; }
    static bool read(const nlohmann::json& j, Vec2& out, LoadContext&, std::string& err) {
        // Zeroed and separate from `out`: a component left out reads as 0, and a failure after the
        // first number does not leave `out` half changed.
        float v[2] = {};
        if (!readVec(j, v, 2, err)) return false;
        out = {v[0], v[1]};
        return true;
    }
};

template <> struct FieldCodec<Vec3> {
    static const char* typeName() { return "vector3"; }
    static bool read(const nlohmann::json& j, Vec3& out, LoadContext&, std::string& err) {
        // As for Vec2, so the array [1, 2] is read as (1, 2, 0).
        float v[3] = {};
        if (!readVec(j, v, 3, err)) return false;
        out = {v[0], v[1], v[2]};
        return true;
    }
};

template <> struct FieldCodec<Color> {
    static const char* typeName() { return "colour"; }
    static bool read(const nlohmann::json& j, Color& out, LoadContext&, std::string& err) {
        return readColor(j, out, err);
    }
};

template <> struct FieldCodec<ObjectRef> {
    static const char* typeName() { return "object"; }
    static bool read(const nlohmann::json& j, ObjectRef& out, LoadContext& ctx, std::string& err) {
        // An explicit null is a valid way to say "no object" and clears the reference without an
        // error.
        if (j.is_null()) {
            out = {};
            return true;
        }
        GameObject* o = readObjectPath(j, ctx, err);
        // An unknown path also leaves the reference empty, but it returns false with the message
        // from readObjectPath().
        out = ObjectRef(o);
        return o != nullptr;
    }
};

template <> struct FieldCodec<TransformRef> {
    static const char* typeName() { return "transform"; }
    static bool read(const nlohmann::json& j, TransformRef& out, LoadContext& ctx, std::string& err) {
        if (j.is_null()) {
            out = {};
            return true;
        }
        GameObject* o = readObjectPath(j, ctx, err);
        // Built from the game object itself, so no component search is needed as in the Ref<T>
        // codec.
        out = TransformRef(o);
        return o != nullptr;
    }
};

// The JSON names only an object; which component is meant follows from T. If the object has
// several that match, the first one is taken. When the path or the component is not found, `out`
// keeps its old value.
template <class T> struct FieldCodec<Ref<T>> {
    static const char* typeName() { return "component"; }
    static bool read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx, std::string& err) {
        if (j.is_null()) {
            out = {};
            return true;
        }
        GameObject* o = readObjectPath(j, ctx, err);
        if (!o) return false;
        // The lambda captures nothing, so it converts to the plain function pointer that
        // findComponentOf() takes. dynamic_cast also accepts classes derived from T.
        Component* c =
            findComponentOf(*o, [](const Component& x) { return dynamic_cast<const T*>(&x) != nullptr; });
        if (!c) {
            err = "the object has no component of the field's type";
            return false;
        }
        // The static_cast is valid because the component has just passed the dynamic_cast test for
        // T.
        out = Ref<T>(static_cast<T*>(c));
        return true;
    }
};

// Shared reading for references that are just an id. R needs a string member `id`, and K selects
// the kind of asset the id is looked up as, so a sound's id does not pass for a sprite unless a
// sprite has it too. The specialisations below inherit read() and add their type name.
template <class R, AssetKind K> struct AssetIdCodec {
    static bool read(const nlohmann::json& j, R& out, LoadContext& ctx, std::string& err) {
        if (j.is_null()) {
            out = {};
            return true;
        }
        if (!j.is_string()) {
            err = "expected an asset id";
            return false;
        }
        out.id = j.get<std::string>();
        // An empty id skips the lookup and is accepted, like null, as "no asset".
        if (!out.id.empty() && !ctx.assetExists(K, out.id)) {
            err = "no asset \"" + out.id + "\"";
            return false;
        }
        return true;
    }
};

template <> struct FieldCodec<SpriteRef> : AssetIdCodec<SpriteRef, AssetKind::Sprite> {
    static const char* typeName() { return "sprite"; }
};
template <> struct FieldCodec<SoundRef> : AssetIdCodec<SoundRef, AssetKind::Sound> {
    static const char* typeName() { return "sound"; }
};
template <> struct FieldCodec<ControllerRef> : AssetIdCodec<ControllerRef, AssetKind::Controller> {
    static const char* typeName() { return "controller"; }
};

// Not built on AssetIdCodec because the reference takes the resolved template along with the id,
// so a lookup that merely tells whether it exists is not enough.
template <> struct FieldCodec<TemplateRef> {
    static const char* typeName() { return "template"; }
    static bool read(const nlohmann::json& j, TemplateRef& out, LoadContext& ctx, std::string& err) {
        if (j.is_null()) {
            out = {};
            return true;
        }
        if (!j.is_string()) {
            err = "expected a template id";
            return false;
        }
        auto id = j.get<std::string>();
        const Template* t = ctx.resolveTemplate(id);
        // An empty id gets no exception here; it is looked up like any other.
        if (!t) {
            err = "no template \"" + id + "\"";
            return false;
        }
        out = TemplateRef(id, t);
        return true;
    }
};

template <class T> struct FieldCodec<std::vector<T>> {
    // Returns a std::string, not a literal, because the name is put together: a vector of vectors
    // of int gives "array of array of int".
    static std::string typeName() { return std::string("array of ") + FieldCodec<T>::typeName(); }
    static bool read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx, std::string& err) {
        if (!j.is_array()) {
            err = "expected an array";
            return false;
        }
        // Filled aside and moved over at the end, so one bad item leaves the old contents of `out`
        // in place. The items are default-constructed first, which T must allow.
        std::vector<T> items(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<T>::read(j[i], items[i], ctx, err)) {
                // Positions add up from the outside in: for a vector of Vec2, [[1, 2], ["a", 2]]
                // gives "item 1: item 0: expected a number".
                err = "item " + std::to_string(i) + ": " + err;
                return false;
            }
        }
        // Replaces the old contents instead of appending, so an empty array clears the field.
        out = std::move(items);
        return true;
    }
};

} // namespace engine
