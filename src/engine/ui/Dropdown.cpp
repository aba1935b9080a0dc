/*
 * Keeps a chosen index within the options and builds a temporary list of buttons to change it. A
 * click runs Show, which creates a catcher and the list on the canvas root; an item's click runs
 * Choose, which closes both and sets the value. list_ and blocker_ are set and cleared together,
 * and list_ being null is what marks the dropdown as closed. PlaceList runs when the list opens
 * and again after each layout of the dropdown.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// With three options, index 7 becomes 2 and -1 becomes 0; with none the value is 0.
void Dropdown::SetValueWithoutNotify(int index) {
    value_ = options.empty() ? 0 : std::clamp(index, 0, int(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    int before = value_;
    SetValueWithoutNotify(index);
    // Compared after clamping, so asking for 7 when the last of three options is already chosen
    // notifies nobody.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

// value_ must index options unless they are empty, which is why SetValueWithoutNotify clamps
// before calling this.
void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    captionText->SetText(options.empty() ? std::string{} : options[size_t(value_)]);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (interactable) Show();
}

// The list hangs from the canvas root, not from this object, so it would stay on screen if it were
// not closed here.
void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

// Closes first, so listeners of onValueChanged find the dropdown already collapsed.
void Dropdown::Choose(int index) {
    Hide();
    SetValue(index);
}

void Dropdown::Show() {
    if (list_ || options.empty()) return;
    Canvas* c = canvas();
    auto* rt = rectTransform();
    if (!c || !rt) return;
    Runtime& rt_ = runtime();
    GameObject* root = c->gameObject();

    // The catcher covers the whole canvas under the list: a tap that misses the list closes it and
    // reaches nothing else.
    blocker_ = rt_.CreateObject("Blocker", root);
    blocker_->AddComponent<RectTransform>()->Stretch();
    blocker_->AddComponent<Image>()->color = Color::Clear();
    auto* catcher = blocker_->AddComponent<Button>();
    // Clear in each state, so pressing or highlighting the catcher never tints the screen.
    catcher->colors = ColorBlock{Color::Clear(), Color::Clear(), Color::Clear(), Color::Clear()};
    catcher->onClick.AddListener([this] { Hide(); });

    // Created after the catcher, which makes it a later sibling: it draws on top and gets the
    // pointer first.
    list_ = rt_.CreateObject("Dropdown List", root);
    auto* lrt = list_->AddComponent<RectTransform>();
    // Both anchors sit on the canvas's bottom-left corner, so the offsets PlaceList writes are
    // plain canvas coordinates.
    lrt->anchorMin = lrt->anchorMax = {0, 0};
    lrt->pivot = {0, 1};
    PlaceList();
    auto* bg = list_->AddComponent<Image>(listPicture);
    bg->color = listColor;
    if (listPicture && !listBorder.empty()) {
        bg->type = ImageType::Sliced;
        bg->border = listBorder;
    }

    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = rt_.CreateObject("Item " + std::to_string(i) + ": " + options[i], list_);
        auto* irt = item->AddComponent<RectTransform>();
        irt->anchorMin = {0, 1};
        irt->anchorMax = {1, 1};
        irt->pivot = {0.5f, 1};
        // Measured down from the list's top edge: with padding 12 and item height 80, item 0 spans
        // -12 to -92 and item 1 spans -92 to -172.
        float y = -listPadding - itemHeight * float(i);
        irt->offsetMin = {listPadding, y - itemHeight};
        irt->offsetMax = {-listPadding, y};
        auto* img = item->AddComponent<Image>(itemPicture);
        if (itemPicture && !itemBorder.empty()) {
            img->type = ImageType::Sliced;
            img->border = itemBorder;
        }
        auto* b = item->AddComponent<Button>();
        Color base = int(i) == value_ ? selectedItemColor : itemColor;
        b->colors.normal = base;
        // The chosen item keeps its colour under the pointer; the others take a half-transparent
        // version of it.
        b->colors.highlighted = int(i) == value_ ? base : selectedItemColor.WithAlpha(0.5f);
        b->colors.pressed = selectedItemColor;
        img->color = base;
        // `i` is captured by value because the loop variable is gone by the time of the click.
        b->onClick.AddListener([this, i] { Choose(int(i)); });

        GameObject* label = rt_.CreateObject("Text", item);
        label->AddComponent<RectTransform>()->Stretch(24, 0, 24, 0);
        auto* t = label->AddComponent<Text>(options[i]);
        t->font = itemFont != kInvalidFont ? itemFont : (captionText ? captionText->font : kInvalidFont);
        t->fontSize = itemFontSize;
        t->color = itemTextColor;
        t->wrap = false;
        t->verticalAlignment = VAlign::Middle;
    }
}

bool Dropdown::PostLayout() {
    // The list is a later sibling of the canvas root, so it is laid out after this, in the same pass.
    PlaceList();
    // The list is not a child of this object, so moving it needs no second pass over the children
    // here.
    return false;
}

void Dropdown::PlaceList() {
    if (!list_) return;
    Canvas* c = canvas();
    auto* rt = rectTransform();
    auto* lrt = list_->GetComponent<RectTransform>();
    if (!c || !rt || !lrt) return;
    // Canvas units with scales applied: the list lies on the canvas root, outside any scaled parent.
    Rect own = rt->canvasRect();
    // Three options at the default sizes need 264 units. For a dropdown spanning y 200 to 280, top
    // is 192 and the list would reach -72, so it opens upwards with top at 552 if the canvas is
    // that high. When neither side has room it stays below.
    float h = listPadding * 2 + itemHeight * float(options.size());
    float top = own.y - 8;
    if (top - h < 0 && own.yMax() + 8 + h <= c->canvasSize().y)
        top = own.yMax() + 8 + h;  // no room below: open upwards
    lrt->offsetMin = {own.x, top - h};
    lrt->offsetMax = {own.xMax(), top};
}

void Dropdown::Hide() {
    if (!list_) return;
    // Hidden at once so this frame's hit tests no longer see it; destroyed at the end of the frame.
    list_->SetActive(false);
    blocker_->SetActive(false);
    runtime().Destroy(list_);
    runtime().Destroy(blocker_);
    // Cleared at once, so a second Hide does nothing and Show can build a new list before the old
    // one is destroyed.
    list_ = blocker_ = nullptr;
}

}  // namespace engine::ui
