#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "support/PlayTest.h"

namespace engine {

// The running engine with nothing but a canvas: 640 by 360 units on a screen of 1280 by 720.
class UITest : public PlayTest {
protected:
    void SetUp() override {
        Boot();
        canvas = RectTransform::Of(Instantiate(Template::Parse("{Canvas: {}, CanvasScaler: {}}", "Canvas")->Root()));
    }

    // Puts a template, given as YAML, on the canvas under the name "Root" and runs a frame.
    Ref<RectTransform> Show(std::string_view yaml) {
        const Ref<RectTransform> root = RectTransform::Of(Instantiate(Template::Parse(yaml, "Root")->Root(), canvas));
        Step();
        return root;
    }

    // A component of the active object whose path ends so. Throws if there is none.
    template <class T = RectTransform>
    static Ref<T> Shown(std::string_view pathEnd) {
        return &*FindShown(pathEnd)->GetComponent<T>();
    }

    Weak<RectTransform> canvas;
};

}  // namespace engine
