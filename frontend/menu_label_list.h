// The labels a setup screen owns, stepped and tested together: every label
// slides each update, and a leaving screen waits until all of them have landed.
#pragma once

#include <memory>
#include <vector>

class CMenuLabel;

class CMenuLabelList {
public:
    CMenuLabelList();
    ~CMenuLabelList();
    CMenuLabelList(const CMenuLabelList&) = delete;
    CMenuLabelList& operator=(const CMenuLabelList&) = delete;

    // Takes ownership; returns the label for the screen's own pointer to it.
    CMenuLabel* Add(std::unique_ptr<CMenuLabel> label);
    // Removes and deletes one label (the handicap panel's are short-lived).
    void Remove(CMenuLabel* label);
    // One slide step of every label.
    void UpdateAll();
    bool AllFinished() const;

private:
    std::vector<std::unique_ptr<CMenuLabel>> labels;
};

// A label showing a sprite with the given corners and bank texture; the
// sprite is white, opaque and shows cell 0 of the whole texture.
std::unique_ptr<CMenuLabel> NewSpriteLabel(float x1, float y1, float x2, float y2, int textureId);
// A label showing a line of text in the colour.
std::unique_ptr<CMenuLabel> NewTextLabel(const char* text, unsigned int color);
