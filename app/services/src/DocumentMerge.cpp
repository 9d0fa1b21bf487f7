#include <services/DocumentMerge.h>

#include <actions/CombinationOfActions.h>
#include <actions/DirectAction.h>
#include <boreholes/Borehole.h>
#include <boreholes/Layer.h>
#include <boreholes/SoilLayer.h>
#include <morrowfell/Names.h>
#include <platform/Error.h>
#include <scenarios/ConstructionStage.h>
#include <soils/Soil.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Morrowfell {

namespace {

std::shared_ptr<Item> CloneOf(const Item& item) { return std::shared_ptr<Item>(item.Clone()); }

template <class T>
std::shared_ptr<T> As(const std::shared_ptr<Item>& item) {
  return std::dynamic_pointer_cast<T>(item);
}

// Gives a clone of each layer of the source borehole (and of its soil) to the carrier and the cloned borehole.
void DuplicateLayers(BaseDocument& carrier, Borehole& clone, const Borehole& source) {
  clone.ClearLayers();
  for (const auto& layer : source.Layers()) {
    if (!layer) continue;
    auto layer_clone = As<Layer>(CloneOf(*layer));
    carrier.AddItem(layer_clone, nullptr);
    Borehole::AppendLayer(clone, layer_clone);
    const auto soil_layer = std::dynamic_pointer_cast<const SoilLayer>(layer);
    if (soil_layer && soil_layer->GetSoil()) {
      auto soil_clone = As<Soil>(CloneOf(*soil_layer->GetSoil()));
      carrier.AddItem(soil_clone, nullptr);
      As<SoilLayer>(layer_clone)->SetSoil(soil_clone);
    }
  }
}

void DuplicateActions(BaseDocument& carrier, CombinationOfActions& clone, const CombinationOfActions& source) {
  for (const auto& action : source.Actions()) {
    if (!action) continue;
    auto action_clone = As<DirectAction>(CloneOf(*action));
    carrier.AddItem(action_clone, nullptr);
    clone.RemoveAction(action);
    clone.AddAction(action_clone);
  }
}

}  // namespace

DocumentMerge::DocumentMerge(std::shared_ptr<BaseDocument> target) : target_(std::move(target)) {}

std::pair<std::string, long> DocumentMerge::SplitNumberedName(const std::string& name) {
  const auto open = name.rfind('[');
  if (name.empty() || name.back() != ']' || open == std::string::npos || open + 1 >= name.size() - 1) {
    return {name, 0};
  }
  // strtol rather than atol: a number too large for a long is reported, not undefined. Such a name
  // has no number of its own; it is its own base.
  const std::string digits = name.substr(open + 1, name.size() - open - 2);
  errno = 0;
  const long number = std::strtol(digits.c_str(), nullptr, 10);
  if (errno == ERANGE) return {name, 0};
  if (open == 0) return {name, number};
  std::string base = name.substr(0, open);
  while (!base.empty() && base.back() == ' ') base.pop_back();
  return {base, number};
}

