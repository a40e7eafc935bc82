#pragma once
// The plant's size on a page: a capacity in kW, of the evaporator (cooling) or the gas cooler
// (heating), and what the plant needs for it: the compressor mass flow, its shaft power, the
// gas cooler duty and the suction volume flow. It sits in the slider grid like a slider panel.
#include "CycleCapacity.h"

#include <QFrame>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

class TCapacityPanel : public QFrame {
    Q_OBJECT
public:
    TCapacityPanel(const QString& name, QWidget* parent);

    /// The capacity in the field; none while its text is no capacity (empty, not a number, out
    /// of range: the field says why).
    std::optional<TCapacity> Capacity() const;
    /// Fills the field as the user would; none empties it.
    void SetCapacity(const std::optional<TCapacity>& capacity);
    /// The results of the last computation; none shows dashes.
    void ShowResults(const std::optional<TCapacityResults>& results);
    /// Rewrites the field's number and the results in the current language.
    void Retranslate();

    QLineEdit* Field() const { return FField; }
    QComboBox* Kind() const { return FKind; }
    /// Mass flow, shaft power, gas cooler duty, suction volume flow.
    QLabel* Result(int index) const { return FValues[std::size_t(index)]; }

signals:
    /// The user finished a change of the capacity or its kind.
    void Committed();

private:
    void Layout();
    void CheckField();

    QLabel* FCaption;
    QLineEdit* FField;
    QLabel* FUnit;
    QComboBox* FKind;
    std::array<QLabel*, 4> FNames{};
    std::array<QLabel*, 4> FValues{};
    std::optional<TCapacityResults> FResults;
    std::optional<TCapacity> FShown; ///< the capacity the field held when last read
};
