#pragma once

namespace quarvex::ui {

// Registers the window of every calculator the desktop program has, so that the launcher's
// buttons and menu items open them. Safe to call more than once.
void RegisterAllWindows();

} // namespace quarvex::ui
