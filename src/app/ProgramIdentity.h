#pragma once

namespace quarvex::app {

// Names the running QApplication as the desktop program (its name, its maker, its desktop
// file and icon), and lets it run on while a help window outlives the main window: what every
// program that starts the desktop's windows does first.
void NameTheApplication();

} // namespace quarvex::app
