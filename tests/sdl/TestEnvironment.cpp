// Process-wide settings of the SDL test program, set before any test runs.
#include <cstdlib>

// Video drivers are unloaded with SDL_Quit while still holding allocations, so the leak
// checker reports frames of modules that are gone and cannot be suppressed by name. This
// program opens windows; every other test program keeps leak checking.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the sanitizer runtime looks up
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

struct SdlTestDrivers {
    SdlTestDrivers() {
        // No sound card and no display needed; a test that wants another driver sets its own.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
};
const SdlTestDrivers drivers;

} // namespace
