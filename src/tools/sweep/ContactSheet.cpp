/*
 * Collects labelled picture paths and later turns them into one grid image with a text index.
 * Adding only records the path; the pictures are opened when the sheet is written, so their files
 * must still exist then. Writing loads them all first to find the row height, then scales each
 * into its cell.
 */
#include "tools/sweep/ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>

namespace sweep {

void ContactSheet::Add(std::string label, std::string path) {
    cells_.push_back({std::move(label), std::move(path)});
}

std::string ContactSheet::Write(const std::string& path) const {
    if (cells_.empty()) return "no screens to put on " + path;
    std::vector<SDL_Surface*> shots;
    int cellHeight = 0;
    for (const Cell& c : cells_) {
        SDL_Surface* s = IMG_Load(c.path.c_str());
        if (!s) {
            // Surfaces are freed by hand, so those already loaded must go before this early
            // return.
            for (SDL_Surface* d : shots) SDL_FreeSurface(d);
            return c.path + ": " + IMG_GetError();
        }
        // The tallest scaled shot sets the height of every row: 1920x1080 gives 1080 * 480 / 1920
        // = 270. The max keeps a zero width from dividing.
        cellHeight = std::max(cellHeight, s->h * CELL_WIDTH / std::max(1, s->w));
        shots.push_back(s);
    }
    // Rounds up so a part-filled last row counts: 7 shots give (7 + 5) / 6 = 2.
    const int rows = int((shots.size() + COLUMNS - 1) / COLUMNS);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, COLUMNS * CELL_WIDTH, rows * cellHeight, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    std::string error;
    if (!sheet) error = std::string("cannot make the sheet: ") + SDL_GetError();
    std::ofstream index;
    if (error.empty()) {
        std::string indexPath = path.size() > 4 ? path.substr(0, path.size() - 4) + ".txt" : path + ".txt";
        index.open(indexPath);
        SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 40, 40, 255));
    }
    // An error ends the loop but not the function, so the surfaces below are still freed.
    for (size_t i = 0; i < shots.size() && error.empty(); ++i) {
        const int row = int(i) / COLUMNS, column = int(i) % COLUMNS;
        SDL_Rect dst{column * CELL_WIDTH, row * cellHeight, CELL_WIDTH,
                     shots[i]->h * CELL_WIDTH / std::max(1, shots[i]->w)};
        // A hairline of the dark ground between cells, so neighbouring screens do not run together.
        dst.w -= 2;
        dst.h -= 2;
        if (SDL_BlitScaled(shots[i], nullptr, sheet, &dst) != 0)
            error = std::string("scaling: ") + SDL_GetError();
        index << row << "," << column << " " << cells_[i].label << "\n";
    }
    if (error.empty() && IMG_SavePNG(sheet, path.c_str()) != 0) error = path + ": " + IMG_GetError();
    if (sheet) SDL_FreeSurface(sheet);
    for (SDL_Surface* s : shots) SDL_FreeSurface(s);
    return error;
}

}  // namespace sweep
