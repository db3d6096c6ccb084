#pragma once
// Screen facts the platform reports: size in pixels, dots per inch and safe area.
namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(float px, float py) const {
        return px >= x && px <= x + width && py >= y && py <= y + height;
    }
};

class Screen {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    float dpi() const { return dpi_; }
    // False while the platform has not told the density (dpi() is then the default).
    bool dpiKnown() const { return dpiKnown_; }
    Rect safeArea() const { return hasSafeArea_ ? safeArea_ : Rect{0, 0, float(width_), float(height_)}; }

    void setSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }
    // Some drivers cannot tell the density (they report -1): keep a sane default then, and say
    // it is not known, so that nothing takes a size in inches from it.
    void setDpi(float dpi) {
        dpiKnown_ = dpi > 0;
        dpi_ = dpiKnown_ ? dpi : kDefaultDpi;
    }
    void setSafeArea(Rect r) {
        safeArea_ = r;
        hasSafeArea_ = true;
    }
    static constexpr float kDefaultDpi = 160.0f;

private:
    int width_ = 540;
    int height_ = 960;
    float dpi_ = kDefaultDpi;
    bool dpiKnown_ = false;
    Rect safeArea_{};
    bool hasSafeArea_ = false;
};

} // namespace engine
