// Long random sessions on the real window: keystrokes, pastes, unit clicks
// and "CALCOLA" presses, with what must hold after every one of them. Each
// session is seeded; a failure prints its seed and every action up to it.
// MIREVANTA_SEED=n adds a session with seed n.

#include <QAbstractButton>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "form1.h"
#include "number_text.h"
#include "rules.h"
#include "runtime.h"
#include "written_text_check.h"

using calc::Quantity;

namespace {

const QColor input_colour(255, 224, 192);
const QColor highlight_colour(255, 255, 128);
// The text that stands for a failed calculation, both as the form shows it and as expected()
// returns it.
const QString errore = QStringLiteral("errore");

// The units chosen in the three option groups, in the form the calculation rules take them.
struct Units {
    calc::ConcentrationUnit conc;
    calc::MassUnit mass;
    calc::VolumeUnit vol;
};

// What box q must show when its procedure runs on these box texts.
QString expected(Quantity q, const std::array<QString, 5>& texts, Units u) {
    auto read = [&](Quantity k) {
        return runtime::number_from_text(texts[static_cast<std::size_t>(k)]);
    };
    calc::RuleResult r;
    // Units are passed in the order of the rule's inputs, with the unit of the result last. The MW
    // has no unit, so its three are all units of inputs.
    switch (q) {
        case Quantity::molarita:
            r = calc::regola_molarita(read(Quantity::peso), read(Quantity::volume),
                                      read(Quantity::mw), u.mass, u.vol, u.conc);
            break;
        case Quantity::volume:
            r = calc::regola_volume(read(Quantity::molarita), read(Quantity::peso),
                                    read(Quantity::mw), u.conc, u.mass, u.vol);
            break;
        case Quantity::mw:
            r = calc::regola_mw(read(Quantity::molarita), read(Quantity::peso),
                                read(Quantity::volume), u.conc, u.mass, u.vol);
            break;
        case Quantity::peso:
            r = calc::regola_peso(read(Quantity::molarita), read(Quantity::volume),
                                  read(Quantity::mw), u.conc, u.vol, u.mass);
            break;
        case Quantity::nessuna: return {};
    }
    // Failure is decided before risultato is turned into text: a zero input and a result that is
    // not finite both show as errore.
    if (r.ingresso_nullo || r.not_finite) return errore;
    return QString::fromStdString(calc::text_from_number(r.risultato));
}

// Texts a user might type over a box.
const std::vector<const char*> tokens{
    "0", "1", "45.8", "1000", "0.5", "0,25", "-2", "1e10", "1e-10", "1e300", "1e-300", "1e400",
    "-1e400", "5e-324", "1e308", "1e-308", "-0", "0.00000000001", "99999.5",
    "12345678901234567890", "abc", "e5", ".", "-", "1e", "1e+", "inf", "nan", "errore", "٣",
    "１２", "3.", "0.0000000001", "2e-324",
};
// Characters typed one at a time; digits weigh most.
const QString keys = QStringLiteral("0123456789012345678901234567890123456789..,--+eeEax ");

}  // namespace

