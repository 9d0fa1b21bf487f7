// What the wizards show besides their controls: the picture strip, and explanations that wrap to the box
// rather than where the source's lines broke.
#include <dialogs/ActionWizardForm.h>
#include <dialogs/BoreholeWizardForm.h>
#include <dialogs/CalculationWizard.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

using namespace Morrowfell;

TEST(WizardLook, TheStripShowsItsPictureAtTheStripsWidth) {
  TMfCalculationWizard form;
  const auto* strip = form.findChild<QLabel*>("PictureStrip");
  ASSERT_NE(strip, nullptr);
  ASSERT_FALSE(strip->pixmap().isNull());
  EXPECT_EQ(strip->pixmap().deviceIndependentSize().toSize().width(), strip->width());
}

// The prose runs on to the box's width; the profile's three formulas stand one to a line under their
// heading, as the wizard builds them.
TEST(WizardLook, TheBoreholeWizardsProseWrapsAndItsFormulasStandLineByLine) {
  TMfBoreholeWizard form;
  const auto* undrained = form.PageControl->widget(TMfBoreholeWizard::UndrainedPropertiesPage);
  const auto boxes = form.findChildren<QPlainTextEdit*>();
  ASSERT_EQ(boxes.size(), 5);
  for (const auto* box : boxes) {
    const QString text = box->toPlainText();
    if (undrained->isAncestorOf(box)) {
      EXPECT_EQ(text,
                "The undrained strength Cu at depth z below the surface of the soil is:\n"
                "\n"
                "    Cu = Strength, where z < 0\n"
                "    Cu = Strength + (Increase / Distance) x z, where 0 <= z <= Distance\n"
                "    Cu = Strength + Increase, where z > Distance\n"
                "\n"
                "You can modify the properties of these soils via their Property Inspectors.");
    } else {
      EXPECT_FALSE(text.contains(QRegularExpression("[^\\n]\\n[^\\n]"))) << text.toStdString();
      EXPECT_FALSE(text.contains("  ")) << text.toStdString();
    }
  }
}

// Each grid's headings are shown whole, side by side within the grid ("Forces to include..." is
// wider than a column's usual width).
TEST(WizardLook, TheWizardsGridsShowTheirHeadingsWhole) {
  TMfActionWizard action;
  TMfBoreholeWizard borehole;
  const std::pair<QDialog*, QStackedWidget*> forms[] = {{&action, action.PageControl},
                                                        {&borehole, borehole.PageControl}};
  for (const auto& [form, pages] : forms) {
    form->show();
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      QCoreApplication::processEvents();
      for (auto* grid : pages->currentWidget()->findChildren<QTableWidget*>()) {
        const QHeaderView* header = grid->horizontalHeader();
        int right = 0;
        for (int column = 0; column < grid->columnCount(); ++column) {
          const QString heading = grid->horizontalHeaderItem(column)->text();
          EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << heading.toStdString();
          right += header->sectionSize(column);
        }
        EXPECT_LE(right, grid->viewport()->width()) << grid->objectName().toStdString();
      }
    }
    form->hide();
  }
}

// No wizard page shows an empty group: the Finish page's explanation stands in its group.
TEST(WizardLook, TheFinishPagesHoldTheirExplanationInTheirGroup) {
  TMfBoreholeWizard borehole;
  TMfActionWizard action;
  const std::pair<QWidget*, QWidget*> finish_pages[] = {
      {&borehole, borehole.PageControl->widget(TMfBoreholeWizard::FinishPage)},
      {&action, action.PageControl->widget(TMfActionWizard::FinishPage)},
  };
  for (const auto& [form, page] : finish_pages) {
    for (const auto* group : form->findChildren<QGroupBox*>()) {
      EXPECT_FALSE(group->findChildren<QWidget*>().isEmpty()) << group->title().toStdString();
    }
    const auto* group = page->findChild<QGroupBox*>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), "Finish");
    const auto* text = group->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().startsWith("If you are happy with the selections you have made"));
  }
}

}  // namespace
