// The window as it is built and shown: controls, places, looks, focus
// order, pictures, and when its events are raised.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "form1.h"
#include "picture_button.h"

namespace {

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }
// Rest colour of the four text boxes. A box has it from construction and gets it back when the
// highlight moves to another box.
const QColor input_colour = rgb(255, 224, 192);
const QColor highlight_colour = rgb(255, 255, 128);

// A colour scheme of the test's own, with each role the window takes a
// colour from set apart from the others and from the window's fixed colours.
const QColor scheme_button = rgb(212, 208, 200);
const QColor scheme_window = rgb(236, 233, 216);
// Kept apart from the active window colour because "nanomolare" must show this one at all times
// and the "VOLUME" panel must never show it.
const QColor scheme_inactive_window = rgb(160, 168, 184);

}  // namespace

// Every test builds its own Form1, so no calculation, selection or slideshow position passes from
// one test to the next. Only the style and palette set in initTestCase are common to all of them.
// Controls are reached by object name, which makes those names part of what is tested.
class LayoutTest : public QObject {
    Q_OBJECT

    template <typename T = QWidget>
    T* control(Form1& form, const char* name) {
        // The search covers all descendants, so a control inside a panel is found by its name
        // alone. The type filters too: a control of the right name but another class counts as
        // missing.
        auto* found = form.findChild<T*>(QString::fromLatin1(name));
        // Ends the whole run, which lets callers use the pointer unchecked. QVERIFY cannot stand
        // here, since on failure it returns without a value.
        if (!found) qFatal("no control %s", name);
        return found;
    }

private slots:
    // Qt Test finds these slots by name. initTestCase runs once before the tests, and a slot
    // ending in _data fills the table for the test of the same name, which then runs once per row.
    // Renaming one of such a pair separates the two.
    void initTestCase();
    void controls_stand_in_their_places_data();
    void controls_stand_in_their_places();
    void window_has_its_caption_and_a_fixed_size();
    void fonts_data();
    void fonts();
    void colours_at_creation();
    void panels_and_choices_paint_their_own_face_data();
    void panels_and_choices_paint_their_own_face();
    void tab_order_and_first_focus();
    void enter_and_escape_press_no_button();
    void button_zero_of_each_group_is_selected();
    void pictures_are_shown_at_their_own_size();
    void a_colour_write_raises_no_change();
    void selecting_a_unit_raises_its_group_click_once_after_the_change_data();
    void selecting_a_unit_raises_its_group_click_once_after_the_change();
    void activate_runs_once_however_often_the_window_is_shown();
};

void LayoutTest::initTestCase() {
    // Set before any window is made, so the colours it takes from the scheme are known.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Read after the style is set, so that the roles not overridden below are those of the style
    // in use.
    QPalette scheme = QApplication::palette();
    scheme.setColor(QPalette::Button, scheme_button);
    scheme.setColor(QPalette::Window, scheme_window);
    // Must follow the line before: setting Window without a group writes the active, inactive and
    // disabled groups alike and would overwrite this value.
    scheme.setColor(QPalette::Inactive, QPalette::Window, scheme_inactive_window);
    QApplication::setPalette(scheme);
}

