#pragma once
// SDL's video and event subsystems, image loading and fonts, for the life of a run.
// Without a display it fails (a run nobody can see is a mistake); SDL_VIDEODRIVER=dummy
// asks for SDL's invisible driver on purpose.
#include <string>

namespace platform {

class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return video_; }
    bool fontsReady() const { return ttf_; }
    // Why the display could not be opened.
    const std::string& error() const { return error_; }

private:
    bool video_ = false;
    bool image_ = false;
    bool ttf_ = false;
    std::string error_;
};

} // namespace platform
