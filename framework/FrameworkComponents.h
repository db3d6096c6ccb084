#pragma once
namespace engine {
class TypeRegistry;
}
namespace PkTools {
void registerFrameworkComponents(engine::TypeRegistry& registry);
}