// Each row is tagged with the control's object name, which the test uses to find the control.
// Places are relative to the parent named in the row, not to the window.
void LayoutTest::controls_stand_in_their_places_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    // Places and sizes in twips, 15 to the pixel.
    auto row = [](const char* name, const char* parent, const char* kind, const char* caption,
                  int left, int top, int width, int height) {
        // The rectangle only carries the four twip values to the test, where they are turned into
        // pixels.
        QTest::newRow(name) << QString::fromLatin1(parent) << QString::fromLatin1(kind)
                            << QString::fromUtf8(caption) << QRect(left, top, width, height);
    };
    row("Frame3", "Form1", "QGroupBox", "MW", 6510, 210, 2070, 1755);
    row("Text3", "Frame3", "QLineEdit", "", 120, 1110, 1815, 375);
    row("Command3", "Frame3", "QPushButton", "CALCOLA", 120, 360, 1815, 615);
    row("Frame1", "Form1", "QGroupBox", "MOLARITA'", 2310, 210, 2055, 2940);
    row("Command1", "Frame1", "QPushButton", "CALCOLA", 120, 360, 1815, 615);
    row("Text1", "Frame1", "QLineEdit", "", 120, 1110, 1815, 375);
    row("Option1_3", "Frame1", "QRadioButton", "nanomolare", 300, 2550, 1575, 255);
    row("Option1_2", "Frame1", "QRadioButton", "micromolare", 300, 2250, 1575, 255);
    row("Option1_1", "Frame1", "QRadioButton", "millimolare", 300, 1935, 1455, 255);
    row("Option1_0", "Frame1", "QRadioButton", "molare", 300, 1650, 1215, 255);
    row("Frame2", "Form1", "QGroupBox", "VOLUME", 4410, 210, 2055, 2265);
    row("Option3_1", "Frame2", "QRadioButton", "microlitri", 315, 1785, 1455, 390);
    // Small differences between panels are deliberate expectations: this box lies at pixel (7, 73)
    // of its panel, while Text1 lies at (8, 74) of its own. Evening them out in the window would
    // fail the row.
    row("Text2", "Frame2", "QLineEdit", "", 105, 1095, 1815, 375);
    row("Command2", "Frame2", "QPushButton", "CALCOLA", 120, 360, 1815, 615);
    row("Option3_0", "Frame2", "QRadioButton", "millilitri", 315, 1575, 1455, 285);
    row("Frame4", "Form1", "QGroupBox", "PESO", 210, 210, 2055, 3570);
    row("Option2_5", "Frame4", "QRadioButton", "nanogrammi", 210, 3150, 1575, 255);
    row("Option2_4", "Frame4", "QRadioButton", "microgrammi", 210, 2820, 1575, 255);
    row("Text4", "Frame4", "QLineEdit", "", 120, 1095, 1815, 375);
    row("Command4", "Frame4", "QPushButton", "CALCOLA", 120, 360, 1815, 615);
    row("Option2_3", "Frame4", "QRadioButton", "milligrammi", 210, 2520, 1575, 255);
    row("Option2_2", "Frame4", "QRadioButton", "centigrammi", 210, 2205, 1575, 255);
    row("Option2_1", "Frame4", "QRadioButton", "decigrammi", 195, 1890, 1335, 255);
    row("Option2_0", "Frame4", "QRadioButton", "grammi", 210, 1575, 1335, 255);
    row("Command5", "Form1", "QPushButton", "stop", 210, 3885, 5190, 885);
    row("Image1", "Form1", "QLabel", "", 5565, 2625, 2625, 2070);
}

void LayoutTest::controls_stand_in_their_places() {
    QFETCH(QString, parent);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    // The window is never shown here, so places and captions must already be final when the
    // constructor returns.
    Form1 form;
    QWidget* widget = control(form, QTest::currentDataTag());
    // Accepts derived classes, which is how Command5, a PictureButton, passes as a QPushButton.
    QVERIFY(widget->inherits(kind.toLatin1().constData()));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // Every value in the table is a multiple of 15, so the integer division loses nothing. Frame3
    // gives 6510 / 15 = 434, 210 / 15 = 14, 2070 / 15 = 138 and 1755 / 15 = 117. A new row that is
    // not a multiple would be rounded down.
    const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    QCOMPARE(widget->geometry(), pixels);

    // Stays empty for a control that none of the casts below matches, as with the picture label
    // Image1, whose row expects an empty caption.
    QString shown;
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) shown = frame->title();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) shown = button->text();
    if (auto* box = qobject_cast<QLineEdit*>(widget)) shown = box->text();
    QCOMPARE(shown, caption);
    // No caption defines a keyboard shortcut.
    QVERIFY(!shown.contains(u'&'));
}

