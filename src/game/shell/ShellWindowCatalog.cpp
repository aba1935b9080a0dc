/*
 * Keeps one process-wide store of window and art registrations and hands its entries out sorted by
 * explicit keys. A registration object adds an entry when constructed, keeps the id it gets back
 * and erases that entry when destroyed. InDrawingOrder and LoadArt sort pointers to the stored
 * entries. Neither notices a repeated key, which would silently fall back to registration order;
 * Validate is what reports it.
 */
#include "game/shell/ShellWindowCatalog.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace game {

namespace {

struct ArtEntry {
    int order;
    ShellArtLoad load;
};

// Built on first use, so it exists before the first registration object of any file is constructed
// and outlives them all at exit. Keyed by registration id: the order in which files registered.
struct Registered {
    int nextId = 1;
    std::map<int, ShellWindowEntry> windows;
    std::map<int, ArtEntry> art;
};
Registered& Catalog() {
    static Registered catalog;
    return catalog;
}

// Containers first, bottom to top, then over the bars.
int LayerRank(const std::optional<ShellLayer>& layer) {
    // A window without a layer ranks as Count (5), one past Toasts (4), so it sorts after every
    // container.
    return layer ? static_cast<int>(*layer) : static_cast<int>(ShellLayer::Count);
}
std::string LayerName(const std::optional<ShellLayer>& layer) {
    static const char* const kNames[] = {"Play", "Dialogue", "Directories", "Messages", "Toasts"};
    // A layer added to the enum without a name here fails to compile instead of reading past the
    // array.
    static_assert(std::size(kNames) == static_cast<size_t>(ShellLayer::Count));
    return layer ? "in the " + std::string(kNames[static_cast<size_t>(*layer)]) + " layer"
                 : "over the margin bars";
}

}  // namespace

ShellWindowPlace ShellWindowPlace::In(ShellLayer layer, int order) {
    ShellWindowPlace p;
    p.layer = layer;
    p.order = order;
    return p;
}

ShellWindowPlace ShellWindowPlace::OverTheBars(int order) {
    ShellWindowPlace p;
    p.order = order;
    return p;
}

// Changes a copy, as the other modifiers do, so calls chain and the place it is called on stays as
// it was.
ShellWindowPlace ShellWindowPlace::HiddenAt(int position) const {
    ShellWindowPlace p = *this;
    p.hideAt = position;
    return p;
}

ShellWindowPlace ShellWindowPlace::WithoutPortraitFit() const {
    ShellWindowPlace p = *this;
    p.portraitFit = false;
    return p;
}

ShellWindowPlace ShellWindowPlace::WithoutKeyFocus() const {
    ShellWindowPlace p = *this;
    p.keyFocus = false;
    return p;
}

// The pointers lead into the map's own nodes: later registrations do not move them, but one is
// left dangling once its registration is destroyed.
std::vector<const ShellWindowEntry*> ShellWindowCatalog::InDrawingOrder() {
    std::vector<const ShellWindowEntry*> out;
    for (const auto& [id, entry] : Catalog().windows) out.push_back(&entry);
    std::stable_sort(out.begin(), out.end(), [](const ShellWindowEntry* a, const ShellWindowEntry* b) {
        // Layer rank decides before order: Messages 700 is (3, 700) and comes before Toasts 100,
        // (4, 100).
        return std::tuple(LayerRank(a->place.layer), a->place.order) <
               std::tuple(LayerRank(b->place.layer), b->place.order);
    });
    return out;
}

std::string ShellWindowCatalog::Validate() {
    // Starts with the loading indicator's slot, (5, 200), already taken, so a window registered
    // with OverTheBars(200) is reported as a duplicate.
    std::set<std::pair<int, int>> slots{{LayerRank(std::nullopt), LOADING_ORDER}};
    std::set<int> hides;
    for (const auto& [id, entry] : Catalog().windows) {
        const ShellWindowPlace& p = entry.place;
        if (!slots.insert({LayerRank(p.layer), p.order}).second)
            return "shell windows: order " + std::to_string(p.order) + " " + LayerName(p.layer) +
                   " is taken twice";
        // Windows without a hide position are skipped, so several may leave it unset.
        if (p.hideAt && !hides.insert(*p.hideAt).second)
            return "shell windows: hide position " + std::to_string(*p.hideAt) + " is taken twice";
    }
    std::set<int> art;
    for (const auto& [id, entry] : Catalog().art)
        if (!art.insert(entry.order).second)
            return "shell art: order " + std::to_string(entry.order) + " is taken twice";
    return {};
}

std::string ShellWindowCatalog::LoadArt(const std::string& dataFolder, ShellLooks& looks) {
    std::vector<const ArtEntry*> loaders;
    for (const auto& [id, entry] : Catalog().art) loaders.push_back(&entry);
    std::stable_sort(loaders.begin(), loaders.end(),
                     [](const ArtEntry* a, const ArtEntry* b) { return a->order < b->order; });
    // Nothing is rolled back on an error: what earlier loaders added stays in `looks`.
    for (const ArtEntry* a : loaders)
        if (std::string e = a->load(dataFolder, looks); !e.empty()) return e;
    return {};
}

int ShellWindowCatalog::AddWindow(ShellWindowEntry entry) {
    Registered& c = Catalog();
    const int id = c.nextId++;
    c.windows.emplace(id, std::move(entry));
    return id;
}

int ShellWindowCatalog::AddArt(int order, ShellArtLoad load) {
    Registered& c = Catalog();
    const int id = c.nextId++;
    c.art.emplace(id, ArtEntry{order, std::move(load)});
    return id;
}

// Windows and art draw ids from one counter, so an id is in at most one of the maps and the other
// erase does nothing.
void ShellWindowCatalog::Remove(int id) {
    Catalog().windows.erase(id);
    Catalog().art.erase(id);
}

// The null becomes an empty `bind`, the mark of a window with no registry field.
ShellWindowRegistration::ShellWindowRegistration(ShellWindowPlace place, ShellWindowBuild build)
    : ShellWindowRegistration(place, std::move(build), nullptr) {}

ShellWindowRegistration::ShellWindowRegistration(
    ShellWindowPlace place, ShellWindowBuild build,
    std::function<void(CanvasManager&, engine::GameObject*)> bind)
    : id_(ShellWindowCatalog::AddWindow({place, std::move(build), std::move(bind)})) {}

ShellWindowRegistration::~ShellWindowRegistration() {
    ShellWindowCatalog::Remove(id_);
}

ShellArtRegistration::ShellArtRegistration(int order, ShellArtLoad load)
    : id_(ShellWindowCatalog::AddArt(order, std::move(load))) {}

ShellArtRegistration::~ShellArtRegistration() {
    ShellWindowCatalog::Remove(id_);
}

}  // namespace game
