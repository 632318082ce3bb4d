#pragma once

#include "ui/framework/FieldEditor.h"

// The entry fields of the schedule editors: amounts, rates, dates, labels and counts as the
// calculator's own fields show them.
namespace quarvex::ui::schedule_fields {

EditorSpec Money(int helpContext, bool shownOnly = false);
EditorSpec Rate(int helpContext, bool shownOnly = false);
EditorSpec Date(int helpContext, bool shownOnly = false);
EditorSpec Label(bool shownOnly = true);
EditorSpec Count(int helpContext);

} // namespace quarvex::ui::schedule_fields
