#include "ShellFixture.h"

#include <shell/App.h>

#include <inspector/InspectorFactory.h>
#include <inspector/PropertyGridModel.h>
#include <inspector/TMfVerticalGrid.h>
#include <project/ConstructionSite.h>

namespace shell_test {

// The document commands over real project files of the product.
class ProjectFileTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    product = Corvale::App::Instance();
    product->SetSavePrompt([](const BaseDocument&) { return BaseApplication::SaveAnswer::no; });
    product->RegisterItems();
    product->RegisterXML();
  }
  void TearDown() override {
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

TEST_F(ProjectFileTest, SaveOpenAndExportAProject) {
  auto& ui = StartProduct();
  ui.AppNewActionExecute();
  auto site = std::make_shared<ConstructionSite>("Quay", "");
  product->GetDocument()->AddItem(site);
  const auto saved = folder / "quay.cvx";
  choices = {saved.string()};
  ui.AppSaveAsDefaultFileActionExecute();
  ASSERT_TRUE(std::filesystem::exists(saved));
  ui.AppCloseActionExecute();
  ASSERT_FALSE(product->GetDocument());

  choices = {saved.string()};
  ui.AppOpenActionExecute();
  ASSERT_TRUE(product->GetDocument());
  ASSERT_TRUE(product->GetDocument()->FindItem("Quay"));
  EXPECT_EQ(ui.DocumentStatusText(), "quay.cvx");

  // Export: the whole project as XML in another file; the open project keeps its own file.
  product->GetDocument()->SetModified(true);
  const auto exported = folder / "quay.xml";
  choices = {exported.string()};
  ui.ExportExecute();
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].text);
  ASSERT_TRUE(std::filesystem::exists(exported));
  EXPECT_EQ(product->GetDocument()->Path(), saved);
  EXPECT_TRUE(product->GetDocument()->IsModified());
  const auto copy = product->CreateDocumentFrom(exported);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->FindItem("Quay"));
  EXPECT_EQ(copy->Items().size(), product->GetDocument()->Items().size());
}

TEST_F(ProjectFileTest, EveryInspectedKindIsRegisteredAndASelectedItemFillsTheGrid) {
  const auto keys = Corvale::App::InspectorKeys();
  ASSERT_EQ(keys.size(), 65u);
  EXPECT_EQ(keys.front(), "Morrowfell::ConstructionSite");
  EXPECT_EQ(keys[27], "Morrowfell::Gravel");
  EXPECT_EQ(keys.back(), "Morrowfell::Corvale::Stage");
  product->RegisterInspectors();
  for (const auto& key : keys) EXPECT_TRUE(InspectorFactory::Instance().IsRegistered(key)) << key;

  auto& ui = StartProduct();
  ui.AppNewActionExecute();
  auto site = std::make_shared<ConstructionSite>("Quay", "");
  product->GetDocument()->AddItem(site);
  SignalManager::Instance().ItemSelected(site);
  EXPECT_GT(ui.PropertyInspector()->Model()->rowCount(), 0);
  EXPECT_EQ(ui.SelectedItemText(), "Quay");
}

}  // namespace shell_test
