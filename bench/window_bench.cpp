// Time the real Form1 takes, offscreen, to handle one keystroke in a box
// and one "CALCOLA" press, from the event's delivery to its return: the
// handler chain. Painting runs between samples, untimed. Each sample is
// checked against the rule so that a chain that did not run is not timed.
// Floors: the same events on a bare QLineEdit and a bare QPushButton,
// sampled in turn with the window's. Then the worst a box can be given: a
// paste of 50 MB from the clipboard, keystrokes in a full box, a repaint
// of it (what each cursor blink costs), and the paste's peak memory.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "form1.h"
#include "runtime.h"

using calc::Quantity;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    int keys = 20000;
    int presses = 3000;
    int warmup = 200;
    int pastes = 50;
    int full_keys = 1000;
};

constexpr qsizetype clipboard_length = qsizetype{50} << 20;
constexpr qsizetype box_limit = 32767;

struct Stats {
    std::size_t samples = 0;
    double median = 0, p90 = 0, p99 = 0, max = 0;
};

double percentile(const std::vector<double>& sorted, double p) {
    const auto rank = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[rank];
}

Stats summarize(std::vector<double> us) {
    Stats s;
    if (us.empty()) return s;
    std::sort(us.begin(), us.end());
    s.samples = us.size();
    s.median = percentile(us, 0.5);
    s.p90 = percentile(us, 0.9);
    s.p99 = percentile(us, 0.99);
    s.max = us.back();
    return s;
}

double microseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// Stops the run at the first sample whose outcome is wrong.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "window_bench: %s\n", what.c_str());
    std::exit(1);
}

std::uint64_t runs_of(const Form1& form, Quantity q) {
    return form.activity().calculations[static_cast<std::size_t>(q)];
}

QLineEdit* box(Form1& form, int n) {
    auto* found = form.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
    if (!found) fail("no Text" + std::to_string(n));
    return found;
}

// Types over the end of the text and takes it back, so the box cycles
// through 45.8, 45.81, 45.812, 45.8125 and back.
struct Key {
    Qt::Key key;
    char ascii;
};
constexpr Key typing[] = {{Qt::Key_1, '1'},         {Qt::Key_2, '2'},         {Qt::Key_5, '5'},
                          {Qt::Key_Backspace, 0}, {Qt::Key_Backspace, 0}, {Qt::Key_Backspace, 0}};

void click_key(QWidget* target, const Key& k) {
    if (k.ascii) {
        QTest::keyClick(target, k.ascii);
    } else {
        QTest::keyClick(target, k.key);
    }
}

void show_exposed(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) fail("the window was never exposed");
}

// One sample of an event: delivers it, checks its outcome, and gives the
// microseconds the delivery took.
using Sample = std::function<double()>;

// Takes the samples of several events in turn, so that a change in the
// machine's load falls on all of them alike. What the previous event left
// to paint is painted before each sample, untimed.
void interleave(int count, int warmup, const std::vector<std::pair<Sample, std::vector<double>*>>& events) {
    for (int n = 0; n < warmup + count; ++n) {
        for (const auto& [sample, out] : events) {
            QCoreApplication::processEvents();
            const double us = sample();
            if (n >= warmup) out->push_back(us);
        }
    }
}

// Keystrokes in Text3 (MW) while the mass is solved for; `written` gets the
// time until the new mass is in Text4, past the first `warmup` keystrokes.
class FormKeys {
public:
    FormKeys(std::vector<double>& written, int warmup) : written_(written), warmup_(warmup) {
        show_exposed(form_);
        if (form_.record().ultimo_calcolo != Quantity::peso) fail("the mass is not solved for at start");
        mw_ = box(form_, 3);
        peso_ = box(form_, 4);
        mw_->setFocus();
        mw_->end(false);
        QObject::connect(peso_, &QLineEdit::textChanged, peso_, [this] { written_at_ = Clock::now(); });
    }

