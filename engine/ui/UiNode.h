#pragma once
// One active object of a canvas, with the user-interface parts it carries.
namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;

struct UiNode {
    GameObject* object = nullptr;
    Canvas* canvas = nullptr; // the root canvas it belongs to
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Button* button = nullptr;
};

} // namespace engine
