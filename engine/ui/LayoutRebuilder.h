#pragma once
// The layout pass over a UI subtree, run by the UI system before drawing
// and hit tests: first the widths, then the heights (which may depend on
// them), each from the top down. On every active object the size fitter
// goes before the layout group, which then places the children; sizes
// asked for are measured from the bottom up when needed.

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void Rebuild(RectTransform* root);
};

}  // namespace engine
