#include "framework/sdk/desktop/DesktopSdkPanel.h"

#include "engine/core/Engine.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>

namespace PkTools {

void DesktopSdkPanel::reflect(engine::TypeBuilder<DesktopSdkPanel>& t) {
    t.field("label", &DesktopSdkPanel::label).field("closeButton", &DesktopSdkPanel::closeButton);
}

void DesktopSdkPanel::onStart() {
    if (engine::GameObject* b = closeButton.get())
        if (auto* button = b->getComponent<engine::Button>()) button->addListener([this] { finish(false); });
}

void DesktopSdkPanel::startCountdown(int seconds, std::function<void()> watched, std::function<void()> closed) {
    remaining_ = static_cast<float>(seconds > 0 ? seconds : 0);
    countdown_ = true;
    watched_ = std::move(watched);
    closed_ = std::move(closed);
    shownSeconds_ = -1;
    onUpdate();
}

void DesktopSdkPanel::showMessage(const std::string& title, const std::string& text, float seconds) {
    remaining_ = seconds;
    countdown_ = false;
    showText(title.empty() ? text : title + "\n" + text);
}

void DesktopSdkPanel::dismiss() {
    finished_ = true;
    world().destroy(gameObject());
}

void DesktopSdkPanel::showText(const std::string& text) {
    if (engine::GameObject* l = label.get())
        if (auto* t = l->getComponent<engine::Text>()) t->setText(text);
}

void DesktopSdkPanel::onUpdate() {
    if (finished_) return;
    remaining_ -= engine().time().unscaledDeltaTime();
    if (countdown_) {
        const int seconds = static_cast<int>(std::ceil(std::max(remaining_, 0.0f)));
        if (seconds != shownSeconds_) {
            shownSeconds_ = seconds;
            showText(fmt::format("广告播放中 {0}\n看完可获得奖励", seconds));
        }
    }
    if (remaining_ <= 0) finish(countdown_);
}

void DesktopSdkPanel::finish(bool watchedToEnd) {
    if (finished_) return;
    finished_ = true;
    world().destroy(gameObject());
    auto handler = watchedToEnd ? std::move(watched_) : std::move(closed_);
    if (handler) handler();
}

} // namespace PkTools
