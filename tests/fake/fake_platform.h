#pragma once
// A platform for the core tests: a fake clock that makes long waits take no
// time, scripted answers to dialogs, actions run "during a wait", and one
// timeline of what was played, shown, repainted and asked, in order.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/form.h"
#include "common/global.h"
#include "common/ports.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/view.h"

namespace keno::fake {

class FakePlatform;

class FakeClock final : public Clock {
public:
    std::int64_t now = 1000;
    double day = 46000;
    double seconds = 43200.25;
    std::int64_t ticks() override { return now; }
    double dayNumber() override { return day; }
    double secondsSinceMidnight() override { return seconds; }
};

class FakePump final : public EventPump {
public:
    explicit FakePump(FakePlatform& p) : platform_(p) {}
    void processEvents(std::int64_t deadline) override;
    int calls = 0;
    // Actions run one per call, in order, as if the player acted during a wait.
    std::deque<std::function<void()>> actions;
    // When true (the default) a call moves the clock to the wait's end, so a
    // wait of any length takes one call and no real time.
    bool jumpToDeadline = true;
    std::int64_t step = 1;  // otherwise each call moves the clock by this much

private:
    FakePlatform& platform_;
};

class FakeSound final : public SoundPlayer {
public:
    explicit FakeSound(FakePlatform& p) : platform_(p) {}
    void playSync(const std::string& file) override;
    std::vector<std::string> played;
    std::int64_t lengthMs = 100;  // each sound moves the clock this far

private:
    FakePlatform& platform_;
};

class FakeRandom final : public RandomSource {
public:
    void reseed(double seed) override;
    double next() override;
    std::vector<double> seeds;
    // Fractions handed out in order; when empty, a fixed-seed generator.
    std::deque<double> script;

private:
    SeededRandom fallback_{12345};
};

class FakeDialogs final : public Dialogs {
public:
    explicit FakeDialogs(FakePlatform& p) : platform_(p) {}
    MsgResult message(const MessageSpec& box) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title) override;
    std::optional<std::string> openFile(const std::string& filter) override;
    std::optional<std::string> saveFile(const std::string& filter) override;
    std::optional<int> printerCopies() override;

    std::vector<MessageSpec> messages;
    std::deque<MsgResult> answers;                 // default: Ok, or No for Yes/No
    std::function<void(const MessageSpec&)> onMessage;  // runs while the box is up
    std::deque<std::optional<std::string>> inputs;
    std::deque<std::optional<std::string>> files;
    std::vector<std::string> filters;
    std::deque<std::optional<int>> copies;

private:
    FakePlatform& platform_;
};

class FakePrinter final : public Printer {
public:
    bool printWindow(const Form& form, int copies) override {
        if (fault) fault();
        jobs.emplace_back(form.name(), copies);
        if (ok) printed.insert(printed.end(), static_cast<std::size_t>(copies), form.name());
        return ok;
    }
    std::vector<std::pair<std::string, int>> jobs;  // window, copies
    std::vector<std::string> printed;               // one entry per page that came out
    bool ok = true;
    std::function<void()> fault;  // runs before each job, and may throw
};

class FakeDisplay final : public Display {
public:
    bool changeMode(int width, int height) override {
        changes.push_back({width, height});
        return ok;
    }
    void restoreMode() override { ++restores; }
    std::vector<std::pair<int, int>> changes;
    int restores = 0;
    bool ok = true;
};

class FakeScreen final : public Screen {
public:
    int w = 1024, h = 768;
    int width() override { return w; }
    int height() override { return h; }
};

class FakeStore final : public SettingsStore {
public:
    StoreSnapshot snapshot(std::string_view app) override;
    void setAll(std::string_view app, std::span<const StoreValue> batch) override;
    using SettingsStore::get;
    using SettingsStore::set;
    // Keys as "app/section/key", lower-cased.
    std::map<std::string, std::string> values;
    bool failWrites = false;
    // How many looks at the store were taken, each reading all of an
    // application's values.
    int reads = 0;
    // How many writes reached the store, each stored whole.
    int commits = 0;
    static std::string path(std::string_view app, std::string_view section, std::string_view key);
};

// Files held in memory by path: core tests never touch the disk.
class FakeFiles final : public Files {
public:
    std::optional<std::string> read(const std::string& path, std::size_t limit) override;
    bool replace(const std::string& path, std::string_view bytes) override;
    std::map<std::string, std::string> contents;
    // Paths whose replacement fails, as a full disk or a read-only file would.
    std::set<std::string> refused;
    // How many bytes each read asked for at most, in order.
    std::vector<std::size_t> limits;
};

class FakeProgram final : public Program {
public:
    void end() override { ended = true; }
    bool ended = false;
};

// The player's regional settings: English forms unless a test picks others.
class FakeLocale final : public Locale {
public:
    NumberSeparators separators() override { return numbers; }
    NumberSeparators numbers;
};

// Separators as the toolkit reports them for three regions; the French
// digit groups are split by a narrow no-break space.
inline const NumberSeparators kEnglish{",", "."};
inline const NumberSeparators kGerman{".", ","};
inline const NumberSeparators kFrench{"\xE2\x80\xAF", ","};

// Records what the windows ask of their views, into the shared timeline.
class RecordingViews final : public ViewFactory {
public:
    explicit RecordingViews(FakePlatform& p) : platform_(p) {}
    std::unique_ptr<FormView> create(Form& form) override;

private:
    FakePlatform& platform_;
};

class FakePlatform {
public:
    FakePlatform();
    FakeClock clock;
    FakePump pump{*this};
    FakeSound sound{*this};
    FakeRandom random;
    FakeDialogs dialogs{*this};
    FakePrinter printer;
    FakeDisplay display;
    FakeScreen screen;
    FakeStore store;
    FakeFiles files;
    FakeProgram program;
    FakeLocale locale;
    RecordingViews views{*this};
    Platform platform;

    // One line per thing that happened: "sound deal.wav", "repaint d17",
    // "message No More Credits.", "events", "pointer hourglass", ...
    std::vector<std::string> timeline;
    void note(std::string line) { timeline.push_back(std::move(line)); }
    // Lines of the timeline that start with `prefix`.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const;
    void clearTimeline() { timeline.clear(); }
};

// A fake platform, the shared state and a registry over them.
struct World {
    FakePlatform fake;
    Global g;
    Registry registry{g, fake.platform};
};

}  // namespace keno::fake
