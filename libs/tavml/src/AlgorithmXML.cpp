#include <tavml/AlgorithmXML.h>

#include <limits>

#include <morrowfell/Units.h>

namespace Morrowfell::XML {

AlgorithmWriter::AlgorithmWriter(ObjectModel& model) : Writer(model) { SetBranch(CreateBranch(Root(), "Algorithms")); }

Writer* AlgorithmWriter::Create(ObjectModel& model) { return new AlgorithmWriter(model); }

void AlgorithmWriter::WriteOption(const OptionAlgorithm& item)
{
    AddToBranch(CreateOption("OptionAlgorithm.option", item.Option(), item.OptionName()));
}

int AlgorithmWriter::Visit(const AlphaAlgorithm& item)
{
    BeginItem(item);
    AddToBranch(CreateQuantity("AlphaAlgorithm.customAlpha", item.CustomAlpha()));
    WriteOption(item);
    return 1;
}

int AlgorithmWriter::Visit(const BetaAlgorithm& item)
{
    BeginItem(item);
    AddToBranch(CreateQuantity("BetaAlgorithm.customBeta", item.CustomBeta()));
    WriteOption(item);
    return 1;
}

int AlgorithmWriter::Visit(const LateralEarthPressureCoefficient& item)
{
    BeginItem(item);
    AddToBranch(CreateQuantity("LateralEarthPressureCoefficient.customKc", item.CustomKc()));
    AddToBranch(CreateQuantity("LateralEarthPressureCoefficient.customKt", item.CustomKt()));
    WriteOption(item);
    return 1;
}

int AlgorithmWriter::Visit(const WallFriction& item)
{
    BeginItem(item);
    AddToBranch(CreateAngle("WallFriction.customAngleOfFriction", item.CustomAngleOfFriction()));
    AddToBranch(CreateValue("WallFriction.limitedToAngleOfShearing", item.IsLimitedToAngleOfShearing()));
    WriteOption(item);
    return 1;
}

int AlgorithmWriter::Visit(const BearingCapacityAlgorithm& item)
{
    BeginItem(item);
    AddToBranch(CreateQuantity("BearingCapacityAlgorithm.customNq", item.CustomNq()));
    AddToBranch(CreateQuantity("BearingCapacityAlgorithm.customNy", item.CustomNy()));
    AddToBranch(CreateQuantity("BearingCapacityAlgorithm.customNc", item.CustomNc()));
    WriteOption(item);
    return 1;
}

int AlgorithmWriter::Visit(const Shrinkage& item)
{
    BeginItem(item);
    AddToBranch(CreateQuantity("Shrinkage.customDepth", item.CustomDepth(), SIUnits::m));
    WriteOption(item);
    return 1;
}

int AlgorithmWriter::Visit(const SkinFrictionLimit& item)
{
    BeginItem(item);
    AddToBranch(CreateQuantity("SkinFrictionLimit.customSkinFriction", item.CustomSkinFriction(), SIUnits::Pa));
    WriteOption(item);
    return 1;
}

int AlgorithmWriter::Visit(const BearingPressureLimit& item)
{
    BeginItem(item);
    AddToBranch(CreateQuantity("BearingPressureLimit.customBearingPressure", item.CustomBearingPressure(), SIUnits::Pa));
    WriteOption(item);
    return 1;
}

AlgorithmReader::AlgorithmReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                 const std::filesystem::path& path)
    : Reader(model, std::move(document), path)
{
}

Reader* AlgorithmReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                const std::filesystem::path& path)
{
    return new AlgorithmReader(model, std::move(document), path);
}

