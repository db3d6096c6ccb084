#include "framework/FrameworkComponents.h"

#include "engine/reflect/TypeRegistry.h"

namespace PkTools {

void registerFrameworkComponents(engine::TypeRegistry&) {}

} // namespace PkTools
