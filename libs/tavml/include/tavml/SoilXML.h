#pragma once

#include <soils/Chalk.h>
#include <soils/Clay.h>
#include <soils/CoarseSilt.h>
#include <soils/CohesiveMadeGround.h>
#include <soils/CustomCohesiveSoil.h>
#include <soils/CustomGranularSoil.h>
#include <soils/Gravel.h>
#include <soils/MadeGround.h>
#include <soils/OrganicSoil.h>
#include <soils/RiverSoil.h>
#include <soils/Rock.h>
#include <soils/Sand.h>
#include <soils/Silt.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

class SoilWriter : public Writer,
                   public Visitor<const Gravel, int>,
                   public Visitor<const Sand, int>,
                   public Visitor<const Silt, int>,
                   public Visitor<const CoarseSilt, int>,
                   public Visitor<const Clay, int>,
                   public Visitor<const CustomGranularSoil, int>,
                   public Visitor<const CustomCohesiveSoil, int>,
                   public Visitor<const MadeGround, int>,
                   public Visitor<const CohesiveMadeGround, int>,
                   public Visitor<const OrganicSoil, int>,
                   public Visitor<const RiverSoil, int>,
                   public Visitor<const Rock, int>,
                   public Visitor<const Chalk, int> {
 public:
  explicit SoilWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const Gravel& soil) override { return WriteSoil(soil); }
  int Visit(const Sand& soil) override { return WriteSoil(soil); }
  int Visit(const Silt& soil) override { return WriteSoil(soil); }
  int Visit(const CoarseSilt& soil) override { return WriteSoil(soil); }
  int Visit(const Clay& soil) override { return WriteSoil(soil); }
  int Visit(const CustomGranularSoil& soil) override { return WriteSoil(soil); }
  int Visit(const CustomCohesiveSoil& soil) override { return WriteSoil(soil); }
  int Visit(const MadeGround& soil) override { return WriteSoil(soil); }
  int Visit(const CohesiveMadeGround& soil) override { return WriteSoil(soil); }
  int Visit(const OrganicSoil& soil) override { return WriteSoil(soil); }
  int Visit(const RiverSoil& soil) override { return WriteSoil(soil); }
  int Visit(const Rock& soil) override { return WriteSoil(soil); }
  int Visit(const Chalk& soil) override { return WriteSoil(soil); }

 private:
  int WriteSoil(const Soil& soil);
};

class SoilReader : public Reader,
                   public Visitor<Gravel, int>,
                   public Visitor<Sand, int>,
                   public Visitor<Silt, int>,
                   public Visitor<CoarseSilt, int>,
                   public Visitor<Clay, int>,
                   public Visitor<CustomGranularSoil, int>,
                   public Visitor<CustomCohesiveSoil, int>,
                   public Visitor<MadeGround, int>,
                   public Visitor<CohesiveMadeGround, int>,
                   public Visitor<OrganicSoil, int>,
                   public Visitor<RiverSoil, int>,
                   public Visitor<Rock, int>,
                   public Visitor<Chalk, int> {
 public:
  SoilReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  using Reader::Visit;
  int Visit(Gravel& soil) override { return ReadSoil(soil); }
  int Visit(Sand& soil) override { return ReadSoil(soil); }
  int Visit(Silt& soil) override { return ReadSoil(soil); }
  int Visit(CoarseSilt& soil) override { return ReadSoil(soil); }
  int Visit(Clay& soil) override { return ReadSoil(soil); }
  int Visit(CustomGranularSoil& soil) override { return ReadSoil(soil); }
  int Visit(CustomCohesiveSoil& soil) override { return ReadSoil(soil); }
  int Visit(MadeGround& soil) override { return ReadSoil(soil); }
  int Visit(CohesiveMadeGround& soil) override { return ReadSoil(soil); }
  int Visit(OrganicSoil& soil) override { return ReadSoil(soil); }
  int Visit(RiverSoil& soil) override { return ReadSoil(soil); }
  int Visit(Rock& soil) override { return ReadSoil(soil); }
  int Visit(Chalk& soil) override { return ReadSoil(soil); }

 private:
  int ReadSoil(Soil& soil);
  void ReadStiffness(Soil& soil, unsigned level);
  void ReadCohesive(CohesiveSoil& soil);
};

}  // namespace Morrowfell::XML
