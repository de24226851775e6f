// What a user sees after every keystroke, unit click and "CALCOLA" press,
// driving the real widgets of a shown window.

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "form1.h"

using calc::Quantity;

namespace {

// Base palette colours that check_highlight compares: the highlight for the box of the quantity
// solved for, the input colour for the other three.
const QColor input_colour(255, 224, 192);
const QColor highlight_colour(255, 255, 128);

// QCOMPARE is fuzzy on doubles; these must agree to the last bit.
#define EXACT(actual, expected)                                                       \
    QVERIFY2((actual) == (expected),                                                  \
             qPrintable(QStringLiteral("%1 is %2, expected %3")                       \
                            .arg(QStringLiteral(#actual))                             \
                            .arg(actual, 0, 'g', 17)                                  \
                            .arg(expected, 0, 'g', 17)))

}  // namespace

// Each slot, and each data row of scenarios, runs against its own shown Form1. The rows are small
// scripts that run_step carries out as mouse and key events; the remaining slots call the
// procedures directly, to compare the record's variables bit for bit where the boxes would only
// show rounded text.
class ProceduresTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form_;
    // The calculation counts at the last "ran" step, so that the next one can test the difference.
    // Slots 1 to 4 follow the box numbers; slot 0 is not tested.
    std::array<std::uint64_t, 5> counted_{};

    // Boxes are found by object name, so n must be 1 to 4: findChild gives null for a name that
    // does not exist, and the callers use the result directly.
    QLineEdit* box(int n) {
        return form_->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
    }
    // Joining the four texts lets one QCOMPARE report all boxes at once when any of them differs.
    QString texts() {
        return QStringList{box(1)->text(), box(2)->text(), box(3)->text(), box(4)->text()}.join(u'|');
    }
    // The highlight must stand on the box of the quantity solved for.
    void check_highlight() {
        // The value of ultimo_calcolo is also the number of its box: 1 molarity, 2 volume, 3 MW, 4
        // mass.
        const int solved = static_cast<int>(form_->record().ultimo_calcolo);
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(box(n)->palette().color(QPalette::Base),
                     n == solved ? highlight_colour : input_colour);
        }
    }
    void run_step(const QString& step);

private slots:
    void init();
    void cleanup();
    void scenarios_data();
    void scenarios();
    void start_writes_the_literal_texts_and_computes_nothing();
    void a_calculation_stores_its_inputs_and_never_its_own_quantity();
    void a_zero_input_keeps_the_result_variables();
    void nested_failure_reaches_the_outer_box();
};

// QTest calls this before each slot and each data row, so no scenario inherits texts, units or
// counts from another.
void ProceduresTest::init() {
    form_ = std::make_unique<Form1>([] { return QStringLiteral(SLIDESHOW_DIR); });
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // Zero rather than the form's present counts: a calculation run while the window was being
    // shown would then appear in the first "ran" step.
    counted_ = {};
}

void ProceduresTest::cleanup() { form_.reset(); }

// One step of a scenario:
//   type N TEXT [-> M a|b|...]  type TEXT over box N, one key at a time,
//                               checking box M after each key
//   click NAME                  mouse click on a control
//   texts a|b|c|d               the four boxes, Text1 to Text4
//   solved N                    ultimo_calcolo, and the highlight on box N
//   ran a,b,c,d                 procedures run since the last such check
//   picture N                   the slideshow position
void ProceduresTest::run_step(const QString& step) {
    // Words are cut at spaces, so neither a typed text nor an expected one may contain a space.
    const QStringList words = step.split(u' ', Qt::SkipEmptyParts);
    const QString& verb = words.at(0);
    if (verb == u"type") {
        QLineEdit* target = box(words.at(1).toInt());
        const QString keys = words.at(2);
        QStringList expected;
        QLineEdit* watched = nullptr;
        // With a watched box the step has six words: "type", N, TEXT, "->", M and the list, hence
        // positions 4 and 5.
        if (words.size() > 3) {
            watched = box(words.at(4).toInt());
            expected = words.at(5).split(u'|');
            // One expected text per key, tested before typing so that expected.at(i) stays in
            // range. "type 3 45.8 -> 4 4|45|45|45.8" has four keys and four texts; the point after
            // 45 leaves the mass at 45.
            QCOMPARE(expected.size(), keys.size());
        }
        target->setFocus();
        // With everything selected the first key replaces the old text in one change, so no run is
        // counted for an emptied box.
        target->selectAll();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QTest::keyClick(target, keys.at(i).toLatin1());
            if (watched) QCOMPARE(watched->text(), expected.at(i));
            check_highlight();
        }
        // Fails if the program wrote into the box while it was being typed in.
        QVERIFY(target->text().endsWith(keys));
    } else if (verb == u"click") {
        // QAbstractButton covers both the Command buttons and the Option buttons.
        auto* control = form_->findChild<QAbstractButton*>(words.at(1));
        QVERIFY2(control, qPrintable(words.at(1)));
        QTest::mouseClick(control, Qt::LeftButton);
        check_highlight();
    } else if (verb == u"texts") {
        QCOMPARE(texts(), words.at(1));
    } else if (verb == u"solved") {
        QCOMPARE(static_cast<int>(form_->record().ultimo_calcolo), words.at(1).toInt());
        check_highlight();
    } else if (verb == u"ran") {
        const QStringList counts = words.at(1).split(u',');
        const auto& now = form_->activity().calculations;
        // The list starts at quantity 1, hence q - 1. After four keys in the MW box, "ran 0,0,0,4"
        // means that now[4] is 4 above counted_[4].
        for (std::size_t q = 1; q <= 4; ++q) {
            QCOMPARE(now[q] - counted_[q], counts.at(static_cast<qsizetype>(q - 1)).toULongLong());
        }
        // The next "ran" step counts from here, so each such step covers only the steps since the
        // previous one.
        counted_ = now;
    } else if (verb == u"picture") {
        // An empty contatore reads as -1, which sets "no press yet" apart from position 0.
        QCOMPARE(form_->contatore().value_or(-1), words.at(1).toInt());
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step: ") + step));
    }
}

