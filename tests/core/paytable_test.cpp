// The paytable as data: its lookup, its bounds and what it returns to the
// player over a fair draw.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "machine/paytable.h"

namespace keno {
namespace {

struct Entry {
    int spots, hits;
    double pays;
};

// Spot checks of single entries against the machine's pay glass.
TEST(Paytable, LooksUpBySpotsMarkedThenHits) {
    const Entry entries[] = {{2, 2, 12},  {3, 2, 2},     {3, 3, 43},   {4, 4, 100},   {5, 5, 800},
                             {6, 6, 1500}, {7, 7, 7560}, {7, 3, 1},    {8, 8, 8000},  {9, 9, 9000},
                             {9, 4, 1},    {10, 10, 10000}, {10, 5, 5}, {10, 9, 4700}, {2, 1, 0},
                             {1, 1, 0},    {10, 4, 0},   {5, 2, 0},    {4, 5, 0}};
    for (const Entry& e : entries)
        EXPECT_EQ(paytableEntry(e.spots - 1, e.hits - 1), e.pays) << e.spots << " spots, " << e.hits << " hits";
}

TEST(Paytable, FewerThanTwoSpotsOrHitsAndMoreHitsThanSpotsPayNothing) {
    for (int spots = 1; spots <= 10; ++spots)
        for (int hits = 1; hits <= 10; ++hits)
            if (spots < 2 || hits < 2 || hits > spots) {
                EXPECT_EQ(paytableEntry(spots - 1, hits - 1), 0) << spots << " spots, " << hits << " hits";
            }
}

TEST(Paytable, AnIndexOutsideTheTableThrowsItsOwnError) {
    const std::pair<int, int> outside[] = {{-1, 0},  {0, -1}, {10, 0}, {0, 10}, {10, 10},
                                           {11, 1}, {-1, -1}, {std::numeric_limits<int>::min(), 0},
                                           {0, std::numeric_limits<int>::max()}};
    for (auto [s, h] : outside) {
        EXPECT_THROW(paytableEntry(s, h), PaytableIndexError) << s << ", " << h;
        EXPECT_THROW(paytableEntry(s, h), std::out_of_range) << s << ", " << h;
    }
    EXPECT_NO_THROW(paytableEntry(9, 9));
    EXPECT_NO_THROW(paytableEntry(0, 0));
}

// No win counted whole can be confused with a jackpot: no entry times 1 to
// 4 coins makes exactly 600 or 601.
TEST(Paytable, WinsStayClearOfTheJackpotLimit) {
    double largestCounted = 0;
    double smallestJackpot = std::numeric_limits<double>::infinity();
    for (const PaytableRow& row : kPaytable)
        for (double pays : row)
            for (int coins = 1; coins <= 4; ++coins) {
                const double win = pays * coins;
                EXPECT_NE(win, 600);
                EXPECT_NE(win, 601);
                if (win <= 600) largestCounted = std::max(largestCounted, win);
                else smallestJackpot = std::min(smallestJackpot, win);
            }
    EXPECT_EQ(largestCounted, 560);
    EXPECT_EQ(smallestJackpot, 698);
}

double choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    double c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

// What a coin returns on average when 20 of 80 numbers are drawn fairly:
// the chance of each number of hits is hypergeometric.
double returnToPlayer(int spots) {
    const double deals = choose(80, 20);
    double sum = 0;
    for (int hits = 1; hits <= spots; ++hits)
        sum += choose(spots, hits) * choose(80 - spots, 20 - hits) / deals * paytableEntry(spots - 1, hits - 1);
    return sum;
}

TEST(Paytable, ReturnsWhatTheMachineIsRatedForOverAFairDraw) {
    const std::pair<int, double> rated[] = {{2, 72.15}, {3, 87.41}, {4, 86.14}, {5, 91.29}, {6, 99.12},
                                            {7, 93.53}, {8, 84.17}, {9, 98.48}, {10, 96.94}};
    for (auto [spots, percent] : rated) EXPECT_NEAR(returnToPlayer(spots) * 100, percent, 0.005) << spots << " spots";
    EXPECT_EQ(returnToPlayer(1), 0);
}

}  // namespace
}  // namespace keno