void LayoutTest::window_has_its_caption_and_a_fixed_size() {
    Form1 form;
    const QString title = form.windowTitle();
    // 16 characters before the padding, 79 spaces and 14 after it make 109. Checking the length
    // first reports a wrong number of spaces as a number, where two long strings would be hard to
    // compare by eye.
    QCOMPARE(title.size(), 109);
    QCOMPARE(title, QStringLiteral("Mirevanta   3.01") + QString(79, u' ') +
                        QStringLiteral("Velquor - 2001"));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form.minimumSize(), QSize(581, 327));
    QCOMPARE(form.maximumSize(), QSize(581, 327));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form.isWindow());
    // Lists the sizes the icon really holds. Asking for a pixmap instead could return a scaled one
    // and hide a missing size.
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(48, 48)}) {
        QVERIFY2(sizes.contains(size), qPrintable(QStringLiteral("icon lacks %1").arg(size.width())));
    }
}

void LayoutTest::fonts_data() {
    QTest::addColumn<QString>("name");
    // Fractional sizes such as 12.75 and 8.25 need a floating-point column, and pointSizeF in the
    // test, since pointSize gives whole numbers only.
    QTest::addColumn<qreal>("points");  // 0: the window's own font
    for (const char* frame : {"Frame1", "Frame2", "Frame3", "Frame4"})
        QTest::newRow(frame) << QString::fromLatin1(frame) << 12.0;
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"})
        QTest::newRow(box) << QString::fromLatin1(box) << 12.75;
    QTest::newRow("Command5") << QStringLiteral("Command5") << 8.25;
    // Inside a panel, but not in the panel's caption font.
    for (const char* plain : {"Command1", "Command4", "Option1_0", "Option2_5", "Option3_1"})
        QTest::newRow(plain) << QString::fromLatin1(plain) << 0.0;
}

void LayoutTest::fonts() {
    QFETCH(QString, name);
    QFETCH(qreal, points);
    Form1 form;
    // This is the font after inheritance. A panel's font passes down to its children unless they
    // are given their own, so the 0 rows fail if a panel's bold 12 points reach a button or a
    // choice inside it.
    const QFont font = control(form, name.toLatin1().constData())->font();
    if (points == 0) {
        QCOMPARE(font, form.font());
        QVERIFY(!font.bold());
        return;
    }
    // family() gives the name that was asked for, not the font the system found for it, so the
    // comparison does not depend on the font being installed.
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
}

// The window is not shown, so the start-up calculation has not run: all boxes are still empty and
// none is highlighted yet.
void LayoutTest::colours_at_creation() {
    Form1 form;
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) {
        auto* edit = control<QLineEdit>(form, box);
        QCOMPARE(edit->palette().color(QPalette::Base), input_colour);
        // The mask drops the vertical part of the alignment, which would otherwise make the
        // comparison fail.
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(edit->maxLength(), 32767);
    }
    QCOMPARE(form.palette().color(QPalette::Window), rgb(192, 192, 192));
    // The four calculation buttons are lighter than the window, 224 against 192, while Command5
    // below has the window's own grey.
    for (const char* button : {"Command1", "Command2", "Command3", "Command4"}) {
        QCOMPARE(control(form, button)->palette().color(QPalette::Button), rgb(224, 224, 224));
    }
    QCOMPARE(control(form, "Command5")->palette().color(QPalette::Button), rgb(192, 192, 192));
}

void LayoutTest::panels_and_choices_paint_their_own_face_data() {
    QTest::addColumn<QColor>("face");
    // The button face of the scheme, but the menu background for "VOLUME"
    // and the inactive border for "nanomolare".
    for (const char* own : {"Frame1", "Frame3", "Frame4", "Option1_0", "Option2_3", "Option3_1"})
        QTest::newRow(own) << scheme_button;
    QTest::newRow("Frame2") << scheme_window;
    QTest::newRow("Option1_3") << scheme_inactive_window;
}

