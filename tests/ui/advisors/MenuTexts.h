#pragma once

#include <QAction>
#include <QList>
#include <QStringList>

namespace quarvex::testing {

// The texts of a menu's or a menu bar's entries, in order; a separator's is empty.
inline QStringList MenuTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        texts << action->text();
    }
    return texts;
}

} // namespace quarvex::testing