    double operator()() {
        const std::uint64_t before = runs_of(form_, Quantity::peso);
        written_at_ = {};
        const auto start = Clock::now();
        click_key(mw_, typing[n_++ % std::size(typing)]);
        const auto end = Clock::now();

        if (runs_of(form_, Quantity::peso) != before + 1) fail("a keystroke did not recompute the mass once");
        const calc::RuleResult expected = calc::regola_peso(
            runtime::number_from_text(box(form_, 1)->text()), runtime::number_from_text(box(form_, 2)->text()),
            runtime::number_from_text(mw_->text()), calc::ConcentrationUnit::molare,
            calc::VolumeUnit::millilitri, calc::MassUnit::grammi);
        if (peso_->text() != runtime::text_from_number(expected.risultato)) {
            fail("after MW " + mw_->text().toStdString() + " the mass reads " + peso_->text().toStdString());
        }
        if (written_at_ == Clock::time_point{}) fail("the mass box was not written");
        if (++taken_ > warmup_) written_.push_back(microseconds(start, written_at_));
        return microseconds(start, end);
    }

private:
    Form1 form_{[] { return QStringLiteral(SLIDESHOW_DIR); }};
    std::vector<double>& written_;
    int warmup_;
    QLineEdit* mw_ = nullptr;
    QLineEdit* peso_ = nullptr;
    Clock::time_point written_at_{};
    std::size_t n_ = 0;
    int taken_ = 0;
};

// Alternates the molarity and mass panels so every press recomputes, inside
// its own write, the quantity the other press solved for. With `press` the
// CALCOLA buttons are clicked (picture step included), else the two
// procedures are called directly.
class FormPresses {
public:
    explicit FormPresses(bool press) : press_(press) {
        show_exposed(form_);
        command1_ = form_.findChild<QPushButton*>(QStringLiteral("Command1"));
        command4_ = form_.findChild<QPushButton*>(QStringLiteral("Command4"));
        if (!command1_ || !command4_) fail("no Command1 or Command4");
    }

    double operator()() {
        const Quantity inner = form_.record().ultimo_calcolo;
        const Quantity own = inner == Quantity::peso ? Quantity::molarita : Quantity::peso;
        const std::uint64_t own_before = runs_of(form_, own);
        const std::uint64_t inner_before = runs_of(form_, inner);
        const auto picture_before = form_.contatore();
        const auto start = Clock::now();
        if (press_) {
            QTest::mouseClick(own == Quantity::molarita ? command1_ : command4_, Qt::LeftButton);
        } else if (own == Quantity::molarita) {
            form_.calcola_molarità();
        } else {
            form_.calcola_peso();
        }
        const auto end = Clock::now();

        if (runs_of(form_, own) != own_before + 1 || runs_of(form_, inner) != inner_before + 1) {
            fail("a press did not run its procedure and the nested one once each");
        }
        if (form_.record().ultimo_calcolo != own) fail("a press left another quantity solved for");
        if (form_.activity().most_active != 2) fail("the chain was not nested one level deep");
        if (form_.activity().handler_reentered) fail("a handler ran inside itself");
        if (press_ && form_.contatore() == picture_before) fail("a press left the picture");
        if (box(form_, 1)->text() != u"1" || box(form_, 4)->text() != u"45.8") {
            fail("the start solution drifted: " + box(form_, 1)->text().toStdString() + " M, " +
                 box(form_, 4)->text().toStdString() + " g");
        }
        return microseconds(start, end);
    }

private:
    Form1 form_{[] { return QStringLiteral(SLIDESHOW_DIR); }};
    bool press_;
    QPushButton* command1_ = nullptr;
    QPushButton* command4_ = nullptr;
};

class BareKeys {
public:
    BareKeys() {
        (new QVBoxLayout(&window_))->addWidget(line_);
        QObject::connect(line_, &QLineEdit::textChanged, line_, [this] { ++changes_; });
        show_exposed(window_);
        line_->setFocus();
        line_->end(false);
    }