void LayoutTest::panels_and_choices_paint_their_own_face() {
    QFETCH(QColor, face);
    Form1 form;
    // Over the background picture, whether the window is active or not.
    QWidget* widget = control(form, QTest::currentDataTag());
    // Without its own fill a child widget lets its parent's painting through, and the background
    // picture would show behind the captions.
    QVERIFY(widget->autoFillBackground());
    QCOMPARE(widget->palette().color(QPalette::Active, QPalette::Window), face);
    // Setting only the active group is not enough. "Frame2" would then turn from (236, 233, 216)
    // to the scheme's inactive (160, 168, 184) when the window loses focus. "Option1_3" is the
    // opposite case: it must have the inactive colour in the active group as well.
    QCOMPARE(widget->palette().color(QPalette::Inactive, QPalette::Window), face);
}

void LayoutTest::tab_order_and_first_focus() {
    Form1 form;
    // All 21 controls that take focus. The order does not go panel by panel: the last two mass
    // choices and both volume choices come after the boxes.
    const QStringList expected{
        "Option1_0", "Option1_1", "Option1_2", "Option1_3", "Option2_0", "Option2_1", "Option2_2",
        "Option2_3", "Text1",     "Command1",  "Command2",  "Command3",  "Command4",  "Command5",
        "Text2",     "Text3",     "Text4",     "Option2_4", "Option2_5", "Option3_0", "Option3_1"};
    QStringList order;
    // The focus chain is a ring, so starting at the first expected control makes the list
    // independent of where the window itself sits in it. The test comes at the end of the loop
    // because the starting control is also the stopping one.
    QWidget* widget = control(form, "Option1_0");
    do {
        // The chain also holds the window, the panels and the picture label, which Tab passes
        // over.
        if (widget->focusPolicy() != Qt::NoFocus && widget != &form) order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != QLatin1String("Option1_0"));
    QCOMPARE(order, expected);
    for (const char* none : {"Frame1", "Frame2", "Frame3", "Frame4", "Image1"}) {
        QCOMPARE(control(form, none)->focusPolicy(), Qt::NoFocus);
    }

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    // The window system activates a window some time after the request, so the comparison is
    // repeated until it holds or times out.
    QTRY_COMPARE(QApplication::focusWidget(), control(form, "Option1_0"));
}

void LayoutTest::enter_and_escape_press_no_button() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A signal spy can be neither copied nor moved, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        // A default or auto-default button can be pressed by Enter while focus is elsewhere.
        QVERIFY(!button->isDefault() && !button->autoDefault());
        spies.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
    }
    // Guards the final check: with no buttons found, the loop over the spies would pass without
    // testing anything.
    QCOMPARE(spies.size(), std::size_t{5});
    for (const char* focus : {"Text1", "Text4", "Option2_0"}) {
        QWidget* widget = control(form, focus);
        widget->setFocus();
        // Three controls and three keys make nine key presses, none of which may click a button.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(widget, key);
    }
    for (const auto& spy : spies) QCOMPARE(spy->count(), 0);
    // Escape must not close the window either.
    QVERIFY(form.isVisible());
}

void LayoutTest::button_zero_of_each_group_is_selected() {
    Form1 form;
    // Number of choices for concentration, mass and volume, in group order.
    const std::array<int, 3> counts{4, 6, 2};
    for (int group = 1; group <= 3; ++group) {
        auto* buttons = form.findChild<QButtonGroup*>(QStringLiteral("Option%1").arg(group));
        QVERIFY(buttons);
        QVERIFY(buttons->exclusive());
        QCOMPARE(buttons->buttons().size(), counts[static_cast<std::size_t>(group - 1)]);
        // The id of the checked button, which would be -1 if the group had none checked.
        QCOMPARE(buttons->checkedId(), 0);
        for (int i = 0; i < buttons->buttons().size(); ++i) {
            // Ties each id to the number in the object name, so that id 3 of group 2 is
            // "Option2_3". Buttons added to a group in another order would fail here.
            QCOMPARE(buttons->button(i)->objectName(), QStringLiteral("Option%1_%2").arg(group).arg(i));
            QCOMPARE(buttons->button(i)->accessibleName(), buttons->button(i)->text());
        }
    }
    // A box and its button are named after their panel for a screen reader.
    const QStringList panels{"", "MOLARITA'", "VOLUME", "MW", "PESO"};
    for (int q = 1; q <= 4; ++q) {
        // The text made for the name lives until the end of the statement, long enough for the
        // lookup; keeping the pointer in a variable would leave it dangling.
        QCOMPARE(control(form, qPrintable(QStringLiteral("Text%1").arg(q)))->accessibleName(), panels[q]);
        QCOMPARE(control(form, qPrintable(QStringLiteral("Command%1").arg(q)))->accessibleName(), panels[q]);
    }
    QCOMPARE(control(form, "Command5")->accessibleName(), QStringLiteral("stop"));
}

