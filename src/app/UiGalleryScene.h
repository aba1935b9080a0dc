#pragma once
// A scene that shows every interface widget in its states, for looking at the theme and for
// screenshots ("--scene ui-gallery").
namespace engine {
class Runtime;
}

void BuildUiGalleryScene(engine::Runtime& runtime);
