// Tickets brought back from an edited settings store or saved-game file, with
// marks other than 0 and 1 or more than 10 of them, thinned by clicks until
// the clicks' running count says something else than the marks. Every road
// to a deal checks and pays the marks themselves: a ticket outside the
// table is refused before any credit moves, and one inside it is paid by
// its own row.

#include <string>
#include <tuple>
#include <vector>

#include "board_fixture.h"
#include "common/numbers.h"
#include "shell/autoplayform.h"
#include "shell/options.h"

namespace keno::testing {
namespace {

struct Mark {
    int spot;
    Single value;
};

struct TicketCase {
    const char* name;
    std::vector<Mark> marks;  // restored
    std::vector<int> clicks;  // then clicked, after the turn's first coin
    std::string label;        // what spots_marked reads before the deal
    bool plays;               // 2 to 10 marks of exactly 1
};

std::vector<Mark> ones(int from, int to) {
    std::vector<Mark> out;
    for (int n = from; n <= to; ++n) out.push_back({n, checkon});
    return out;
}

std::vector<int> spots(int from, int to) {
    std::vector<int> out;
    for (int n = from; n <= to; ++n) out.push_back(n);
    return out;
}

std::vector<Mark> odd() {
    std::vector<Mark> out = ones(1, 9);
    out.insert(out.end(), {{10, 2.0f}, {11, 0.5f}, {12, -1.0f}});
    return out;
}

// A click that takes a mark away is never refused, so the count follows the
// marks down: 35 clicks leave 45 of each, 70 leave a ticket of 10 (1 to 5
// and 76 to 80).
const TicketCase kTickets[] = {
    {"NoMarks", {}, {}, "0", false},
    {"OneMark", ones(1, 1), {}, "1", false},
    {"AllEighty", ones(1, 80), {}, "80", false},
    {"ThinnedToFortyFive", ones(1, 80), spots(1, 35), "45", false},
    {"ThinnedToTen", ones(1, 80), spots(6, 75), "10", true},
    // 2 comes down to 1 and is marked; 0.5 and -1 never reach 0: the count
    // reads 6 over 10 marks.
    {"MarksTwoHalfAndMinusOne", odd(), {10, 11, 12}, "6", true},
    {"Eleven", ones(1, 11), {}, "11", false},
};

void PrintTo(const TicketCase& c, std::ostream* os) { *os << c.name; }

enum class Road { Start, Play4, Go };

struct RoadCase {
    const char* name;
    Road road;
};

// Every road answers a ticket it cannot play alike.
const RoadCase kRoads[] = {{"Start", Road::Start}, {"Play4", Road::Play4}, {"Go", Road::Go}};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

class RestoredTicket : public BoardTest, public ::testing::WithParamInterface<std::tuple<TicketCase, RoadCase>> {
protected:
    void SetUp() override {
        w.registry.get<Options>();
        g.soundflag = soundsilent;
    }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : fake.dialogs.messages) out.push_back(m.text);
        return out;
    }
};

TEST_P(RestoredTicket, IsCheckedAndPaidByItsMarks) {
    const auto& [ticket, road] = GetParam();
    for (const Mark& m : ticket.marks) g.checks[static_cast<std::size_t>(m.spot)] = m.value;
    g.spotsmarked = 0;
    Board& b = load(gameresumed, 50);
    b.show();
    b.click("betone");
    for (int n : ticket.clicks) b.click("c" + std::to_string(n));
    ASSERT_EQ(caption("spots_marked"), ticket.label);
    fake.dialogs.messages.clear();

    // Every deal draws 1 to 5 and 36 to 50: a thinned ticket looked up by a
    // count of 10 would have 15 hits, past the table's end.
    std::vector<int> drawn = spots(1, 5);
    for (int n : spots(36, 50)) drawn.push_back(n);
    for (int deal = 0; deal < 2; ++deal) scriptDraw(drawn);
    const Double credits = g.credits;
    const Integer coinsin = g.coinsin;
    switch (road.road) {
    case Road::Start:
        b.click("start_button");
        break;
    case Road::Play4:
        b.click("play4_button");
        break;
    case Road::Go: {
        AutoplayForm& form = w.registry.get<AutoplayForm>();
        form.control("repeattext").setText("2");
        form.control("bettext").setText("4");
        form.click("gobutton");
        break;
    }
    }

    if (!ticket.plays) {
        ASSERT_EQ(fake.dialogs.messages.size(), 1u) << ::testing::PrintToString(messageTexts());
        EXPECT_EQ(fake.dialogs.messages[0].text, "Please Choose From 2-10 Spots");
        EXPECT_EQ(fake.dialogs.messages[0].title, "Dudav Aduriva");
        EXPECT_EQ(g.credits, credits);
        EXPECT_EQ(g.coinsin, coinsin);
        EXPECT_EQ(g.totalbet, 0);
        EXPECT_EQ(g.totaldeals, 0);
        EXPECT_EQ(caption("credits_label"), plainText(credits));
        return;
    }
    // 5 hits on 10 marks pay 5 a coin (a 6-spot ticket would pay 95).
    EXPECT_GT(g.totalbet, 0);
    EXPECT_EQ(g.coinsout, 5 * g.totalbet);
    EXPECT_EQ(g.credits, 50 - g.totalbet + g.coinsout);
    if (road.road == Road::Go)
        EXPECT_EQ(messageTexts(), std::vector<std::string>{"Your Have Won 32 Credits"});
    else
        EXPECT_TRUE(fake.dialogs.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Tickets, RestoredTicket,
                         ::testing::Combine(::testing::ValuesIn(kTickets), ::testing::ValuesIn(kRoads)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace keno::testing
