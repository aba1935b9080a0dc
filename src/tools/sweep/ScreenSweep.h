#pragma once
// The game itself, run headless in this process on the built data folder, swept screen by screen in
// every language it ships: each window of the shell shown alone for a frame and audited, and every
// conversation line, cut-scene line and ending text typed into the box that shows it, at the smallest
// and the largest text size. Reports what a player would see wrong:
//   - a text showing "Localized text not found";
//   - a character the language's font cannot draw;
//   - a text wider or taller than its box (engine::ui::LayoutAudit's judgement);
// and writes a contact sheet of the screens of each language (ContactSheet) when asked.
#include <string>
#include <vector>

namespace sweep {

struct ScreenSweepDef {
    std::string dataFolder;   // the built data folder (tables, texts, art)
    std::string sheetFolder;  // "" = no contact sheets
    // The fast form shows each window once, on a 1920 × 1080 screen, and tries the lines at 100 and
    // 150 %; the full form adds a 1080 × 2340 phone and the middle text size.
    bool full = false;
};

struct ScreenSweepReport {
    int windows = 0;                    // windows of the shell
    int languages = 0;                  // languages swept
    int screens = 0;                    // windows × languages × screen sizes shown and audited
    int lines = 0;                      // line boxes tried (line × language × text size)
    std::vector<std::string> problems;  // each names the language, the window or line, and the fault
};

class ScreenSweep {
  public:
    static ScreenSweepReport Run(const ScreenSweepDef& def);
};

}  // namespace sweep
