// "stop" ends the program. Ending stops every event loop of the process
// for good, so this runs in an executable of its own.

#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "form1.h"

class StopTest : public QObject {
    Q_OBJECT
private slots:
    void stop_ends_the_event_loop_and_nothing_runs_after();
};

void StopTest::stop_ends_the_event_loop_and_nothing_runs_after() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* stop = form.findChild<QPushButton*>(QStringLiteral("Command5"));
    auto* mw = form.findChild<QLineEdit*>(QStringLiteral("Text3"));
    QVERIFY(stop && mw);

    QEventLoop loop;
    // Queued behind the click: an event that must never be handled.
    QTimer::singleShot(0, &form, [&] {
        QTest::mouseClick(stop, Qt::LeftButton);
        QTimer::singleShot(0, &form, [&] { mw->setText(QStringLiteral("3")); });
    });
    QTimer::singleShot(5000, &loop, [&] { loop.exit(99); });
    QCOMPARE(loop.exec(), 0);
    QCOMPARE(mw->text(), QStringLiteral("45.8"));
    QCOMPARE(form.activity().calculations, (std::array<std::uint64_t, 5>{}));
    QVERIFY(!form.contatore().has_value());
}

QTEST_MAIN(StopTest)
#include "stop_test.moc"
