#include "tools/sweep/ScreenSweep.h"

#include <filesystem>
#include <memory>
#include <set>

#include "app/EngineSetup.h"
#include "app/FrameLoop.h"
#include "app/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/render/Backends.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphCoverage.h"
#include "engine/ui/LayoutAudit.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/cutscene/CutSceneDialogueUI.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SecureStore.h"
#include "game/dialogue/DialogueUI.h"
#include "game/ending/EndingUI.h"
#include "game/loader/EntryLoader.h"
#include "game/loader/GameLoader.h"
#include "game/loader/StartupScenes.h"
#include "game/shell/CanvasManager.h"
#include "game/shell/TextSettings.h"
#include "tools/sweep/ContactSheet.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

struct Language {
    const char* iso;   // as the settings store it (LocalizationManager::LanguageCodeFor)
    const char* file;  // its text file's name, which names it in the report
};
constexpr Language LANGUAGES[] = {{"ko", "ko"}, {"en", "en"}, {"ja", "jp"}, {"es", "es"},
                                  {"pt", "pt"}, {"ru", "ru"}, {"fr", "fr"}};

// Frames for start-up: the entry scene, the tables, the title. Headless frames take no real time, so
// this bounds a start-up that never ends rather than a slow one.
constexpr int MAX_STARTUP_FRAMES = 3600;

// One box a family of texts is shown in, and those texts' identifiers.
struct LineBox {
    std::string window;  // registry name, as the driver reaches it
    engine::GameObject* root = nullptr;
    engine::ui::Text* text = nullptr;
    std::string path;               // window/widget
    std::vector<std::string> keys;  // sorted, each once
};

std::string PathOf(const engine::GameObject* obj, const engine::GameObject* stop) {
    std::string path;
    for (const engine::GameObject* g = obj; g && g != stop; g = g->parent())
        path = path.empty() ? g->name() : g->name() + "/" + path;
    return path;
}

template <class Fn>
void ForEachObject(engine::GameObject& obj, Fn&& fn) {
    fn(obj);
    for (const auto& ch : obj.children()) ForEachObject(*ch, fn);
}

