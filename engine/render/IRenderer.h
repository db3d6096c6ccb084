#pragma once
// Drawing back end: called once per frame, last, with the whole engine to read from.
namespace engine {

class Engine;

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void render(Engine& engine) = 0;
};

class NullRenderer : public IRenderer {
public:
    void render(Engine&) override {}
};

} // namespace engine
