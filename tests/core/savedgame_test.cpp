// The saved-game file: its one line of 87 numbers, the check values that tie
// it to its credits, and a reader that takes a file whole or not at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numbers.h"
#include "fake/fake_platform.h"
#include "shell/options.h"
#include "shell/savedgame.h"

namespace keno {
namespace {


constexpr Integer kS = Options::kSecret;
constexpr Integer kC = Options::kCrypt;

// A sealed game: credits, marks on `marked`, and the four totals.
SavedGame sealedGame(Double credits, std::vector<int> marked = {}, Double totalbet = 0, Double coinsout = 0,
                     Double hopper2 = 0, Double totaldeals = 0) {
    SavedGame s;
    s.credits = credits;
    s.creditseal1 = credits * kS;
    s.creditseal2 = credits * kS * kC;
    for (int n : marked) s.checks[static_cast<std::size_t>(n - 1)] = checkon;
    s.totalbet = totalbet;
    s.coinsout = coinsout;
    s.hopper2 = hopper2;
    s.totaldeals = totaldeals;
    return s;
}

// The fields of a line, as texts.
std::vector<std::string> fieldsOf(std::string line) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : line) {
        if (ch == ',') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(ch);
        }
    }
    out.push_back(cur);
    return out;
}

std::string joinFields(const std::vector<std::string>& fields, const std::string& sep = ",") {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? sep : "") + fields[i];
    return out;
}

TEST(SavedGameFormat, WritesOneLineOfCreditsSealsMarksAndTotals) {
    const std::string line = formatSavedGame(sealedGame(50, {1, 80}));
    std::string expected = "50," + std::to_string(50 * kS) + "," + std::to_string(50L * kS * kC) + ",1";
    for (int n = 2; n <= 79; ++n) expected += ",0";
    expected += ",1,0,0,0,0\r\n";
    EXPECT_EQ(line, expected);
}

TEST(SavedGameFormat, KeepsTheFieldOrder) {
    const SavedGame s = sealedGame(7, {3}, 11, 13, 17, 19);
    std::string line = formatSavedGame(s);
    ASSERT_EQ(line.substr(line.size() - 2), "\r\n");
    const auto f = fieldsOf(line.substr(0, line.size() - 2));
    ASSERT_EQ(f.size(), 87u);
    EXPECT_EQ(f[0], "7");
    EXPECT_EQ(f[3 + 2], "1");  // spot 3
    EXPECT_EQ((std::vector<std::string>{f[83], f[84], f[85], f[86]}),
              (std::vector<std::string>{"11", "13", "17", "19"}));
}

struct NumberCase {
    double value;
    std::string text;
    bool exact = true;  // reads back as the same value
};

class SavedNumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SavedNumberText, WritesFifteenDigitsAndReadsBack) {
    EXPECT_EQ(savedNumberText(GetParam().value), GetParam().text);
    const auto back = parseNumberText(GetParam().text);
    ASSERT_TRUE(back);
    // Only values of more than 15 significant digits are rounded.
    EXPECT_EQ(*back == GetParam().value, GetParam().exact) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(SavedGame, SavedNumberText,
                         ::testing::Values(NumberCase{0, "0"}, NumberCase{-0.0, "0"}, NumberCase{1, "1"},
                                           NumberCase{50, "50"}, NumberCase{250, "250"}, NumberCase{-3, "-3"},
                                           NumberCase{999999999999999, "999999999999999"},
                                           NumberCase{1e15, "1E+15"}, NumberCase{2.5e15, "2.5E+15"},
                                           NumberCase{123456789012345678.0, "1.23456789012346E+17", false},
                                           NumberCase{0.5, "0.5"}));

TEST(SavedGameSeal, AcceptsOnlyTheSealOfItsCredits) {
    const CreditSeal seal = sealCredits(250, kS, kC);
    EXPECT_TRUE(sealFits(250, seal.creditseal1, seal.creditseal2, kS, kC));
    EXPECT_FALSE(sealFits(251, seal.creditseal1, seal.creditseal2, kS, kC));
    EXPECT_FALSE(sealFits(250, seal.creditseal1 + 1, seal.creditseal2, kS, kC));
    EXPECT_FALSE(sealFits(250, seal.creditseal1, seal.creditseal2 + 1, kS, kC));
    // Other constants make other seals.
    EXPECT_FALSE(sealFits(250, seal.creditseal1, seal.creditseal2, kS + 1, kC));
    // A game saved at 0 credits carries 0 and 0, and nothing else passes.
    const CreditSeal none = sealCredits(0, kS, kC);
    EXPECT_TRUE(sealFits(0, none.creditseal1, none.creditseal2, kS, kC));
    EXPECT_FALSE(sealFits(0, 5, 0, kS, kC));
    EXPECT_FALSE(sealFits(10, 0, 0, kS, kC));
}

TEST(SavedGameRead, ReadsBackWhatWasWritten) {
    for (const SavedGame& s : {sealedGame(50, {1, 80}), sealedGame(1), sealedGame(123456, {5, 6, 7}, 40, 32, 9, 10),
                               sealedGame(1e9, {}, 1e12, 9e11, 0, 3e11)}) {
        const SavedGameRead r = parseSavedGame(formatSavedGame(s), kS, kC);
        ASSERT_TRUE(r.game) << formatSavedGame(s);
        EXPECT_EQ(*r.game, s);
        EXPECT_EQ(r.problem, SavedGameProblem::None);
    }
}

// Values spread over lines, blanks, signs and the exponent form read like
// the one-line form; values after the 87th are not looked at.
TEST(SavedGameRead, TakesTheFirst87ValuesInEitherForm) {
    const SavedGame s = sealedGame(50, {2, 79}, 100, 95, 30, 25);
    std::string line = formatSavedGame(s);
    auto f = fieldsOf(line.substr(0, line.size() - 2));

    std::string spread;
    for (std::size_t i = 0; i < f.size(); ++i) spread += f[i] + (i % 10 == 9 ? "\r\n" : ",");
    std::string blanks = " " + joinFields(f, " , ") + " \r\n\r\n";
    auto signed_ = f;
    signed_[0] = "+50";
    signed_[83] = "1E+2";
    signed_[84] = "9.5e1";
    std::string unixLines = joinFields(f, "\n") + "\n";
    std::string extra = joinFields(f) + ",7,8,9\r\nnot a number\r\n";

    for (const std::string& text : {spread, blanks, joinFields(signed_) + "\r\n", unixLines, extra}) {
        const SavedGameRead r = parseSavedGame(text, kS, kC);
        ASSERT_TRUE(r.game) << text;
        EXPECT_EQ(*r.game, s) << text;
    }
}

struct BadFileCase {
    std::string name;
    int field;          // index 0 to 86 of the field to change, or -1 to drop the last one
    std::string value;  // its new text
    SavedGameProblem problem;
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class SavedGameRefused : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(SavedGameRefused, ReadsNothingFromAFileThatIsNotASavedGame) {
    const BadFileCase& c = GetParam();
    const std::string line = formatSavedGame(sealedGame(50, {1, 2, 3}, 20, 12, 12, 5));
    auto f = fieldsOf(line.substr(0, line.size() - 2));
    if (c.field < 0)
        f.pop_back();
    else
        f[static_cast<std::size_t>(c.field)] = c.value;
    const SavedGameRead r = parseSavedGame(joinFields(f) + "\r\n", kS, kC);
    EXPECT_FALSE(r.game);
    EXPECT_EQ(r.problem, c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    SavedGame, SavedGameRefused,
    ::testing::Values(BadFileCase{"86values", -1, "", SavedGameProblem::TooFewValues},
                      BadFileCase{"creditsRaised", 0, "5000", SavedGameProblem::BadSeal},
                      BadFileCase{"creditsLowered", 0, "1", SavedGameProblem::BadSeal},
                      BadFileCase{"creditsZeroed", 0, "0", SavedGameProblem::BadSeal},
                      BadFileCase{"firstSealZeroed", 1, "0", SavedGameProblem::BadSeal},
                      BadFileCase{"secondSealChanged", 2, "12", SavedGameProblem::BadSeal},
                      BadFileCase{"creditsText", 0, "fifty", SavedGameProblem::NotANumber},
                      BadFileCase{"emptyField", 40, "", SavedGameProblem::NotANumber},
                      BadFileCase{"infinite", 84, "inf", SavedGameProblem::NotANumber},
                      BadFileCase{"nan", 85, "nan", SavedGameProblem::NotANumber},
                      BadFileCase{"tooLarge", 83, "1e999", SavedGameProblem::NotANumber},
                      BadFileCase{"hexadecimal", 86, "0x10", SavedGameProblem::NotANumber},
                      BadFileCase{"markTwo", 10, "2", SavedGameProblem::BadValue},
                      BadFileCase{"markHalf", 10, "0.5", SavedGameProblem::BadValue},
                      BadFileCase{"negativeTotal", 83, "-20", SavedGameProblem::BadValue},
                      BadFileCase{"fractionalTotal", 86, "5.5", SavedGameProblem::BadValue}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

// A credit balance changed together with matching check values passes: only
// the credits are covered, and a mark or total edited alone passes too.
TEST(SavedGameRead, TakesEditedMarksAndTotalsAsTheyStand) {
    const std::string line = formatSavedGame(sealedGame(50, {1}));
    auto f = fieldsOf(line.substr(0, line.size() - 2));
    f[3 + 40] = "1";
    f[84] = "777";
    const SavedGameRead r = parseSavedGame(joinFields(f), kS, kC);
    ASSERT_TRUE(r.game);
    EXPECT_EQ(r.game->checks[40], checkon);
    EXPECT_EQ(r.game->coinsout, 777);
}

// A true game saved with 0 credits is sound but holds nothing to continue;
// zeroed credits under the seals of others are an altered file.
TEST(SavedGameRead, AGameWithNoCreditsIsNotGiven) {
    const SavedGameRead none = parseSavedGame(formatSavedGame(sealedGame(0, {1, 2})), kS, kC);
    EXPECT_FALSE(none.game);
    EXPECT_EQ(none.problem, SavedGameProblem::NoCredits);
}

TEST(SavedGameRead, RefusesNegativeCreditsEvenWithMatchingSeals) {
    const SavedGameRead r = parseSavedGame(formatSavedGame(sealedGame(-50)), kS, kC);
    EXPECT_FALSE(r.game);
    EXPECT_EQ(r.problem, SavedGameProblem::BadValue);
}

TEST(SavedGameRead, EmptyTextHasTooFewValues) {
    EXPECT_EQ(parseSavedGame("", kS, kC).problem, SavedGameProblem::TooFewValues);
    EXPECT_EQ(parseSavedGame("\r\n\r\n", kS, kC).problem, SavedGameProblem::TooFewValues);
}

// Games whose numbers need more than 15 digits cannot be written faithfully.
TEST(SavedGameFormat, KnowsWhichGamesFitTheFile) {
    EXPECT_TRUE(fitsSavedGame(sealedGame(50)));
    EXPECT_TRUE(fitsSavedGame(sealedGame(7e9)));
    EXPECT_TRUE(fitsSavedGame(sealedGame(1e10)));  // 1.28137E+15: few digits, exact
    EXPECT_FALSE(fitsSavedGame(sealedGame(123456789012)));  // its second seal has 17 digits
    SavedGame s = sealedGame(50);
    s.totalbet = 1234567890123456789.0;
    EXPECT_FALSE(fitsSavedGame(s));
}

TEST(SavedGameFile, WritesReplacesAndReads) {
    fake::FakeFiles files;
    const std::string path = "/games/game.ksg";
    const SavedGame first = sealedGame(50, {1, 80});
    ASSERT_TRUE(writeSavedGameFile(files, path, first));
    EXPECT_EQ(files.contents[path], formatSavedGame(first));

    const SavedGame second = sealedGame(75, {4});
    ASSERT_TRUE(writeSavedGameFile(files, path, second));
    const auto text = readSavedGameFile(files, path);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, formatSavedGame(second));
    EXPECT_EQ(files.contents.size(), 1u);
}

TEST(SavedGameFile, FailuresAreTold) {
    fake::FakeFiles files;
    files.refused.insert("/games/locked.ksg");
    EXPECT_FALSE(writeSavedGameFile(files, "/games/locked.ksg", sealedGame(50)));
    EXPECT_FALSE(writeSavedGameFile(files, "", sealedGame(50)));
    EXPECT_TRUE(files.contents.empty());

    EXPECT_FALSE(readSavedGameFile(files, "/games/missing.ksg"));
    EXPECT_FALSE(readSavedGameFile(files, ""));
}

// Only the start of a file is read: a game followed by any amount of blanks
// loads, and a value that the limit cuts through is not read as its first
// digits.
TEST(SavedGameFile, ReadsOnlyTheStartOfALargeFile) {
    fake::FakeFiles files;
    const SavedGame game = sealedGame(50, {3});
    const std::string line = formatSavedGame(game);
    files.contents["padded.ksg"] = line + std::string(70 * 1024, ' ') + "\r\n" + std::string(1 << 20, 'x');
    const auto text = readSavedGameFile(files, "padded.ksg");
    ASSERT_TRUE(text);
    EXPECT_EQ(files.limits, std::vector<std::size_t>{kSavedGameReadLimit + 1}) << "no more is asked of the file";
    EXPECT_EQ(text->size(), kSavedGameReadLimit);
    const SavedGameRead read = parseSavedGame(*text, kS, kC);
    ASSERT_TRUE(read.game);
    EXPECT_EQ(*read.game, game);

    // The last total, 12345, straddles the limit with "12" inside it.
    auto f = fieldsOf(line.substr(0, line.size() - 2));
    const std::string head = joinFields(std::vector<std::string>(f.begin(), f.end() - 1)) + ",";
    files.contents["cut.ksg"] = head + std::string(kSavedGameReadLimit - head.size() - 2, ' ') + "12345\r\n";
    const auto cutText = readSavedGameFile(files, "cut.ksg");
    ASSERT_TRUE(cutText);
    EXPECT_EQ(parseSavedGame(*cutText, kS, kC).problem, SavedGameProblem::TooFewValues);
}

}  // namespace
}  // namespace keno
