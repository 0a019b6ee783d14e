/*
 * Plays the fourth game across its rooms, pages and book, and checks what the player sees on the
 * way: icons, slots in the view, page arrows and the ending. Several tests work through a table of
 * steps, going with `reach` to the point just before each. Resuming from a save in the middle
 * shows which of these states last.
 */
#include "tests/games/game4/theatre.h"

namespace fivedoors::game4 {
namespace {

TEST_F(Theatre, TheFortuneTellerTakesTokensAsTheyAreFound) {
  player().tap("icon_3");
  player().go(kTokenSockets);
  // A plain tap does not place the token; it has to be selected and applied, and is then used up.
  player().tap("w1");
  EXPECT_FALSE(my().circle1_hit);
  player().apply(Object::token, "w1");
  EXPECT_FALSE(holds(Object::token));

  player().go(kWorkshop);
  EXPECT_TRUE(player().pointOf("icon_2"));
  EXPECT_TRUE(player().clip("dor.m1")["s1"].visible());
  EXPECT_FALSE(player().clip("dor.m1")["s2"].visible());
  EXPECT_FALSE(player().pointOf("Right_btn"));
  // Playing the rest to the end shows that placing one token early does not block the way.
  EXPECT_TRUE(player().solve());
}

TEST_F(Theatre, TheParcelRefusesTheNutUntilItHasBeenCutOpen) {
  reach("knife_hit", {.page = Object::boxedObject});
  player().apply(Object::nut, "w1");
  // A refused object must stay in the inventory, since the same nut is needed after the knife has
  // opened the parcel.
  EXPECT_TRUE(holds(Object::nut));
  player().apply(Object::knife, "w1");
  player().apply(Object::nut, "w1");
  player().tap("sis");
  EXPECT_THAT(play.game().array, testing::ElementsAre(Object::cutter, Object::axeHandle));
  EXPECT_FALSE(play.game().pageShows());
}

TEST_F(Theatre, AnExaminedObjectsIconShowsItAsItsPageLeftIt) {
  struct Step {
    std::string_view name;
    int examined;
    int used;  ///< 0 for a plain tap.
  };
  for (const auto& [name, examined, used] :
       {Step{"letterclick", Object::letter, 0}, Step{"lipclick", Object::lipstick, 0},
        Step{"knife_hit", Object::boxedObject, Object::knife},
        Step{"blade_hit", Object::axeHandle, Object::blade}}) {
    // Finds the icon anew on each call, so after the resume it reads the icon of the new run.
    const auto look = [this, examined] { return play.game().pannals.icon(examined)["look"].frame(); };
    reach(name, {.page = examined});
    EXPECT_EQ(look(), 1) << name;
    if (used == 0) {
      player().tap("w1");
    } else {
      player().apply(used, "w1");
    }
    EXPECT_EQ(look(), 2) << name;
    play.saveAndResume();
    EXPECT_EQ(look(), 2) << name;
  }
}

TEST_F(Theatre, TheOpenBookHoldsTheWayBackButNotTheWayOn) {
  player().go(kPlaybill);
  player().tap("book.cc");
  // The tap is made inside a close-up, where the book must not open.
  EXPECT_FALSE(my().clue_opened);

  player().backOut();
  player().tap("book.cc");
  player().tap("Right_btn");
  // `Right_btn` has led on to f1 with the book open, but this tap back has no effect. After the
  // resume the same tap leads to main, so the hold does not outlast the run.
  player().tap("next_bg");
  EXPECT_EQ(play.game().clip.label(), "f1");

  play.saveAndResume();
  player().tap("next_bg");
  EXPECT_EQ(play.game().clip.label(), "main");
}

TEST_F(Theatre, TheBookHasPageArrowsOnlyForFurtherClues) {
  for (const auto& [next, previous] : {std::pair{false, false}, {true, false}, {true, true}}) {
    player().tap("book.cc");
    EXPECT_EQ(player().clip("book")["w1"].visible(), next);
    EXPECT_EQ(player().clip("book")["w2"].visible(), previous);
    player().tap("ftn");
    // Adds a clue by hand between openings, so the book shows no arrow, then the one to the next
    // page, then both.
    play.game().clueArr.emplace_back("a clue");
  }
}

TEST_F(Theatre, AViewShowsHowFarEachCloseUpHasCome) {
  // `look` is the frame expected while `nextStep` is still to be done. The letter box appears
  // twice, with frame 1 before its key is used and 3 before the letter is read.
  struct Stage {
    std::string_view nextStep;
    Where slot;
    int look;
  };
  for (const auto& [nextStep, slot, look] :
       {Stage{"icon1_taken", kTokenBox, 2}, Stage{"key1_hit", kLetterBox, 1},
        Stage{"letterclick", kLetterBox, 3}, Stage{"key3_hit", kEasel, 2}, Stage{"batry_hit", kLantern, 4},
        Stage{"shapedone", kMask, 2}, Stage{"key3_taken", kGrate, 3}, Stage{"clueclick", kPaperBox, 3},
        Stage{"rot", kScrewPanel, 2}, Stage{"crowbar_taken", kMazePanel, 4}}) {
    // Goes to the view alone, without a slot, so that the close-up stays shut.
    reach(nextStep, {slot.view});
    const Clip& inView = player().clip("dor.m" + std::to_string(slot.slot));
    // The slot itself stays on frame 1; its progress is on the frame of its first child.
    EXPECT_EQ(inView.frame(), 1) << nextStep;
    EXPECT_EQ(inView.children().front()->frame(), look) << nextStep;
  }
}

TEST_F(Theatre, TheLinkButtonOpensTheMakersPage) {
  // Empties the event list first, so the link found below must come from this tap.
  play.device().takeEvents();
  player().tap("link");
  EXPECT_THAT(play.device().takeEvents(), testing::Contains(testing::StartsWith("link ")));
}

TEST_F(Theatre, TheEndingCannotBeLeftAndSurvivesAKill) {
  reach("axeblade_hit", kExitDoor);
  player().tap("w1");
  EXPECT_FALSE(my().axeblade_hit);

  player().select(Object::axe);
  play.touch("w1");
  wait(1s);
  EXPECT_FALSE(play.game().clip["dor1.Down_btn"].visible());

  play.saveAndResume();
  // The final page must come between 1.9 and 2.1 seconds after the resume, without any further
  // tap.
  wait(1900ms);
  EXPECT_FALSE(play.game().onFinalPage());
  wait(200ms);
  EXPECT_TRUE(play.game().onFinalPage());
}

}  // namespace
}  // namespace fivedoors::game4
