// What the wizards show besides their controls: the picture strip, and explanations that wrap to the box
// rather than where the source's lines broke.
#include <dialogs/ActionWizardForm.h>
#include <dialogs/BoreholeWizardForm.h>
#include <dialogs/CalculationWizard.h>

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

using namespace Morrowfell;

TEST(WizardLook, TheStripShowsItsPictureAtTheStripsWidth) {
  TMfCalculationWizard form;
  const auto* strip = form.findChild<QLabel*>("PictureStrip");
  ASSERT_NE(strip, nullptr);
  ASSERT_FALSE(strip->pixmap().isNull());
  EXPECT_EQ(strip->pixmap().deviceIndependentSize().toSize().width(), strip->width());
}

TEST(WizardLook, TheBoreholeWizardsExplanationsKeepOnlyTheirParagraphBreaks) {
  TMfBoreholeWizard form;
  const auto boxes = form.findChildren<QPlainTextEdit*>();
  ASSERT_FALSE(boxes.isEmpty());
  for (const auto* box : boxes) {
    const QString text = box->toPlainText();
    EXPECT_FALSE(text.contains(QRegularExpression("[^\\n]\\n[^\\n]"))) << text.toStdString();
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
