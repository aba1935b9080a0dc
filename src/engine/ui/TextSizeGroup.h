#pragma once
// Texts drawn at one size: each member is fitted to its own box as any text is (Text::drawnFontSize),
// then every member is drawn at the smallest of those fits among the members shown, so a row of
// buttons whose labels differ in length reads as one row instead of each label shrinking alone.
// Texts join with Text::JoinSizeGroup and leave when destroyed; the group lives as long as a member
// holds it. A hidden member neither counts nor is counted.
#include <vector>

namespace engine::ui {

class Text;

class TextSizeGroup {
  public:
    // The smallest fitted size (canvas units) of the members active in the hierarchy; 0 when none is.
    float SharedSize() const;
    const std::vector<Text*>& members() const { return members_; }

  private:
    friend class Text;
    std::vector<Text*> members_;
};

}  // namespace engine::ui
