#pragma once
// SDL's video and event subsystems, image loading and fonts, for the life of a run.
// Without a display, runs that end by themselves (screenshots, frame counts) fall back
// to SDL's dummy video driver.
namespace platform {

class SdlSession {
public:
    explicit SdlSession(bool allowDummyVideo);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return video_; }
    bool fontsReady() const { return ttf_; }

private:
    bool video_ = false;
    bool image_ = false;
    bool ttf_ = false;
};

} // namespace platform
