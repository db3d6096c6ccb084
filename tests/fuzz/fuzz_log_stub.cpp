// The fuzz targets log nothing: millions of rejected inputs would only slow them down.
#include "engine/log/Log.h"

namespace engine::log {

void info(std::string_view) {}
void error(std::string_view) {}

} // namespace engine::log