// A session builds a form, then draws actions from a seeded generator. Each action is recorded,
// carried out between a snapshot and a check of what it may change, and followed by check_always
// for the rules that hold at any time. A failed QTest macro only leaves the function it stands in,
// so the callers ask currentTestFailed before they go on.
class RandomTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form_;
    // The one source of chance in a session: the same seed repeats the same actions. Adding,
    // dropping or reordering a draw changes all that follow, and with them what an old seed
    // reproduces.
    QRandomGenerator rng_;
    // Entries are added before the action is carried out, so the last one is the action that
    // failed.
    std::vector<QString> actions_;
    // Indexed by box number, 1 to 4; slot 0 stays null.
    std::array<QLineEdit*, 5> box_{};
    std::array<QAbstractButton*, 5> calcola_{};
    std::vector<QAbstractButton*> units_;
    // Boxes whose text the user typed and the program has not written since.
    std::array<bool, 5> typed_{};
    int delivering_ = 0;  // box receiving the user's input now, or 0
    // CALCOLA clicks in this session, from which the expected slideshow position follows.
    int presses_ = 0;

    // The state ahead of an action, held by value so that the form's later changes do not reach
    // it.
    struct Before {
        std::array<QString, 5> texts;
        Quantity solved;
        std::array<std::uint64_t, 5> calculations;
        Units units;
    };

    // A number from 0 to n - 1; n must be above 0.
    int bounded(int n) { return static_cast<int>(rng_.bounded(static_cast<quint32>(n))); }
    template <typename T>
    const T& pick(const std::vector<T>& v) {
        // The vector must not be empty. The result refers into it and lives no longer than it
        // does.
        return v[static_cast<std::size_t>(bounded(static_cast<int>(v.size())))];
    }
    int solved() const { return static_cast<int>(form_->record().ultimo_calcolo); }
    QString text(int n) const { return box_[static_cast<std::size_t>(n)]->text(); }
    Units units() const;
    Before snapshot() const;

    // The user's input into box n, as one action.
    void deliver(int n, const std::function<void()>& input);
    void key_action(int n);
    QString plausible_number();
    void type_action(int n);
    void paste_action(int n);
    void unit_action();
    void calcola_action();

    void check_always();
    void check_after_input(int n, const Before& before);
    void check_unchanged_except(const Before& before, std::initializer_list<int> written);

private slots:
    void session_data();
    void session();
    void cleanup();
};

// Read from the buttons rather than from the form's own state, so the checks rest on what the user
// sees. The number in a button's name is taken as the enum value, so button order and enum order
// must agree; -1 means that none in the group is checked.
Units RandomTest::units() const {
    auto index = [&](const char* group, int count) {
        for (int i = 0; i < count; ++i) {
            if (form_
                    ->findChild<QAbstractButton*>(
                        QStringLiteral("%1_%2").arg(QLatin1String(group)).arg(i))
                    ->isChecked()) {
                return i;
            }
        }
        return -1;
    };
    return {static_cast<calc::ConcentrationUnit>(index("Option1", calc::concentration_unit_count)),
            static_cast<calc::MassUnit>(index("Option2", calc::mass_unit_count)),
            static_cast<calc::VolumeUnit>(index("Option3", calc::volume_unit_count))};
}

RandomTest::Before RandomTest::snapshot() const {
    Before b;
    for (int n = 1; n <= 4; ++n) b.texts[static_cast<std::size_t>(n)] = text(n);
    b.solved = form_->record().ultimo_calcolo;
    b.calculations = form_->activity().calculations;
    b.units = units();
    return b;
}

void RandomTest::session_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("count");
    QTest::newRow("default seed") << quint32{20010301} << 3000;
    for (quint32 seed : {1u, 2u, 3u}) {
        QTest::addRow("seed %u", seed) << seed << 1000;
    }
    bool ok = false;
    // A variable that is unset or not a number leaves ok false, and no row is added.
    const quint32 extra = qEnvironmentVariable("MIREVANTA_SEED").toUInt(&ok);
    if (ok) QTest::addRow("seed %u from MIREVANTA_SEED", extra) << extra << 3000;
}

// One test object serves all rows. units_ grows by appending and points into the form just
// destroyed, so without the clear the next session could click deleted buttons.
void RandomTest::cleanup() {
    form_.reset();
    units_.clear();
    actions_.clear();
}