    double operator()() {
        const int before = changes_;
        const auto start = Clock::now();
        click_key(line_, typing[n_++ % std::size(typing)]);
        const auto end = Clock::now();
        if (changes_ != before + 1) fail("a keystroke did not change the bare box");
        return microseconds(start, end);
    }

private:
    QWidget window_;
    QLineEdit* line_ = new QLineEdit(QStringLiteral("45.8"), &window_);
    int changes_ = 0;
    std::size_t n_ = 0;
};

class BarePresses {
public:
    BarePresses() {
        (new QVBoxLayout(&window_))->addWidget(button_);
        QObject::connect(button_, &QPushButton::clicked, button_, [this] { ++clicks_; });
        show_exposed(window_);
    }

    double operator()() {
        const int before = clicks_;
        const auto start = Clock::now();
        QTest::mouseClick(button_, Qt::LeftButton);
        const auto end = Clock::now();
        if (clicks_ != before + 1) fail("a press did not click the bare button");
        return microseconds(start, end);
    }

private:
    QWidget window_;
    QPushButton* button_ = new QPushButton(QStringLiteral("CALCOLA"), &window_);
    int clicks_ = 0;
};

// A full MW box, 32767 characters that read as 45.8: the mass stays 45.8
// whatever keystroke at its end is taken or refused.
const QString full_mw = QStringLiteral("45.8") + QString(box_limit - 4, u'0');

