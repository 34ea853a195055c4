// The draw of a deal: its order for known fractions, and its fairness with
// the game's own generator.

#include <array>
#include <memory>

#include "board_fixture.h"
#include "common/random.h"

namespace keno::testing {
namespace {

class DrawTest : public BoardTest {
protected:
    void SetUp() override {
        g.soundflag = soundsilent;
        loadTicket({}, 100);
    }

    std::vector<int> dealWithFractions(double f) {
        fake.random.script.assign(kSpots, f);
        g.coinsin = 1;
        fake.clearTimeline();
        board().go();
        EXPECT_TRUE(fake.random.script.empty()) << "the draw takes one fraction for each of the 80 numbers";
        return revealed();
    }
};

// Just below 1 every step takes the top of the pool: 80 first, then down.
TEST_F(DrawTest, FractionsJustBelowOneDrawFromTheTop) {
    EXPECT_EQ(dealWithFractions(0.999999), (std::vector<int>{80, 79, 78, 77, 76, 75, 74, 73, 72, 71, 70, 69, 68, 67,
                                                             66, 65, 64, 63, 62, 61}));
}

// At 0 every step takes the bottom, which the top then refills.
TEST_F(DrawTest, FractionsOfZeroTakeTheBottomAndRefillItFromTheTop) {
    EXPECT_EQ(dealWithFractions(0.0), (std::vector<int>{1, 80, 79, 78, 77, 76, 75, 74, 73, 72, 71, 70, 69, 68, 67,
                                                        66, 65, 64, 63, 62}));
}

TEST_F(DrawTest, FractionsOfOneHalfTakeTheMiddle) {
    EXPECT_EQ(dealWithFractions(0.5), (std::vector<int>{41, 40, 79, 39, 77, 38, 75, 37, 73, 36, 71, 35, 69, 34, 67,
                                                        33, 65, 32, 63, 31}));
}

// Records the order in which the drawn-number tiles light up.
class TileOrder final : public ViewFactory {
public:
    std::vector<int> lit;

    std::unique_ptr<FormView> create(Form&) override { return std::make_unique<View>(*this); }

private:
    struct View final : FormView {
        explicit View(TileOrder& o) : order(o) {}
        void controlChanged(const Control& c, Prop p) override {
            if (p == Prop::Picture && c.name()[0] == 'd' && !c.picture().empty())
                order.lit.push_back(std::stoi(c.name().substr(1)));
        }
        void repaintControl(const Control&) override {}
        void formChanged(FormProp) override {}
        void repaintForm() override {}
        TileOrder& order;
    };
};

// The chi-square statistic of observed counts against equal expectations,
// each count's variance being `variance`.
double chiSquare(const std::array<long, kSpots + 1>& counts, double expected, double variance) {
    double sum = 0;
    for (int n = 1; n <= kSpots; ++n) {
        const double d = static_cast<double>(counts[static_cast<std::size_t>(n)]) - expected;
        sum += d * d / variance;
    }
    return sum;
}

// Deals many times with the game's generator (fixed start-up entropy, so
// the run repeats exactly) and tests at the 99% level, with 79 degrees of
// freedom, that every number is equally likely to come first and to be
// among the 20 shown. The clock stands still, so every deal is seeded
// with the same date and time, as deals within one tick are.
TEST(DrawFairness, EveryNumberIsEquallyLikelyFirstAndAmongTheTwenty) {
    constexpr double kChiSquare99 = 111.144;  // 99% point of chi-square with 79 degrees of freedom
    constexpr int kDeals = 24000;

    fake::FakePlatform fake;
    SeededRandom random(0x5eed5eedULL);
    TileOrder order;
    Platform platform{fake.clock, fake.pump,  fake.sound, random,        fake.dialogs, fake.printer,
                      fake.display, fake.screen, fake.store, fake.files, fake.program, fake.locale, &order};
    Global g;
    g.gametype = gameresumed;
    g.soundflag = soundsilent;
    g.credits = 1e9;
    Registry registry(g, platform);
    Board& board = registry.get<Board>();

    std::array<long, kSpots + 1> first{};
    std::array<long, kSpots + 1> shown{};
    for (int deal = 0; deal < kDeals; ++deal) {
        order.lit.clear();
        g.coinsin = 1;
        board.go();
        ASSERT_EQ(order.lit.size(), 20u);
        ++first[static_cast<std::size_t>(order.lit.front())];
        for (int n : order.lit) ++shown[static_cast<std::size_t>(n)];
    }

    // Which number comes first: one of 80, a multinomial count.
    const double p1 = 1.0 / kSpots;
    EXPECT_LT(chiSquare(first, kDeals * p1, kDeals * p1), kChiSquare99);
    EXPECT_GT(first[80], 0);
    // Among the 20: 20 of 80 drawn without replacement, so each count's
    // variance is N p (1 - p) and the counts share the constraint of a
    // fixed total; scaled by 80/79 the statistic is again chi-square(79).
    const double p20 = 20.0 / kSpots;
    EXPECT_LT(chiSquare(shown, kDeals * p20, kDeals * p20 * (1 - p20) * kSpots / (kSpots - 1)), kChiSquare99);
}

}  // namespace
}  // namespace keno::testing
