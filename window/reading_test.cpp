// What a box reads when its number comes with the blanks and invisible
// marks that copied text carries before it: the number, as if typed alone;
// and what only looks like a number, or a blank after the sign, still reads 0.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>

#include "form1.h"
#include "number_text.h"
#include "rules.h"
#include "runtime.h"

namespace {

QString code_point(char32_t c) { return QString::fromUcs4(&c, 1); }

}  // namespace

class ReadingTest : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void qt_space_is_unicode_white_space();
};

void ReadingTest::reads_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("reads");
    const auto row = [](const char* name, const QString& text, double reads) {
        QTest::newRow(name) << text << reads;
    };
    const QString n = QStringLiteral("12.5");

    // Spaces (category Zs).
    row("space", u' ' + n, 12.5);
    row("no-break space", u'\u00A0' + n, 12.5);
    row("ogham space mark", u'\u1680' + n, 12.5);
    row("en quad", u'\u2000' + n, 12.5);
    row("figure space", u'\u2007' + n, 12.5);
    row("thin space", u'\u2009' + n, 12.5);
    row("hair space", u'\u200A' + n, 12.5);
    row("narrow no-break space", u'\u202F' + n, 12.5);
    row("medium mathematical space", u'\u205F' + n, 12.5);
    row("ideographic space", u'\u3000' + n, 12.5);
    // Line and paragraph separators (Zl, Zp).
    row("line separator", u'\u2028' + n, 12.5);
    row("paragraph separator", u'\u2029' + n, 12.5);
    // White space among the C0 and C1 controls.
    row("tab", u'\t' + n, 12.5);
    row("line feed", u'\n' + n, 12.5);
    row("vertical tab", u'\v' + n, 12.5);
    row("form feed", u'\f' + n, 12.5);
    row("carriage return", u'\r' + n, 12.5);
    row("next line", u'\u0085' + n, 12.5);
    // Format marks (Cf).
    row("soft hyphen", u'\u00AD' + n, 12.5);
    row("arabic letter mark", u'\u061C' + n, 12.5);
    row("mongolian vowel separator", u'\u180E' + n, 12.5);
    row("zero-width space", u'\u200B' + n, 12.5);
    row("zero-width non-joiner", u'\u200C' + n, 12.5);
    row("zero-width joiner", u'\u200D' + n, 12.5);
    row("right-to-left mark", u'\u200F' + n, 12.5);
    row("left-to-right embedding", u'\u202A' + n, 12.5);
    row("word joiner", u'\u2060' + n, 12.5);
    row("left-to-right isolate", u'\u2066' + n, 12.5);
    row("first strong isolate", u'\u2068' + n, 12.5);
    row("byte-order mark", u'\uFEFF' + n, 12.5);
    // Format marks outside the BMP, as surrogate pairs.
    row("language tag", code_point(U'\U000E0001') + n, 12.5);
    row("musical symbol begin beam", code_point(U'\U0001D173') + n, 12.5);
    // As a browser or a chat program wraps a number, before a sign.
    row("isolated, signed, comma", QStringLiteral("\u2066 \u00AD\t-12,5\u2069"), -12.5);
    row("many kinds before a sign",
        QStringLiteral("\u00A0\u2007\u200D") + code_point(U'\U000E0020') + QStringLiteral("\r+3e2"), 300);

    // Look-alikes, and blanks in the wrong place: no number.
    row("blank after the sign", QStringLiteral("- 12.5"), 0);
    row("no-break space after the sign", QStringLiteral("-\u00A012.5"), 0);
    row("zero-width space after the sign", QStringLiteral("+\u200B12.5"), 0);
    row("fullwidth digits", QStringLiteral("\uFF11\uFF12"), 0);
    row("arabic-indic digits", QStringLiteral("\u0661\u0662"), 0);
    row("minus sign", QStringLiteral("\u2212") + n, 0);
    row("en dash", QStringLiteral("\u2013") + n, 0);
    row("combining grapheme joiner", u'\u034F' + n, 0);
    row("hangul filler", u'\u3164' + n, 0);
    row("braille blank", u'\u2800' + n, 0);
    row("control character", u'\u0001' + n, 0);
    row("lone high surrogate", QString(QChar(0xD800)) + n, 0);
    row("lone low surrogate", QString(QChar(0xDC00)) + n, 0);
    row("invisible only", QStringLiteral("\u00A0\uFEFF\u2066"), 0);
    // After the number they are trailing text.
    row("no-break space as thousands separator", QStringLiteral("1\u00A0000"), 1);
    row("figure space as thousands separator", QStringLiteral("1\u2007000"), 1);
}

// Read alone, and pasted over the volume box while the mass is solved for.
void ReadingTest::reads() {
    QFETCH(QString, text);
    QFETCH(double, reads);
    const double read = runtime::number_from_text(text);
    QVERIFY2(std::bit_cast<std::uint64_t>(read) == std::bit_cast<std::uint64_t>(reads),
             qPrintable(QStringLiteral("reads %1").arg(read, 0, 'g', 17)));

    Form1 form([] { return QStringLiteral(SLIDESHOW_DIR); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* volume = form.findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* mass = form.findChild<QLineEdit*>(QStringLiteral("Text4"));
    QVERIFY(volume && mass);
    QCOMPARE(form.record().ultimo_calcolo, calc::Quantity::peso);
    QGuiApplication::clipboard()->setText(text);
    volume->setFocus();
    QTest::keyClick(volume, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(volume, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(volume->text(), text);

    // The start's molarity and MW, 1 molare and 45.8.
    const calc::RuleResult r =
        calc::regola_peso(1, reads, 45.8, calc::ConcentrationUnit::molare,
                          calc::VolumeUnit::millilitri, calc::MassUnit::grammi);
    QCOMPARE(mass->text(), r.ingresso_nullo ? QStringLiteral("errore")
                                            : QString::fromStdString(calc::text_from_number(r.risultato)));
}

// The characters skipped as blanks are exactly Unicode's White_Space (the
// property's list, unchanged since Unicode 6.3).
void ReadingTest::qt_space_is_unicode_white_space() {
    constexpr char32_t single[] = {0x20, 0x85, 0xA0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    const auto white_space = [&](char32_t c) {
        return (c >= 0x09 && c <= 0x0D) || (c >= 0x2000 && c <= 0x200A) ||
               std::find(std::begin(single), std::end(single), c) != std::end(single);
    };
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (QChar::isSpace(c) != white_space(c))
            QFAIL(qPrintable(QStringLiteral("U+%1: isSpace %2").arg(c, 4, 16, QChar(u'0')).arg(QChar::isSpace(c))));
    }
}

QTEST_MAIN(ReadingTest)
#include "reading_test.moc"
