#pragma once
// The looks of the window subsystems (each one's art, loaded from the data folder), held by type, so
// the shell carries pictures of windows it knows nothing about: the display adds its HudArt, its
// windows read it back. A type never added reads as its default value, which for every art struct is
// all null: the windows then draw plain shapes, as with the plain theme in tests.
//
// Copies share what they hold; nothing held changes after it is added.
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace game {

class ShellLooks {
  public:
    // Holds `looks` as this bag's T, replacing any T held before.
    template <class T>
    void Add(T looks) {
        held_[std::type_index(typeid(T))] = std::make_shared<const T>(std::move(looks));
    }
    // The T added, else a default T.
    template <class T>
    const T& Get() const {
        auto it = held_.find(std::type_index(typeid(T)));
        if (it == held_.end()) {
            static const T plain{};
            return plain;
        }
        return *static_cast<const T*>(it->second.get());
    }
    template <class T>
    bool Has() const {
        return held_.count(std::type_index(typeid(T))) != 0;
    }

  private:
    std::map<std::type_index, std::shared_ptr<const void>> held_;
};

}  // namespace game
