#pragma once

#include "shell/Launcher.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellFixture.h"
#include "ui/windows/AllWindows.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarvex::testing {

// The main window with every calculator's own window registered, shown; the windows it opened
// are closed after each test.
class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture() {
        ui::RegisterAllWindows();
        window = std::make_unique<ui::MainWindow>(fixture.Shell());
        window->show();
    }
    ~MainWindowFixture() override {
        window->Launcher().CloseAll();
        window.reset();
        ShellFixture::FlushDeletes();
    }

    ShellFixture fixture;
    std::unique_ptr<ui::MainWindow> window;
};

} // namespace quarvex::testing
