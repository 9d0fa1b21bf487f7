#pragma once
// Reading a command's log in the tests: its sections and their leaf messages.

#include <morrowfell/Message.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Morrowfell::Corvale::Testing {

// A leaf of a log: its severity and text.
struct Finding {
  Message::SeverityType severity;
  std::string text;
  bool operator==(const Finding& other) const { return severity == other.severity && text == other.text; }
};

struct Section {
  std::string title;
  std::vector<Finding> findings;
  bool operator==(const Section& other) const { return title == other.title && findings == other.findings; }
};

inline std::ostream& operator<<(std::ostream& os, const Finding& finding) {
  return os << "{" << static_cast<int>(finding.severity) << ", \"" << finding.text << "\"}";
}

inline std::ostream& operator<<(std::ostream& os, const Section& section) {
  os << "\n  \"" << section.title << "\": [";
  for (const auto& finding : section.findings) os << finding;
  return os << "]";
}

// The leaf children of a composite message, in order.
inline std::vector<Finding> Leaves(const Message& message) {
  std::vector<Finding> leaves;
  if (const auto* composite = dynamic_cast<const CompositeMessage*>(&message)) {
    for (const auto& child : composite->children) {
      if (!child->IsComposite()) leaves.push_back({child->Severity(), child->Text()});
    }
  }
  return leaves;
}

// The composite children of a log, each with its leaves, in order.
inline std::vector<Section> Sections(const Message& log) {
  std::vector<Section> sections;
  if (const auto* composite = dynamic_cast<const CompositeMessage*>(&log)) {
    for (const auto& child : composite->children) {
      if (child->IsComposite()) sections.push_back({child->Text(), Leaves(*child)});
    }
  }
  return sections;
}

}  // namespace Morrowfell::Corvale::Testing
