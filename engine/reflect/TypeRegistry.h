/*
 * Turns member pointers into type-erased loaders and callers, so that code holding just a
 * Component and a name can set a field or call a method. add makes the TypeInfo, files it by name
 * and by C++ type, runs the class's own reflect if there is one, and hands back a builder that
 * appends further bindings to the same record. The bindings cast to T without a check, so they may
 * be used only on a component that the same TypeInfo's isInstance accepts.
 */
#pragma once
// Registry of component classes. Each class registers itself once at start-up:
//
//   registry.add<chickenHatch>("chickenHatch")
//       .field("test", &chickenHatch::test)
//       .method("tapHatch", &chickenHatch::tapHatch);
//
// Classes with private editor fields give a static `reflect(TypeBuilder<T>&)` and
// befriend TypeBuilder, or register public members directly.
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Component.h"

#include "engine/animation/StateBehaviour.h"

#include <cassert>
#include <map>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace engine {

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Members of T or of one of its bases.
    template <class M, class B>
    requires std::is_base_of_v<B, T> TypeBuilder& field(std::string name, M B::*member) {
        FieldBinding b;
        b.name = std::move(name);
        b.typeName = FieldCodec<M>::typeName();
        // The codec writes straight into the member, so what a failed read leaves there is up to
        // the codec; the overload with a check works on a copy instead.
        b.load = [member](Component& c, const nlohmann::json& j, LoadContext& ctx, std::string& err) {
            return FieldCodec<M>::read(j, static_cast<T&>(c).*member, ctx, err);
        };
        info_.fields.push_back(std::move(b));
        return *this;
    }
    // A field whose value must also pass `check` (a bound); a refused value leaves the member as it was.
    template <class M, class B>
    requires std::is_base_of_v<B, T> TypeBuilder&
    field(std::string name, M B::*member, std::type_identity_t<bool (*)(const M&, std::string&)> check) {
        // type_identity_t keeps `check` out of deduction: M comes from the member alone, and an
        // overloaded name such as checkExtent then resolves to the overload for that M. The match
        // is exact, so a float member needs a check taking const float&.
        FieldBinding b;
        b.name = std::move(name);
        b.typeName = FieldCodec<M>::typeName();
        b.load = [member, check](Component& c, const nlohmann::json& j, LoadContext& ctx, std::string& err) {
            // Starts from the current value, so parts the codec does not write keep what they had.
            // The member is assigned only after both the read and the check succeed.
            M value = static_cast<T&>(c).*member;
            if (!FieldCodec<M>::read(j, value, ctx, err) || !check(value, err)) return false;
            static_cast<T&>(c).*member = std::move(value);
            return true;
        };
        info_.fields.push_back(std::move(b));
        return *this;
    }
    template <class B>
    requires std::is_base_of_v<B, T> TypeBuilder& method(std::string name, void (B::*fn)()) {
        // The wrapper takes an int and drops it, so that both kinds of method share one call
        // signature; takesInt tells them apart.
        info_.methods.push_back(
            {std::move(name), false, [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class B>
    requires std::is_base_of_v<B, T> TypeBuilder& method(std::string name, void (B::*fn)(int)) {
        info_.methods.push_back(
            {std::move(name), true, [fn](Component& c, int a) { (static_cast<T&>(c).*fn)(a); }});
        return *this;
    }
    TypeBuilder& executionOrder(int order) {
        info_.executionOrder = order;
        return *this;
    }
    TypeInfo& info() { return info_; }

private:
    // Refers to the record the registry owns. That record is on the heap, so later registrations
    // do not move it.
    TypeInfo& info_;
};

class TypeRegistry {
public:
    template <class T> TypeBuilder<T> add(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->hooks = overriddenHooks<T>();
        // Without a default constructor `create` stays empty, and calling an empty std::function
        // throws, so test it first.
        if constexpr (std::is_default_constructible_v<T>)
            info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        // Accepts classes derived from T as well, while find by type_index matches the exact class
        // only.
        info->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        TypeInfo& ref = *info;
        byType_[std::type_index(typeid(T))] = &ref;
        // The reference is taken before this move gives the record to byName_. Names must be
        // unique, since assigning over an entry destroys the record it held.
        byName_[std::move(name)] = std::move(info);
        TypeBuilder<T> builder(ref);
        // reflect must be accessible from this class, as Camera's public one is; otherwise the
        // condition is false and the call is left out without an error. Its bindings come before
        // those chained on the returned builder.
        if constexpr (requires { T::reflect(builder); }) T::reflect(builder);
        return builder;
    }

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    template <class T> const TypeInfo* find() const { return find(std::type_index(typeid(T))); }
    std::vector<std::string> names() const;

    // State behaviours, named in animation controllers.
    template <class T> void addStateBehaviour(std::string name) {
        // T must be default constructible. Adding a name again replaces its factory.
        behaviours_[std::move(name)] = [] { return std::unique_ptr<StateBehaviour>(std::make_unique<T>()); };
    }
    // Null when no behaviour has that name.
    std::unique_ptr<StateBehaviour> createStateBehaviour(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    // Plain pointers into the records that byName_ owns.
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
    std::map<std::string, std::function<std::unique_ptr<StateBehaviour>()>, std::less<>> behaviours_;
};

} // namespace engine
