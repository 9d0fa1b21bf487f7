#pragma once

#include <standards/EN1997.h>
#include <standards/ENV1997.h>
#include <standards/OtherStandards.h>
#include <standards/WorkingStressStandards.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

class DesignStandardWriter : public Writer,
                             public Visitor<const BS8004, int>,
                             public Visitor<const CustomWorkingStressDesignStandard, int>,
                             public Visitor<const ENV1997, int>,
                             public Visitor<const EN1997, int>,
                             public Visitor<const BSEN1997, int>,
                             public Visitor<const ISEN1997, int>,
                             public Visitor<const CustomEN1997, int>,
                             public Visitor<const BS8002, int>,
                             public Visitor<const DesignStandard, int> {
 public:
  explicit DesignStandardWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const BS8004& item) override;
  int Visit(const CustomWorkingStressDesignStandard& item) override;
  int Visit(const ENV1997& item) override;
  int Visit(const EN1997& item) override;
  int Visit(const BSEN1997& item) override;
  int Visit(const ISEN1997& item) override;
  int Visit(const CustomEN1997& item) override;
  int Visit(const BS8002& item) override;
  // The other standards, which hold no values of their own.
  int Visit(const DesignStandard& item) override;

 private:
  void WriteEN1997(const EN1997& item);
};

class DesignStandardReader : public Reader,
                             public Visitor<BS8004, int>,
                             public Visitor<CustomWorkingStressDesignStandard, int>,
                             public Visitor<ENV1997, int>,
                             public Visitor<EN1997, int>,
                             public Visitor<BSEN1997, int>,
                             public Visitor<ISEN1997, int>,
                             public Visitor<CustomEN1997, int>,
                             public Visitor<BS8002, int>,
                             public Visitor<DesignStandard, int> {
 public:
  DesignStandardReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  using Reader::Visit;
  int Visit(BS8004& item) override;
  int Visit(CustomWorkingStressDesignStandard& item) override;
  int Visit(ENV1997& item) override;
  int Visit(EN1997& item) override;
  int Visit(BSEN1997& item) override;
  int Visit(ISEN1997& item) override;
  int Visit(CustomEN1997& item) override;
  int Visit(BS8002& item) override;
  int Visit(DesignStandard& item) override;

 private:
  void ReadEN1997(EN1997& item, bool pileTesting);
};

}  // namespace Morrowfell::XML