// Counts the paint events of a widget.
class Paints : public QObject {
public:
    explicit Paints(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// A short text, all selected, so that every paste is a change.
void prepare_paste(QLineEdit* target) {
    target->setText(QStringLiteral("45.8"));
    target->selectAll();
    QCoreApplication::processEvents();
}

// Ctrl+V of the clipboard's 50 MB over the selection.
double timed_paste(QLineEdit* target) {
    const auto start = Clock::now();
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    const auto end = Clock::now();
    if (target->text().size() != box_limit) {
        fail("a paste left " + std::to_string(target->text().size()) + " characters");
    }
    return microseconds(start, end);
}

// Pastes into Text3 (MW) while the mass is solved for; the cut text reads
// beyond a double, so the mass box shows "errore".
class FormPaste {
public:
    FormPaste() {
        show_exposed(form_);
        mw_ = box(form_, 3);
        mw_->setFocus();
    }

    double operator()() {
        prepare_paste(mw_);
        const std::uint64_t before = runs_of(form_, Quantity::peso);
        const double us = timed_paste(mw_);
        if (runs_of(form_, Quantity::peso) != before + 1) {
            fail("a paste did not recompute the mass once");
        }
        if (box(form_, 4)->text() != u"errore") {
            fail("after the paste the mass reads " + box(form_, 4)->text().toStdString());
        }
        return us;
    }

    QLineEdit* mw() { return mw_; }

private:
    Form1 form_{[] { return QStringLiteral(SLIDESHOW_DIR); }};
    QLineEdit* mw_ = nullptr;
};

class BarePaste {
public:
    BarePaste() {
        line_->setMaxLength(static_cast<int>(box_limit));
        (new QVBoxLayout(&window_))->addWidget(line_);
        show_exposed(window_);
        line_->setFocus();
    }

    double operator()() {
        prepare_paste(line_);
        return timed_paste(line_);
    }

private:
    QWidget window_;
    QLineEdit* line_ = new QLineEdit(&window_);
};

// One repaint of a box that holds a full line, as a cursor blink asks for.
class Repaint {
public:
    explicit Repaint(QLineEdit* target) : target_(target), paints_(target) {}

    double operator()() {
        if (target_->text().size() != box_limit) fail("the repainted box is not full");
        const int before = paints_.count;
        const auto start = Clock::now();
        target_->repaint();
        const auto end = Clock::now();
        if (paints_.count != before + 1) fail("a repaint did not paint the box");
        return microseconds(start, end);
    }

private:
    QLineEdit* target_;
    Paints paints_;
};

// Keystrokes at the end of a full Text3 while the mass is solved for. With
// `changing`, Backspace and a digit in turn, each a change that recomputes
// the mass; else a digit the box refuses, which runs nothing.
class FullKeys {
public:
    explicit FullKeys(bool changing) : changing_(changing) {
        show_exposed(form_);
        mw_ = box(form_, 3);
        peso_ = box(form_, 4);
        mw_->setFocus();
        mw_->setText(full_mw);
        mw_->end(false);
        if (peso_->text() != u"45.8") {
            fail("a full MW box left the mass at " + peso_->text().toStdString());
        }
    }

    double operator()() {
        const std::uint64_t before = runs_of(form_, Quantity::peso);
        const QString text = mw_->text();
        const bool full = text.size() == box_limit;
        const auto start = Clock::now();
        if (changing_ && full) {
            QTest::keyClick(mw_, Qt::Key_Backspace);
        } else {
            QTest::keyClick(mw_, '5');
        }
        const auto end = Clock::now();

        if (!changing_) {
            if (mw_->text() != text || runs_of(form_, Quantity::peso) != before) {
                fail("a keystroke in a full box changed it");
            }
        } else if (mw_->text().size() != (full ? box_limit - 1 : box_limit) ||
                   runs_of(form_, Quantity::peso) != before + 1) {
            fail("a keystroke at the limit did not change the box and recompute the mass once");
        }
        if (peso_->text() != u"45.8") {
            fail("after a keystroke the mass reads " + peso_->text().toStdString());
        }
        return microseconds(start, end);
    }

private:
    Form1 form_{[] { return QStringLiteral(SLIDESHOW_DIR); }};
    bool changing_;
    QLineEdit* mw_ = nullptr;
    QLineEdit* peso_ = nullptr;
};

class BareFullKeys {
public:
    explicit BareFullKeys(bool changing) : changing_(changing) {
        line_->setMaxLength(static_cast<int>(box_limit));
        line_->setText(full_mw);
        (new QVBoxLayout(&window_))->addWidget(line_);
        show_exposed(window_);
        line_->setFocus();
        line_->end(false);
    }

    double operator()() {
        const QString text = line_->text();
        const bool full = text.size() == box_limit;
        const auto start = Clock::now();
        if (changing_ && full) {
            QTest::keyClick(line_, Qt::Key_Backspace);
        } else {
            QTest::keyClick(line_, '5');
        }
        const auto end = Clock::now();
        if ((line_->text() == text) == changing_) fail("a keystroke in the full bare box went wrong");
        return microseconds(start, end);
    }

private:
    QWidget window_;
    QLineEdit* line_ = new QLineEdit(&window_);
    bool changing_;
};

// Resident memory of this process from /proc, in MiB; -1 where there is none.
double status_mib(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            return std::atof(line.c_str() + prefix.size()) / 1024.0;  // given in kB
        }
    }
    return -1;
}

// Sets the peak to the resident memory of now.
bool reset_peak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

