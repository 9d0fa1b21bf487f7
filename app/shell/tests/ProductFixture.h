/*
 * Prepares the shared application object with its items and XML registered, and answers every save
 * question with no, so closing a changed document needs no user.
 */
#pragma once
// A main window over the program's own application, with real project files.

#include "ShellFixture.h"

#include <shell/App.h>

namespace shell_test {

class ProductTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    product = Corvale::App::Instance();
    product->SetSavePrompt([](const BaseDocument&) { return BaseApplication::SaveAnswer::no; });
    product->RegisterItems();
    product->RegisterXML();
  }
  void TearDown() override {
    // The window goes first, while the application and its document still exist.
    window.reset();
    product->CloseDocument();
    product->SetSavePrompt({});
    ShellTest::TearDown();
  }
  TMfApplicationUI& StartProduct() {
    window = std::make_unique<TMfApplicationUI>(product);
    window->SetArguments({});
    return *window;
  }
  std::shared_ptr<Corvale::App> product;
};

}  // namespace shell_test
