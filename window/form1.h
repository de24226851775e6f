#pragma once
// Form1, the calculator's one window. All of the program's state is held
// here; the solving rules in calc/ hold none. Each calcola procedure reads three
// boxes and the unit choices, applies the rule of its quantity and writes
// its own box, the four colours and `ultimo_calcolo`. A text write raises
// the written box's change handler at once, inside the write, and that
// handler recomputes the quantity solved for unless the box is its own:
// this is how a "CALCOLA" of another panel recomputes, one level deep,
// the quantity that was solved for until then.

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>

#include "rules.h"
#include "units.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class PictureButton;

class Form1 : public QWidget {
    Q_OBJECT
public:
    /// The window's variables, all starting at 0.
    struct Record {
        double fattore = 0;
        double esponente = 0;
        double risultato = 0;
        calc::Quantity ultimo_calcolo = calc::Quantity::nessuna;
        std::int16_t flag_errore = 0;
        double molarita = 0;
        double peso = 0;
        double volume = 0;
        double mw = 0;
    };

    /// What ran inside the window, for checking the nesting of handlers.
    struct Activity {
        std::array<std::uint64_t, 5> calculations{};  ///< procedures run, by quantity code
        int active = 0;                          ///< procedures active now
        int most_active = 0;                  ///< most procedures active at once
        bool handler_reentered = false;          ///< a handler ran inside itself
    };

    /// The slideshow pictures are looked for in the folder that
    /// `folder` gives, asked anew at every step.
    explicit Form1(std::function<QString()> folder = {}, QWidget* parent = nullptr);
    ~Form1() override;

    const Record& record() const { return record_; }
    const Activity& activity() const { return activity_; }
    /// Slideshow position: empty until the first "CALCOLA".
    std::optional<std::int16_t> contatore() const { return contatore_; }

    void calcola_molarità();
    void calcola_volume();
    void calcola_mw();
    void calcola_peso();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum Handler {
        command1, command2, command3, command4, command5, form_activate,
        option1, option2, option3, text1, text2, text3, text4, handler_count
    };
    class Running;
    class Calculating;

    void build();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Form_Activate();
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Option3_Click(int index);
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void Text4_Change();
    void avanza_immagine();

    // The procedure of the quantity solved for, unless it is `own`.
    void recompute_solved_for(calc::Quantity own);
    // Steps from the rule's outcome on: result, colours, code, "errore".
    void write_outcome(calc::Quantity own, const calc::RuleResult& outcome);
    double read_box(calc::Quantity q) const;
    void write_box(calc::Quantity q, const QString& text);
    void set_box_colour(calc::Quantity q, std::uint32_t colour);
    // Which factor column a unit scan keeps in `fattore`.
    enum class Factors { input, display };
    calc::ConcentrationUnit scan_concentration(Factors factors);
    calc::MassUnit scan_mass(Factors factors);
    calc::VolumeUnit chosen_volume_unit() const;

    Record record_;
    Activity activity_;
    std::optional<std::int16_t> contatore_;
    std::function<QString()> folder_;
    std::array<bool, handler_count> running_{};
    bool activated_ = false;
    std::future<QImage> background_decoding_;
    QPixmap background_;

    std::array<QLineEdit*, 5> text_{};        // by quantity code; [0] unused
    std::array<QPushButton*, 5> calcola_{};   // by quantity code; [0] unused
    QButtonGroup* option1_ = nullptr;
    QButtonGroup* option2_ = nullptr;
    QButtonGroup* option3_ = nullptr;
    PictureButton* stop_ = nullptr;
    QLabel* image1_ = nullptr;
};
