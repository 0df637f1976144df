// The reward popup in the harness: a reward given the way an entry's outcome
// gives it, the outcome's end that opens the popup, and the lines listed.
#include <string>

#include "story/d2d_scenes.h"
#include "tools/playtest/expectations.h"

namespace playtest {

bool CheckPanelExpectation(const Command& c, std::string& failure) {
  switch (c.verb) {
    case Verb::Reward:
      d2d::GiveReward(c.a, c.b, c.n, 0, 0, 0);
      return true;
    case Verb::RewardShow:
      d2d::GiveReward(d2d::RewardKind::None, 0, 0, 0, -1, 0);
      return true;
    case Verb::ExpectPopup:
      if (d2d::popupLineCount != c.a) {
        failure =
            "expected " + std::to_string(c.a) + " popup lines, found " + std::to_string(d2d::popupLineCount);
      }
      return true;
    case Verb::ExpectPopupLine: {
      const d2d::PopupLine* line = c.a <= d2d::popupLineCount ? d2d::popupLines.Get(c.a) : nullptr;
      if (!line) {
        failure = "no popup line " + std::to_string(c.a);
      } else if (line->text != c.text) {
        failure = "expected popup line " + std::to_string(c.a) + " \"" + c.text + "\", found \"" +
                  line->text + "\"";
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace playtest