class Session {
  public:
    explicit Session(const ScreenSweepDef& def)
        : def_(def), runtime_(std::make_unique<engine::Runtime>(Seeded())) {}
    // The game goes before its store closes, as at the end of a run of the game.
    ~Session() {
        loop_.reset();
        runtime_.reset();
        game::SecureStore::Close();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Builds the engine and the game and waits for the title; false with the reason in `problems`.
    bool Start() {
        app::EngineSetupDef setup;
        setup.dataPath = def_.dataFolder;
        setup.storePath = ":memory:";
        setup.backend = engine::CreateOffscreenBackend(setup.size);
        parts_ = app::SetUpEngine(*runtime_, std::move(setup));
        for (const std::string& e : parts_.errors) Problem("start-up: " + e);
        if (!parts_.errors.empty()) return false;
        game::SecureStore::Attach(std::move(parts_.store));
        game::StartupDef startup;
        startup.dataFolder = def_.dataFolder;
        startup.onFailure = [this](const std::string& message) {
            failure_ = message.empty() ? "stopped" : message;
        };
        scenes_ = app::SceneRegistry::BuiltIn(startup);
        const app::NamedSceneBuilder* entry = scenes_.Find("entry");
        std::string error;
        bool built = entry != nullptr;
        if (built) {
            runtime_->RegisterScene(0, [&](engine::Runtime& rt) { built = (*entry)(rt, &error); });
            runtime_->LoadSceneNow(0);
        }
        if (!built) return Problem("start-up: " + error), false;
        loop_ = std::make_unique<app::FrameLoop>(*runtime_, *parts_.platform, true);
        for (int i = 0; i < MAX_STARTUP_FRAMES && Pending() && failure_.empty(); ++i) loop_->Step();
        if (!failure_.empty()) return Problem("start-up: " + failure_), false;
        if (Pending() || !game::CanvasManager::instance || !game::LocalizationManager::instance)
            return Problem("start-up did not reach the title"), false;
        return true;
    }

    void Sweep() {
        CollectBoxes();
        CheckGlyphs();
        game::CanvasManager& shell = *game::CanvasManager::instance;
        std::vector<std::pair<std::string, engine::GameObject*>> windows;
        for (const auto& [name, root] : shell.canvas()->windows())
            if (root) windows.emplace_back(name, root);
        report_.windows = int(windows.size());
        // The landscape screen the game is laid out for, and a tall phone, where windows grow by the
        // portrait fit and a line that fitted may not.
        const std::vector<engine::IntSize> sizes{{1920, 1080}, {1080, 2340}};
        report_.screenSizes = int(sizes.size());
        const std::vector<int> textSizes(std::begin(game::TextSettings::SIZES),
                                         std::end(game::TextSettings::SIZES));

        report_.textSizes = int(textSizes.size());

        for (const Language& language : LANGUAGES) {
            if (!SetLanguage(language)) continue;
            ++report_.languages;
            for (int percent : textSizes) {
                SetTextSize(percent);
                for (engine::IntSize size : sizes) {
                    Resize(size);
                    // One sheet per screen shape, so every cell of a sheet has the same proportions; at
                    // the players' default size only, where the layout is the authored one.
                    const bool pictured = !def_.sheetFolder.empty() && percent == textSizes.front();
                    ContactSheet sheet;
                    ShowEachWindow(windows, language, size, percent, pictured ? &sheet : nullptr);
                    if (!pictured) continue;
                    const std::string name = std::string("screens_") + language.file + "_" +
                                             std::to_string(size.w) + "x" + std::to_string(size.h) + ".png";
                    std::string error = sheet.Write((fs::path(def_.sheetFolder) / name).string());
                    if (!error.empty())
                        Problem(std::string("[") + language.file + "] contact sheet: " + error);
                }
                Resize(sizes.front());
                TryLines(language, percent);
            }
        }
        SetTextSize(textSizes.front());
    }

    ScreenSweepReport Take() { return std::move(report_); }

  private:
    static engine::RuntimeDef Seeded() {
        engine::RuntimeDef rd;
        rd.seed = 1;
        return rd;
    }

    static bool Pending() {
        const game::EntryLoader* loader = game::EntryLoader::instance;
        if (!loader) return true;
        using Stage = game::EntryLoader::Stage;
        if (loader->stage() == Stage::Failed) return false;
        if (loader->stage() != Stage::Done) return true;
        const game::GameLoader* game = game::GameLoader::instance;
        return !game || !game->IsDone();
    }

    void Problem(std::string text) { report_.problems.push_back(std::move(text)); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) loop_->Step();
    }

    bool SetLanguage(const Language& language) {
        auto* texts = game::LocalizationManager::instance;
        game::SecureStore::SetNonSecInt(game::SecureStore::Keys::INT_LANGUAGE,
                                        game::LocalizationManager::LanguageCodeFor(language.iso));
        texts->ReloadLocalizedFile();
        for (int i = 0; i < 600 && !texts->IsReady() && texts->loadError().empty(); ++i) Step(1);
        if (texts->IsReady()) return true;
        Problem(std::string("[") + language.file + "] the texts did not load: " + texts->loadError());
        return false;
    }

    // What the settings window does with a new text size: store it, then scale every text.
    void SetTextSize(int percent) {
        game::SecureStore::SetNonSecInt(game::SecureStore::Keys::INT_TEXT_SIZE, percent);
        game::TextSettings::ApplySize(*runtime_);
        Step(1);
    }

    void Resize(engine::IntSize size) {
        if (parts_.render->screenSize().w == size.w && parts_.render->screenSize().h == size.h) return;
        parts_.render->ReplaceBackend(engine::CreateOffscreenBackend(size));
        Step(2);
    }

