#include "amortization/editing/RowEditLog.h"

#include "amortization/editing/EditableFields.h"

namespace quarvex::amortization::editing {

namespace {

template <class T> void NoteField(std::optional<T>& noted, const T& before, const T& after) {
    if (before != after) {
        noted = after;
    }
}

} // namespace

void RowEditLog::Note(const TAmortSchedule& before, const TAmortSchedule& after) {
    std::map<std::int32_t, EditableFields> was;
    for (const TTransRec& row : before.Records()) {
        was.emplace(row.PmtNo, EditableOf(row));
    }
    for (const TTransRec& row : after.Records()) {
        const auto found = was.find(row.PmtNo);
        if (found == was.end()) {
            continue;
        }
        const EditableFields& old = found->second;
        const EditableFields now = EditableOf(row);
        Edit edit = edits_.count(row.PmtNo) != 0 ? edits_[row.PmtNo] : Edit{};
        NoteField(edit.pmt, old.Pmt, now.Pmt);
        NoteField(edit.calcPmt, old.CalcPmt, now.CalcPmt);
        NoteField(edit.extraPmt, old.ExtraPmt, now.ExtraPmt);
        NoteField(edit.rate, old.Rate, now.Rate);
        NoteField(edit.accrualRt, old.AccrualRt, now.AccrualRt);
        NoteField(edit.advance, old.Advance, now.Advance);
        if (edit.pmt || edit.calcPmt || edit.extraPmt || edit.rate || edit.accrualRt ||
            edit.advance) {
            edits_[row.PmtNo] = edit;
        }
    }
}

std::size_t RowEditLog::ApplyTo(TAmortSchedule& fresh) const {
    std::size_t applied = 0;
    for (TTransRec& row : fresh.Records()) {
        const auto found = edits_.find(row.PmtNo);
        if (found == edits_.end()) {
            continue;
        }
        const Edit& edit = found->second;
        EditableFields fields = EditableOf(row);
        if (edit.rate) {
            if (AccrualEqualsRate(row)) {
                fields.AccrualRt = *edit.rate;
            }
            fields.Rate = *edit.rate;
        }
        fields.Pmt = edit.pmt.value_or(fields.Pmt);
        fields.CalcPmt = edit.calcPmt.value_or(fields.CalcPmt);
        fields.ExtraPmt = edit.extraPmt.value_or(fields.ExtraPmt);
        fields.AccrualRt = edit.accrualRt.value_or(fields.AccrualRt);
        fields.Advance = edit.advance.value_or(fields.Advance);
        SetEditable(row, fields);
        ++applied;
    }
    return applied;
}

} // namespace quarvex::amortization::editing
