// Text no one should type, pasted into each box: a megabyte of it, control
// and non-Latin characters, numbers beyond the range of a double. The window
// must take it as the number it reads as and nothing else: every step runs
// on a second window too, given the plain text of that number, and the two
// must show the same. What the program writes is "errore" or a number. A
// box holds at most 32767 characters, whatever is pasted or typed.

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "form1.h"
#include "number_text.h"
#include "runtime.h"
#include "written_text_check.h"

namespace {

const QColor input_colour(255, 224, 192);
const QColor highlight_colour(255, 255, 128);
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr qsizetype megabyte = qsizetype{1} << 20;
constexpr qsizetype box_limit = 32767;

bool same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A plain text that reads as exactly x.
QString plain_text(double x) {
    if (std::isinf(x)) return x > 0 ? QStringLiteral("1e999") : QStringLiteral("-1e999");
    return QString::fromStdString(calc::text_from_number(x));
}

// Symbols, blanks and control characters. Other scripts are left to the short
// cases: each change of script is a run of its own in Qt's text layout, and a
// megabyte of them takes long to lay out.
QString junk(qsizetype length, QChar first) {
    static const QString pool = QStringLiteral("x#€１\t\u00A0\u200B☃\r\n\x01.-e,+ ");
    QRandomGenerator rng(7);
    QString text(first);
    text.reserve(length);
    while (text.size() < length) text += pool.at(rng.bounded(static_cast<int>(pool.size())));
    return text;
}

}  // namespace

class BadInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form_;
    std::unique_ptr<Form1> reference_;

    static QLineEdit* box(Form1& form, int n) {
        return form.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
    }
    static void click(Form1& form, const QString& name) {
        auto* control = form.findChild<QAbstractButton*>(name);
        QVERIFY2(control, qPrintable(name));
        QTest::mouseClick(control, Qt::LeftButton);
    }
    // As a paste over the whole text would leave it.
    static void paste(Form1& form, int n, const QString& text) {
        QLineEdit* target = box(form, n);
        target->setFocus();
        target->setText(text);
    }
    // One step on both windows, then what must hold. `pasted` is the bad
    // text while box n still holds it, else empty.
    void step(const QString& what, const std::function<void(Form1&)>& action, int n,
              const QString& pasted);

private slots:
    void init();
    void cleanup();
    void survives_data();
    void survives();
    void clipboard_paste_data();
    void clipboard_paste();
    void typing_into_full_box_data();
    void typing_into_full_box();
};

void BadInputTest::init() {
    const auto folder = [] { return QStringLiteral(SLIDESHOW_DIR); };
    form_ = std::make_unique<Form1>(folder);
    reference_ = std::make_unique<Form1>(folder);
    form_->show();
    reference_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void BadInputTest::cleanup() {
    form_.reset();
    reference_.reset();
}

void BadInputTest::survives_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("reads");
    struct Case {
        const char* name;
        QString text;
        double reads;
        int only_in = 0;  // one box for the slow cases that add no new path to the others
    };
    const std::vector<Case> cases{
        {"a megabyte of digits", QString(megabyte, u'7'), inf},
        {"a megabyte of junk", junk(megabyte, u'x'), 0},
        {"a megabyte of decimals", QStringLiteral("1.") + QString(megabyte, u'5'), 14.0 / 9, 1},
        // Cut before its exponent.
        {"a megabyte of digits with an exponent that would bring it back",
         QString(megabyte, u'1') + QStringLiteral("e-1048570"), inf, 2},
        {"digits with an exponent that brings them back, up to the limit",
         QString(box_limit - 7, u'1') + QStringLiteral("e-32750"), 1e10 / 9, 2},
        {"a megabyte of zeros after a point", QStringLiteral("0.") + QString(megabyte, u'0') + u'7',
         0, 3},
        {"a number before a megabyte of junk", QStringLiteral("12.5") + junk(megabyte, u'#'), 12.5,
         4},
        {"tab before", QStringLiteral("\t5"), 5},
        {"newline after", QStringLiteral("5\n"), 5},
        {"carriage return and newline after", QStringLiteral("5\r\n"), 5},
        {"control character before", QStringLiteral("\x01") + u'5', 0},
        {"NUL inside", QStringLiteral("5") + QChar(0) + QStringLiteral("7"), 5},
        {"no-break space before", QStringLiteral("\u00A0") + u'5', 5},
        {"byte-order mark and direction mark before", QStringLiteral("\uFEFF\u200E") + u'5', 5},
        {"thin space inside", QStringLiteral("5\u2009") + QStringLiteral("000"), 5},
        {"Arabic-Indic digit", QStringLiteral("٣"), 0},
        {"Latin digits before an Arabic-Indic one", QStringLiteral("12٣"), 12},
        {"fullwidth digits", QStringLiteral("１２"), 0},
        {"minus sign character", QStringLiteral("−5"), 0},
        {"vulgar fraction", QStringLiteral("½"), 0},
        {"1e400", QStringLiteral("1e400"), inf},
        {"-1e400", QStringLiteral("-1e400"), -inf},
        {"-0", QStringLiteral("-0"), -0.0},
        {"nan", QStringLiteral("nan"), 0},
        {"NaN", QStringLiteral("NaN"), 0},
        {"inf", QStringLiteral("inf"), 0},
        {"-inf", QStringLiteral("-inf"), 0},
        {"infinity", QStringLiteral("infinity"), 0},
        {"1e308", QStringLiteral("1e308"), 1e308},
        {"largest double", QStringLiteral("1.7976931348623157e308"), 1.7976931348623157e308},
        {"1e-308", QStringLiteral("1e-308"), 1e-308},
        {"5e-324", QStringLiteral("5e-324"), 5e-324},
        {"2e-324", QStringLiteral("2e-324"), 0},
        {"exponent of thirty digits", QStringLiteral("1e-999999999999999999999999999999"), 0},
    };
    for (const Case& c : cases) {
        for (int n = 1; n <= 4; ++n) {
            if (c.only_in == 0 || c.only_in == n)
                QTest::addRow("%s in Text%d", c.name, n) << n << c.text << c.reads;
        }
    }
}

