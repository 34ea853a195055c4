#pragma once
// Controls as plain models. A window is declared as a table of ControlRow
// (design-time values); the Form builds one Control per row and the Qt view
// builds one widget per row from the same data.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keno {

class Form;

enum class ControlKind {
    Image,          // shows a bitmap by name at its own size; takes clicks
    Label,          // plain text
    PictureButton,  // button drawn from a face picture and a pressed picture
    Button,         // ordinary push button with a caption
    ProgressBar,
    ScrollBar,      // horizontal
    TextBox,
    CheckBox,
    OptionButton,
    Frame,          // a group box; its children name it as parent
    PictureBox,     // a drawing surface / picture holder
    Timer,          // no place on screen
    Menu,           // a menu title or entry; entries name their title as parent
    MenuSeparator,
    Line,           // x, y, w, h hold x1, y1, x2, y2
    CommonDialog,   // no place on screen; only a dialog
};

enum class Align { Left, Center, Right };

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colours the window tables use most.
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};

struct FontSpec {
    std::string_view family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The fonts the window tables share: the system sans serif, bold.
inline constexpr FontSpec kBold825{.points = 8.25, .bold = true};
inline constexpr FontSpec kBold975{.points = 9.75, .bold = true};
inline constexpr FontSpec kBold12{.points = 12, .bold = true};
inline constexpr FontSpec kBold135{.points = 13.5, .bold = true};

// One row of a window's control table.
struct ControlRow {
    std::string_view name;
    // A member of a control array: the array's name and this member's
    // place in it. Handlers take the member's index from here.
    std::string_view array{};
    int index = 0;
    ControlKind kind = ControlKind::Label;
    int x = 0, y = 0, w = 0, h = 0;
    std::string_view caption{};
    std::string_view tooltip{};
    bool visible = true;
    bool enabled = true;
    FontSpec font{};
    Align align = Align::Left;
    std::optional<Rgb> foreColor{};
    std::optional<Rgb> backColor{};   // nullopt: the toolkit's default
    bool transparent = false;         // labels: no background drawn
    bool autosize = false;            // labels: size to the text
    bool wordWrap = false;
    std::string_view picture{};       // design-time picture name
    std::string_view parent{};        // frame or menu title it belongs to
    int min = 0, max = 100, value = 0;
    int smallChange = 1, largeChange = 1;
    int interval = 0;                 // timers, in milliseconds
    bool checked = false;             // check boxes, option buttons, menu entries
    bool multiline = false;           // text boxes
    bool tabStop = true;
    int borderWidth = 1;              // lines
    bool bordered = false;            // labels, picture boxes: a single-line border around them
    bool graphical = false;           // option buttons, check boxes: drawn as push buttons;
                                      // push buttons: face painted in backColor
};

// What changed in a control. Place, font, tool tip and text colour stay as
// the row has them.
enum class Prop {
    Caption, Picture, PressedPicture, Visible, Enabled, Value, Range,
    Checked, BackColor,
};

class Control {
public:
    Control(Form& form, const ControlRow& row);

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    const ControlRow& row() const { return row_; }
    // The control array's name for a member of one, else the control's own
    // name: what a window's event table names.
    std::string_view group() const { return row_.array.empty() ? std::string_view(name_) : row_.array; }
    int index() const { return row_.index; }
    Form& form() const { return *form_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    // Text boxes keep their text in the caption.
    const std::string& text() const { return caption_; }
    void setText(std::string text) { setCaption(std::move(text)); }

    const std::string& picture() const { return picture_; }
    void setPicture(std::string name);
    const std::string& pressedPicture() const { return pressedPicture_; }
    void setPressedPicture(std::string name);

    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    int value() const { return value_; }
    // A change from code to another value runs the window's change handler,
    // as a player's change does.
    void setValue(int value);
    int min() const { return min_; }
    int max() const { return max_; }
    void setRange(int min, int max);

    bool checked() const { return checked_; }
    void setChecked(bool on);

    int left() const { return row_.x; }
    int top() const { return row_.y; }
    int width() const { return row_.w; }
    int height() const { return row_.h; }

    std::string_view toolTip() const { return row_.tooltip; }
    const FontSpec& font() const { return row_.font; }
    std::optional<Rgb> foreColor() const { return row_.foreColor; }
    std::optional<Rgb> backColor() const { return backColor_; }
    void setBackColor(Rgb c);

    // Repaint this control at once, even while a handler holds the thread.
    void refresh();
    // Give the keyboard focus to this control.
    void setFocus();

    bool isButton() const { return kind_ == ControlKind::Button || kind_ == ControlKind::PictureButton; }
    bool canFocus() const;

private:
    void changed(Prop p);

    Form* form_;
    ControlRow row_;
    std::string name_;
    ControlKind kind_;
    std::string caption_;
    std::string picture_;
    std::string pressedPicture_;
    bool visible_;
    bool enabled_;
    int value_, min_, max_;
    bool checked_;
    std::optional<Rgb> backColor_;
};

}  // namespace keno
