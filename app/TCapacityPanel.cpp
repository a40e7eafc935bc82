/*
 * Shows the plant capacity field with its cooling or heating kind and four result labels, placed
 * by hand in a fixed 350 by 71 frame. The field's text is parsed again on every read. FShown holds
 * the capacity the panel last reported, so finishing an edit emits Committed only on a real
 * change, while choosing a kind in the combo box always commits. ShowResults keeps its input so
 * that Retranslate can redraw the numbers with the current decimal point.
 */
#include "TCapacityPanel.h"

#include "CycleCaptions.h"
#include "TSliderPanel.h"
#include "kivStyle.h"
#include "kivTr.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace {

// Shaft power and gas cooler duty are divided by this before display, so 3500 shows as 3.50 kW.
constexpr double WPerKW = 1000.0;

// Start size of a page's plant: a small commercial unit.
constexpr double StartKW = 10;

QString Number(double value, int decimals) {
    return QString::fromStdString(
        FormatFixed(value, decimals, QLocale().decimalPoint().toStdString()));
}

} // namespace

TCapacityPanel::TCapacityPanel(const QString& name, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel") + name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFixedSize(350, 71);

    FCaption = new QLabel(kivTrNoop("Plant capacity"), this);
    FCaption->setObjectName(QStringLiteral("Lbl") + name);
    FCaption->setFont(kivFont(11, true));
    QPalette navy = FCaption->palette();
    navy.setColor(QPalette::WindowText, kivNavy);
    FCaption->setPalette(navy);
    FCaption->setToolTip(kivTrNoop("The capacity the plant is sized for: the flows and powers "
                                   "below follow from it and the cycle's energies per kg"));
    FField = new QLineEdit(this);
    FField->setObjectName(QStringLiteral("Edit") + name);
    FField->setFont(kivFont(11));
    FField->setAlignment(Qt::AlignRight);
    FUnit = new QLabel(QStringLiteral("kW"), this);
    FUnit->setFont(kivFont(11));
    FKind = new QComboBox(this);
    FKind->setObjectName(QStringLiteral("CB") + name);
    FKind->setFont(kivFont(11));
    FKind->addItem(kivTrNoop("cooling"));
    FKind->addItem(kivTrNoop("heating"));
    FKind->setToolTip(kivTrNoop("Cooling: the evaporator's capacity; heating: the gas cooler's"));

    const char* names[] = {kivTrNoop("Mass flow"), kivTrNoop("Shaft power"),
                           kivTrNoop("Gas cooler"), kivTrNoop("Suction volume")};
    const char* tips[] = {
        kivTrNoop("Refrigerant mass flow through the compressor"),
        kivTrNoop("Compressor shaft power: mass flow times the compressor work"),
        kivTrNoop("Heat given off in the gas cooler"),
        kivTrNoop("Volume flow at the compressor inlet: what the compressor must displace")};
    for (std::size_t i = 0; i < 4; ++i) {
        FNames[i] = new QLabel(QString::fromUtf8(names[i]), this);
        FValues[i] = new QLabel(this);
        FValues[i]->setObjectName(QStringLiteral("LblCapacity%1").arg(i + 1));
        FValues[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QLabel* l : {FNames[i], FValues[i]}) {
            l->setFont(kivFont(11));
            l->setToolTip(QString::fromUtf8(tips[i]));
        }
    }
    // This runs before the handlers are connected, so the start value of 10 kW cooling emits no
    // Committed.
    SetCapacity(TCapacity{StartKW, false});
    // editingFinished also fires on Return or focus loss without any edit. Comparing with FShown
    // keeps repeats out. A change from a valid to an invalid text does commit, with no capacity.
    connect(FField, &QLineEdit::editingFinished, this, [this] {
        CheckField();
        if (Capacity() != FShown) {
            FShown = Capacity();
            emit Committed();
        }
    });
    connect(FKind, &QComboBox::activated, this, [this] {
        FShown = Capacity();
        emit Committed();
    });
    // textEdited fires only for user typing. It recolours the field while the user types and
    // commits nothing.
    connect(FField, &QLineEdit::textEdited, this, [this] { CheckField(); });
    Layout();
    ShowResults(std::nullopt);
}

