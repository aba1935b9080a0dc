#include "game/ending/EndingUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnPointerDownAndUp.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/BackButtonManager.h"

namespace game {

using engine::ui::ButtonStyle;
using engine::ui::UiBuilder;
namespace anchor = engine::ui::anchor;

namespace {
const engine::Color kShade = engine::Color::FromHex("#3d2c2e");
const engine::Color kCream = engine::Color::FromHex("#fff4e0");
}  // namespace

engine::GameObject* EndingUI::Build(const UiBuilder& container) {
    UiBuilder root = container.Empty("endingUI");
    root.Stretch().Hidden();

    // The whole screen is the hold area; nothing is drawn on it.
    UiBuilder hold = root.Image("onPointerDownAndUp");
    hold.Stretch().Tint({0, 0, 0, 0});
    auto* area = hold.object()->AddComponent<engine::ui::OnPointerDownAndUp>();

    // The column the text rises in: a soft ink band, so cream lines read over any scene.
    UiBuilder column = root.Image("textColumn");
    column.Stretch().Tint({kShade.r, kShade.g, kShade.b, 0.45f});
    column.Get<engine::ui::Image>()->raycastTarget = false;
    UiBuilder box = column.Empty("textContainer");
    box.Anchor(anchor::Bottom).Pivot({0.5f, 0}).Size(760, 100).Pos(0, -1080).Stack();
    UiBuilder text = box.Label("endingText", "", engine::ui::TextStyle::Dialogue);
    text.Size(760, 100).FitHeight().Align(engine::ui::HAlign::Center, engine::ui::VAlign::Top);
    text.Get<engine::ui::Text>()->color = kCream;
    text.Get<engine::ui::Text>()->lineSpacing = 1.3f;
    text.Get<engine::ui::Text>()->raycastTarget = false;

    UiBuilder skip = root.Button("skipButton", "", ButtonStyle::Secondary);
    // Top right, clear of the lines rising from the bottom.
    skip.Anchor(anchor::TopRight).Pivot({1, 1}).Size(260, 100).Pos(-40, -40);

    auto* ui = root.object()->AddComponent<EndingUI>();
    ui->textContainer = box.rect();
    ui->endingText = text.Get<engine::ui::Text>();
    ui->skipButton = skip.Get<engine::ui::Button>();
    ui->skipButtonText = skip.object()->Find("skipButtonText")->GetComponent<engine::ui::Text>();
    ui->onPointerDownAndUp = area;
    return root.object();
}

void EndingUI::SetUp() {
    // The column stands in the right part; its left edge moves in by the shifted share of the width.
    if (auto* column = textContainer ? textContainer->gameObject()->parent() : nullptr)
        if (auto* rect = column->GetComponent<engine::ui::RectTransform>())
            rect->offsetMin.x = canvasWidth * widthRate;
    Hook(skipButton, [this] { SkipButtonEvent(); });
    if (onPointerDownAndUp) onPointerDownAndUp->Init([this] { PointerDown(); }, [this] { PointerUp(); });
    speed = scrollSpeed;
}

void EndingUI::ApplyTexts() {
    if (skipButtonText) skipButtonText->SetText(Localized(SKIP_TEXT));
}

void EndingUI::OnShown() {
    speed = scrollSpeed;
}

void EndingUI::PointerDown() {
    speed = fastScrollSpeed;
}

void EndingUI::PointerUp() {
    speed = scrollSpeed;
}

float EndingUI::PositionY() const {
    return textContainer ? textContainer->anchoredPosition().y : 0.0f;
}

bool EndingUI::IsScrolling() const {
    return IsRoutineRunning(ROUTINE_SCROLL) || IsRoutineRunning(ROUTINE_INIT_POSITION);
}

void EndingUI::SetPositionY(float y) {
    if (!textContainer) return;
    const engine::Vec2 p = textContainer->anchoredPosition();
    textContainer->SetAnchoredPosition({p.x, y});
}

void EndingUI::Init(std::string contents, Callback action) {
    StopRoutine(ROUTINE_INIT_POSITION);
    StopRoutine(ROUTINE_SCROLL);
    endAction = action ? std::move(action) : DoNothing();
    if (endingText) endingText->SetText(std::move(contents));
    SetPositionY(-targetPositionY);
    StartRoutine(ROUTINE_INIT_POSITION, InitPosition());
}

engine::Routine EndingUI::InitPosition() {
    // The text's height is known once the frame's layout has run.
    co_await engine::EndOfFrame{};
    const float height = textContainer ? textContainer->rect().h : 0.0f;
    SetPositionY(-height);
    StartRoutine(ROUTINE_SCROLL, Scroll());
}

engine::Routine EndingUI::Scroll() {
    while (PositionY() < targetPositionY) {
        SetPositionY(PositionY() + speed * float(engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    RunEndAction();
}

void EndingUI::SkipButtonEvent() {
    PlayButtonSound();
    End();
    if (BackButtonManager::instance) BackButtonManager::instance->BackButtonAction(DoNothing());
}

void EndingUI::End() {
    // A skip stops the scroll, so the end action never comes a second time from the scroll's own end.
    StopRoutine(ROUTINE_INIT_POSITION);
    StopRoutine(ROUTINE_SCROLL);
    RunEndAction();
}

void EndingUI::RunEndAction() {
    Callback action = std::move(endAction);
    endAction = nullptr;
    RunCallback(action);
}

}  // namespace game
