#pragma once
// The town as the game wires it, on the world fixture's tables: a real WorldManager whose cat is built
// by PlayerLinkSet::Build and whose links come from WorldLinkSet::Install (the camera and the progress
// managers stay the fixture's recording stand-ins), the sound manager on the silent backend and, when a
// test asks for it, the window shell. Each part can be left out, to see an adapter with its partner gone.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Automation.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/links/PlayerLinkSet.h"
#include "game/links/WorldLinkSet.h"
#include "game/player/Player.h"
#include "game/shell/BackButtonManager.h"
#include "game/shell/CanvasManager.h"
#include "game/sound/SoundManager.h"
#include "game/world/WorldFixture.h"

namespace game::testing {

class CatInWorldTest : public WorldTest {
  protected:
    void SetUp() override {
        tables.system["playerMaxHungry"] = 100;
        tables.system["playerMaxLife"] = 100;
        tables.system["playerMoveSpeed"] = 2;
        tables.system["playerNoSleepPanltyLifePercent"] = 0.5;
        WorldTest::SetUp();
        if (HasFatalFailure()) return;
        runtime->AddSystem<engine::PhysicsWorld>();
        runtime->AddSystem<engine::Input>();
        automation = &runtime->AddSystem<engine::Automation>();
        runtime->AddSystem<engine::AudioSystem>(std::make_unique<engine::SilentBackend>());
        runtime->Instantiate(SoundManager::Template());
    }

    // The window shell; before MakeWorld, so the world's windows link is the shell's.
    void MakeShell() {
        runtime->Instantiate(BackButtonManager::Template());
        std::string error;
        shell = CanvasManager::Create(*runtime, CanvasManagerDef{}, &error);
        ASSERT_NE(shell, nullptr) << error;
    }

    // The world as the loader builds it, with the real cat unless `withCat` is false.
    void MakeWorld(bool withCat = true) {
        runtime->Instantiate(WorldManager::Template(WorldManagerDef::Town(), [&](WorldManager& w) {
            w.links.gameCamera = &camera;
            w.links.progress = &progress;
            if (withCat) w.player = PlayerLinkSet::Build(w, *GameData::instance);
            WorldLinkSet::Install(w);
        }));
        world = WorldManager::instance;
        ASSERT_NE(world, nullptr);
        player = world->Player();
        if (withCat) {
            ASSERT_NE(player, nullptr);
            ASSERT_EQ(player->setupError(), "");
        }
    }

    // Presses a widget the way the driver does; fails the test when it cannot be pressed.
    void Press(const std::string& path) {
        engine::AutomationWidget w;
        ASSERT_TRUE(automation->findWidget(path, w)) << path;
        ASSERT_TRUE(w.visible && w.interactable) << path << " cannot be pressed";
        w.press();
    }

    // The world clock and the cat both running (or both stopped).
    bool Playing() const { return world->isDecTime && player->enabled() && player->IsDecTime(); }

    engine::Automation* automation = nullptr;
    CanvasManager* shell = nullptr;
    Player* player = nullptr;
};

}  // namespace game::testing
