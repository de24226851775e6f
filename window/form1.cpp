/*
 * Builds the window of a calculator that relates molarity, volume, MW and mass, and keeps one of
 * them, the quantity solved for, in line with the other three. A "CALCOLA" button, an edited box
 * or a new unit can lead to one of four calculation procedures, which reads the boxes and units,
 * applies a rule from calc and hands the outcome to write_outcome. Writing a box runs its change
 * handler, so one calculation can start another inside itself. For that reason
 * record_.ultimo_calcolo, which the handlers consult, must change only after the write. The
 * "CALCOLA" buttons also step a slideshow.
 */
#include "form1.h"

#include <QApplication>
#include <QBitmap>
#include <QButtonGroup>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QShowEvent>

#include "picture_button.h"
#include "picture_file.h"
#include "runtime.h"

using calc::Quantity;

namespace {

// Red is the low byte: 0x00C0E0FF means red 255, green 224, blue 192. QColor reads such a number
// the other way round, so these constants have to pass through runtime::windows_colour.
constexpr std::uint32_t input_colour = 0x00C0E0FF;
constexpr std::uint32_t highlight_colour = 0x0080FFFF;
constexpr std::uint32_t window_colour = 0x00C0C0C0;
constexpr std::uint32_t calcola_colour = 0x00E0E0E0;
constexpr std::uint32_t stop_colour = 0x00C0C0C0;
// Red 192, green 255, blue 255. Pixels of this colour in the stop picture are masked out and let
// the button show through.
constexpr std::uint32_t stop_mask_colour = 0x00FFFFC0;

// Places and sizes are written in twips, all multiples of 15, so that at
// 96 dots per inch (15 twips to the pixel) each is a whole number of pixels.
QRect from_twips(int left, int top, int width, int height) {
    // Integer division drops a remainder. The MW frame, at 6510, 210 and sized 2070 by 1755, lands
    // at pixel 434, 14 and measures 138 by 117.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The number is both the index into text_ and calcola_ and the digit in the object names: molarita
// is 1, volume 2, mw 3 and peso 4. Renumbering the enumeration would connect boxes to the wrong
// handlers.
int code(Quantity q) { return static_cast<int>(q); }

QString caption(std::string_view text) {
    // A string_view need not end in a zero byte, so its length goes along with the pointer.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Fractions of a point matter here: at 96 dots per inch 12.75 points is 17 pixels and 8.25 points
// is 11.
QFont arial(qreal points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// The window's default font, for the controls that have none of their
// own. Every property is pinned so that a panel's caption font does not
// pass on to the controls inside it.
QFont default_font() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// A panel is filled from the Window role and a button from the Button role, so both are set and
// one function serves either kind. The other roles are kept by starting from the widget's present
// palette.
void paint_own_background(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Colours that follow the user's colour scheme: roles of the application palette.
QColor button_face() { return QApplication::palette().color(QPalette::Button); }
QColor menu_background() { return QApplication::palette().color(QPalette::Window); }
QColor inactive_border() {
    return QApplication::palette().color(QPalette::Inactive, QPalette::Window);
}

}  // namespace

// Marks a handler as running; notes it if it was already running.
class Form1::Running {
public:
    // The earlier state is saved before the flag is raised. handler_reentered is only ever set
    // here, so one nested run of the same handler stays on record.
    Running(Form1& form, Handler h) : flag_(form.running_[h]) {
        if (flag_) form.activity_.handler_reentered = true;
        was_running_ = flag_;
        flag_ = true;
    }
    // Restores the saved state instead of clearing it: after a nested run of the same handler, the
    // outer one still counts as running.
    ~Running() { flag_ = was_running_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    bool& flag_;
    bool was_running_ = false;
};

// Counts a calculation procedure while it runs.
class Form1::Calculating {
public:
    // calculations counts runs per quantity, active is the present nesting depth and most_active
    // the deepest seen. Pressing the molarity "CALCOLA" while mass is solved for runs calcola_peso
    // inside calcola_molarità, which makes the depth 2.
    Calculating(Form1& form, Quantity q) : activity_(form.activity_) {
        ++activity_.calculations[static_cast<std::size_t>(code(q))];
        ++activity_.active;
        if (activity_.active > activity_.most_active) activity_.most_active = activity_.active;
    }
    ~Calculating() { --activity_.active; }
    Calculating(const Calculating&) = delete;
    Calculating& operator=(const Calculating&) = delete;

private:
    Activity& activity_;
};

// An empty function falls back to the program's folder. The function is kept, not its answer:
// avanza_immagine calls it again for every picture.
Form1::Form1(std::function<QString()> folder, QWidget* parent)
    : QWidget(parent), folder_(folder ? std::move(folder) : runtime::program_folder) {
    build();
}

// If the window goes before its first paint, destroying background_decoding_ waits for the
// decoding to end, as a future from std::async does.
Form1::~Form1() = default;

// Controls are made first, then grouped and put in tab order, and signals are connected last.
// Connected earlier, the initial selection of the unit buttons would start calculations on a
// half-built window.
void Form1::build() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Mirevanta") + QString(3, u' ') + QStringLiteral("3.01") +
                   QString(79, u' ') + QStringLiteral("Velquor - 2001"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(581, 327);
    // Decoded while the controls are made; needed only at the first paint.
    background_decoding_ = std::async(std::launch::async, [] {
        // Returns a QImage because this runs on another thread, while a QPixmap belongs to the GUI
        // thread. paintEvent does the conversion.
        return QImage(QStringLiteral(":/pictures/background.bmp"));
    });
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.ico")));
    {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, runtime::windows_colour(window_colour));
        setPalette(palette);
    }

    const QFont normal = default_font();
    setFont(normal);
    const QFont box_font = arial(12.75);

    auto make_frame = [&](const char* name, const char* title, QRect place) {
        auto* frame = new QGroupBox(QString::fromUtf8(title), this);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setFont(arial(12));
        frame->setGeometry(place);
        frame->setFocusPolicy(Qt::NoFocus);
        paint_own_background(frame, button_face());
        return frame;
    };
    auto make_box = [&](Quantity q, QGroupBox* frame, QRect place) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(QStringLiteral("Text%1").arg(code(q)));
        // The box has no label of its own, so a screen reader is given the title of the panel
        // around it.
        box->setAccessibleName(frame->title());
        box->setFont(box_font);
        box->setAlignment(Qt::AlignCenter);
        // Qt lays out and paints the whole line on every cursor blink and keeps
        // an undo step per pasted character: a longer text stalls the window.
        box->setMaxLength(32767);
        box->setGeometry(place);
        // Must come before set_box_colour, which finds the box through this array.
        text_[static_cast<std::size_t>(code(q))] = box;
        set_box_colour(q, input_colour);
        return box;
    };
    auto make_calcola = [&](Quantity q, QGroupBox* frame, QRect place) {
        auto* button = new QPushButton(QStringLiteral("CALCOLA"), frame);
        button->setObjectName(QStringLiteral("Command%1").arg(code(q)));
        // All four buttons read "CALCOLA"; the panel's title tells them apart for a screen reader.
        button->setAccessibleName(frame->title());
        button->setFont(normal);
        button->setAutoDefault(false);
        button->setGeometry(place);
        paint_own_background(button, runtime::windows_colour(calcola_colour));
        calcola_[static_cast<std::size_t>(code(q))] = button;
        return button;
    };
    // Indexed by group number and then unit index. Row 0 stays unused, and groups 1, 2 and 3 fill
    // 4, 6 and 2 places; the rest remain null and must not be touched.
    std::array<std::array<QRadioButton*, 6>, 4> options{};
    auto make_option = [&](int group, int index, std::string_view text, QGroupBox* frame,
                           QRect place) {
        auto* option = new QRadioButton(caption(text), frame);
        option->setObjectName(QStringLiteral("Option%1_%2").arg(group).arg(index));
        option->setAccessibleName(option->text());
        option->setFont(normal);
        option->setGeometry(place);
        paint_own_background(option, button_face());
        options[static_cast<std::size_t>(group)][static_cast<std::size_t>(index)] = option;
        return option;
    };
    const auto& conc = calc::concentration_captions;
    const auto& mass = calc::mass_captions;
    const auto& vol = calc::volume_captions;

    // The order of creation sets the stacking: of the two overlapping volume
    // choices, "millilitri", made after "microlitri", is on top.
    QGroupBox* frame3 = make_frame("Frame3", "MW", from_twips(6510, 210, 2070, 1755));
    make_box(Quantity::mw, frame3, from_twips(120, 1110, 1815, 375));
    make_calcola(Quantity::mw, frame3, from_twips(120, 360, 1815, 615));

    QGroupBox* frame1 =
        make_frame("Frame1", "MOLARITA'", from_twips(2310, 210, 2055, 2940));
    make_calcola(Quantity::molarita, frame1, from_twips(120, 360, 1815, 615));
    make_box(Quantity::molarita, frame1, from_twips(120, 1110, 1815, 375));
    make_option(1, 3, conc[3], frame1, from_twips(300, 2550, 1575, 255));
    make_option(1, 2, conc[2], frame1, from_twips(300, 2250, 1575, 255));
    make_option(1, 1, conc[1], frame1, from_twips(300, 1935, 1455, 255));
    make_option(1, 0, conc[0], frame1, from_twips(300, 1650, 1215, 255));
    // Replaces the colour make_option has just given this button, so it has to follow the button's
    // creation.
    paint_own_background(options[1][3], inactive_border());

    QGroupBox* frame2 =
        make_frame("Frame2", "VOLUME", from_twips(4410, 210, 2055, 2265));
    paint_own_background(frame2, menu_background());
    make_option(3, 1, vol[1], frame2, from_twips(315, 1785, 1455, 390));
    make_box(Quantity::volume, frame2, from_twips(105, 1095, 1815, 375));
    make_calcola(Quantity::volume, frame2, from_twips(120, 360, 1815, 615));
    make_option(3, 0, vol[0], frame2, from_twips(315, 1575, 1455, 285));

    QGroupBox* frame4 =
        make_frame("Frame4", "PESO", from_twips(210, 210, 2055, 3570));
    make_option(2, 5, mass[5], frame4, from_twips(210, 3150, 1575, 255));
    make_option(2, 4, mass[4], frame4, from_twips(210, 2820, 1575, 255));
    make_box(Quantity::peso, frame4, from_twips(120, 1095, 1815, 375));
    make_calcola(Quantity::peso, frame4, from_twips(120, 360, 1815, 615));
    make_option(2, 3, mass[3], frame4, from_twips(210, 2520, 1575, 255));
    make_option(2, 2, mass[2], frame4, from_twips(210, 2205, 1575, 255));
    make_option(2, 1, mass[1], frame4, from_twips(195, 1890, 1335, 255));
    make_option(2, 0, mass[0], frame4, from_twips(210, 1575, 1335, 255));

    stop_ = new PictureButton(QStringLiteral("stop"), this);
    stop_->setObjectName(QStringLiteral("Command5"));
    stop_->setAccessibleName(stop_->text());
    stop_->setFont(arial(8.25));
    stop_->setAutoDefault(false);
    stop_->setGeometry(from_twips(210, 3885, 5190, 885));
    paint_own_background(stop_, runtime::windows_colour(stop_colour));
    {
        QPixmap picture(QStringLiteral(":/pictures/stop.gif"));
        picture.setMask(picture.createMaskFromColor(runtime::windows_colour(stop_mask_colour),
                                                    Qt::MaskInColor));
        stop_->setPicture(picture);
    }

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    image1_->setLineWidth(1);
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image1_->setFocusPolicy(Qt::NoFocus);
    {
        const QPixmap start(QStringLiteral(":/pictures/start.gif"));
        image1_->setPixmap(start);
        // Two pixels more each way than the picture, for the one-pixel frame on both sides.
        // avanza_immagine uses the same allowance.
        image1_->setGeometry(QRect(from_twips(5565, 2625, 0, 0).topLeft(),
                                   start.size() + QSize(2, 2)));
    }

    // Groups: ids are the unit indexes; button 0 selected before the
    // handlers are connected, so creation raises nothing.
    auto make_group = [&](int group, int count) {
        auto* buttons = new QButtonGroup(this);
        buttons->setObjectName(QStringLiteral("Option%1").arg(group));
        buttons->setExclusive(true);
        for (int i = 0; i < count; ++i) {
            // The id i is later cast to a unit by the scans, so place i in options must hold the
            // button of the unit numbered i.
            buttons->addButton(options[static_cast<std::size_t>(group)][static_cast<std::size_t>(i)], i);
        }
        buttons->button(0)->setChecked(true);
        return buttons;
    };
    option1_ = make_group(1, calc::concentration_unit_count);
    option2_ = make_group(2, calc::mass_unit_count);
    option3_ = make_group(3, calc::volume_unit_count);

    // Keyboard order differs from both the layout and the order of creation, so it is spelled out.
    // A new control needs a place here and a larger array size.
    const std::array<QWidget*, 21> tab_order{
        options[1][0], options[1][1], options[1][2], options[1][3], options[2][0],
        options[2][1], options[2][2], options[2][3], text_[1],      calcola_[1],
        calcola_[2],   calcola_[3],   calcola_[4],   stop_,         text_[2],
        text_[3],      text_[4],      options[2][4], options[2][5], options[3][0],
        options[3][1]};
    // Links each control to its successor, so 21 controls take 20 calls.
    for (std::size_t i = 0; i + 1 < tab_order.size(); ++i) {
        setTabOrder(tab_order[i], tab_order[i + 1]);
    }
    options[1][0]->setFocus();

    // textChanged is raised by setText as well as by typing, which is how a result written by the
    // program reaches the same handlers as an edit.
    connect(text_[1], &QLineEdit::textChanged, this, &Form1::Text1_Change);
    connect(text_[2], &QLineEdit::textChanged, this, &Form1::Text2_Change);
    connect(text_[3], &QLineEdit::textChanged, this, &Form1::Text3_Change);
    connect(text_[4], &QLineEdit::textChanged, this, &Form1::Text4_Change);
    // A group's click is raised once per new selection, after it has
    // changed, whether the mouse or the keyboard made it.
    auto on_selected = [this](QButtonGroup* group, void (Form1::*handler)(int)) {
        connect(group, &QButtonGroup::idToggled, this, [this, handler](int id, bool checked) {
            // Moving the selection from button 0 to button 2 toggles both; only the one now
            // checked is passed on, so the change costs a single calculation.
            if (checked) (this->*handler)(id);
        });
    };
    on_selected(option1_, &Form1::Option1_Click);
    on_selected(option2_, &Form1::Option2_Click);
    on_selected(option3_, &Form1::Option3_Click);
    connect(calcola_[1], &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(calcola_[2], &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(calcola_[3], &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(calcola_[4], &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(stop_, &QPushButton::clicked, this, &Form1::Command5_Click);
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again whenever the window is hidden and shown. The flag keeps a later one
    // from overwriting the user's numbers with the starting values.
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

void Form1::paintEvent(QPaintEvent*) {
    // get() waits if decoding is still under way and leaves the future invalid, so the conversion
    // happens at the first paint only.
    if (background_decoding_.valid()) background_ = QPixmap::fromImage(background_decoding_.get());
    QPainter painter(this);
    // Painted first because the picture may not cover the whole window. Should the picture fail to
    // load, this colour is all that shows.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // At its own size in device pixels: on a denser display the grey
    // shows to the right and below, as the picture was made for 96 dpi.
    background_.setDevicePixelRatio(devicePixelRatioF());
    painter.drawPixmap(QPoint(0, 0), background_);
}

// ---- reading and writing the controls

double Form1::read_box(Quantity q) const {
    // The text itself is left as typed. What follows a leading number is ignored and text without
    // one counts as zero: "5" and a newline reads 5, "½" reads 0.
    return runtime::number_from_text(text_[static_cast<std::size_t>(code(q))]->text());
}

void Form1::write_box(Quantity q, const QString& text) {
    QLineEdit* box = text_[static_cast<std::size_t>(code(q))];
    // Compared as the box would keep it: a text over the limit that is
    // already there, cut, is no change.
    const QString kept = text.left(box->maxLength());
    if (box->text() != kept) {
        // setText runs the change handler before it returns, so the direct call below must be
        // skipped or the handler would run twice.
        box->setText(kept);
        return;
    }
    // A write raises the change even when the text stays as it was, so a
    // "CALCOLA" always brings the quantity solved for into line with its
    // result, and "errore" always spreads.
    switch (q) {
        case Quantity::molarita: Text1_Change(); break;
        case Quantity::volume: Text2_Change(); break;
        case Quantity::mw: Text3_Change(); break;
        case Quantity::peso: Text4_Change(); break;
        case Quantity::nessuna: break;
    }
}

void Form1::set_box_colour(Quantity q, std::uint32_t colour) {
    QLineEdit* box = text_[static_cast<std::size_t>(code(q))];
    const QColor wanted = runtime::windows_colour(colour);
    // Most writes repeat the colour a box has; a new palette costs a relayout.
    if (box->palette().color(QPalette::Base) == wanted) return;
    // Base is the role a line edit fills its background with; the rest of the palette is carried
    // over.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, wanted);
    box->setPalette(palette);
}

// Every button of the group is asked, as the selection may hold only one.
calc::ConcentrationUnit Form1::scan_concentration(Factors factors) {
    // The unit returned if no button is checked; record_.fattore then keeps its previous value.
    auto unit = calc::ConcentrationUnit::molare;
    for (int i = 0; i < calc::concentration_unit_count; ++i) {
        if (option1_->button(i)->isChecked()) {
            unit = static_cast<calc::ConcentrationUnit>(i);
            // A side effect besides the returned unit: each scan overwrites the same field, so
            // after a calculation fattore holds the factor of the group scanned last.
            record_.fattore = factors == Factors::display ? calc::display_factor(unit)
                                                          : calc::input_factor(unit);
        }
    }
    return unit;
}

calc::MassUnit Form1::scan_mass(Factors factors) {
    auto unit = calc::MassUnit::grammi;
    for (int i = 0; i < calc::mass_unit_count; ++i) {
        if (option2_->button(i)->isChecked()) {
            unit = static_cast<calc::MassUnit>(i);
            record_.fattore = factors == Factors::display ? calc::display_factor(unit)
                                                          : calc::input_factor(unit);
        }
    }
    return unit;
}

calc::VolumeUnit Form1::chosen_volume_unit() const {
    // Only button 1 is asked, so any other state counts as millilitri. Unlike the two scans, this
    // leaves record_.fattore alone.
    return option3_->button(1)->isChecked() ? calc::VolumeUnit::microlitri
                                            : calc::VolumeUnit::millilitri;
}

// ---- the four calculation procedures

void Form1::calcola_molarità() {
    Calculating counted(*this, Quantity::molarita);
    // Mass is an input here and concentration the unit of the result. The concentration scan runs
    // last, so fattore ends as its display factor.
    const auto mass_unit = scan_mass(Factors::input);
    const double peso = read_box(Quantity::peso);
    const double volume = read_box(Quantity::volume);
    const auto volume_unit = chosen_volume_unit();
    const double mw = read_box(Quantity::mw);
    const auto display_unit = scan_concentration(Factors::display);
    // Cleared before the write, not after: a calculation nested in write_outcome may set it again,
    // and write_outcome looks at it at the end.
    record_.flag_errore = 0;
    const calc::RuleResult outcome =
        calc::regola_molarita(peso, volume, mw, mass_unit, volume_unit, display_unit);
    // The three inputs are recorded as the rule returns them, even when it reports a failure. This
    // precedes write_outcome because a nested calculation records its own values over them.
    record_.peso = outcome.peso;
    record_.volume = outcome.volume;
    record_.mw = outcome.mw;
    write_outcome(Quantity::molarita, outcome);
}

// Both scans ask for input factors, as both units describe numbers read from boxes. The unit of
// the result goes straight to the rule, and fattore ends as the mass factor.
void Form1::calcola_volume() {
    Calculating counted(*this, Quantity::volume);
    const auto concentration_unit = scan_concentration(Factors::input);
    const double molarita = read_box(Quantity::molarita);
    const auto mass_unit = scan_mass(Factors::input);
    const double peso = read_box(Quantity::peso);
    const double mw = read_box(Quantity::mw);
    const auto display_unit = chosen_volume_unit();
    record_.flag_errore = 0;
    const calc::RuleResult outcome =
        calc::regola_volume(molarita, peso, mw, concentration_unit, mass_unit, display_unit);
    record_.molarita = outcome.molarita;
    record_.peso = outcome.peso;
    record_.mw = outcome.mw;
    write_outcome(Quantity::volume, outcome);
}

// MW has no choice of unit, so all three units read here describe inputs and none is passed for
// display.
void Form1::calcola_mw() {
    Calculating counted(*this, Quantity::mw);
    const auto concentration_unit = scan_concentration(Factors::input);
    const double molarita = read_box(Quantity::molarita);
    const auto mass_unit = scan_mass(Factors::input);
    const double peso = read_box(Quantity::peso);
    const double volume = read_box(Quantity::volume);
    const auto volume_unit = chosen_volume_unit();
    record_.flag_errore = 0;
    const calc::RuleResult outcome =
        calc::regola_mw(molarita, peso, volume, concentration_unit, mass_unit, volume_unit);
    record_.molarita = outcome.molarita;
    record_.peso = outcome.peso;
    record_.volume = outcome.volume;
    write_outcome(Quantity::mw, outcome);
}

// The mass group describes the result here, so it is scanned for its display factor. With the
// starting values, 1 molar times 1000 ml times 45.8 gives 45.8 grams; a molarity of 2 gives 91.6.
void Form1::calcola_peso() {
    Calculating counted(*this, Quantity::peso);
    const auto concentration_unit = scan_concentration(Factors::input);
    const double molarita = read_box(Quantity::molarita);
    const double volume = read_box(Quantity::volume);
    const auto volume_unit = chosen_volume_unit();
    const double mw = read_box(Quantity::mw);
    const auto display_unit = scan_mass(Factors::display);
    record_.flag_errore = 0;
    const calc::RuleResult outcome =
        calc::regola_peso(molarita, volume, mw, concentration_unit, volume_unit, display_unit);
    record_.molarita = outcome.molarita;
    record_.volume = outcome.volume;
    record_.mw = outcome.mw;
    write_outcome(Quantity::peso, outcome);
}

void Form1::write_outcome(Quantity own, const calc::RuleResult& outcome) {
    // A result that overflowed is reported like a zero input: the box must
    // never show "inf" or "nan".
    if (outcome.ingresso_nullo || outcome.not_finite) {
        // esponente, risultato, ultimo_calcolo and the colours stay as they were, so the quantity
        // solved for before remains so and is recomputed when "errore" is written.
        record_.flag_errore = 1;
    } else {
        record_.esponente = outcome.esponente;
        // A nested calculation that succeeds replaces this with its own result. The text is
        // therefore formed before the write starts.
        record_.risultato = outcome.risultato;
        // The change handler of this box runs inside the write and may
        // recompute the quantity solved for until now from this result.
        write_box(own, runtime::text_from_number(record_.risultato));
        for (Quantity q : {Quantity::molarita, Quantity::volume, Quantity::mw, Quantity::peso}) {
            // Runs after the write because a nested calculation highlights its own box; this pass
            // moves the highlight to the box just solved.
            set_box_colour(q, q == own ? highlight_colour : input_colour);
        }
        // Set after the write on purpose. With mass solved for, a new molarity must still find
        // peso here so that mass is recomputed; the nested calculation sets peso again, and this
        // line then has the last word.
        record_.ultimo_calcolo = own;
    }
    // Also set by a calculation nested in the write above.
    if (record_.flag_errore == 1) write_box(own, QStringLiteral("errore"));
}

// ---- handlers

void Form1::recompute_solved_for(Quantity own) {
    // Each comparison reads ultimo_calcolo afresh.
    if (own != Quantity::molarita && record_.ultimo_calcolo == Quantity::molarita) calcola_molarità();
    // The quantity that changed is skipped, so typing into the box solved for is not overwritten.
    // At most one of the four runs, since a recomputation leaves ultimo_calcolo at the quantity it
    // solved.
    if (own != Quantity::volume && record_.ultimo_calcolo == Quantity::volume) calcola_volume();
    if (own != Quantity::mw && record_.ultimo_calcolo == Quantity::mw) calcola_mw();
    if (own != Quantity::peso && record_.ultimo_calcolo == Quantity::peso) calcola_peso();
}

void Form1::Form_Activate() {
    Running running(*this, form_activate);
    // Literal texts, not the number-to-text form of the numbers.
    write_box(Quantity::molarita, QStringLiteral("1"));
    // These four values agree with one another, so no calculation is needed at the start.
    write_box(Quantity::volume, QStringLiteral("1000"));
    write_box(Quantity::mw, QStringLiteral("45.8"));
    write_box(Quantity::peso, QStringLiteral("45.8"));
    set_box_colour(Quantity::molarita, input_colour);
    set_box_colour(Quantity::volume, input_colour);
    set_box_colour(Quantity::mw, input_colour);
    set_box_colour(Quantity::peso, highlight_colour);
    // Comes after the writes: set earlier, it would make each of the first three recompute the
    // mass from boxes not yet filled.
    record_.ultimo_calcolo = Quantity::peso;
}

void Form1::Command1_Click() {
    Running running(*this, command1);
    // The picture changes before the calculation and regardless of its outcome, so a press that
    // ends in "errore" still advances the slideshow.
    avanza_immagine();
    calcola_molarità();
}

void Form1::Command2_Click() {
    Running running(*this, command2);
    avanza_immagine();
    calcola_volume();
}

void Form1::Command3_Click() {
    Running running(*this, command3);
    avanza_immagine();
    calcola_mw();
}

void Form1::Command4_Click() {
    Running running(*this, command4);
    avanza_immagine();
    calcola_peso();
}

void Form1::Command5_Click() {
    Running running(*this, command5);
    runtime::end_program();
}

// The id is ignored because the calculation scans the buttons itself. Passing nessuna excludes no
// quantity, so whichever is solved for is recomputed.
void Form1::Option1_Click(int) {
    Running running(*this, option1);
    recompute_solved_for(Quantity::nessuna);
}

void Form1::Option2_Click(int) {
    Running running(*this, option2);
    recompute_solved_for(Quantity::nessuna);
}

// The typed numbers stay and are read in the new unit. With the starting values, going from
// millilitri to microlitri turns the mass from 45.8 into 0.0458.
void Form1::Option3_Click(int) {
    Running running(*this, option3);
    recompute_solved_for(Quantity::nessuna);
}

// Runs for typing and for the program's own writes alike. Naming the box's own quantity is what
// ends the chain: a calculation that writes its result here does not start itself again.
void Form1::Text1_Change() {
    Running running(*this, text1);
    recompute_solved_for(Quantity::molarita);
}

void Form1::Text2_Change() {
    Running running(*this, text2);
    recompute_solved_for(Quantity::volume);
}

void Form1::Text3_Change() {
    Running running(*this, text3);
    recompute_solved_for(Quantity::mw);
}

// In the starting state mass is solved for, so an edit here recalculates nothing; the typed mass
// stays until another box, a unit or a "CALCOLA" brings a calculation.
void Form1::Text4_Change() {
    Running running(*this, text4);
    recompute_solved_for(Quantity::peso);
}

// ---- slideshow

void Form1::avanza_immagine() {
    // Stepped before the file is read: a picture that fails still counts.
    const std::int16_t step = static_cast<std::int16_t>(contatore_.value_or(0) + 1);
    // Runs through 0 to 38 and round again. The empty counter counts as 0, so the first press
    // gives 1, and A00 appears only after A38.
    contatore_ = step > 38 ? std::int16_t{0} : step;
    // Padded to two digits: 5 gives "A05" and 12 gives "A12".
    const QString name = QStringLiteral("A%1").arg(*contatore_, 2, 10, QLatin1Char('0'));
    // The separator is always inserted, whatever the folder text ends with.
    const QString path = folder_() + QLatin1Char('/') + name + QStringLiteral(".gif");
    // A picture that cannot be loaded leaves the previous one on show, and the calculation goes
    // ahead.
    if (const std::optional<QImage> picture = runtime::load_picture(path)) {
        const QPixmap pixmap = QPixmap::fromImage(*picture);
        image1_->setPixmap(pixmap);
        // Pictures may differ in size. Only the size follows them; the top left corner stays where
        // build put it.
        image1_->resize(pixmap.size() + QSize(2, 2));
        // Paints at once instead of waiting for the event loop, so the new picture is up before
        // the calculation starts.
        image1_->repaint();
    }
}