void RandomTest::session() {
    QFETCH(quint32, seed);
    QFETCH(int, count);
    rng_.seed(seed);
    form_ = std::make_unique<Form1>([] { return QStringLiteral(SLIDESHOW_DIR); });
    for (int n = 1; n <= 4; ++n) {
        box_[static_cast<std::size_t>(n)] =
            form_->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
        calcola_[static_cast<std::size_t>(n)] =
            form_->findChild<QAbstractButton*>(QStringLiteral("Command%1").arg(n));
        // Tested once here, so the actions can use the pointers without a null test for as long as
        // form_ lives.
        QVERIFY(box_[static_cast<std::size_t>(n)] && calcola_[static_cast<std::size_t>(n)]);
    }
    // Twelve buttons in all: 4 + 6 + 2. Inside this loop count is the size of the group and hides
    // the session's count.
    for (auto [group, count] : {std::pair{1, 4}, {2, 6}, {3, 2}}) {
        for (int i = 0; i < count; ++i) {
            units_.push_back(form_->findChild<QAbstractButton*>(
                QStringLiteral("Option%1_%2").arg(group).arg(i)));
            QVERIFY(units_.back());
        }
    }
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // The start texts were written by the program.
    typed_ = {};
    delivering_ = 0;
    presses_ = 0;
    for (int n = 1; n <= 4; ++n) {
        // Connected only after the window is shown, so the start texts leave typed_ false. A
        // change counts as the user's only while input is being delivered to that same box; a
        // write by the program to another box meanwhile clears that box's flag. QLineEdit sends no
        // textChanged when the text stays the same, which is why the checks also clear flags
        // themselves.
        connect(box_[static_cast<std::size_t>(n)], &QLineEdit::textChanged, this,
                [this, n] { typed_[static_cast<std::size_t>(n)] = delivering_ == n; });
    }

    // The start state must already satisfy the rules, before any action.
    check_always();
    // Stops at the first failure, so the printed list ends with the action that caused it.
    for (int i = 0; i < count && !QTest::currentTestFailed(); ++i) {
        // The thresholds give 30% single keys, 30% typed tokens, 4% pastes, 20% unit clicks and
        // 16% CALCOLA presses. The box n is drawn even for the last two, which do not use it.
        const int roll = bounded(100);
        const int n = 1 + bounded(4);
        if (roll < 30) {
            key_action(n);
        } else if (roll < 60) {
            // Mostly over a box that reads as zero, as a user mends an "errore".
            std::vector<int> zero;
            for (int k = 1; k <= 4; ++k) {
                // errore and other texts without a number read as zero too, so such boxes are
                // candidates as well.
                if (runtime::number_from_text(text(k)) == 0) zero.push_back(k);
            }
            // When some box reads as zero, two draws out of three go to one of those boxes;
            // otherwise the box drawn above is used.
            type_action(!zero.empty() && bounded(3) > 0 ? pick(zero) : n);
        } else if (roll < 64) {
            paste_action(n);
        } else if (roll < 84) {
            unit_action();
        } else {
            calcola_action();
        }
        if (!QTest::currentTestFailed()) check_always();
    }
    if (QTest::currentTestFailed()) {
        qWarning("seed %u failed at action %zu of %d; the actions:", seed, actions_.size(), count);
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            qWarning("%5zu %s", i + 1, qPrintable(actions_[i]));
        }
        QStringList now;
        // Cut to 40 characters, since a pasted text can run to thousands.
        for (int n = 1; n <= 4; ++n) now << text(n).left(40);
        qWarning("boxes now: %s; solved for: %d", qPrintable(now.join(u'|')), solved());
    }
}

// The input must act on box n only and finish before it returns: delivering_ marks the changes as
// the user's just for that time. QTest sends its events synchronously, so the form's reactions
// also fall between the snapshot and the check.
void RandomTest::deliver(int n, const std::function<void()>& input) {
    const Before before = snapshot();
    delivering_ = n;
    input();
    delivering_ = 0;
    check_after_input(n, before);
}

