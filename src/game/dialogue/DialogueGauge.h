#pragma once
// The like gauge's value: experience over the level's span, shown in tenths.
namespace game {

class DialogueGauge {
  public:
    // likeExp / likeMaxExp to the nearest tenth, halves to the even tenth, in single precision as the
    // gauge has always shown it (25/100 -> 0.2, 35/100 -> 0.4, 45/100 -> 0.4). 0 when likeMaxExp <= 0.
    static float Value(int likeExp, int likeMaxExp);
};

}  // namespace game
