#include <corvale/Writer.h>

#include <corvale/CorvaleDLL.h>
#include <corvale/Document.h>
#include <corvale/Validation.h>

#include <actions/CombinationOfActions.h>
#include <actions/DirectAction.h>
#include <algorithms/Algorithm.h>
#include <boreholes/Borehole.h>
#include <boreholes/Layer.h>
#include <engineering/Classification.h>
#include <materials/Material.h>
#include <morrowfell/ClassName.h>
#include <morrowfell/MorrowfellDLL.h>
#include <pelmuir/WaterTable.h>
#include <project/ProjectInfo.h>
#include <scenarios/Calculation.h>
#include <scenarios/Scenario.h>
#include <sections/Section.h>
#include <standards/DesignStandard.h>
#include <tavml/Factories.h>
#include <tavml/Numbers.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Morrowfell::Corvale {

namespace {

using Pass = bool (*)(const Item&);

template <class T>
bool IsA(const Item& item) {
  return dynamic_cast<const T*>(&item) != nullptr;
}

// One pass per class, in the order in which a reader needs them: everything an item names by reference
// is written before it.
const Pass passes[] = {
    &IsA<ProjectInfo>,
    &IsA<Algorithm>,
    &IsA<Material>,
    &IsA<Layer>,
    &IsA<WaterTable>,
    &IsA<Borehole>,
    &IsA<Section>,
    &IsA<StructuralElement>,
    &IsA<GeometricalObject>,
    &IsA<DirectAction>,
    &IsA<CombinationOfActions>,
    &IsA<DesignStandard>,
    &IsA<Scenario>,
    &IsA<Calculation>,
    // The user's validations name a stage and a design standard, so they come last.
    &IsA<Corvale::Validation>,
};

// Descending category, then descending type, both as byte strings; otherwise the list's own order.
void SortForWriting(BaseDocument::ItemList& items) {
  // A project has few distinct categories and types: each text is ranked once and the items are
  // sorted by rank. The texts are taken once: an item's category and type may come from a string table.
  std::map<std::string, unsigned> categories;
  std::map<std::string, unsigned> types;
  using Place = std::map<std::string, unsigned>::iterator;
  std::vector<std::pair<Place, Place>> places;
  places.reserve(items.size());
  for (const auto& item : items) {
    places.emplace_back(categories.try_emplace(item ? item->Category() : std::string(), 0u).first,
                        types.try_emplace(item ? item->Type() : std::string(), 0u).first);
  }
  // Rank 0 for the greatest text.
  for (auto* texts : {&categories, &types}) {
    unsigned rank = 0;
    for (auto text = texts->rbegin(); text != texts->rend(); ++text) text->second = rank++;
  }
  struct Key {
    unsigned category;
    unsigned type;
    std::size_t index;
  };
  std::vector<Key> keys;
  keys.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) keys.push_back({places[i].first->second, places[i].second->second, i});
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return a.category != b.category ? a.category < b.category : a.type < b.type;
  });
  BaseDocument::ItemList sorted;
  sorted.reserve(items.size());
  for (const Key& key : keys) sorted.push_back(std::move(items[key.index]));
  items.swap(sorted);
}

}  // namespace

Writer::Writer(XML::ObjectModel& model) : XML::Writer(model) {}

int Writer::Visit(const Document& document) {
  XML::ObjectModel& model = Model();
  model.ClearDocument();

  auto& items = const_cast<Document&>(document).Items();
  if (!items.empty()) SortForWriting(items);

  const auto& product = CorvaleDLL::Instance();
  const auto& core = MorrowfellDLL::Instance();
  XML::Node top = model.Document();

  XML::Node declaration = model.CreateProcessingInstruction("xml", "version=\"1.0\"");
  top.AppendChild(declaration);
  declaration.Release();

  XML::Node title = model.CreateComment(product.LoadString(22560));
  top.AppendChild(title);
  title.Release();
  XML::Node writtenBy = model.CreateComment(core.LoadString(1505));
  top.AppendChild(writtenBy);
  writtenBy.Release();

  XML::Element root = model.CreateElement(product.LoadString(22544));
  root.SetAttribute("version", product.LoadString(22547));
  root.SetAttribute("copyright", product.LoadString(22548));
  root.SetAttribute("xmlns:xsi", core.LoadString(1506));
  root.SetAttribute("xsi:noNamespaceSchemaLocation", product.LoadString(22561));
  top.AppendChild(root);
  SetBranch(root);
  root.Release();

  // The site datum is the document's, not an item's; a project at datum 0 writes no element, so its
  // file is the plain form.
  const double datum = document.SiteDatum().SIValue();
  if (datum != 0.0) {
    Branch().AppendElement("SiteDatum", {{"value", XML::FormatNumber(datum)}, {"units", "m"}});
  }

  // Which passes take an item, and its writer's key, depend only on its class: worked out once per class.
  struct ClassPlan {
    unsigned passes = 0;
    std::string key;
    XML::WriterCreator writer = nullptr;
  };
  // The sorted list holds long runs of one class: the last class's plan is tried first.
  std::unordered_map<std::type_index, ClassPlan> plans;
  std::vector<std::pair<const Item*, const ClassPlan*>> inPass[std::size(passes)];
  const std::type_info* lastType = nullptr;
  const ClassPlan* lastPlan = nullptr;
  for (const auto& pointer : items) {
    if (!pointer) continue;
    const Item& item = *pointer;
    if (&typeid(item) != lastType) {
      const auto [found, fresh] = plans.try_emplace(std::type_index(typeid(item)));
      if (fresh) {
        for (std::size_t p = 0; p < std::size(passes); ++p) {
          if (passes[p](item)) found->second.passes |= 1u << p;
        }
        found->second.key = ClassName(item);
        found->second.writer = XML::WriterFactory::Instance().Find(found->second.key);
      }
      lastType = &typeid(item);
      lastPlan = &found->second;
    }
    for (std::size_t p = 0; p < std::size(passes); ++p) {
      if (lastPlan->passes & (1u << p)) inPass[p].emplace_back(&item, lastPlan);
    }
  }
  const auto& factory = XML::WriterFactory::Instance();
  for (const auto& pass : inPass) {
    for (const auto& [item, plan] : pass) factory.Call(plan->writer, plan->key, item, model);
  }
  return 1;
}

}  // namespace Morrowfell::Corvale
