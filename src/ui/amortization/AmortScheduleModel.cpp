/*
 * Presents a slice of an amortization schedule to a Qt view as a seven-column table, reading the
 * schedule's records in place through the reference it keeps. ShowRows picks the slice and also
 * works out whether any record carries an extra payment. rowCount, data and headerData then serve
 * only that slice, mapping view row r to record first_ + r. The schedule and number conventions
 * are held by reference, so both must outlive the model. After the schedule changes, ShowRows must
 * run again before the view reads.
 */
#include "ui/amortization/AmortScheduleModel.h"

#include "framework/dates/DateText.h"
#include "framework/masks/NumberFormat.h"
#include "ui/platform/QtText.h"

#include <algorithm>
#include <cmath>

namespace quarvex::ui {

namespace {

constexpr QChar kDagger(0x2020);       // an extra payment
constexpr QChar kDoubleDagger(0x2021); // a rate change
// An extra payment smaller than this is a rounding remainder, not a payment.
constexpr double kExtraPaymentThreshold = 0.001;

bool HasExtraPayment(const amortization::TTransRec& row) {
    return std::fabs(row.ExtraPmt) > kExtraPaymentThreshold;
}

} // namespace

AmortScheduleModel::AmortScheduleModel(const amortization::TAmortSchedule& schedule,
                                       const masks::NumberConventions& conventions, QObject* parent)
    : QAbstractTableModel(parent), schedule_(schedule), conventions_(conventions) {}

void AmortScheduleModel::ShowRows(std::size_t first, std::size_t end) {
    // The reset brackets the change so the view drops every row it cached from the old slice.
    beginResetModel();
    // Clipping example: with 120 records, ShowRows(108, 130) shows records 108 to 119 (12 rows),
    // and ShowRows(200, 300) shows none because first_ is clipped to end_.
    end_ = std::min(end, static_cast<std::size_t>(schedule_.Count()));
    first_ = std::min(first, end_);
    const auto& rows = schedule_.Records();
    // hasExtra_ scans all records, not just the slice, so the Extra column stays put while the
    // user moves between years; an empty slice (end_ 0) counts as none.
    hasExtra_ = end_ > 0 && std::any_of(rows.begin(), rows.end(), HasExtraPayment);
    endResetModel();
}

int AmortScheduleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(end_ - first_);
}

int AmortScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString AmortScheduleModel::RowLabel(const amortization::TTransRec& row) {
    QString label = ToQString(row.PmtNoYr);
    // The double dagger comes before the dagger, the same order WidestLabel measures.
    if (row.RateChng) {
        label += kDoubleDagger;
    }
    if (HasExtraPayment(row)) {
        label += kDagger;
    }
    return label;
}

QString AmortScheduleModel::WidestLabel() {
    return QStringLiteral("00000/00") + kDoubleDagger + kDagger;
}

QString AmortScheduleModel::CellText(const amortization::TTransRec& row, int column) const {
    const auto money = [this](double value) {
        return ToQString(masks::FormatNumber(value, 2, conventions_));
    };
    switch (column) {
    case Label:
        return RowLabel(row);
    case Date:
        return ToQString(dates::FormatUsDate(row.TransDate));
    case Payment:
        return money(row.Pmt);
    case Extra:
        // A remainder under kExtraPaymentThreshold, such as 0.0004, shows blank rather than as
        // 0.00.
        return HasExtraPayment(row) ? money(row.ExtraPmt) : QString();
    case Principal:
        return money(row.Principal);
    case Interest:
        return money(row.Interest);
    case Balance:
        return money(row.PrinBal);
    default:
        return {};
    }
}

QVariant AmortScheduleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        // Label and Date read as text and sit left; the amount columns sit right so their decimals
        // line up.
        const bool text = index.column() == Label || index.column() == Date;
        return QVariant::fromValue(Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight));
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    // View row 0 is record first_, so the same view rows map to different records as the slice
    // moves.
    const auto& row = schedule_[first_ + static_cast<std::size_t>(index.row())];
    return CellText(row, index.column());
}

QVariant AmortScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        // Vertical headers and every other role keep the base class's behaviour, such as its
        // 1-based row numbers.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // The headings follow the order of the Column enum; a section outside 0 to ColumnCount - 1
    // gets an empty QVariant.
    static const char* const kHeadings[] = {"#/YR",      "Date",     "Payment", "Extra",
                                            "Principal", "Interest", "Balance"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(kHeadings[section])
                                                 : QVariant();
}

} // namespace quarvex::ui
