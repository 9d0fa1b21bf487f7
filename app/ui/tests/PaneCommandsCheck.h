#pragma once
// Every id of a pane's command set has its action, each under a name of its own: an id added without
// its row in the pane's table would otherwise be a null action found only when it is used.

#include <ui/PaneCommands.h>

#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include <cstddef>

namespace Morrowfell::UI::Testing {

template <class Id, class Pane>
void ExpectEveryCommandMade(const Pane& pane) {
  QSet<QString> names;
  for (std::size_t i = 0; i < PaneCommands<Id>::size; ++i) {
    const QAction* action = pane.Action(static_cast<Id>(i));
    ASSERT_NE(action, nullptr) << "command " << i;
    EXPECT_FALSE(action->objectName().isEmpty()) << "command " << i;
    EXPECT_FALSE(names.contains(action->objectName())) << action->objectName().toStdString();
    names.insert(action->objectName());
  }
}

}  // namespace Morrowfell::UI::Testing
