#pragma once
// What the game needs of the machine it runs on. The Qt platform implements
// these in src/qt; the tests implement them with a fake.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "errors.h"
#include "numbers.h"
#include "store_snapshot.h"

namespace keno {

class Form;

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from a monotonic 64-bit counter.
    virtual std::int64_t ticks() = 0;
    // Today as a whole day number.
    virtual double dayNumber() = 0;
    // Seconds since midnight with their fraction, at the clock's full resolution.
    virtual double secondsSinceMidnight() = 0;
};

class EventPump {
public:
    virtual ~EventPump() = default;
    // Handle the window events that are pending. `deadline` (in ticks) is the
    // end of the wait that is calling: an implementation may block for new
    // events until shortly before it rather than return at once.
    virtual void processEvents(std::int64_t deadline) = 0;
};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays a WAV file by name and returns when it has ended. A file that is
    // missing or cannot be decoded plays the default sound instead.
    virtual void playSync(const std::string& file) = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed(double seed) = 0;
    // The next fraction, 0 <= f < 1.
    virtual double next() = 0;
};

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Information, Exclamation, Question, Critical };
enum class MsgResult { Ok, Yes, No };

struct MessageSpec {
    std::string text;
    std::string title;  // never empty by the time it reaches the port
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    bool systemModal = false;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgResult message(const MessageSpec& box) = 0;
    // nullopt when cancelled.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title) = 0;
    // filter as "Text (*.ksg)|*.ksg"; nullopt when cancelled.
    virtual std::optional<std::string> openFile(const std::string& filter) = 0;
    virtual std::optional<std::string> saveFile(const std::string& filter) = 0;
    // Number of copies, or nullopt when cancelled.
    virtual std::optional<int> printerCopies() = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Sends the image of the window's client area as one job of `copies`
    // pages, so that a printer and a file alike get every copy; false on
    // failure.
    virtual bool printWindow(const Form& form, int copies) = 0;
};

class Display {
public:
    virtual ~Display() = default;
    // Switches the display to width x height; false when it cannot.
    virtual bool changeMode(int width, int height) = 0;
    // Returns the display to the size measured at start.
    virtual void restoreMode() = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual int width() = 0;
    virtual int height() = 0;
};

// A settings store that cannot be written.
struct StoreError : std::runtime_error, GameError {
    using std::runtime_error::runtime_error;
    const char* what() const noexcept override { return std::runtime_error::what(); }
};

// One value of a write to the settings store.
struct StoreValue {
    std::string section;
    std::string key;
    std::string value;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // All of an application's values, read from the store in one look.
    // Names are compared without regard to case. A store that cannot be
    // read gives no values.
    virtual StoreSnapshot snapshot(std::string_view app) = 0;
    // Stores all the values as one: afterwards, even after the program is
    // killed part-way, the store holds either all of them or none. Throws
    // StoreError when they cannot be written; the store then holds what it
    // held before.
    virtual void setAll(std::string_view app, std::span<const StoreValue> values) = 0;

    // One value, from a look of its own; a missing key gives "".
    std::string get(std::string_view app, std::string_view section, std::string_view key) {
        return snapshot(app).get(section, key);
    }
    void set(std::string_view app, std::string_view section, std::string_view key, std::string_view value) {
        const StoreValue one{std::string(section), std::string(key), std::string(value)};
        setAll(app, std::span<const StoreValue>(&one, 1));
    }
};

// Files of the player's choosing (saved games), read and replaced whole.
class Files {
public:
    virtual ~Files() = default;
    // At most `limit` bytes from the start of the file; nullopt when it is
    // missing, cannot be read, or is not a regular file. What is at the path
    // is opened without waiting and looked at before anything is read, so a
    // pipe, a device or a folder gives nullopt at once, never waiting for a
    // writer.
    virtual std::optional<std::string> read(const std::string& path, std::size_t limit) = 0;
    // Replaces the file with `bytes` in one step: a kill at any moment
    // leaves the old file or the new one whole, and nothing half-written
    // beside it. A link stays a link, and the file it leads to is replaced.
    // Anything but a regular file at the path (a pipe, a folder) and a file
    // marked read-only are refused, a pipe without being opened. False on
    // any failure, a full disk or a file size limit among them: true only
    // once every byte is in the new file and it has replaced the old one;
    // otherwise the old file is untouched.
    virtual bool replace(const std::string& path, std::string_view bytes) = 0;
};

class Program {
public:
    virtual ~Program() = default;
    // Ends the program at once.
    virtual void end() = 0;
};

// The player's regional settings, as the machine's environment gives them.
class Locale {
public:
    virtual ~Locale() = default;
    // The separators of the player's number forms: digit patterns, the
    // return percentage and whole numbers typed in or stored. Plain decimal
    // text keeps "." whatever they are.
    virtual NumberSeparators separators() = 0;
};

class ViewFactory;

// The platform handed to the windows.
struct Platform {
    Clock& clock;
    EventPump& pump;
    SoundPlayer& sound;
    RandomSource& random;
    Dialogs& dialogs;
    Printer& printer;
    Display& display;
    Screen& screen;
    SettingsStore& store;
    Files& files;
    Program& program;
    Locale& locale;
    ViewFactory* views = nullptr;  // none in core tests
};

}  // namespace keno