    // Every character of every text file against its language's font, whether a screen shows it today
    // or not.
    void CheckGlyphs() {
        std::vector<std::string> checked;
        for (const engine::ui::GlyphProblem& g :
             engine::ui::GlyphCoverage::CheckFolder(parts_.ui->text().fonts(), def_.dataFolder, &checked))
            Problem("glyph: " + g.message);
        if (checked.size() != std::size(LANGUAGES))
            Problem("glyph: only " + std::to_string(checked.size()) + " language files in " +
                    def_.dataFolder);
    }

    // Each window alone on the screen for two frames (one to lay out, one to draw what was laid out):
    // texts that did not resolve or do not fit, then its picture for the sheet (may be null: none).
    void ShowEachWindow(const std::vector<std::pair<std::string, engine::GameObject*>>& windows,
                        const Language& language, engine::IntSize size, int percent, ContactSheet* sheet) {
        game::CanvasManager& shell = *game::CanvasManager::instance;
        engine::ui::Canvas& canvas = *shell.canvas();
        std::vector<bool> shown;
        for (const auto& w : windows) {
            shown.push_back(w.second->activeSelf());
            w.second->SetActive(false);
        }
        const std::string where = std::string("[") + language.file + " " + std::to_string(size.w) + "x" +
                                  std::to_string(size.h) + " " + std::to_string(percent) + " %] ";
        const std::string& missing = game::LocalizationManager::instance->missingTextString;
        for (const auto& window : windows) {
            // Named, not bound: clang 14 refuses a lambda that captures a structured binding.
            const std::string& name = window.first;
            engine::GameObject* root = window.second;
            root->SetActive(true);
            Step(2);
            canvas.Layout();
            ++report_.screens;
            const std::string rootPath = PathOf(root, canvas.gameObject());
            for (const engine::ui::LayoutProblem& p : engine::ui::LayoutAudit::Check(canvas)) {
                if (p.widget != rootPath && p.widget.rfind(rootPath + "/", 0) != 0) continue;
                if (!IsTextFault(p.fault)) continue;
                Problem(where + name + ": " + p.message);
            }
            ForEachObject(*root, [&](engine::GameObject& obj) {
                auto* t = obj.GetComponent<engine::ui::Text>();
                if (t && obj.activeInHierarchy() && t->text().find(missing) != std::string::npos)
                    Problem(where + name + ": " + PathOf(&obj, canvas.gameObject()) + " shows \"" + missing +
                            "\"");
            });
            if (sheet) {
                const std::string shot = (fs::path(def_.sheetFolder) / "shots" /
                                          (std::string(language.file) + "_" + std::to_string(size.w) + "x" +
                                           std::to_string(size.h) + "_" + name + ".png"))
                                             .string();
                std::string error;
                if (parts_.render->backend().SavePng(shot, &error))
                    sheet->Add(name, shot);
                else
                    Problem(where + name + ": screenshot: " + error);
            }
            root->SetActive(false);
        }
        for (size_t i = 0; i < windows.size(); ++i) windows[i].second->SetActive(shown[i]);
        Step(1);
    }

    // The audit's findings about texts: too wide, too tall, or drawn with a font that lacks a character.
    // Widgets shown out of their window's flow (a list with no rows, a line window with no line) may
    // overlap as they never would in play, so those findings are the windows' look tests' business.
    static bool IsTextFault(engine::ui::LayoutFault fault) {
        return fault == engine::ui::LayoutFault::TextTooBig || fault == engine::ui::LayoutFault::MissingGlyph;
    }

