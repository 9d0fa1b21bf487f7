#pragma once

#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

// The common part of the project-information writers: the container and the description.
class ProjectInfoWriter : public Writer {
 public:
  explicit ProjectInfoWriter(ObjectModel& model);

 protected:
  void BeginProjectInfo(const ProjectInfo& item);
};

class ConstructionSiteWriter : public ProjectInfoWriter, public Visitor<const ConstructionSite, int> {
 public:
  using ProjectInfoWriter::ProjectInfoWriter;
  static Writer* Create(ObjectModel& model);
  int Visit(const ConstructionSite& item) override;
};

class PartyWriter : public ProjectInfoWriter, public Visitor<const Party, int> {
 public:
  using ProjectInfoWriter::ProjectInfoWriter;
  static Writer* Create(ObjectModel& model);
  int Visit(const Party& item) override;
};

class AmendmentWriter : public ProjectInfoWriter, public Visitor<const Amendment, int> {
 public:
  using ProjectInfoWriter::ProjectInfoWriter;
  static Writer* Create(ObjectModel& model);
  int Visit(const Amendment& item) override;
};

class ProjectInfoReader : public Reader,
                          public Visitor<ConstructionSite, int>,
                          public Visitor<Party, int>,
                          public Visitor<Amendment, int> {
 public:
  ProjectInfoReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  int Visit(ConstructionSite& item) override;
  int Visit(Party& item) override;
  int Visit(Amendment& item) override;

 private:
  void ReadProjectInfo(ProjectInfo& item);
};

}  // namespace Morrowfell::XML
