/*
 * Provides the behaviour behind the fake platform's parts, each of which records what it was asked
 * into its own lists and, for most, a line in the shared timeline. Waits, sounds and dialogs pop
 * scripted entries from the front of their deques and fall back to a fixed default once a deque
 * runs dry. Time moves only through the pump and the sound player, which both push the fake clock
 * forward. Windows get a recording view whose changes appear in the same timeline, so a test can
 * check the order of sounds, repaints and messages.
 */
#include "fake_platform.h"

#include <algorithm>

namespace keno::fake {

void FakePump::processEvents(std::int64_t deadline) {
    ++calls;
    platform_.note("events");
    // The queued action runs before the clock moves, so whatever it does still happens inside the
    // wait.
    if (!actions.empty()) {
        auto action = std::move(actions.front());
        actions.pop_front();
        action();
    }
    // Taking the max keeps the clock from going back: with now at 1000 and a deadline of 900, the
    // clock stays at 1000.
    if (jumpToDeadline)
        platform_.clock.now = std::max(platform_.clock.now, deadline);
    else
        platform_.clock.now += step;
}

void FakeSound::playSync(const std::string& file) {
    played.push_back(file);
    platform_.note("sound " + file);
    platform_.clock.now += lengthMs;
}

void FakeRandom::reseed(double seed) {
    seeds.push_back(seed);
    fallback_.reseed(seed);
}

double FakeRandom::next() {
    // Scripted fractions come first; only once the script is used up does the seeded fallback
    // produce values.
    if (script.empty()) return fallback_.next();
    const double f = script.front();
    script.pop_front();
    return f;
}

MsgResult FakeDialogs::message(const MessageSpec& box) {
    messages.push_back(box);
    platform_.note("message " + box.text);
    // onMessage runs before an answer is chosen, so it can still push to answers and have that
    // answer returned.
    if (onMessage) onMessage(box);
    if (!answers.empty()) {
        const MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    // With nothing scripted, a Yes/No box answers No and any other box answers Ok.
    return box.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
}

std::optional<std::string> FakeDialogs::inputBox(const std::string& prompt, const std::string&) {
    platform_.note("input " + prompt);
    if (inputs.empty()) return std::nullopt;
    auto r = inputs.front();
    inputs.pop_front();
    return r;
}

std::optional<std::string> FakeDialogs::openFile(const std::string& filter) {
    // Open and save share one files deque and one filters list, so a test scripts paths in the
    // order the dialogs appear.
    filters.push_back(filter);
    platform_.note("open-file");
    if (files.empty()) return std::nullopt;
    auto r = files.front();
    files.pop_front();
    return r;
}

std::optional<std::string> FakeDialogs::saveFile(const std::string& filter) {
    filters.push_back(filter);
    platform_.note("save-file");
    if (files.empty()) return std::nullopt;
    auto r = files.front();
    files.pop_front();
    return r;
}

std::optional<int> FakeDialogs::printerCopies() {
    platform_.note("printer-dialog");
    if (copies.empty()) return std::nullopt;
    auto r = copies.front();
    copies.pop_front();
    return r;
}

std::string FakeStore::path(std::string_view app, std::string_view section, std::string_view key) {
    return foldStoreName(app) + "/" + foldStoreName(section) + "/" + foldStoreName(key);
}

StoreSnapshot FakeStore::snapshot(std::string_view app) {
    ++reads;
    // Dropping the last character of the prefix keeps the slash after the app. A key stored as
    // "keno/game/bet" then leaves "game/bet", which splits at its first slash into section "game"
    // and key "bet".
    const std::string prefix = path(app, "", "");  // "app//"
    const std::string_view mine(prefix.data(), prefix.size() - 1);
    StoreSnapshot all;
    for (const auto& [name, value] : values) {
        if (name.compare(0, mine.size(), mine) != 0) continue;
        const std::string_view rest = std::string_view(name).substr(mine.size());
        const std::size_t slash = rest.find('/');
        if (slash != std::string_view::npos) all.put(rest.substr(0, slash), rest.substr(slash + 1), value);
    }
    return all;
}

void FakeStore::setAll(std::string_view app, std::span<const StoreValue> batch) {
    if (failWrites) throw StoreError("the settings store cannot be written");
    for (const StoreValue& v : batch) values[path(app, v.section, v.key)] = v.value;
    ++commits;
}

std::optional<std::string> FakeFiles::read(const std::string& path, std::size_t limit) {
    // The limit is recorded even when the path is absent; a present file is cut to its first limit
    // bytes.
    limits.push_back(limit);
    const auto it = contents.find(path);
    if (it == contents.end()) return std::nullopt;
    return it->second.substr(0, limit);
}

bool FakeFiles::replace(const std::string& path, std::string_view bytes) {
    // A refused path leaves any earlier contents unchanged.
    if (refused.count(path) != 0) return false;
    contents[path] = std::string(bytes);
    return true;
}

namespace {

const char* propName(Prop p) {
    switch (p) {
        case Prop::Caption: return "caption";
        case Prop::Picture: return "picture";
        case Prop::PressedPicture: return "pressed";
        case Prop::Visible: return "visible";
        case Prop::Enabled: return "enabled";
        case Prop::Value: return "value";
        case Prop::Range: return "range";
        case Prop::Checked: return "checked";
        case Prop::BackColor: return "backcolor";
    }
    // Reached only for a value outside the listed cases.
    return "?";
}

class RecordingView final : public FormView {
public:
    RecordingView(FakePlatform& p, Form& f) : platform_(p), form_(f) {}
    void controlChanged(const Control& c, Prop prop) override {
        std::string line = std::string("set ") + c.name() + "." + propName(prop);
        // Only caption, picture, enabled and visible carry their new value in the line; other
        // properties record just their name.
        if (prop == Prop::Caption) line += " " + c.caption();
        if (prop == Prop::Picture) line += " " + c.picture();
        if (prop == Prop::Enabled) line += c.enabled() ? " on" : " off";
        if (prop == Prop::Visible) line += c.visible() ? " on" : " off";
        platform_.note(line);
    }
    void repaintControl(const Control& c) override { platform_.note("repaint " + c.name()); }
    void formChanged(FormProp prop) override {
        if (prop == FormProp::Pointer)
            platform_.note(form_.pointer() == Pointer::Hourglass ? "pointer hourglass" : "pointer default");
        if (prop == FormProp::Focus) platform_.note("focus " + form_.focus());
        if (prop == FormProp::Visible) platform_.note(form_.name() + (form_.visible() ? " shown" : " hidden"));
    }
    void repaintForm() override { platform_.note("repaint " + form_.name()); }

private:
    FakePlatform& platform_;
    Form& form_;
};

}  // namespace

std::unique_ptr<FormView> RecordingViews::create(Form& form) {
    return std::make_unique<RecordingView>(platform_, form);
}

// platform is declared after every part in the header, so each part is already built when it is
// bound here.
FakePlatform::FakePlatform()
    : platform{clock, pump, sound, random, dialogs, printer, display, screen, store, files, program, locale, &views} {}

std::vector<std::string> FakePlatform::linesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    // rfind from position 0 matches only when the line begins with prefix.
    for (const auto& line : timeline)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

}  // namespace keno::fake
