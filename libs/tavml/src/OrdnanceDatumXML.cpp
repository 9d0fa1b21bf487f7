/*
 * Writes ordnance data and observation points into one container element and reads them back. Both
 * kinds pass through the shared space item code of the base classes, so the visits here merely
 * forward. On reading, CreateItem makes a blank object for the element and the matching Visit then
 * fills it.
 */
#include <tavml/OrdnanceDatumXML.h>

namespace Morrowfell::XML {

OrdnanceDatumWriter::OrdnanceDatumWriter(ObjectModel& model) : SpaceItemWriter(model) {
  SetBranch(CreateBranch(Root(), "GeometricalObjects"));
}

Writer* OrdnanceDatumWriter::Create(ObjectModel& model) { return new OrdnanceDatumWriter(model); }

int OrdnanceDatumWriter::Visit(const OrdnanceDatum& item) { return VisitSpaceItem(item); }

int OrdnanceDatumWriter::Visit(const ObservationPoint& item) { return VisitSpaceItem(item); }

OrdnanceDatumReader::OrdnanceDatumReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                         const std::filesystem::path& path)
    : SpaceItemReader(model, std::move(document), path) {}

Reader* OrdnanceDatumReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                    const std::filesystem::path& path) {
  return new OrdnanceDatumReader(model, std::move(document), path);
}

// The two kinds known here are made directly with empty texts, since Reader::ReadItem gives the
// item its name afterwards. Another element name goes to the base class, which throws if it finds
// no prototype.
std::shared_ptr<Item> OrdnanceDatumReader::CreateItem(const std::string& elementName) {
  if (elementName == "OrdnanceDatum") return std::make_shared<OrdnanceDatum>("", "");
  if (elementName == "ObservationPoint") return std::make_shared<ObservationPoint>("", "");
  return Reader::CreateItem(elementName);
}

int OrdnanceDatumReader::Visit(OrdnanceDatum& item) { return VisitSpaceItem(item); }

int OrdnanceDatumReader::Visit(ObservationPoint& item) { return VisitSpaceItem(item); }

}  // namespace Morrowfell::XML
