#pragma once
// One row of the ending collection: locked ("结束.01 ...... ...... ...... ") until the ending is
// reached, then its number and title ("结束.01 <title>") and a press that replays it. The number is the
// row's index + 1 written with at least two digits. A press plays the click and runs the button's action;
// a locked button's action does nothing.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/ILocalizationObsever.h"
#include "game/shell/Callback.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class EndingButtonUI : public engine::Behaviour, public ILocalizationObsever {
  public:
    static constexpr const char* LOCKED_FORMAT = "结束.{0:00} ...... ...... ...... ";
    static constexpr const char* REACHED_FORMAT = "结束.{0:00} {1}";

    // Builds the row "endingButtonUI<n>" (button "endingButton<n>", text "endingTitleText<n>") under
    // `parent`, where n is `item` + 1, so every name is unique within the collection.
    static EndingButtonUI* Build(const engine::ui::UiBuilder& parent, int item);

    void Init(int item);  // hooks the button; locked look with number item + 1
    void UpdateEndingContent(int item);
    void UpdateEndingContent(int item, const std::string& localizationTitleId, Callback endingButtonAction);
    void EndingButtonEvent();

    bool IsReached() const { return reached_; }

    engine::ui::Button* endingButton = nullptr;
    engine::ui::Text* endingTitleText = nullptr;
    Callback endingButtonAction = DoNothing();

    void Notify() override;  // the current language's font on the title
    void OnDestroy() override;

  private:
    bool hooked_ = false;
    bool reached_ = false;
};

}  // namespace game