void DocumentMerge::Merge(std::shared_ptr<BaseDocument> source) {
  // Pass 0: a carrier made in memory has not met the reader's check. A name the project could not
  // save and give back refuses the whole merge before anything changes.
  for (const auto& item : std::as_const(*source).Items()) {
    if (std::string fault = ItemNameFault(*item, item->Name()); !fault.empty()) throw Error(fault);
  }
  // Pass 1: names taken in the target get the next free number, checked against both documents.
  // The source's names are counted here rather than looked up in the source: taking the source's list
  // for change lets go of its index by name, so renaming its items leaves the target's index intact
  // (a large merge would otherwise rebuild it for every renamed item).
  const auto& listed = source->Items();
  std::unordered_map<std::string, int> source_names;
  for (const auto& item : listed) ++source_names[item->Name()];
  for (const auto& item : listed) {
    if (!target_->IsNameUsed(item->Name())) continue;
    auto [base, number] = SplitNumberedName(item->Name());
    std::string candidate;
    do {
      // The largest number has no next one: the whole name becomes the base and counts from 1.
      if (number == std::numeric_limits<long>::max()) {
        base = item->Name();
        number = 0;
      }
      candidate = base + " [" + std::to_string(++number) + "]";
    } while (source_names.count(candidate) != 0 || target_->IsNameUsed(candidate));
    if (--source_names[item->Name()] == 0) source_names.erase(item->Name());
    ++source_names[candidate];
    item->Rename(candidate);
  }
  // Pass 2: the copies, under the source items' (possibly new) names.
  const auto items = source->Items();
  for (const auto& item : items) target_->AddItem(CloneOf(*item), nullptr);
  // Pass 3: the copies' children become the target's copies of the source's children. A child that
  // is gone, or has no copy, is left out.
  for (const auto& item : items) {
    const auto copy = target_->FindItem(item->Name());
    if (!copy) continue;
    if (const auto stage = As<ConstructionStage>(item)) {
      const auto target_stage = As<ConstructionStage>(copy);
      if (!target_stage) continue;
      target_stage->ClearElements();
      for (const auto& element : stage->Elements()) {
        const auto child = element.lock();
        if (!child) continue;
        if (const auto target_child = target_->FindItem(child->Name())) target_stage->InsertElement(target_child);
      }
    } else if (const auto borehole = As<Borehole>(item)) {
      const auto target_borehole = As<Borehole>(copy);
      if (!target_borehole) continue;
      target_borehole->ClearLayers();
      for (const auto& layer : borehole->Layers()) {
        if (!layer) continue;
        if (const auto target_layer = As<Layer>(target_->FindItem(layer->Name()))) {
          Borehole::AppendLayer(*target_borehole, target_layer);
        }
      }
    } else if (const auto soil_layer = As<SoilLayer>(item)) {
      const auto target_layer = As<SoilLayer>(copy);
      if (!target_layer || !soil_layer->GetSoil()) continue;
      target_layer->SetSoil(nullptr);
      if (const auto soil = As<Soil>(target_->FindItem(soil_layer->GetSoil()->Name()))) target_layer->SetSoil(soil);
    } else if (const auto combination = As<CombinationOfActions>(item)) {
      const auto target_combination = As<CombinationOfActions>(copy);
      if (!target_combination) continue;
      const auto actions = combination->Actions();
      for (const auto& action : actions) {
        if (!action) continue;
        target_combination->RemoveAction(action);
        if (const auto target_action = As<DirectAction>(target_->FindItem(action->Name()))) {
          target_combination->AddAction(target_action);
        }
      }
    }
  }
}

void DocumentMerge::InsertItem(std::shared_ptr<Item> item) {
  const auto clone = CloneOf(*item);
  target_->AddItem(clone, nullptr);
  if (const auto stage = As<ConstructionStage>(item)) {
    const auto stage_clone = As<ConstructionStage>(clone);
    stage_clone->ClearElements();
    for (const auto& element : stage->Elements()) {
      const auto child = element.lock();
      if (!child) continue;  // a deleted element travels no further
      const auto child_clone = CloneOf(*child);
      target_->AddItem(child_clone, nullptr);
      stage_clone->InsertElement(child_clone);
      if (const auto borehole = As<Borehole>(child)) {
        DuplicateLayers(*target_, *As<Borehole>(child_clone), *borehole);
      } else if (const auto combination = As<CombinationOfActions>(child)) {
        DuplicateActions(*target_, *As<CombinationOfActions>(child_clone), *combination);
      }
    }
  } else if (const auto borehole = As<Borehole>(item)) {
    DuplicateLayers(*target_, *As<Borehole>(clone), *borehole);
  } else if (const auto soil_layer = As<SoilLayer>(item)) {
    if (const auto soil = soil_layer->GetSoil()) {
      auto soil_clone = As<Soil>(CloneOf(*soil));
      target_->AddItem(soil_clone, nullptr);
      As<SoilLayer>(clone)->SetSoil(soil_clone);
    }
  } else if (const auto combination = As<CombinationOfActions>(item)) {
    DuplicateActions(*target_, *As<CombinationOfActions>(clone), *combination);
  }
}

}  // namespace Morrowfell
