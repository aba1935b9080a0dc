#pragma once
// A choice among options: shows the chosen option in its caption text; a tap opens a list over every
// other widget (on top of the canvas) with a full-screen catcher behind it, so the list closes when an
// option is chosen or when the tap lands anywhere outside it. onValueChanged fires on a new choice.
// The open list stays against the dropdown through every layout (a resized window, a moved window):
// below it, or above it when there is no room below.
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

class Text;

class Dropdown : public Selectable {
  public:
    std::vector<std::string> options;
    UiEvent<int> onValueChanged;
    Text* captionText = nullptr;  // shows the chosen option; may be null

    int value() const { return value_; }
    void SetValue(int index);  // clamped to the options; notifies on change and refreshes the caption
    void SetValueWithoutNotify(int index);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& more);
    void RefreshShownValue();

    void Show();  // opens the list (no-op when already open or empty)
    void Hide();
    bool isExpanded() const { return list_ != nullptr; }
    GameObject* list() const { return list_; }  // the open list, named "Dropdown List"; may be null

    // The list's look.
    PicturePtr listPicture, itemPicture;
    Borders listBorder, itemBorder;
    Color listColor = Color::FromHex("#fff4e0");
    Color itemColor = Color::Clear(), selectedItemColor = Color::FromHex("#f2d7a6");
    Color itemTextColor = Color::FromHex("#3d2c2e");
    float itemHeight = 80, itemFontSize = 40, listPadding = 12;
    FontId itemFont = kInvalidFont;

    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override;
    bool PostLayout() override;

  private:
    void Choose(int index);
    void PlaceList();
    int value_ = 0;
    GameObject* list_ = nullptr;
    GameObject* blocker_ = nullptr;
};

}  // namespace engine::ui
