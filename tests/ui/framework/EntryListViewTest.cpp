#include "ui/framework/EntryListView.h"

#include "ui/framework/UiTestContext.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace quarvex::ui {
namespace {

using framework::FieldValue;

// "." is no amount: what the money picture says of it when the entry is left.
constexpr const char* kNoAmount =
    "\".\" is not a number. Enter a number from -999,999,999.99 to 999,999,999.99.";

// A list of amounts in a dialog, as the payment list shows it: the list, a check box's place
// (a button) and OK / Cancel, the dialog active as the user's.
struct EntryListViewTest : ::testing::Test {
    testing::UiTestContext context;
    QDialog dialog;
    EntryListView* list = nullptr;
    QPushButton* after = nullptr;

    void Make(std::size_t count) {
        EditorSpec money;
        money.type = framework::FieldType::Double;
        money.designMask = "$###,###,###.##";
        money.maskKind = masks::MaskKind::Money;
        auto* layout = new QVBoxLayout(&dialog);
        list = new EntryListView(money, context.ui, &dialog);
        layout->addWidget(list);
        after = new QPushButton(QStringLiteral("After"), &dialog);
        layout->addWidget(after);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        layout->addWidget(buttons);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

        std::vector<std::string> labels;
        std::vector<FieldValue> values;
        for (std::size_t entry = 0; entry < count; ++entry) {
            labels.push_back(std::to_string(entry + 1));
            values.emplace_back(100.0 * static_cast<double>(entry + 1));
        }
        list->SetLabels(labels);
        list->ShowValues(values);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &dialog; }));
    }

    // The editor taking the keyboard, on the entry `entry`.
    MaskedLineEdit* Editing(std::size_t entry) const {
        auto* editor = qobject_cast<MaskedLineEdit*>(QApplication::focusWidget());
        EXPECT_NE(editor, nullptr) << "no entry takes the keyboard";
        EXPECT_EQ(list->EditedEntry(), entry);
        return editor;
    }
    static void Key(int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); }
    static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    std::vector<std::string> Messages() const { return context.fixture.messages.Texts(); }
};

TEST_F(EntryListViewTest, ItTypesLikeAColumnOfEntryFields) {
    Make(3);
    list->setFocus(Qt::TabFocusReason);
    MaskedLineEdit* first = Editing(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->selectedText(), "$100.00") << "an entry is entered with its text selected";

    Type("1500x"); // the letter is no part of an amount: refused as typed
    EXPECT_EQ(first->text(), "1500");
    Key(Qt::Key_Tab);
    MaskedLineEdit* second = Editing(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->selectedText(), "$200.00");
    EXPECT_EQ(list->EntryText(0), "$1,500.00");
    EXPECT_EQ(list->Entries().Value(0), FieldValue(1500.0));

    Type("7");
    Key(Qt::Key_Backtab);
    ASSERT_NE(Editing(0), nullptr);
    EXPECT_EQ(list->Entries().Value(1), FieldValue(7.0));

    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    ASSERT_NE(Editing(2), nullptr);
    Key(Qt::Key_Tab); // past the last entry: out of the list to what follows it
    EXPECT_EQ(QApplication::focusWidget(), after);
    EXPECT_FALSE(list->EditedEntry());

    Key(Qt::Key_Backtab); // back into the list: the entry it was left from
    ASSERT_NE(Editing(2), nullptr);
    Type("3");
    Key(Qt::Key_Return); // Enter is the dialog's OK, as from an entry field
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EntryListViewTest, AnEntryLeftWithNoValueSaysSoAndTakesTheKeyboardBack) {
    Make(4);
    list->EditEntry(2);
    Type(".");
    Key(Qt::Key_Tab);
    EXPECT_TRUE(Messages().empty()) << "the message waits until the key is over";
    QApplication::processEvents();
    EXPECT_EQ(Messages(), std::vector<std::string>{kNoAmount});
    MaskedLineEdit* back = Editing(2);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->selectedText(), ".") << "the text as typed, selected for correction";
    EXPECT_EQ(list->Entries().Value(2), FieldValue(300.0)) << "the entry keeps its last value";

    // OK reads every entry: the first with no value comes back, with its message.
    const auto refusal = list->Commit();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->entry, 2u);
    EXPECT_EQ(refusal->message, kNoAmount);
    QApplication::processEvents();
    EXPECT_EQ(Messages().size(), 1u) << "the caller says it, once";

    back = list->EditEntry(2);
    ASSERT_NE(back, nullptr);
    Type("250");
    EXPECT_FALSE(list->Commit());
    EXPECT_EQ(list->Entries().Value(2), FieldValue(250.0));
    EXPECT_EQ(list->EntryText(2), "$250.00");
}

TEST_F(EntryListViewTest, ValuesShownWhileTypingReplaceTheTypingInAnEntryStillOpen) {
    Make(3);
    list->EditEntry(1);
    Type("55");
    list->ShowValues({FieldValue(1.0), FieldValue(2.0), FieldValue(3.0)}); // as a copy does
    MaskedLineEdit* open = Editing(1);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->selectedText(), "$2.00");
    Type("9");
    EXPECT_EQ(list->EntryText(1), "9");
    EXPECT_FALSE(list->Commit());
    EXPECT_EQ(list->Entries().Value(1), FieldValue(9.0));
    EXPECT_EQ(list->Entries().Value(2), FieldValue(3.0));

    list->EditEntry(0);
    Type(".");
    Key(Qt::Key_Escape); // the dialog's Cancel, as from an entry field
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    QApplication::processEvents();
    EXPECT_TRUE(Messages().empty()) << "what was typed is dropped, not refused";
}

TEST_F(EntryListViewTest, AFarEntryOfALongListIsScrolledToAndEdited) {
    Make(14600);
    MaskedLineEdit* far = list->EditEntry(9999);
    ASSERT_NE(far, nullptr);
    EXPECT_TRUE(far->isVisible());
    EXPECT_TRUE(list->viewport()->rect().contains(far->geometry())) << "scrolled into view";
    EXPECT_EQ(far->text(), "$1,000,000.00");
    Type("12");
    Key(Qt::Key_Down);
    ASSERT_NE(Editing(10000), nullptr);
    EXPECT_EQ(list->Entries().Value(9999), FieldValue(12.0));
}

} // namespace
} // namespace quarvex::ui
