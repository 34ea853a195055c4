// The settings window's return percentage: credits won over credits bet, in
// the "percent" format, or a notice and "N/A" while it cannot be computed.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/global.h"
#include "common/registry.h"
#include "fake/fake_platform.h"
#include "shell/options.h"

namespace keno {
namespace {

constexpr const char* kNotYet = "Return percentage not available yet.";
constexpr const char* kEarlier = "81.25%";  // left by an earlier game of the run

struct RateCase {
    double coinsout;
    double totalbet;
    std::optional<std::string> percent;  // nothing: not computable
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << c.coinsout << " won / " << c.totalbet << " bet"; }

class ReturnRateTable : public ::testing::TestWithParam<RateCase> {
protected:
    fake::World w;
};

TEST_P(ReturnRateTable, ShowsThePercentageOrSaysItIsNotAvailable) {
    const RateCase& c = GetParam();
    w.g.coinsout = c.coinsout;
    w.g.totalbet = c.totalbet;
    w.g.returnpercent = kEarlier;
    Options& options = w.registry.get<Options>();
    options.control("payrate").setCaption("before");
    std::string payrateWhileAsked;
    w.fake.dialogs.onMessage = [&](const MessageSpec&) { payrateWhileAsked = options.control("payrate").caption(); };

    options.returnrate();

    if (c.percent) {
        EXPECT_EQ(w.g.returnpercent, *c.percent);
        EXPECT_EQ(options.control("payrate").caption(), *c.percent);
        EXPECT_TRUE(w.fake.dialogs.messages.empty());
    } else {
        ASSERT_EQ(w.fake.dialogs.messages.size(), 1u);
        const MessageSpec& m = w.fake.dialogs.messages[0];
        EXPECT_EQ(m.text, kNotYet);
        EXPECT_EQ(m.title, kAppTitle);
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
        EXPECT_EQ(payrateWhileAsked, "before") << "N/A is shown only once the notice is dismissed";
        EXPECT_EQ(options.control("payrate").caption(), "N/A");
        EXPECT_EQ(w.g.returnpercent, kEarlier) << "the last percentage computed is kept";
    }
    // The totals are only read.
    EXPECT_EQ(w.g.coinsout, c.coinsout);
    EXPECT_EQ(w.g.totalbet, c.totalbet);
}

INSTANTIATE_TEST_SUITE_P(
    ReturnRate, ReturnRateTable,
    ::testing::Values(RateCase{95, 100, "95.00%"}, RateCase{1, 3, "33.33%"}, RateCase{2, 3, "66.67%"},
                      RateCase{250, 100, "250.00%"}, RateCase{100, 100, "100.00%"}, RateCase{12, 40, "30.00%"},
                      RateCase{1, 8, "12.50%"}, RateCase{60012, 60000, "100.02%"},
                      RateCase{1234567, 1000, "123456.70%"},
                      // The tests are "not zero", not "above zero".
                      RateCase{10, -20, "-50.00%"}, RateCase{-4, 8, "-50.00%"},
                      RateCase{0, 100, std::nullopt}, RateCase{100, 0, std::nullopt},
                      RateCase{0, 0, std::nullopt}, RateCase{-0.0, 5, std::nullopt}));

// The statistics panel may be hidden: payrate is written all the same, and
// nothing else on the window changes.
TEST(ReturnRate, WritesOnlyPayrateWhetherOrNotThePanelShows) {
    fake::World w;
    w.g.coinsout = 19;
    w.g.totalbet = 20;
    Options& options = w.registry.get<Options>();
    ASSERT_FALSE(options.control("statsframe").visible());
    w.fake.clearTimeline();
    options.returnrate();
    EXPECT_EQ(options.control("payrate").caption(), "95.00%");
    EXPECT_EQ(w.fake.linesStartingWith("set "), std::vector<std::string>{"set payrate.caption 95.00%"});
    EXPECT_FALSE(options.control("statsframe").visible());
}

// A second call after the totals have grown replaces the earlier figure.
TEST(ReturnRate, FollowsTheTotals) {
    fake::World w;
    Options& options = w.registry.get<Options>();
    w.g.coinsout = 1;
    w.g.totalbet = 4;
    options.returnrate();
    EXPECT_EQ(w.g.returnpercent, "25.00%");
    w.g.coinsout = 0;
    options.returnrate();
    EXPECT_EQ(options.control("payrate").caption(), "N/A");
    EXPECT_EQ(w.g.returnpercent, "25.00%");
    w.g.coinsout = 3;
    options.returnrate();
    EXPECT_EQ(w.g.returnpercent, "75.00%");
    EXPECT_EQ(options.control("payrate").caption(), "75.00%");
}

}  // namespace
}  // namespace keno
