/*
 * Checks the value rules of Slider (clamping, rounding, notifying) and how its value shows as the
 * width of a fill element. The fixture builds a 400-wide meter with a range of 0 to 35 and records
 * each notified value in `changes`. The fill's right anchor is the value as a fraction of the
 * range, so tests read it to see what the user would see.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/UiTestSupport.h"

#include <cmath>

using namespace engine;

namespace {

struct SliderFixture : uitest::UiFixture {
    Slider* slider = nullptr;
    std::vector<float> changes;
    SliderFixture() {
        scene(
            R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [540, 960]}],
          "children": [{"name": "Meter", "components": [{"type": "RectTransform", "sizeDelta": [400, 40]}, {"type": "Image"},
              {"type": "Slider", "minValue": 0, "maxValue": 35, "value": 50, "fillRect": "Canvas/Meter/Fill"}],
            "children": [{"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
              "anchorMax": [0, 1], "sizeDelta": [0, 0]}]}]}]}]})");
        slider = find("Canvas/Meter").getComponent<Slider>();
        // Added once the scene is built, so `changes` holds nothing from creation.
        slider->addListener([this](float v) { changes.push_back(v); });
    }
    RectTransform& fill() { return *find("Canvas/Meter/Fill").getComponent<RectTransform>(); }
};

} // namespace

TEST_F(SliderFixture, AssetValuesOutsideTheRangeAreClampedAtCreation) {
    EXPECT_FLOAT_EQ(slider->value(), 35);
    EXPECT_FLOAT_EQ(fill().anchorMax().x, 1);
}

TEST_F(SliderFixture, ValuesAreClampedAndOnlyChangesNotify) {
    struct Case {
        float set, expected;
    };
    // Starting from 35, the notified values are 12, 0, 35, 0 and 17.5: the repeated 12 is silent,
    // and NaN ends as 0.
    const Case cases[] = {{12, 12}, {12, 12}, {-3, 0}, {99, 35}, {NAN, 0}, {17.5f, 17.5f}};
    std::vector<float> expected;
    float last = slider->value();
    for (const Case& c : cases) {
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
        if (c.expected != last) expected.push_back(c.expected);
        last = c.expected;
    }
    EXPECT_EQ(changes, expected);
    EXPECT_FLOAT_EQ(fill().anchorMax().x, 0.5f);
    EXPECT_FLOAT_EQ(fill().anchorMin().x, 0);
}

TEST_F(SliderFixture, ChangingTheRangeReclampsAndNotifies) {
    slider->setValue(30);
    changes.clear();
    slider->setMaxValue(12);
    EXPECT_FLOAT_EQ(slider->value(), 12);
    EXPECT_EQ(changes, (std::vector<float>{12}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
    slider->setMinValue(12); // an empty range
    // (12 - 12) / (12 - 12) would be NaN, so an empty range has to report 0.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
}

TEST_F(SliderFixture, WholeNumbersRoundAndSilentSetsDoNotNotify) {
    slider->setWholeNumbers(true);
    changes.clear();
    slider->setValue(2.6f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    slider->setValueWithoutNotify(7.2f);
    EXPECT_FLOAT_EQ(slider->value(), 7);
    EXPECT_EQ(changes, (std::vector<float>{3}));
}

TEST_F(SliderFixture, ProgressBarsIgnoreThePointerUnlessInteractable) {
    // Creation left the value at 35, which is also what the right end stands for; without moving
    // it away first, an ignored tap would look like an obeyed one.
    slider->setValue(0);
    tap({470, 480}); // right end of the bar
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->setInteractable(true);
    // The bar spans 70 to 470, so (370 - 70) / 400 = 0.75 and 0.75 * 35 = 26.25.
    tap({370, 480}); // three quarters along
    EXPECT_NEAR(slider->value(), 26.25f, 1e-3);
}