// The depth is the maximum over the whole row: 1 when procedures run only one at a time, 2 when a
// CALCOLA press writes its box and so sets off the procedure of the quantity solved for until
// then.
void ProceduresTest::scenarios_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("depth");  // most procedures active at once
    auto row = [](const char* name, int depth, QStringList steps) {
        QTest::newRow(name) << steps << depth;
    };

    row("start state", 0,
        {"texts 1|1000|45.8|45.8", "solved 4", "ran 0,0,0,0", "picture -1"});
    row("typing the MW recomputes the mass at each key", 1,
        {"type 3 45.8 -> 4 4|45|45|45.8", "solved 4", "ran 0,0,0,4"});
    // "0" and "0." both read as zero, so the first two keys give errore; only 0.5 gives a mass
    // again.
    row("a zero MW shows errore until it is not zero", 1,
        {"type 3 0.5 -> 4 errore|errore|0.5", "solved 4", "texts 1|1000|0.5|0.5"});
    // The typed 100 stays until a unit click recomputes the mass from the other boxes, in a unit
    // 1000 times smaller for the molarity: 45.8 / 1000 = 0.0458.
    row("typing the mass itself recomputes nothing", 1,
        {"type 4 100", "ran 0,0,0,0", "texts 1|1000|45.8|100", "solved 4",
         "click Option1_1", "texts 1|1000|45.8|0.0458", "ran 0,0,0,1"});
    // The press computes 1 / 3 and writes 0.33333; that write runs the mass once more, from the
    // rounded text: 0.33333 × 3 = 0.99999. From then on the molarity is solved for, so the two
    // unit clicks run only procedure 1.
    row("CALCOLA of another panel recomputes the solved quantity from it", 2,
        {"type 3 3", "ran 0,0,0,1", "type 4 1", "click Command1",
         "texts 0.33333|1000|3|0.99999", "solved 1", "ran 1,0,0,1",
         "click Option1_1", "texts 333.33|1000|3|0.99999",
         "click Option2_3", "texts 0.33333|1000|3|0.99999", "solved 1", "ran 2,0,0,0"});
    // 1 ng / 45.8 is about 2.18e-11 and is shown as 0.00000000002. The mass is recomputed from
    // that text: 2e-11 × 45.8 = 9.16e-10 g, or 0.916 ng.
    row("nanograms: a tiny molarity gives the mass back rounded", 2,
        {"click Option2_5", "texts 1|1000|45.8|45800000000", "type 4 1", "click Command1",
         "texts 0.00000000002|1000|45.8|0.916", "solved 1", "picture 1"});
    // 0.1 ng / 45.8 is about 2.2e-12, which rounds to 0; the mass then has a zero input and errore
    // goes over both boxes. The molarity itself was computed, so it becomes the quantity solved
    // for all the same. Typing 0.2 later runs only the molarity, whose 0 then stays visible.
    row("a molarity that rounds to 0 spreads errore", 2,
        {"click Option2_5", "type 4 0.1", "click Command1", "texts errore|1000|45.8|errore",
         "solved 1", "type 4 0.2 -> 1 errore|errore|0", "texts 0|1000|45.8|0.2",
         "click Command4", "texts errore|1000|45.8|errore", "solved 1", "picture 2"});
    // Here the pressed procedure has a zero input of its own, so the mass remains the quantity
    // solved for, and typing a molarity of 2 mends its box: 2 × 45.8 = 91.6.
    row("a zero input for the pressed panel keeps the solved quantity", 2,
        {"type 4 0", "click Command1", "texts errore|1000|45.8|errore", "solved 4",
         "type 1 2", "texts 2|1000|45.8|91.6", "solved 4"});
    row("mass units show the mass in each", 1,
        {"click Option2_3", "texts 1|1000|45.8|45800", "click Option2_4",
         "texts 1|1000|45.8|45800000", "click Option2_0", "texts 1|1000|45.8|45.8",
         "solved 4", "ran 0,0,0,3"});
    // 45.8 read as milligrams gives an MW of 0.0458; reading the volume in a unit 1000 times
    // smaller brings it back to 45.8.
    row("MW solved: units reinterpret its inputs", 2,
        {"click Command3", "texts 1|1000|45.8|45.8", "solved 3", "click Option2_3",
         "texts 1|1000|0.0458|45.8", "click Option3_1", "texts 1|1000|45.8|45.8", "solved 3"});
    row("CALCOLA of the solved quantity runs nothing nested", 1,
        {"type 4 100", "click Command4", "texts 1|1000|45.8|45.8", "ran 0,0,0,1", "solved 4"});
    row("every CALCOLA from the start keeps the numbers: molarity", 2,
        {"click Command1", "texts 1|1000|45.8|45.8", "solved 1", "ran 1,0,0,1", "picture 1"});
    row("every CALCOLA from the start keeps the numbers: volume", 2,
        {"click Command2", "texts 1|1000|45.8|45.8", "solved 2", "ran 0,1,0,1", "picture 1"});
    row("every CALCOLA from the start keeps the numbers: MW", 2,
        {"click Command3", "texts 1|1000|45.8|45.8", "solved 3", "ran 0,0,1,1", "picture 1"});
    row("every CALCOLA from the start keeps the numbers: mass", 1,
        {"click Command4", "texts 1|1000|45.8|45.8", "solved 4", "ran 0,0,0,1", "picture 1"});
    row("zero volume under mass solved spreads to both boxes", 2,
        {"type 2 0", "texts 1|0|45.8|errore", "click Command1", "texts errore|0|45.8|errore",
         "solved 4", "picture 1"});
    // The molarity is solved for here, so both the zero and the second press run procedure 1
    // alone, and the mass keeps its 45.8.
    row("zero volume under molarity solved stays in its box", 2,
        {"click Command1", "solved 1", "ran 1,0,0,1", "type 2 0", "texts errore|0|45.8|45.8",
         "click Command1", "texts errore|0|45.8|45.8", "solved 1", "ran 2,0,0,0"});
    row("a nanogram over a huge MW rounds the molarity to 0", 2,
        {"type 3 1000000", "click Option2_5", "type 4 1", "click Command1",
         "texts errore|1000|1000000|errore", "solved 1"});
    // Only the first press runs the mass as well; at the second the volume is already the quantity
    // solved for.
    row("two CALCOLA presses advance the slideshow twice", 2,
        {"click Command2", "click Command2", "ran 0,2,0,1", "picture 2", "solved 2"});
    // 1e10 × 1e300 is beyond the largest double, about 1.8e308. The negative molarity shows that
    // errore comes from the overflow and not from the sign.
    row("an overflow shows errore, never inf", 1,
        {"type 3 1e300", "texts 1|1000|1e300|1e+300", "type 1 1e10",
         "texts 1e10|1000|1e300|errore", "solved 4", "type 1 -2",
         "texts -2|1000|1e300|-2e+300", "type 1 1e400", "texts 1e400|1000|1e300|errore"});
    row("a comma reads like a point", 1, {"type 1 0,5", "texts 0,5|1000|45.8|22.9"});
}