void LayoutTest::pictures_are_shown_at_their_own_size() {
    Form1 form;
    auto* image = control<QLabel>(form, "Image1");
    QCOMPARE(image->pixmap().size(), QSize(173, 136));
    // The label is larger than its picture by one frame line on each side: 173 + 2 = 175 wide and
    // 136 + 2 = 138 high.
    QCOMPARE(image->geometry(), QRect(371, 175, 175, 138));
    QCOMPARE(image->frameWidth(), 1);
    QVERIFY(!image->hasScaledContents());

    auto* stop = control<PictureButton>(form, "Command5");
    QCOMPARE(stop->picture().size(), QSize(331, 42));
    // The mask colour is left out: the face shows through those pixels.
    const QImage picture(QStringLiteral(":/pictures/stop.gif"));
    // A one-bit image in which index 1 marks a pixel that is drawn.
    const QImage mask = stop->picture().mask().toImage();
    int masked = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool is_mask_colour = picture.pixelColor(x, y) == rgb(192, 255, 255);
            const bool shown = mask.pixelIndex(x, y) == 1;
            // Compared in both directions: a mask-coloured pixel must be hidden, and every other
            // pixel must remain visible.
            QCOMPARE(shown, !is_mask_colour);
            masked += is_mask_colour;
        }
    }
    // Shows that the picture does contain the mask colour; otherwise the loop would prove nothing
    // about transparency.
    QVERIFY(masked > 0);

    // Drawn from the top-left corner, neither scaled nor tiled.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage shot = form.grab().toImage();
    const QImage background(QStringLiteral(":/pictures/background.bmp"));
    // One pixel larger than the 581 by 327 window each way, so the last column and row fall
    // outside it.
    QCOMPARE(background.size(), QSize(582, 328));
    // No control covers these points. (1, 1) and (300, 5) are above the panels, which start at y =
    // 14; (580, 200) is right of Frame3, which ends at x = 572; (5, 326) is below Command5, which
    // ends at y = 318. The last two lie on the window's far edges, where scaling would shift the
    // picture most.
    for (const QPoint at : {QPoint(1, 1), QPoint(300, 5), QPoint(580, 200), QPoint(5, 326)}) {
        QCOMPARE(shot.pixelColor(at), background.pixelColor(at));
    }
}

