#include <reports/Report.h>

#include <reports/ReportsDLL.h>

#include <engineering/SpaceItem.h>
#include <morrowfell/ClassName.h>
#include <morrowfell/Units.h>
#include <platform/Platform.h>

#include <iomanip>
#include <locale>
#include <sstream>

namespace Morrowfell {

Report::Report() = default;

Report::~Report() = default;

std::string Report::GetDisplayText(const std::string& itemName, const std::string& field) const {
  try {
    if (!last_ || last_->first != itemName) {
      const auto item = records_.find(itemName);
      if (item == records_.end()) return "";
      last_ = &*item;
    }
    for (const auto& [name, text] : last_->second) {
      if (name == field) return text;
    }
    return "";
  } catch (...) {
    return "";
  }
}

int Report::Visit(const BaseVisitable<int>& visitable) {
  const auto* item = dynamic_cast<const Item*>(&visitable);
  if (item == nullptr) return 0;
  BeginItem(*item);
  return 1;
}

void Report::Clear() {
  last_ = nullptr;
  records_.clear();
}

void Report::BeginItem(const Item& item) {
  records_[item.Name()].clear();
  Record(item, "name", item.Name());
  RecordGuarded(item, "type", [&] { return item.Type(); });
  RecordGuarded(item, "kind", [&] { return item.Kind(); });
  RecordGuarded(item, "category", [&] { return item.Category(); });
  Record(item, "notes", item.Notes());
  Record(item, "class", StripNamespace(ClassName(item)));
  if (const auto* space = dynamic_cast<const SpaceItem*>(&item)) {
    Record(item, "x", Text(space->GetX(), SIUnits::m));
    Record(item, "y", Text(space->GetY(), SIUnits::m));
    Record(item, "depth", Text(space->GetDepth(), SIUnits::m));
  }
}

void Report::Record(const Item& item, const std::string& field, const std::string& text) {
  Fields& fields = records_[item.Name()];
  for (auto& [name, recorded] : fields) {
    if (name == field) {
      recorded = text;
      return;
    }
  }
  fields.emplace_back(field, text);
}

void Report::RecordGuarded(const Item& item, const std::string& field, const std::function<std::string()>& getter) {
  std::string text;
  try {
    text = getter();
  } catch (const std::exception&) {
    text = "-";
  }
  Record(item, field, text);
}

std::string Report::Text(const Angle& angle) { return Text(angle.Degrees()) + "°"; }

std::string Report::Text(bool value) { return ReportsDLL::Instance().LoadString(value ? 12000 : 12001); }

std::string Report::Text(double value) {
  if (value == 0.0) value = 0.0;  // no "-0"
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::setprecision(4) << value;
  return out.str();
}

std::string Report::Text(const std::shared_ptr<const Item>& item) { return item ? item->Name() : "-"; }

std::string Report::Count(std::size_t n) { return std::to_string(n); }

std::string Report::NameOrDash(const std::string& name) { return name.empty() ? "-" : name; }

std::string Report::WithUnit(const std::string& number, const std::string& unitName) {
  if (unitName.empty() || unitName == "-") return number;
  return number + " " + unitName;
}

}  // namespace Morrowfell