void ProceduresTest::scenarios() {
    QFETCH(QStringList, steps);
    QFETCH(int, depth);
    for (const QString& step : steps) {
        run_step(step);
        if (QTest::currentTestFailed()) qWarning("failed at step: %s", qPrintable(step));
    }
    QCOMPARE(form_->activity().most_active, depth);
    // Back at zero, so no procedure is still counted as running after the last step.
    QCOMPARE(form_->activity().active, 0);
    QVERIFY(!form_->activity().handler_reentered);
}

// Uses a form of its own, because init has already shown form_ and the boxes must be seen empty
// before the first show.
void ProceduresTest::start_writes_the_literal_texts_and_computes_nothing() {
    Form1 fresh;
    QVERIFY(fresh.findChild<QLineEdit*>(QStringLiteral("Text3"))->text().isEmpty());
    fresh.show();
    // "45.8" as written, not a reformatted number; nothing ran to change it.
    const auto& activity = fresh.activity();
    QCOMPARE(activity.calculations, (std::array<std::uint64_t, 5>{}));
    QCOMPARE(fresh.findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), QStringLiteral("1000"));
    QCOMPARE(fresh.findChild<QLineEdit*>(QStringLiteral("Text4"))->text(), QStringLiteral("45.8"));
    const Form1::Record& record = fresh.record();
    // The mass counts as solved for from the start, although no procedure has run.
    QCOMPARE(record.ultimo_calcolo, Quantity::peso);
    QCOMPARE(record.flag_errore, 0);
    QCOMPARE(record.risultato, 0.0);
    // The record is filled by calculations, not from the boxes: the molarity is still 0 here while
    // its box shows 1.
    QCOMPARE(record.molarita, 0.0);
    QVERIFY(!fresh.contatore().has_value());
}

