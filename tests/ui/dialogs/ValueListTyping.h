#pragma once

#include "ui/dialogs/ValueListDialog.h"
#include "ui/framework/MaskedLineEdit.h"

#include <QTest>

#include <gtest/gtest.h>

namespace quarvex::testing {

// What a user does in an entry of a list of values: into it, type.
inline void TypeIntoEntry(ui::ValueListDialog& dialog, std::size_t entry, const QString& text) {
    ui::MaskedLineEdit* edit = dialog.EditEntry(entry);
    ASSERT_NE(edit, nullptr) << entry;
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace quarvex::testing