std::shared_ptr<Item> AlgorithmReader::CreateItem(const std::string& elementName)
{
    if (elementName == "AlphaAlgorithm")
        return std::make_shared<AlphaAlgorithm>("", 1, "");
    if (elementName == "BetaAlgorithm")
        return std::make_shared<BetaAlgorithm>("", 1, "");
    if (elementName == "LateralEarthPressureCoefficient")
        return std::make_shared<LateralEarthPressureCoefficient>("", 1, "");
    if (elementName == "WallFriction")
        return std::make_shared<WallFriction>("", 1, true, "");
    if (elementName == "BearingCapacityAlgorithm")
        return std::make_shared<BearingCapacityAlgorithm>("", 8, "");
    if (elementName == "Shrinkage")
        return std::make_shared<Shrinkage>("", 1, "");
    if (elementName == "SkinFrictionLimit")
        return std::make_shared<SkinFrictionLimit>("", "");
    if (elementName == "BearingPressureLimit")
        return std::make_shared<BearingPressureLimit>("", "");
    return Reader::CreateItem(elementName);
}

void AlgorithmReader::ReadOption(OptionAlgorithm& item)
{
    long long option = 0;
    if (TrySelectInteger("OptionAlgorithm.option", option)) {
        if (option < 0 || option > std::numeric_limits<unsigned>::max())
            NotAnOption("OptionAlgorithm.option", std::to_string(option));
        item.SetOption(static_cast<unsigned>(option));
    }
}

int AlgorithmReader::Visit(AlphaAlgorithm& item)
{
    Quantity<0, 0, 0> value;
    if (TrySelectQuantity("AlphaAlgorithm.customAlpha", value))
        item.SetCustomAlpha(value);
    ReadOption(item);
    return 1;
}

int AlgorithmReader::Visit(BetaAlgorithm& item)
{
    Quantity<0, 0, 0> value;
    if (TrySelectQuantity("BetaAlgorithm.customBeta", value))
        item.SetCustomBeta(value);
    ReadOption(item);
    return 1;
}

int AlgorithmReader::Visit(LateralEarthPressureCoefficient& item)
{
    Quantity<0, 0, 0> value;
    if (TrySelectQuantity("LateralEarthPressureCoefficient.customKc", value))
        item.SetCustomKc(value);
    if (TrySelectQuantity("LateralEarthPressureCoefficient.customKt", value))
        item.SetCustomKt(value);
    ReadOption(item);
    return 1;
}

int AlgorithmReader::Visit(WallFriction& item)
{
    Angle angle;
    if (TrySelectAngle("WallFriction.customAngleOfFriction", angle))
        item.SetCustomAngleOfFriction(angle);
    bool limited = false;
    if (TrySelectBool("WallFriction.limitedToAngleOfShearing", limited))
        item.SetLimitedToAngleOfShearing(limited);
    ReadOption(item);
    return 1;
}

int AlgorithmReader::Visit(BearingCapacityAlgorithm& item)
{
    Quantity<0, 0, 0> value;
    if (TrySelectQuantity("BearingCapacityAlgorithm.customNq", value))
        item.SetCustomNq(value);
    if (TrySelectQuantity("BearingCapacityAlgorithm.customNy", value))
        item.SetCustomNy(value);
    if (TrySelectQuantity("BearingCapacityAlgorithm.customNc", value))
        item.SetCustomNc(value);
    ReadOption(item);
    return 1;
}

int AlgorithmReader::Visit(Shrinkage& item)
{
    Quantity<0, 1, 0> depth;
    if (TrySelectQuantity("Shrinkage.customDepth", depth))
        item.SetCustomDepth(depth);
    ReadOption(item);
    return 1;
}

int AlgorithmReader::Visit(SkinFrictionLimit& item)
{
    Quantity<1, -1, -2> limit;
    if (TrySelectQuantity("SkinFrictionLimit.customSkinFriction", limit))
        item.SetCustomSkinFriction(limit);
    ReadOption(item);
    return 1;
}

int AlgorithmReader::Visit(BearingPressureLimit& item)
{
    Quantity<1, -1, -2> limit;
    if (TrySelectQuantity("BearingPressureLimit.customBearingPressure", limit))
        item.SetCustomBearingPressure(limit);
    ReadOption(item);
    return 1;
}

}  // namespace Morrowfell::XML