void LayoutTest::a_colour_write_raises_no_change() {
    Form1 form([] { return QStringLiteral(SLIDESHOW_DIR); });
    form.show();
    // Each press moves the highlight: its procedure writes two colours that
    // change, and inside its text write runs the procedure solved for until
    // then. A colour write that raised a box's change would run one more.
    const std::array<std::pair<const char*, int>, 4> presses{
        {{"Command2", 2}, {"Command3", 3}, {"Command1", 1}, {"Command4", 4}}};
    // Showing the window has already solved for the mass, code 4.
    int solved = 4;
    for (const auto& [button, pressed] : presses) {
        // A copy, not a reference, since the counters go on rising in the window during the click.
        const auto before = form.activity().calculations;
        QTest::mouseClick(control<QPushButton>(form, button), Qt::LeftButton);
        for (int q = 1; q <= 4; ++q) {
            const std::uint64_t ran = form.activity().calculations[static_cast<std::size_t>(q)] -
                                      before[static_cast<std::size_t>(q)];
            // The pairs expected to run are 2 and 4, then 3 and 2, then 1 and 3, then 4 and 1. No
            // press repeats the quantity solved for, so two different procedures run once each and
            // the other two not at all.
            const std::uint64_t expected = q == pressed || q == solved ? 1 : 0;
            QVERIFY2(ran == expected, qPrintable(QStringLiteral("%1: procedure %2 ran %3 times")
                                                     .arg(QLatin1String(button))
                                                     .arg(q)
                                                     .arg(ran)));
        }
        for (int q = 1; q <= 4; ++q) {
            auto* box = control<QLineEdit>(form, qPrintable(QStringLiteral("Text%1").arg(q)));
            // The highlight must end on the pressed quantity even though the earlier one was
            // recomputed during the same click.
            QCOMPARE(box->palette().color(QPalette::Base),
                     q == pressed ? highlight_colour : input_colour);
        }
        solved = pressed;
    }
    QVERIFY(!form.activity().handler_reentered);
}

void LayoutTest::selecting_a_unit_raises_its_group_click_once_after_the_change_data() {
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

void LayoutTest::selecting_a_unit_raises_its_group_click_once_after_the_change() {
    QFETCH(bool, keyboard);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* micromolare = control<QRadioButton>(form, "Option1_2");
    auto* molare = control<QRadioButton>(form, "Option1_0");
    // Taken after the window is shown, so the start-up calculation is not counted.
    const auto before = form.activity().calculations;
    if (keyboard) {
        // Down twice from "molare": each arrow selects the next button.
        molare->setFocus();
        QTest::keyClick(molare, Qt::Key_Down);
        // The first arrow moved the focus to "millimolare", so the second key must go to whichever
        // button has it now.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    } else {
        QTest::mouseClick(micromolare, Qt::LeftButton);
    }
    QVERIFY(micromolare->isChecked());
    QVERIFY(!molare->isChecked());
    // Exclusion works within a group only: choosing a concentration unit leaves the mass and
    // volume units alone.
    QVERIFY(control<QRadioButton>(form, "Option2_0")->isChecked());
    QVERIFY(control<QRadioButton>(form, "Option3_0")->isChecked());
    // One recomputation of the mass per new selection, each made with the
    // selection already in place.
    const int selections = keyboard ? 2 : 1;
    QCOMPARE(form.activity().calculations[4], before[4] + selections);
    // The count alone would also be met by a handler that ran before the selection changed; the
    // text shows which unit was used.
    QCOMPARE(control<QLineEdit>(form, "Text4")->text(), QStringLiteral("0.0000458"));

    // The choice already selected is no new selection.
    QTest::mouseClick(micromolare, Qt::LeftButton);
    QCOMPARE(form.activity().calculations[4], before[4] + selections);
}

void LayoutTest::activate_runs_once_however_often_the_window_is_shown() {
    Form1 form;
    QCOMPARE(form.record().ultimo_calcolo, calc::Quantity::nessuna);
    form.show();
    // Checked with no wait in between, so the start-up calculation has to run within show()
    // itself.
    QCOMPARE(form.record().ultimo_calcolo, calc::Quantity::peso);
    auto* molarity = control<QLineEdit>(form, "Text1");
    QCOMPARE(molarity->text(), QStringLiteral("1"));
    QCOMPARE(control<QLineEdit>(form, "Text4")->palette().color(QPalette::Base), highlight_colour);

    // Differs from the "1" that start-up writes, so a second start-up run would show by
    // overwriting it.
    molarity->setText(QStringLiteral("2"));
    form.hide();
    form.show();
    form.activateWindow();
    // Minimising and restoring can raise show and activation events again, as hiding and showing
    // did above.
    form.showMinimized();
    form.showNormal();
    QCOMPARE(molarity->text(), QStringLiteral("2"));
}

// Supplies main() with a QApplication and runs the slots of the class. The moc file is included
// after it because a Q_OBJECT class defined in a source file needs its generated code in that same
// file.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
