#pragma once
// The one object of the entry scene (scene 0). On its first frame it sets up the cipher, creates the
// text manager and waits for the text of the chosen language, then creates the window shell, the sound
// manager, the camera and GameData and waits for every content table, and then loads the game scene.
// Each manager is created only when its class has no instance yet.
//
// Neither wait is endless: a cipher settings file, text file or content table that cannot be read,
// parsed or filed stops start-up. The loader then keeps the message ("<file>: <reason>"), shows it on a
// plain error panel and reports it once through onFailure, so the application can say it on stderr and
// end with a failure status.
#include <functional>
#include <string>

#include "game/core/SingleInstance.h"
#include "game/loader/ManagerTemplate.h"

namespace game {

struct EntryLoaderDef {
    // Cipher settings file (cipher.json) read before anything is deciphered; "" when the cipher is set
    // up already (tests) or need not be.
    std::string cipherConfigPath;
    // Template references, in creation order. An empty template is a manager this build lacks.
    ManagerTemplate localizationManager;
    ManagerTemplate canvasManager;
    ManagerTemplate soundManager;
    ManagerTemplate gameCamera;
    ManagerTemplate gameData;
    int gameSceneNumber = 1;
    // Called once when start-up stops, with the message; may be empty.
    std::function<void(const std::string& message)> onFailure;
};

class EntryLoader : public SingleInstance<EntryLoader, Survival::Always> {
  public:
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr const char* ROUTINE = "StartUp";

    explicit EntryLoader(EntryLoaderDef def);

    // Registers the driver's `store` member.
    void AwakeInstance() override;
    // Runs the start-up routine (first frame).
    void Start() override;

    // Where start-up is: waiting for text, waiting for content, done (game scene requested), failed.
    enum class Stage { NotStarted, WaitingForText, WaitingForContent, Done, Failed };
    Stage stage() const { return stage_; }
    bool IsFailed() const { return stage_ == Stage::Failed; }
    // Empty unless start-up stopped; then "<file>: <reason>".
    const std::string& failure() const { return failure_; }

    // The start-up routine (see the file comment).
    engine::Routine StartUp();

    ManagerTemplate localizationManager;
    ManagerTemplate canvasManager;
    ManagerTemplate gameData;
    ManagerTemplate soundManager;
    ManagerTemplate gameCamera;

  private:
    void Fail(std::string message);

    std::string cipherConfigPath_;
    int gameSceneNumber_;
    std::function<void(const std::string&)> onFailure_;
    Stage stage_ = Stage::NotStarted;
    std::string failure_;
};

}  // namespace game
