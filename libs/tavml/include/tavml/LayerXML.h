#pragma once

#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

class LayerWriter : public Writer, public Visitor<const SoilLayer, int>, public Visitor<const RigidLayer, int> {
 public:
  explicit LayerWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const SoilLayer& item) override;
  int Visit(const RigidLayer& item) override;

 private:
  void WriteLayer(const Layer& item);
  void WriteReference(const std::string& name, const std::shared_ptr<const Item>& item);
};

class LayerReader : public Reader, public Visitor<SoilLayer, int>, public Visitor<RigidLayer, int> {
 public:
  LayerReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  using Reader::Visit;
  int Visit(SoilLayer& item) override;
  int Visit(RigidLayer& item) override;

 private:
  void ReadLayer(Layer& item);
};

}  // namespace Morrowfell::XML