void ProceduresTest::a_calculation_stores_its_inputs_and_never_its_own_quantity() {
    form_->calcola_peso();
    // r is read again after the click and the second procedure below, so it must refer to the
    // form's live record, not to a copy.
    const Form1::Record& r = form_->record();
    EXACT(r.molarita, 1.0);
    EXACT(r.volume, 1000.0);
    EXACT(r.mw, 45.8);
    EXACT(r.peso, 0.0);  // no calculation has taken the mass as an input
    EXACT(r.risultato, 45.8);
    EXACT(r.esponente, 1.0);
    EXACT(r.fattore, 1.0);  // the display factor of "grammi", scanned last
    QCOMPARE(r.flag_errore, 0);

    // The click recomputes the mass in decigrams: 45.8 × 10 = 458.
    QTest::mouseClick(form_->findChild<QAbstractButton*>(QStringLiteral("Option2_1")), Qt::LeftButton);
    EXACT(r.fattore, 10.0);
    form_->calcola_molarità();
    // The mass box holds 458 decigrams; its conversion multiplies by 0.1.
    QCOMPARE(box(4)->text(), QStringLiteral("458"));
    // Pins the multiplication: 458 × 0.1 gives this neighbouring double, whereas 458 / 10 would
    // give 45.8 exactly.
    EXACT(r.peso, 45.800000000000004);
    QCOMPARE(r.ultimo_calcolo, Quantity::molarita);
}

void ProceduresTest::a_zero_input_keeps_the_result_variables() {
    // Gives risultato and esponente values other than their initial zeros, so that "kept" can be
    // told from "cleared" below.
    form_->calcola_peso();
    box(2)->setText(QStringLiteral("0"));
    const Form1::Record& r = form_->record();
    QCOMPARE(box(4)->text(), QStringLiteral("errore"));
    QCOMPARE(r.flag_errore, 1);
    EXACT(r.volume, 0.0);  // inputs are stored whatever the test finds
    EXACT(r.risultato, 45.8);
    EXACT(r.esponente, 1.0);
    QCOMPARE(r.ultimo_calcolo, Quantity::peso);
    check_highlight();
}

void ProceduresTest::nested_failure_reaches_the_outer_box() {
    // Procedures called directly, as the other panels' buttons would.
    box(4)->setText(QStringLiteral("0"));  // mass solved: typing it runs nothing
    form_->calcola_molarità();
    QCOMPARE(texts(), QStringLiteral("errore|1000|45.8|errore"));
    QCOMPARE(form_->record().ultimo_calcolo, Quantity::peso);
    QCOMPARE(form_->record().flag_errore, 1);
    QCOMPARE(form_->activity().most_active, 2);
    // Pressing again: the box already shows "errore", yet the write still
    // reaches the mass procedure, which fails the same way.
    const auto before = form_->activity().calculations;
    form_->calcola_molarità();
    // before is a copy of the array, so it does not follow the live counts. Index 4 is the mass
    // procedure.
    QCOMPARE(form_->activity().calculations[4], before[4] + 1);
    QCOMPARE(texts(), QStringLiteral("errore|1000|45.8|errore"));
}

QTEST_MAIN(ProceduresTest)
#include "procedures_test.moc"