void RandomTest::key_action(int n) {
    QLineEdit* target = box_[static_cast<std::size_t>(n)];
    target->setFocus();
    const int roll = bounded(100);
    if (roll < 70) {
        // 40 of the 52 characters are digits, so roughly three keys in four extend a number.
        const QChar c = keys.at(bounded(static_cast<int>(keys.size())));
        actions_.push_back(QStringLiteral("key %1 '%2'").arg(n).arg(c));
        deliver(n, [&] { QTest::keyClick(target, c.toLatin1()); });
        return;
    }
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Backspace is listed twice to double its chance, to 2 in 10. Keys that only move the cursor
    // or select are checked like the others and must leave the texts and the counts as they were.
    static const std::vector<Key> special{{"Backspace", Qt::Key_Backspace, Qt::NoModifier},
                                          {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
                                          {"Delete", Qt::Key_Delete, Qt::NoModifier},
                                          {"Left", Qt::Key_Left, Qt::NoModifier},
                                          {"Right", Qt::Key_Right, Qt::NoModifier},
                                          {"Home", Qt::Key_Home, Qt::NoModifier},
                                          {"End", Qt::Key_End, Qt::NoModifier},
                                          {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},
                                          {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
                                          {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier}};
    const Key& k = pick(special);
    actions_.push_back(QStringLiteral("key %1 %2").arg(n).arg(QLatin1String(k.name)));
    deliver(n, [&] { QTest::keyClick(target, k.key, k.modifiers); });
}

// What a user means to type: most sessions would stay on "errore" without.
QString RandomTest::plausible_number() {
    QString t = QString::number(1 + bounded(999));
    if (bounded(2) == 0) {
        t += bounded(10) == 0 ? u',' : u'.';
        t += QString::number(bounded(1000));
    }
    if (bounded(5) == 0)
        t += QStringLiteral("e%1%2")
                 .arg(bounded(2) == 0 ? QString() : QStringLiteral("-"))
                 .arg(bounded(20));
    if (bounded(8) == 0) t.prepend(u'-');
    return t;
}

// Select all, then type a token key by key; every key is checked.
void RandomTest::type_action(int n) {
    QLineEdit* target = box_[static_cast<std::size_t>(n)];
    QString token;
    const int roll = bounded(100);
    // 65% plausible numbers, 20% entries of tokens, 15% runs of 1 to 8 random keys.
    if (roll < 65) {
        token = plausible_number();
    } else if (roll < 85) {
        token = QString::fromUtf8(pick(tokens));
    } else {
        for (int i = 1 + bounded(8); i > 0; --i)
            token += keys.at(bounded(static_cast<int>(keys.size())));
    }
    actions_.push_back(QStringLiteral("type %1 over all: '%2'").arg(n).arg(token));
    target->setFocus();
    // Selecting goes through deliver as well, which tests that it recomputes nothing by itself.
    deliver(n, [&] { QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier); });
    // Everything must be selected, or the first key would add to the old text instead of replacing
    // it.
    QCOMPARE(target->selectedText(), target->text());
    for (const QChar c : token) {
        // deliver returns normally even when a check inside it failed, so the loop has to ask.
        if (QTest::currentTestFailed()) return;
        deliver(n, [&] {
            // keyClick takes a char, which cannot hold characters such as '٣'; those are sent as
            // the text of a key event without a key code of their own.
            if (c.unicode() < 0x80) {
                QTest::keyClick(target, c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
        });
    }
    // No character was dropped, and the program wrote nothing into the box being typed in.
    if (!QTest::currentTestFailed()) QVERIFY(text(n).endsWith(token));
}

// Long text put in at once, as a paste would.
void RandomTest::paste_action(int n) {
    QLineEdit* target = box_[static_cast<std::size_t>(n)];
    // From 500 to 20499 characters.
    const int length = 500 + bounded(20000);
    QString pasted;
    QString what;
    switch (bounded(5)) {
        case 0:
            // Even 500 digits, the shortest case, are beyond the largest double of about 1.8e308.
            pasted = QString(length, QChar(u'1' + bounded(9)));
            what = QStringLiteral("%1 × '%2'").arg(length).arg(pasted.at(0));
            break;
        case 1:
            // At least 500 zeros after the point put the value below 5e-324, the smallest double
            // above zero.
            pasted = QStringLiteral("0.") + QString(length, u'0') + QStringLiteral("7");
            what = QStringLiteral("'0.' %1 × '0' '7'").arg(length);
            break;
        case 2:
            // A long mantissa with an exponent from 0 to -399, so the values run from ordinary
            // numbers past the smallest double.
            pasted = QStringLiteral("3.") + QString(length, u'3') +
                     QStringLiteral("e-%1").arg(bounded(400));
            what = QStringLiteral("'3.' %1 × '3' then %2")
                       .arg(length)
                       .arg(pasted.mid(pasted.lastIndexOf(u'e')));
            break;
        case 3: {
            // Signs, digits of other scripts, invisible characters, line breaks and a control
            // character: text that is mostly not a number at all.
            static const QString junk = QStringLiteral("x#€٣１\t\u00A0\u200B☃\r\n\x01Ω");
            for (int i = 0; i < length; ++i)
                pasted += junk.at(bounded(static_cast<int>(junk.size())));
            what = QStringLiteral("%1 chars of junk").arg(length);
            break;
        }
        default:
            // The exponent is one digit repeated 1 to 30 times, as in "1e777" or, with the sign
            // put in after the e, "1e-777".
            pasted = QStringLiteral("1e") + QString(1 + bounded(30), QChar(u'0' + bounded(10)));
            if (bounded(2) == 0) pasted.insert(2, u'-');
            what = QStringLiteral("'%1'").arg(pasted);
            break;
    }
    const bool replace = bounded(2) == 0;
    actions_.push_back(
        QStringLiteral("paste %1 %2 %3")
            .arg(n)
            .arg(replace ? QStringLiteral("setText") : QStringLiteral("insert"), what));
    // Whichever call is used, the text counts as the user's. setText replaces the whole box;
    // insert works at the cursor and replaces a selection. The box is not compared with the pasted
    // text: a QLineEdit may alter or cut what it is given, and the checks go by what it then
    // holds.
    deliver(n, [&] {
        if (replace) {
            target->setText(pasted);
        } else {
            target->insert(pasted);
        }
    });
}

void RandomTest::unit_action() {
    QAbstractButton* button = pick(units_);
    actions_.push_back(QStringLiteral("click %1").arg(button->objectName()));
    const Before before = snapshot();
    // Clicking a unit that is already chosen must run nothing, so the state before the click
    // decides what is expected.
    const bool was_checked = button->isChecked();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    QCOMPARE(form_->record().ultimo_calcolo, before.solved);
    const auto c = static_cast<std::size_t>(before.solved);
    const auto& now = form_->activity().calculations;
    for (std::size_t q = 1; q <= 4; ++q) {
        // One run of the quantity solved for when the unit changed, and none of any other.
        const std::uint64_t runs = !was_checked && q == c ? 1 : 0;
        QCOMPARE(now[q] - before.calculations[q], runs);
    }
    check_unchanged_except(before, {static_cast<int>(c)});
    // The texts are read after the click. That is sound because the rule for box c does not read
    // box c, and the check above has shown the other three unchanged.
    if (!was_checked) {
        // The quantity solved for, up to date in the new unit.
        QCOMPARE(text(static_cast<int>(c)), expected(before.solved, snapshot().texts, units()));
        // Set by hand, since a result equal to the typed text sends no textChanged.
        typed_[c] = false;
    }
}

// A press computes its own quantity from the boxes as they were. The write to its box then
// recomputes the quantity solved for until then, unless that is the same one. The checks separate
// three outcomes: own quantity, failed result, and a result with a nested run after it.
void RandomTest::calcola_action() {
    const int q = 1 + bounded(4);
    actions_.push_back(QStringLiteral("click Command%1").arg(q));
    const Before before = snapshot();
    QTest::mouseClick(calcola_[static_cast<std::size_t>(q)], Qt::LeftButton);
    ++presses_;
    const auto qq = static_cast<Quantity>(q);
    const int c = static_cast<int>(before.solved);
    const auto& now = form_->activity().calculations;
    // Both boxes count as written by the program from here on, even if their texts come out the
    // same.
    typed_[static_cast<std::size_t>(q)] = false;
    typed_[static_cast<std::size_t>(c)] = false;
    // The pressed panel's result, from the boxes as they were.
    const QString result = expected(qq, before.texts, before.units);
    QCOMPARE(now[static_cast<std::size_t>(q)] - before.calculations[static_cast<std::size_t>(q)],
             std::uint64_t{1});
    check_unchanged_except(before, {q, c});
    if (q == c) {
        QCOMPARE(solved(), c);
        QCOMPARE(text(q), result);
        for (std::size_t k = 1; k <= 4; ++k) {
            if (static_cast<int>(k) != q) QCOMPARE(now[k], before.calculations[k]);
        }
        return;
    }
    // Besides it, only the quantity solved for until now, nested, once.
    for (std::size_t k = 1; k <= 4; ++k) {
        if (static_cast<int>(k) == c) {
            // The write to box q may set off procedure c, but not more than once.
            QVERIFY(now[k] - before.calculations[k] <= 1);
        } else if (static_cast<int>(k) != q) {
            QCOMPARE(now[k], before.calculations[k]);
        }
    }
    // A failed press leaves the quantity solved for as it was. Box q then reads as zero, so box c
    // fails in turn and shows errore too.
    if (result == errore) {
        QCOMPARE(solved(), c);
        QCOMPARE(text(q), errore);
        QCOMPARE(text(c), errore);
        return;
    }
    // The pressed quantity takes over even when the nested run fails, because its own calculation
    // succeeded.
    QCOMPARE(solved(), q);
    // Box c is recomputed from the result just written; when that fails,
    // errore goes over both.
    std::array<QString, 5> with_result = snapshot().texts;
    // Box q may already show errore from the nested failure, so the first result is put back to
    // repeat what procedure c read. With a result that rounds to "0", c fails on the zero and both
    // boxes must show errore, although result itself is "0".
    with_result[static_cast<std::size_t>(q)] = result;
    const QString recomputed = expected(before.solved, with_result, before.units);
    QCOMPARE(text(c), recomputed);
    QCOMPARE(text(q), recomputed == errore ? errore : result);
}

// After the user's input into box n.
void RandomTest::check_after_input(int n, const Before& before) {
    QCOMPARE(form_->record().ultimo_calcolo, before.solved);
    const auto c = static_cast<std::size_t>(before.solved);
    const auto& now = form_->activity().calculations;
    for (std::size_t q = 1; q <= 4; ++q) {
        // Typing into the box solved for recomputes nothing; into another
        // box, only the quantity solved for.
        if (q != c || static_cast<int>(c) == n) QCOMPARE(now[q], before.calculations[q]);
    }
    // When n and c are the same box the list just names it twice, which does no harm.
    check_unchanged_except(before, {n, static_cast<int>(c)});
    // The remaining checks concern a recomputation, which input into the box solved for does not
    // cause.
    if (static_cast<int>(c) == n) return;
    // One input is one change: the quantity solved for runs once at most.
    QVERIFY(now[c] - before.calculations[c] <= 1);
    // Only one direction is required: a changed text must lead to a run, while an unchanged one
    // may or may not.
    if (text(n) != before.texts[static_cast<std::size_t>(n)]) QVERIFY(now[c] > before.calculations[c]);
    if (now[c] > before.calculations[c]) {
        // Compared with the boxes as they are after the input; typing cannot change the units, so
        // those from before still hold.
        QCOMPARE(text(static_cast<int>(c)),
                 expected(before.solved, snapshot().texts, before.units));
        typed_[c] = false;
    }
}

// written names the boxes the action may have changed; each of the others must hold the very same
// text as in the snapshot.
void RandomTest::check_unchanged_except(const Before& before, std::initializer_list<int> written) {
    for (int k = 1; k <= 4; ++k) {
        if (std::find(written.begin(), written.end(), k) != written.end()) continue;
        QVERIFY2(text(k) == before.texts[static_cast<std::size_t>(k)],
                 qPrintable(QStringLiteral("box %1 changed").arg(k)));
    }
}

void RandomTest::check_always() {
    const int c = solved();
    // Rules out nessuna and keeps c usable as a box number in the checks that follow.
    QVERIFY(c >= 1 && c <= 4);
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(box_[static_cast<std::size_t>(n)]->palette().color(QPalette::Base),
                 n == c ? highlight_colour : input_colour);
        // The user may have typed anything, so only texts written by the program are held to its
        // number format.
        if (typed_[static_cast<std::size_t>(n)]) continue;
        const QString fault = fault_of_written(text(n));
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("box %1 shows \"%2\", which %3")
                                                 .arg(n)
                                                 .arg(text(n).left(80), fault)));
    }
    const Form1::Activity& activity = form_->activity();
    // At most two at once: the procedure of the pressed panel and the one nested in it. The
    // maximum covers the whole session so far.
    QVERIFY(activity.most_active <= 2);
    QCOMPARE(activity.active, 0);
    QVERIFY(!activity.handler_reentered);
    if (presses_ == 0) {
        QVERIFY(!form_->contatore().has_value());
    } else {
        // The position goes up by one per press and returns to 0 at each 39th: 38 presses give 38,
        // 39 give 0, 40 give 1. A missing position reads as -1 and so cannot pass for 0.
        QCOMPARE(form_->contatore().value_or(-1), presses_ % 39);
    }
}

QTEST_MAIN(RandomTest)
#include "random_test.moc"
