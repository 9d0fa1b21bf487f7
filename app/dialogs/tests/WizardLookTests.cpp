// What the wizards show besides their controls: the picture strip, and explanations that wrap to the box
// rather than where the source's lines broke.
#include <dialogs/BoreholeWizardForm.h>
#include <dialogs/CalculationWizard.h>

#include <gtest/gtest.h>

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

}  // namespace
