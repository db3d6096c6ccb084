#pragma once
// Checks a screenshot of the render test scene (assets/scenes/test/RenderTest.json) at
// 540 x 960: background where nothing was placed, the sprites, the UI bar and the text.
#include <filesystem>
#include <string>
#include <vector>

class ScreenshotCheck {
public:
    // Problems found; empty when the picture is as expected.
    static std::vector<std::string> run(const std::filesystem::path& png);
};
