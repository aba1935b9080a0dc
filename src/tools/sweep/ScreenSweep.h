#pragma once
// The game itself, run headless in this process on the built data folder, swept screen by screen in
// every language it ships and at every text size: each window of the shell shown alone and audited on a
// landscape screen and a tall phone, and every conversation line, cut-scene line and ending text put
// into the box that shows it. It does not play the conversations through: a line is judged in its box,
// whichever path leads to it. Reports what a player would see wrong:
//   - a text showing "Localized text not found";
//   - a character the language's font cannot draw;
//   - a text wider or taller than its box (engine::ui::LayoutAudit's judgement);
// and writes a contact sheet of the screens of each language and screen shape (ContactSheet) when
// asked: <sheetFolder>/screens_<lang>_<w>x<h>.png, the shots themselves below shots/.
#include <string>
#include <vector>

namespace sweep {

struct ScreenSweepDef {
    std::string dataFolder;   // the built data folder (tables, texts, art)
    std::string sheetFolder;  // "" = no contact sheets
};

struct ScreenSweepReport {
    int windows = 0;                    // windows of the shell
    int languages = 0;                  // languages swept
    int screenSizes = 0;                // screen shapes each window is shown on
    int textSizes = 0;                  // text sizes each window and line is shown at
    int screens = 0;                    // windows × languages × screen sizes × text sizes
    int lines = 0;                      // line boxes tried (line × language × text size)
    std::vector<std::string> problems;  // each names the language, the window or line, and the fault
};

class ScreenSweep {
  public:
    static ScreenSweepReport Run(const ScreenSweepDef& def);
};

}  // namespace sweep