void print_row(const char* name, const Stats& s, const Stats* floor) {
    std::printf("%-44s %7zu %9.2f %9.2f %9.2f %9.2f", name, s.samples, s.median, s.p90, s.p99, s.max);
    if (floor) std::printf("   %5.2fx", s.median / floor->median);
    std::printf("\n");
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        auto value = [&](const char* flag, int& into) {
            if (std::strcmp(argv[i], flag) != 0 || i + 1 >= argc) return false;
            into = std::atoi(argv[++i]);
            return true;
        };
        if (!value("--keys", o.keys) && !value("--presses", o.presses) &&
            !value("--warmup", o.warmup) && !value("--pastes", o.pastes) &&
            !value("--full-keys", o.full_keys)) {
            std::fprintf(stderr,
                         "usage: window_bench [--keys N] [--presses N] [--warmup N] [--pastes N] "
                         "[--full-keys N]\n");
            std::exit(2);
        }
    }
    if (o.keys < 1 || o.presses < 1 || o.warmup < 0 || o.pastes < 1 || o.full_keys < 1) {
        fail("counts must be positive");
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const Options o = parse(argc, argv);

    std::vector<double> handled, written, pressed, chain, bare_key, bare_press;
    {
        BareKeys bare;
        FormKeys keys(written, o.warmup);
        interleave(o.keys, o.warmup, {{std::ref(bare), &bare_key}, {std::ref(keys), &handled}});
    }
    {
        BarePresses bare;
        FormPresses presses(true);
        FormPresses calls(false);
        interleave(o.presses, o.warmup,
                   {{std::ref(bare), &bare_press}, {std::ref(presses), &pressed}, {std::ref(calls), &chain}});
    }

    std::vector<double> pasted, bare_pasted, repainted, refused, bare_refused, changed, bare_changed;
    double shown_mib = 0, held_mib = 0, peak_mib = -1;
    {
        BarePaste bare;
        FormPaste paste;
        Repaint repaint(paste.mw());
        QCoreApplication::processEvents();
        shown_mib = status_mib("VmRSS");
        {
            const QString text(clipboard_length, u'1');
            QGuiApplication::clipboard()->setText(text);
        }
        held_mib = status_mib("VmRSS");
        const bool peak_known = reset_peak();
        // Few warm-up pastes: each is a large amount of work already.
        interleave(o.pastes, std::min(o.warmup, 3),
                   {{std::ref(bare), &bare_pasted},
                    {std::ref(paste), &pasted},
                    {std::ref(repaint), &repainted}});
        if (peak_known) peak_mib = status_mib("VmHWM");
        QGuiApplication::clipboard()->clear();
    }
    {
        BareFullKeys bare_full(false);
        FullKeys full(false);
        BareFullKeys bare_full_changing(true);
        FullKeys full_changing(true);
        interleave(o.full_keys, std::min(o.warmup, 20),
                   {{std::ref(bare_full), &bare_refused},
                    {std::ref(full), &refused},
                    {std::ref(bare_full_changing), &bare_changed},
                    {std::ref(full_changing), &changed}});
    }

    const Stats key_floor = summarize(bare_key);
    const Stats press_floor = summarize(bare_press);
    std::printf("\n%-44s %7s %9s %9s %9s %9s   %s\n", "window (offscreen), us per event", "samples",
                "median", "p90", "p99", "max", "median / floor");
    print_row("floor: keystroke in a bare QLineEdit", key_floor, nullptr);
    print_row("keystroke in Text3, mass solved for", summarize(handled), &key_floor);
    print_row("  until the mass is written in Text4", summarize(written), nullptr);
    print_row("floor: click on a bare QPushButton", press_floor, nullptr);
    print_row("CALCOLA press, nested (with picture step)", summarize(pressed), &press_floor);
    print_row("  nested chain alone (calcola_ called)", summarize(chain), nullptr);
    const Stats paste_floor = summarize(bare_pasted);
    const Stats refused_floor = summarize(bare_refused);
    const Stats changed_floor = summarize(bare_changed);
    print_row("floor: 50 MB paste into a bare QLineEdit", paste_floor, nullptr);
    print_row("50 MB paste into Text3, mass solved for", summarize(pasted), &paste_floor);
    print_row("  repaint of the full Text3 (a cursor blink)", summarize(repainted), nullptr);
    print_row("floor: key refused by a full bare QLineEdit", refused_floor, nullptr);
    print_row("key refused by a full Text3", summarize(refused), &refused_floor);
    print_row("floor: Backspace / key at the bare limit", changed_floor, nullptr);
    print_row("Backspace / key at the limit of Text3", summarize(changed), &changed_floor);
    std::printf("\nresident memory, MiB: before the pastes %.1f, with 50 MB of text on the clipboard %.1f",
                shown_mib, held_mib);
    if (peak_mib < 0) {
        std::printf(", peak while pasting unknown (no /proc/self/clear_refs)\n");
    } else {
        std::printf(", peak while pasting %.1f (%+.1f)\n", peak_mib, peak_mib - held_mib);
    }
    return 0;
}
