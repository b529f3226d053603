// The labels a setup screen owns, stepped and tested together.
#include "frontend/menu_label_list.h"

#include <algorithm>

#include "app/resource_banks.h"
#include "frontend/menu_label.h"
#include "platform/sprite.h"

// Keeps the labels on the heap behind owning pointers, so the plain pointers Add hands out stay
// valid while the vector grows, until Remove or the end of the list deletes the label. The two
// functions at the end build labels ready to pass to Add.
CMenuLabelList::CMenuLabelList() = default;
// Defined here because deleting the labels needs the full CMenuLabel type, which the header only
// declares.
CMenuLabelList::~CMenuLabelList() = default;

CMenuLabel* CMenuLabelList::Add(std::unique_ptr<CMenuLabel> label) {
    labels.push_back(std::move(label));
    return labels.back().get();
}

void CMenuLabelList::Remove(CMenuLabel* label) {
    std::erase_if(labels, [label](const std::unique_ptr<CMenuLabel>& l) { return l.get() == label; });
}

void CMenuLabelList::UpdateAll() {
    for (auto& label : labels) label->Update();
}

bool CMenuLabelList::AllFinished() const {
    // An empty list counts as finished.
    return std::all_of(labels.begin(), labels.end(), [](const auto& l) { return l->IsFinished(); });
}

std::unique_ptr<CMenuLabel> NewSpriteLabel(float x1, float y1, float x2, float y2, int textureId) {
    auto label = std::make_unique<CMenuLabel>();
    auto* sprite = new CD3Dsprite2D(x1, y1, x2, y2);
    sprite->SetTexture(GetTexture(textureId));
    // From here on the label deletes the sprite.
    label->sprite = sprite;
    return label;
}

std::unique_ptr<CMenuLabel> NewTextLabel(const char* text, unsigned int color) {
    auto label = std::make_unique<CMenuLabel>();
    label->SetText(text);
    label->color = color;
    return label;
}
