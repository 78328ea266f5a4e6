// The option dialog's model: the items of the option lists and of menu
// descriptors, shown with the current values; changing choices and free
// values; writing them back into the options.
#include <gtest/gtest.h>

#include <string>

#include "OptsFixture.h"
#include "options/OptsDlg.h"

namespace fh::test {
namespace {

// The dialog is bound to the fixture's opts. The general and view keys are handed to owner, so
// values the dialog writes back for those keys land in owner.values.
class OptsDlgTest : public RuleOptsFixture {
 protected:
  OptsDlgTest() {
    // The general and view keys belong to objects above the options.
    owner.OwnAll(opts, opts.GetGenOpts());
    owner.OwnAll(opts, opts.GetMiscOpts());
  }
  // The caption of the item whose prompt starts with `prompt`.
  std::string Shown(const std::string& prompt) const {
    for (int i = 0; i < dialog.GetMaxOpts(); ++i)
      if (dialog.Item(i).Prompt().starts_with(prompt)) return dialog.GetOptionString(i);
    return "<no item " + prompt + ">";
  }
  // Returns -1 when no item's prompt begins with the text.
  int IndexOf(const std::string& prompt) const {
    for (int i = 0; i < dialog.GetMaxOpts(); ++i)
      if (dialog.Item(i).Prompt().starts_with(prompt)) return i;
    return -1;
  }

