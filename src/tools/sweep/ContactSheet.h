#pragma once
// One picture of many screens: the screenshots of a language's windows shrunk into a grid, left to
// right, top to bottom, in the order added, with a text file beside it naming each cell. A reviewer
// pages through seven pictures instead of hundreds.
#include <string>
#include <vector>

namespace sweep {

class ContactSheet {
  public:
    static constexpr int COLUMNS = 6;
    static constexpr int CELL_WIDTH = 480;  // pixels; the height keeps each shot's proportions

    // Adds the PNG at `path` under `label`.
    void Add(std::string label, std::string path);
    size_t size() const { return cells_.size(); }
    // Writes `path` (PNG) and `path` with ".txt" for ".png" (one "row,column label" line per cell).
    // Empty on success, else what failed.
    std::string Write(const std::string& path) const;

  private:
    struct Cell {
        std::string label;
        std::string path;
    };
    std::vector<Cell> cells_;
};

}  // namespace sweep