    // The boxes the tables' lines are shown in. The favour and present windows lay their line out as the
    // conversation window does (DialogueLinePlayer::BuildLayout), so its box stands for all three.
    void CollectBoxes() {
        game::CanvasManager& shell = *game::CanvasManager::instance;
        const game::GameData& data = *game::GameData::instance;
        auto add = [&](const char* window, engine::ui::Text* text, auto&& keysOf) {
            if (!text) return;
            LineBox box;
            box.window = window;
            box.text = text;
            engine::GameObject* root = text->gameObject();
            while (root->parent() && root->parent()->GetComponent<engine::ui::Canvas>() == nullptr &&
                   root->name() != window)
                root = root->parent();
            box.root = root;
            box.path = PathOf(text->gameObject(), root->parent());
            std::set<std::string> keys;
            keysOf(keys);
            keys.erase("");
            box.keys.assign(keys.begin(), keys.end());
            boxes_.push_back(std::move(box));
        };
        if (game::DialogueUI* d = shell.dialogueUI) {
            add("dialogueUI", d->dialogueText, [&](std::set<std::string>& k) {
                for (const auto& [id, item] : data.DialogueDic()) k.insert(item.contentLocalizationId);
            });
            add("dialogueUI", d->speakerText, [&](std::set<std::string>& k) {
                for (const auto& [id, item] : data.DialogueDic()) k.insert(item.speakerLocalizationId);
            });
        }
        if (game::CutSceneDialogueUI* c = shell.cutSceneDialogueUI) {
            add("cutSceneDialogueUI", c->contentsText, [&](std::set<std::string>& k) {
                for (const auto& [id, item] : data.CutSceneDialogueDic())
                    k.insert(item.contentLocalizationId);
            });
            add("cutSceneDialogueUI", c->speakerText, [&](std::set<std::string>& k) {
                for (const auto& [id, item] : data.CutSceneDialogueDic())
                    k.insert(item.speakerLocalizationId);
            });
        }
        if (game::EndingUI* e = shell.endingUI) {
            add("endingUI", e->endingText, [&](std::set<std::string>& k) {
                for (const auto& [id, item] : data.EndingDic()) k.insert(item.endingLocalizationId);
            });
        }
    }

    // Every line of every box at the text size set, in the box as the window lays it out, shown whole
    // as a typed line ends.
    void TryLines(const Language& language, int percent) {
        auto* texts = game::LocalizationManager::instance;
        const std::string& missing = texts->missingTextString;
        for (LineBox& box : boxes_) {
            const bool wasActive = box.root->activeSelf();
            box.root->SetActive(true);
            Step(1);
            game::CanvasManager::instance->canvas()->Layout();
            const std::string before = box.text->text();
            const std::string beforeFit = box.text->fitText;
            box.text->fitText.clear();
            const std::string where =
                std::string("[") + language.file + " " + std::to_string(percent) + " %] " + box.path + ": ";
            for (const std::string& key : box.keys) {
                const std::string& value = texts->GetLocalizedValue(key);
                ++report_.lines;
                if (value == missing) {
                    Problem(where + key + " shows \"" + missing + "\"");
                    continue;
                }
                box.text->SetText(value);
                for (const engine::ui::LayoutProblem& p :
                     engine::ui::LayoutAudit::CheckText(*box.text, box.path))
                    Problem(where + key + ": " + p.message);
            }
            box.text->SetText(before);
            box.text->fitText = beforeFit;
            box.root->SetActive(wasActive);
        }
    }

    const ScreenSweepDef& def_;
    std::unique_ptr<engine::Runtime> runtime_;
    app::EngineParts parts_;
    app::SceneRegistry scenes_;
    std::unique_ptr<app::FrameLoop> loop_;
    std::string failure_;
    std::vector<LineBox> boxes_;
    ScreenSweepReport report_;
};

}  // namespace

ScreenSweepReport ScreenSweep::Run(const ScreenSweepDef& def) {
    if (!def.sheetFolder.empty()) fs::create_directories(fs::path(def.sheetFolder) / "shots");
    Session session(def);
    if (session.Start()) session.Sweep();
    return session.Take();
}

}  // namespace sweep
