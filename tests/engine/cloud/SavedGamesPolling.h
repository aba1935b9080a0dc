#pragma once
// Drives a SavedGames store the way the frame loop does: one Poll() a millisecond apart, each wait
// bounded, and the answer of one request handed back as a value.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/cloud/SavedGames.h"

namespace alleypaw::testing {

// Polls until `ended` holds; false when that took more than `seconds`.
template <class Ended>
bool PollUntil(engine::SavedGames& store, Ended ended, double seconds = 20.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!ended()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        store.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

struct Opened {
    engine::SavedGamesResult result;
    engine::SavedGame game;
};

inline Opened OpenNow(engine::SavedGames& store, const std::string& name) {
    std::optional<Opened> answer;
    store.Open(name, [&](const engine::SavedGamesResult& r, engine::SavedGame g) { answer = Opened{r, g}; });
    EXPECT_FALSE(answer) << "Open answered from inside itself";
    EXPECT_TRUE(PollUntil(store, [&] { return answer.has_value(); })) << "Open never answered";
    return answer.value_or(Opened{engine::SavedGamesResult::Fail("no answer"), {}});
}

inline engine::SavedGamesResult CommitNow(engine::SavedGames& store, const engine::SavedGame& game,
                                          const std::string& bytes, int64_t playedTimeMs) {
    std::optional<engine::SavedGamesResult> answer;
    store.Commit(game, engine::ToBytes(bytes), {"Saved game at noon", playedTimeMs},
                 [&](const engine::SavedGamesResult& r) { answer = r; });
    EXPECT_FALSE(answer) << "Commit answered from inside itself";
    EXPECT_TRUE(PollUntil(store, [&] { return answer.has_value(); })) << "Commit never answered";
    return answer.value_or(engine::SavedGamesResult::Fail("no answer"));
}

}  // namespace alleypaw::testing