std::optional<TCapacity> TCapacityPanel::Capacity() const {
    const auto kW = TSliderPanel::ParseValue(FField->text(), QLocale(), FUnit->text());
    // An out-of-range number is treated like text that does not parse: the result is none.
    if (!kW || !CapacityProblem(*kW, "").empty()) return std::nullopt;
    return TCapacity{*kW, FKind->currentIndex() == 1};
}

void TCapacityPanel::SetCapacity(const std::optional<TCapacity>& capacity) {
    FField->setText(capacity ? Number(capacity->kW, DecimalsOf(capacity->kW)) : QString());
    FKind->setCurrentIndex(capacity && capacity->Heating ? 1 : 0);
    // FShown is set after both the text and the kind are in place, so a filled-in capacity is not
    // later taken for a user change.
    FShown = Capacity();
    CheckField();
}

// A text that is no capacity turns the field red and says why in its tool tip.
void TCapacityPanel::CheckField() {
    const bool empty = FField->text().trimmed().isEmpty();
    // An empty field is accepted without red, because it means results per kg only.
    const bool ok = empty || Capacity().has_value();
    FField->setStyleSheet(ok ? QString() : QStringLiteral("color: red"));
    FField->setToolTip(
        ok ? kivTr("Capacity in kW; empty: results per kg only")
           : kivTr("No capacity: allowed above 0 up to %1 kW").arg(Number(MaxCapacityKW, 0)));
}

void TCapacityPanel::ShowResults(const std::optional<TCapacityResults>& results) {
    FResults = results;
    const QString dash = QStringLiteral("\u2014");
    if (!results) {
        for (QLabel* l : FValues)
            l->setText(dash);
    } else {
        FValues[0]->setText(Number(results->MassFlow, 4) + QStringLiteral(" kg/s"));
        FValues[1]->setText(Number(results->CompressorPower / WPerKW, 2) + QStringLiteral(" kW"));
        FValues[2]->setText(Number(results->GasCoolerDuty / WPerKW, 2) + QStringLiteral(" kW"));
        // The suction volume flow is multiplied by SecondsPerHour to show it per hour.
        FValues[3]->setText(Number(results->SuctionVolumeFlow * SecondsPerHour, 2) +
                            QStringLiteral(" m³/h"));
    }
    Layout();
}

void TCapacityPanel::Retranslate() {
    FKind->setItemText(0, kivTr("cooling"));
    FKind->setItemText(1, kivTr("heating"));
    // FShown is copied first because SetCapacity overwrites it. The number is then rewritten with
    // the current decimal point. If no capacity is shown (empty or invalid text), the field is
    // left as typed.
    const std::optional<TCapacity> shown = FShown;
    if (shown) SetCapacity(shown);
    ShowResults(FResults);
}

// Caption, field, unit and kind on the caption's row; the results in two columns below, each
// name and value as wide as the longest text in the current language.
void TCapacityPanel::Layout() {
    constexpr int pad = 5, rowHeight = 19, top = 2;
    FCaption->adjustSize();
    FKind->adjustSize();
    // Parts are placed from the right edge leftwards. For example, with a kind 80 wide and a unit
    // 20 wide, kindX is 265 and unitX is 241. With a caption 100 wide, the field starts at
    // max(111, 167) = 167 and is 70 wide.
    const int kindX = width() - pad - FKind->width();
    FKind->move(kindX, top);
    FUnit->adjustSize();
    const int unitX = kindX - 4 - FUnit->width();
    FUnit->move(unitX, top + 2);
    const int fieldX = std::max(pad + FCaption->width() + 6, unitX - 4 - 70);
    FField->setGeometry(fieldX, top, unitX - 4 - fieldX, FKind->height());
    FCaption->move(pad, top + 2);

    // Each column is (350 - 10) / 2 = 170 wide. Index i goes to column i % 2 and row i / 2, so
    // result 1 sits at x 179, y 26, and result 2 at x 5, y 46.
    const int column = (width() - 2 * pad) / 2;
    for (std::size_t i = 0; i < 4; ++i) {
        const int x = pad + int(i % 2) * (column + 4);
        const int y = top + rowHeight + 5 + int(i / 2) * 20;
        FNames[i]->adjustSize();
        // Each value takes the rest of its column after its name.
        FValues[i]->setGeometry(x + FNames[i]->width() + 4, y, column - FNames[i]->width() - 8,
                                FNames[i]->height());
        FNames[i]->move(x, y);
    }
}