void BadInputTest::survives() {
    QFETCH(int, n);
    QFETCH(QString, text);
    QFETCH(double, reads);
    const QString held = text.left(box_limit);
    // The window's own reading of what the box keeps.
    QVERIFY2(
        same(runtime::number_from_text(held), reads),
        qPrintable(QStringLiteral("reads as %1").arg(runtime::number_from_text(held), 0, 'g', 17)));
    const QString plain = plain_text(reads);
    QVERIFY(same(runtime::number_from_text(plain), reads));

    // Another quantity solved for, so that every later step reads box n.
    const int other = n % 4 + 1;
    step(QStringLiteral("CALCOLA %1").arg(other),
         [&](Form1& f) { click(f, QStringLiteral("Command%1").arg(other)); }, n, {});
    step(QStringLiteral("paste"),
         [&](Form1& f) { paste(f, n, &f == form_.get() ? text : plain); }, n, held);
    for (auto [group, count] : {std::pair{1, 4}, {2, 6}, {3, 2}}) {
        for (int i = 1; i <= count; ++i) {
            const QString name = QStringLiteral("Option%1_%2").arg(group).arg(i % count);
            step(name, [&](Form1& f) { click(f, name); }, n, held);
        }
    }
    for (int k = 1; k <= 4; ++k) {
        if (k == n) continue;
        step(QStringLiteral("CALCOLA %1").arg(k),
             [&](Form1& f) { click(f, QStringLiteral("Command%1").arg(k)); }, n, held);
    }
    // Its own "CALCOLA" writes box n at last.
    step(QStringLiteral("CALCOLA %1").arg(n),
         [&](Form1& f) { click(f, QStringLiteral("Command%1").arg(n)); }, n, {});
}

void BadInputTest::clipboard_paste_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("solved");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QChar>("fill");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("shows");
    // Cut, the ones read beyond a double; the others read 2, not 2e5.
    QTest::newRow("ones into MW, mass solved") << 3 << 4 << QString() << QChar(u'1') << QString()
                                               << QStringLiteral("errore");
    const QString two = QStringLiteral("2.");
    const QString e5 = QStringLiteral("e5");
    QTest::newRow("2.000… into MW, mass solved") << 3 << 4 << two << QChar(u'0') << e5
                                                 << QStringLiteral("2");
    QTest::newRow("2.000… into molarity, mass solved")
        << 1 << 4 << two << QChar(u'0') << e5 << QStringLiteral("91.6");
    QTest::newRow("2.000… into volume, mass solved")
        << 2 << 4 << two << QChar(u'0') << e5 << QStringLiteral("0.0916");
    QTest::newRow("2.000… into mass, molarity solved")
        << 4 << 1 << two << QChar(u'0') << e5 << QStringLiteral("0.043668");
}