  clsOptsDlg dialog{opts};
};

TEST_F(OptsDlgTest, EachOptionListShowsTheCurrentValues) {
  // One string sets values in several groups. Each case then loads one list and reads that item's
  // caption. VP:Y with VC:N reads as "YN" under the combined key VP/VC, which shows "Partner's";
  // CP:T shows "Confirm".
  opts.SetOptsString("SortAlgo:Manual,AT:75,VP:Y,VC:N,CP:T,BM:1,CDj:44+2,Redeal:IF,Mis:3,GameVar:Cut,Aus:N,Am:N,Neg:-250,8S:Y");
  struct Case {
    const char* list;
    const char* prompt;
    const char* shown;
  };
  const Case cases[] = {
      {"Player Preferences", "Select deal cut card?", "Select deal cut card?: Yes"},
      {"Player Preferences", "Allow practice options?", "Allow practice options?: Confirm"},
      {"Player Preferences", "Coach to suggest hints...", "Coach to suggest hints..."},
      {"Player Preferences", "Autoplay last card?", "Autoplay last card?: No"},
      {"Player Preferences", "Highest Card On?", "Highest Card On?: Right"},
      {"Player Preferences", "Sort Cards By?", "Sort Cards By?: Manual"},
      {"Player Preferences", "Taunt frequency?", "Taunt frequency?: High"},
      {"Player Preferences", "Show Cards", "Show Cards: Partner's"},
      {"Game Rules", "Game Variation?", "Game Variation?: Cutthroat"},
      {"Game Rules", "Cards in deck?", "Cards in deck?: 44 (+2 Jokers)"},
      {"Game Rules", "Bid Options?", "Bid Options?: 1 Round"},
      {"Game Rules", "Redeal Options?", "Redeal Options?: Inkle/FH"},
      {"Game Rules", "Misere Options?", "Misere Options?: Mis 7/Open"},
      {"Game Rules", "Game Scoring...", "Game Scoring..."},
      {"Game Scoring", "End game at", "End game at: -250"},
      {"Game Scoring", "Points For Slams", "Points For Slams: 250"},
      {"Game Scoring", "8 Spades Outbids Misere (Y/N)", "8 Spades Outbids Misere (Y/N): Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    // The rules list starts with its preset line, written before it is shown.
    opts.UpdateGameVarButton(false);
    dialog.SetDialogBasedOnGameSettings(c.list);
    EXPECT_EQ(Shown(c.prompt), c.shown);
  }
}

TEST_F(OptsDlgTest, TheListsHaveTheirItemsAndSeparators) {
  opts.UpdateGameVarButton(false);
  struct Case {
    const char* list;
    int items;
    std::vector<int> separators;
  };
  // Separators are the indexes of "|"-marked items. Game Rules counts its preset line at index 0,
  // so it has 11 items.
  const Case cases[] = {{"Player Preferences", 13, {2, 8}}, {"Game Rules", 11, {1, 10}}, {"Game Scoring", 8, {2, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    dialog.SetDialogBasedOnGameSettings(c.list);
    EXPECT_EQ(dialog.GetMaxOpts(), c.items);
    EXPECT_EQ(dialog.Title(), c.list);
    EXPECT_FALSE(dialog.IsMenu());
    std::vector<int> separators;
    for (int i = 0; i < dialog.GetMaxOpts(); ++i)
      if (dialog.HasSeparator(i)) separators.push_back(i);
    EXPECT_EQ(separators, c.separators);
  }
  dialog.SetDialogBasedOnGameSettings("Game Rules");
  EXPECT_TRUE(dialog.IsPresetLine(0));
  EXPECT_EQ(dialog.GetOptionString(0), "Preset:Australian - 'The Original'");
}

// A menu starts with "*" and its title, and its entries are backtick-separated. A braced entry
// lists key|label|value pairs and then an index; "|" marks a separator, "[n]" a glyph and "^" a
// disabled entry.
TEST_F(OptsDlgTest, AMenuDescriptorBecomesItems) {
  opts.SetOpt("D", "4");
  dialog.SetDialogBasedOnGameSettings(
      "*Settings Menu`Difficulty{D|Beginner|0|Novice|1|Apprentice|2|Challenger|3|Master|4|Random|-1|1}"
      "`|Player Preferences...`[97]Playout`^Rebid Hand");
  EXPECT_TRUE(dialog.IsMenu());
  EXPECT_EQ(dialog.Title(), "Settings Menu");
  ASSERT_EQ(dialog.GetMaxOpts(), 4);
  EXPECT_EQ(dialog.GetOptionString(0), "Difficulty: Master");
  EXPECT_EQ(dialog.CountChoices(0), 6);
  // D is 4, which matches the fifth pair, Master, so the chosen index is 5 even though the
  // descriptor ends in 1.
  EXPECT_EQ(dialog.GetChoiceIndex(0), 5);
  // Index 0 gives the prompt (or the key when true), 1 to 6 give a label (or its value), -1 gives
  // the chosen label and -2 the chosen value.
  EXPECT_EQ(dialog.GetChoice(0, 0, false), "Difficulty");
  EXPECT_EQ(dialog.GetChoice(0, 0, true), "D");
  EXPECT_EQ(dialog.GetChoice(0, 6, false), "Random");
  EXPECT_EQ(dialog.GetChoice(0, 6, true), "-1");
  EXPECT_EQ(dialog.GetChoice(0, -1, false), "Master");
  EXPECT_EQ(dialog.GetChoice(0, -2, false), "4");
  EXPECT_EQ(dialog.GetOptionNames(0), "Beginner`Novice`Apprentice`Challenger`Master`Random");
  EXPECT_EQ(dialog.GetOptionString(1), "Player Preferences...");
  EXPECT_TRUE(dialog.HasSeparator(1));
  EXPECT_EQ(dialog.CountChoices(1), 0);
  EXPECT_EQ(dialog.GetWebDing(2), 97);
  EXPECT_EQ(dialog.GetOptionString(2), "Playout");
  EXPECT_EQ(dialog.GetWebDing(1), kNoGlyph);
  EXPECT_TRUE(dialog.Item(3).IsDisabled());
  EXPECT_EQ(dialog.GetOptionString(3), "Rebid Hand");
}

TEST_F(OptsDlgTest, ADialogHoldsAtMostSixteenItems) {
  std::string menu = "*Long";
  for (int i = 0; i < 20; ++i) menu += "`Item " + std::to_string(i);
  dialog.SetDialogBasedOnGameSettings(menu);
  // The 20 entries are cut to kMaxItems.
  EXPECT_EQ(dialog.GetMaxOpts(), clsOptsDlg::kMaxItems);
}

// D=4 starts on Master. Forward goes to Random and wraps to Beginner; back from Yes gives No and
// wraps to Yes. Level starts on One, and its disabled "^Two" is skipped both ways.
TEST_F(OptsDlgTest, ChoicesCycleBothWaysAndSkipDisabledLabels) {
  opts.SetOpt("D", "4");
  opts.SetOpt("AH", "Y");
  dialog.SetDialogBasedOnGameSettings(
      "*Test`Difficulty{D|Beginner|0|Novice|1|Apprentice|2|Challenger|3|Master|4|Random|-1|1}`Auto hint?{AH|Yes|Y|No|N|1}"
      "`Level{L|One|1|^Two|2|Three|3|1}");
  // Clicking moves forward and wraps.
  dialog.StepChoice(0, true);
  EXPECT_EQ(dialog.GetOptionString(0), "Difficulty: Random");
  dialog.StepChoice(0, true);
  EXPECT_EQ(dialog.GetOptionString(0), "Difficulty: Beginner");
  // The left arrow moves back and wraps.
  dialog.StepChoice(1, false);
  EXPECT_EQ(dialog.GetOptionString(1), "Auto hint?: No");
  dialog.StepChoice(1, false);
  EXPECT_EQ(dialog.GetOptionString(1), "Auto hint?: Yes");
  // A label that cannot be taken is passed over either way.
  dialog.StepChoice(2, true);
  EXPECT_EQ(dialog.GetOptionString(2), "Level: Three");
  dialog.StepChoice(2, false);
  EXPECT_EQ(dialog.GetOptionString(2), "Level: One");
}

TEST_F(OptsDlgTest, ChosenValuesAreWrittenBackIntoTheOptions) {
  opts.SetOptsString("VP:N,VC:N,AT:50");
  dialog.SetDialogBasedOnGameSettings("Player Preferences");
  const int cards = IndexOf("Show Cards"), taunts = IndexOf("Taunt frequency?");
  EXPECT_EQ(dialog.GetOptionString(cards), "Show Cards: Own");
  // SetChoice takes a 1-based pair index, so 3 is "All" with the value YY. Taunts 4 is the pair
  // with the value 0.
  dialog.SetChoice(cards, 3);
  dialog.SetChoice(taunts, 4);
  EXPECT_EQ(opts.GetOpt("VP/VC"), "NN") << "nothing is written before it is asked for";
  dialog.SetGameBasedOnDialogSettings();
  // On write-back the combined key VP/VC gives one letter of "YY" to each key. m_flgOkToSet is
  // false afterwards.
  EXPECT_EQ(owner.values["VP"], "Y");
  EXPECT_EQ(owner.values["VC"], "Y");
  EXPECT_EQ(owner.values["AT"], "0");
  EXPECT_FALSE(dialog.m_flgOkToSet);
}

TEST_F(OptsDlgTest, FreeValuesShowAndTakeTheirValues) {
  opts.SetOpt("Neg", "-300");
  dialog.SetDialogBasedOnGameSettings("Game Scoring");
  const OptionItem& end = dialog.Item(0);
  EXPECT_TRUE(end.IsFreeValue());
  EXPECT_EQ(end.CountFreeValues(), 1);
  EXPECT_EQ(dialog.GetChoice(0, -1, false), "-300");
  // This changes only the dialog. The write-back then sets both the option and the rules'
  // m_iNegGameEndScore.
  dialog.SetFreeValues(0, "-1000");
  dialog.SetGameBasedOnDialogSettings();
  EXPECT_EQ(opts.GetOpt("Neg"), "-1000");
  EXPECT_EQ(rules.m_iNegGameEndScore, -1000);
}

TEST(FreeValuePromptTest, CountsItsValues) {
  // A count of 1 takes "value" and 2 takes "values".
  EXPECT_EQ(FreeValuePrompt(1, "End game at"),
            "Please enter 1 new value for the option \"End game at\" in the space below");
  EXPECT_EQ(FreeValuePrompt(2, "Limits"), "Please enter 2 new values for the option \"Limits\" in the space below");
}

TEST(OptionItemTest, ReadsAndWritesItsDescriptor) {
  // The markers are read in the order "|", then "[54]", then "^", before the prompt.
  OptionItem item("|[54]^Misere Options?`Mis`Both Always`0`Neither``2");
  EXPECT_TRUE(item.HasSeparator());
  EXPECT_TRUE(item.IsDisabled());
  EXPECT_EQ(item.Glyph(), 54);
  EXPECT_EQ(item.Prompt(), "Misere Options?");
  EXPECT_EQ(item.Key(), "Mis");
  // An empty value is the label.
  EXPECT_EQ(item.Value(2), "Neither");
  // ChooseByValue rewrites the trailing index in the descriptor. The unmatched value below leaves
  // the index at 1.
  item.ChooseByValue("0");
  EXPECT_EQ(item.Descriptor(), "|[54]^Misere Options?`Mis`Both Always`0`Neither``1");
  item.ChooseByValue("nothing like it");
  EXPECT_EQ(item.ChosenIndex(), 1);
  EXPECT_TRUE(OptionItem("Game Scoring...").IsCommand());
  // The braced menu form becomes the backtick form, and an entry without braces is returned
  // unchanged.
  EXPECT_EQ(MenuEntryToDescriptor("|Show Cards{VP/VC|Own|NN|All|YY|1}"), "|Show Cards`VP/VC`Own`NN`All`YY`1");
  EXPECT_EQ(MenuEntryToDescriptor("|Save Game..."), "|Save Game...");
}

TEST_F(OptsDlgTest, NestedCaptionsComeBackInTurn) {
  // Captions act as a stack. Peeking an empty stack gives "", and ParentCaption is the caption
  // just below the top.
  EXPECT_EQ(dialog.PeekCaption(), "");
  dialog.PushCaption("GameMenu");
  dialog.PushCaption("Game Rules");
  dialog.PushCaption("Game Scoring");
  EXPECT_EQ(dialog.PeekCaption(), "Game Scoring");
  EXPECT_EQ(dialog.ParentCaption(), "Game Rules");
  EXPECT_EQ(dialog.PopCaption(), "Game Scoring");
  EXPECT_EQ(dialog.PopCaption(), "Game Rules");
  EXPECT_EQ(dialog.PeekCaption(), "GameMenu");
  // The showing-menu flag is separate from the caption stack and changes only through
  // BeginShowingMenu and EndShowingMenu.
  EXPECT_FALSE(dialog.IsShowingMenu());
  dialog.BeginShowingMenu();
  EXPECT_TRUE(dialog.IsShowingMenu());
  dialog.EndShowingMenu();
  EXPECT_FALSE(dialog.IsShowingMenu());
}

}  // namespace
}  // namespace fh::test
