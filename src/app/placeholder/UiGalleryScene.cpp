// Stands in for the interface gallery until the interface layer provides src/app/UiGalleryScene.cpp;
// the build uses this file only while that one does not exist (weak as well, so a stray extra copy
// cannot clash).
#include "app/UiGalleryScene.h"

#include <iostream>

#include "engine/core/Runtime.h"

__attribute__((weak)) void BuildUiGalleryScene(engine::Runtime& runtime) {
    std::cerr << "alleypaw: the interface gallery is not part of this build yet\n";
    runtime.CreateObject("uiGalleryPlaceholder");
}