// Ctrl+A, Ctrl+V of 50 MB from the clipboard into a box with the focus.
void BadInputTest::clipboard_paste() {
    QFETCH(int, n);
    QFETCH(int, solved);
    QFETCH(QString, head);
    QFETCH(QChar, fill);
    QFETCH(QString, tail);
    QFETCH(QString, shows);
    Form1& form = *form_;
    if (solved != 4) click(form, QStringLiteral("Command%1").arg(solved));
    QCOMPARE(static_cast<int>(form.record().ultimo_calcolo), solved);

    const qsizetype length = 50 * megabyte;
    const QString text = head + QString(length - head.size() - tail.size(), fill) + tail;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    QCOMPARE(clipboard->text().size(), length);
    QLineEdit* target = box(form, n);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(target->selectedText(), target->text());
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    clipboard->clear();

    QCOMPARE(target->text().size(), box_limit);
    QVERIFY(target->text() == text.left(box_limit));
    QCOMPARE(box(form, solved)->text(), shows);
    QCOMPARE(static_cast<int>(form.record().ultimo_calcolo), solved);
}

void BadInputTest::typing_into_full_box_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<Qt::Key>("place");
    for (int n = 1; n <= 4; ++n) QTest::addRow("Text%d, at the end", n) << n << Qt::Key_End;
    QTest::newRow("Text3, at the start") << 3 << Qt::Key_Home;
}

void BadInputTest::typing_into_full_box() {
    QFETCH(int, n);
    QFETCH(Qt::Key, place);
    Form1& form = *form_;
    QLineEdit* target = box(form, n);
    const QString full(box_limit, u'3');
    paste(form, n, full);
    QVERIFY(target->text() == full);
    const Form1::Activity before = form.activity();
    const QString solved_shows = box(form, 4)->text();

    QTest::keyClick(target, place);
    QTest::keyClick(target, '7');
    QVERIFY(target->text() == full);
    QVERIFY(form.activity().calculations == before.calculations);
    QCOMPARE(box(form, 4)->text(), solved_shows);

    // Over a selected character the box still takes the key.
    QTest::keyClick(target, Qt::Key_End);
    QTest::keyClick(target, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(target, '7');
    QVERIFY(target->text() == full.left(box_limit - 1) + u'7');
    QCOMPARE(form.activity().calculations[4], before.calculations[4] + (n == 4 ? 0 : 1));
}

void BadInputTest::step(const QString& what, const std::function<void(Form1&)>& action, int n,
                        const QString& pasted) {
    if (QTest::currentTestFailed()) return;
    action(*form_);
    action(*reference_);
    const auto where = [&](int k) {
        return QStringLiteral("after %1, Text%2 shows \"%3\"")
            .arg(what)
            .arg(k)
            .arg(box(*form_, k)->text().left(60));
    };
    const int solved = static_cast<int>(form_->record().ultimo_calcolo);
    QCOMPARE(solved, static_cast<int>(reference_->record().ultimo_calcolo));
    for (int k = 1; k <= 4; ++k) {
        const QString shown = box(*form_, k)->text();
        QVERIFY2(box(*form_, k)->palette().color(QPalette::Base) ==
                     (k == solved ? highlight_colour : input_colour),
                 qPrintable(QStringLiteral("after %1, Text%2 has the wrong colour")
                                .arg(what)
                                .arg(k)));
        if (k == n && !pasted.isNull()) {
            QVERIFY2(shown == pasted, qPrintable(where(k)));  // the program left it alone
            continue;
        }
        QVERIFY2(fault_of_written(shown).isEmpty(), qPrintable(where(k)));
        QVERIFY2(
            shown == box(*reference_, k)->text(),
            qPrintable(QStringLiteral("after %1, Text%2 shows \"%3\", with the plain text \"%4\"")
                           .arg(what)
                           .arg(k)
                           .arg(shown.left(60), box(*reference_, k)->text().left(60))));
    }
    const Form1::Activity& activity = form_->activity();
    QVERIFY(activity.most_active <= 2);
    QCOMPARE(activity.active, 0);
    QVERIFY(!activity.handler_reentered);
}

QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
