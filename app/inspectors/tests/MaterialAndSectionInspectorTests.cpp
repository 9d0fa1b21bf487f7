// The material, concrete and section inspectors: their categories and rows in order, the rows a
// grade concrete shows only when its file gives them, and values written through the setters.

#include "InspectorFixture.h"

#include <materials/CustomConcrete.h>
#include <materials/CustomMaterial.h>
#include <materials/GradeConcrete.h>
#include <morrowfell/Units.h>
#include <sections/CircularSection.h>
#include <sections/CustomSection.h>
#include <sections/RectangularSection.h>
#include <services/DesktopOpener.h>

#include <QTreeView>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace Morrowfell::Testing {
namespace {

using Strings = std::vector<std::string>;
using Stress = Quantity<1, -1, -2>;

// Expected order of the top-level rows, shared by the custom material and the custom concrete.
const Strings material_top{"General", "Density and weight", "Strength", "Stiffness", "Design Properties",
                           "Units",   "More Information"};

class MaterialInspectorTest : public InspectorFixture {};

TEST_F(MaterialInspectorTest, CustomMaterialShowsDensitiesStrengthAndStiffness) {
  auto material = Add(std::make_shared<CustomMaterial>("Steel"));
  Select(material);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(TopLevel(), material_top);
  EXPECT_EQ(Captions("Density and weight"), (Strings{"Mass density", "Weight density"}));
  EXPECT_EQ(Captions("Strength"), (Strings{"Strength"}));
  EXPECT_EQ(Captions("Stiffness"), (Strings{"Young's modulus E", "Poisson's ratio"}));
  EXPECT_TRUE(Shown(Row("Density and weight", "Mass density")).endsWith("kg/m³"));
  EXPECT_TRUE(Shown(Row("Density and weight", "Weight density")).endsWith("kN/m³"));
  EXPECT_TRUE(Shown(Row("Strength", "Strength")).endsWith("MPa"));
  EXPECT_TRUE(Shown(Row("Stiffness", "Young's modulus E")).endsWith("GPa"));

  // Values are entered in display units and read back in SI, so 355 MPa becomes 355e6. Poisson's
  // ratio is written before Young's modulus, and its refused 0.7 leaves 0.25 in place. The shear
  // modulus checked afterwards is therefore E / (2 × (1 + 0.25)) = 200e9 / 2.5 = 80e9.
  ExpectWritesThrough({
      {"Density and weight", "Mass density", 7850.0, 7850.0, [&] { return material->MassDensity().SIValue(); }, -1.0},
      {"Strength", "Strength", 355.0, 355e6, [&] { return material->Strength().SIValue(); }, -5.0},
      {"Stiffness", "Poisson's ratio", 0.25, 0.25, [&] { return material->PoissonsRatio().SIValue(); }, 0.7},
      {"Stiffness", "Young's modulus E", 200.0, 200e9, [&] { return material->YoungsModulus().SIValue(); }, -1.0},
  });
  // Young's modulus is derived from the stiffness the material then holds.
  EXPECT_NEAR(material->GetStiffness()->ShearModulus().SIValue(), 200e9 / 2.5, 1.0);
}

TEST_F(MaterialInspectorTest, ConcretesShowTheirStrengthsEditableOrFromTheirFile) {
  auto custom = Add(std::make_shared<CustomConcrete>("C30"));
  Select(custom);
  EXPECT_EQ(TopLevel(), material_top);
  EXPECT_EQ(Captions("Strength"),
            (Strings{"Characteristic cube strength, fck,cube", "Characteristic cylinder strength, fck"}));
  // The cube strength is refused for being too high (500) and the cylinder strength for being
  // negative, so the two paths try different ends of the range.
  ExpectWritesThrough({
      {"Strength", "Characteristic cube strength, fck,cube", 37.0, 37e6,
       [&] { return custom->CubeStrength().SIValue(); }, 500.0},
      {"Strength", "Characteristic cylinder strength, fck", 30.0, 30e6,
       [&] { return custom->CylinderStrength().SIValue(); }, -1.0},
  });

  struct Case {
    double cube, cylinder;  // MPa; 0: the file gives none
    Strings strength;
  };
  const std::vector<Case> cases{
      {37.0, 30.0, {"Characteristic cube strength, fck,cube", "Characteristic cylinder strength, fck"}},
      {37.0, 0.0, {"Characteristic cube strength, fck,cube"}},
      {0.0, 0.0, {}},
  };
  // The last refused value above left its error in the list, and the loop expects none.
  messages.clear();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    // The trace above reads n before it is incremented here, so the traced number matches the one
    // in the grade's name.
    auto grade =
        Add(std::make_shared<GradeConcrete>("Grade " + std::to_string(n++), "/data/grades/my concretes;1.xml"));
    // With a cube strength of 0 the grade values are never set, and the Strength category must
    // stay empty. With 37 and 0 they are set with a zero cylinder strength, which must hide that
    // row alone.
    if (c.cube > 0) grade->SetGradeValues("C30/37", Stress(c.cube * 1e6), Stress(c.cylinder * 1e6));
    Select(grade);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Captions("Strength"), c.strength);
    for (const std::string& caption : c.strength) EXPECT_TRUE(ReadOnly(Row("Strength", caption)));
    const Strings general = Captions("General");
    // Only the last two captions are compared, so the rows shared with other materials may change
    // without touching this check.
    EXPECT_EQ(Strings(general.end() - 2, general.end()), (Strings{"Grade", "Library file"}));
    EXPECT_EQ(Shown(Row("General", "Library file")), "/data/grades/my concretes;1.xml");
    // The shared rows stay editable for a grade.
    EXPECT_FALSE(ReadOnly(Row("Stiffness", "Poisson's ratio")));
  }
}

// A grade's library file comes from the project file: only a grade file on this computer, in the
// shipped grades' folder or beside the project, is a link, and a click hands the desktop its real path.
TEST_F(MaterialInspectorTest, AGradesLibraryFileIsALinkOnlyToAGradeFileOfItsOwnFolders) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side out of each other's folders. Anything
  // left under the same name is removed before the tree is built.
  const fs::path root = fs::temp_directory_path() / ("grade-links-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const fs::path grades = root / "materials", projects = root / "projects";
  fs::create_directories(grades / "Concretes");
  fs::create_directories(projects / "sub");
  // A directory whose name ends like a grade file, to show that the extension alone does not make
  // a link.
  fs::create_directories(grades / "Concretes" / "folder.xml");
  for (const fs::path& file : {grades / "Concretes" / "C30-37.xml", projects / "mine.xml",
                               projects / "sub" / "deep.xml", projects / "launcher.desktop", root / "outside.xml"}) {
    std::ofstream(file) << "<MaterialLibrary/>";
  }
  // Both links have an .xml name inside an accepted folder. The first resolves to a file outside
  // it, the second to a file in the same folder with another extension, so the name as written is
  // not enough to judge either.
  fs::create_symlink(root / "outside.xml", grades / "Concretes" / "link.xml");
  fs::create_symlink(projects / "launcher.desktop", projects / "launcher.xml");
  // This folder and the desktop opener set below are not members of the fixture, so the test puts
  // both back itself at its end.
  SetGradeFileFolder(grades);
  // The project file itself is never written; its path serves to give the folder beside the
  // project.
  document->SetPath(projects / "site.cvx");

  // Expected paths are canonical because the row shows the resolved path, and the temporary
  // directory may itself be reached through a symbolic link.
  const std::string shipped = fs::canonical(grades / "Concretes" / "C30-37.xml").string();
  const std::string beside = fs::canonical(projects / "mine.xml").string();
  struct Case {
    std::string file;
    std::string link;  // the real path the row opens; "" for plain text showing the file as written
  };
  const std::vector<Case> cases{
      {(grades / "Concretes" / "C30-37.xml").string(), shipped},
      {"Concretes/C30-37.xml", shipped},
      {(grades / "Concretes" / ".." / "Concretes" / "C30-37.xml").string(), shipped},
      {"mine.xml", beside},
      {(projects / "mine.xml").string(), beside},
      {"/data/grades/my concretes;1.xml", ""},
      {"smb://server/share/C30-37.xml", ""},
      {"sftp://server/C30-37.xml", ""},
      {"file://" + shipped, ""},
      {"launcher.desktop", ""},
      {"launcher.xml", ""},        // a link to a launcher
      {"Concretes/link.xml", ""},  // a link out of the folder
      {"../outside.xml", ""},
      {(root / "outside.xml").string(), ""},
      {"sub/deep.xml", ""},  // beside the project means in its folder
      {"Concretes/folder.xml", ""},
      {"", ""},
  };
  std::vector<QUrl> opened;
  // Records the URL instead of starting a desktop program. The lambda holds a reference to the
  // local list, so it must be replaced before the test returns.
  SetDesktopOpener([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  auto* view = grid->findChild<QTreeView*>();
  ASSERT_NE(view, nullptr);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto grade = Add(std::make_shared<GradeConcrete>("Grade " + std::to_string(n++), c.file));
    Select(grade);
    GridRow* row = Row("General", "Library file");
    ASSERT_NE(row, nullptr);
    const auto kind =
        static_cast<EditorKind>(grid->Model()->IndexOf(row, 1).data(PropertyGridModel::EditorKindRole).toInt());
    // Cleared for each case, so that exactly one recorded URL means this click opened it.
    opened.clear();
    // Emitting the view's signal stands in for a mouse click, so no visible window is needed. It
    // is sent for plain text rows too, which must open nothing.
    emit view->clicked(grid->Model()->IndexOf(row, 1));
    if (c.link.empty()) {
      EXPECT_NE(kind, EditorKind::HyperLink);
      EXPECT_EQ(Shown(row).toStdString(), c.file);
      EXPECT_TRUE(opened.empty());
    } else {
      EXPECT_EQ(kind, EditorKind::HyperLink);
      EXPECT_EQ(Shown(row).toStdString(), c.link);
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_TRUE(opened[0].isLocalFile());
      EXPECT_EQ(opened[0].toLocalFile().toStdString(), c.link);
    }
  }
  // A project not yet saved has no folder beside it.
  document->SetPath({});
  // The same "mine.xml" was a link while the document had a path, and the file is still on disk,
  // so the cleared path is the only difference.
  auto unsaved = Add(std::make_shared<GradeConcrete>("Unsaved", "mine.xml"));
  Select(unsaved);
  EXPECT_NE(
      static_cast<EditorKind>(
          grid->Model()->IndexOf(Row("General", "Library file"), 1).data(PropertyGridModel::EditorKindRole).toInt()),
      EditorKind::HyperLink);
  // Drops the lambda before the list it refers to goes out of scope.
  SetDesktopOpener({});
  SetGradeFileFolder({});
  fs::remove_all(root);
}

class SectionInspectorTest : public InspectorFixture {};

TEST_F(SectionInspectorTest, EachSectionShowsItsAreaAndDimensions) {
  struct Case {
    std::shared_ptr<Section> section;
    Strings rows;
  };
  // The custom section lists "Area" twice: first the read-only row that every section here has,
  // then its own editable one.
  const std::vector<Case> cases{
      {std::make_shared<RectangularSection>("Rect", ""), {"Area", "Breadth", "Depth"}},
      {std::make_shared<CircularSection>("Circle", ""), {"Area", "Diameter", "Radius"}},
      {std::make_shared<CustomSection>("Custom", ""),
       {"Area", "Circumference", "Area", "Section modulus", "Second moment of area"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section->Name());
    Select(Add(c.section));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(TopLevel(),
              (Strings{"General", "Location", "Section", "Design Properties", "Units", "More Information"}));
    // An empty result could also mean a missing category, but the top-level check just above has
    // shown that "Location" is there.
    EXPECT_TRUE(Captions("Location").empty());
    EXPECT_EQ(Captions("Section"), c.rows);
    // Without an index the look-up takes the first "Area", which for the custom section is the
    // read-only one.
    EXPECT_TRUE(ReadOnly(Row("Section", "Area")));
    EXPECT_TRUE(Shown(Row("Section", "Area")).endsWith("cm²"));
  }
}

// The item stores the diameter and the radius row converts both ways: 0.6 shows as 0.3, and
// writing 0.5 gives a diameter of 1. The area is then π / 4 = 0.785398 m², shown as 7853.98 cm².
TEST_F(SectionInspectorTest, RadiusIsASecondWayOfEnteringTheDiameter) {
  auto circle = Add(std::make_shared<CircularSection>("Circle", ""));
  circle->SetDiameter(Quantity<0, 1, 0>(0.6));
  Select(circle);
  EXPECT_EQ(Shown(Row("Section", "Radius")), "0.3 m");
  EXPECT_TRUE(Write(Row("Section", "Radius"), 0.5));
  EXPECT_DOUBLE_EQ(circle->Diameter().SIValue(), 1.0);
  EXPECT_EQ(Shown(Row("Section", "Diameter")), "1 m");
  EXPECT_EQ(Shown(Row("Section", "Area")), "7853.98 cm²");
  const double before = circle->Diameter().SIValue();
  Write(Row("Section", "Radius"), -1.0);
  // Compared exactly, because a refused radius must leave the stored diameter untouched rather
  // than write back a converted value.
  EXPECT_EQ(circle->Diameter().SIValue(), before);
  // The list is not cleared in this test, so a count of one also shows that the accepted radius
  // raised no message.
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(SectionInspectorTest, CustomSectionAreaEditShowsInBothAreaRows) {
  auto custom = Add(std::make_shared<CustomSection>("Custom", ""));
  auto rect = Add(std::make_shared<RectangularSection>("Rect", ""));
  Select(custom);
  // The factors to SI differ by row: 500 cm² is 0.05 m², 1000 becomes 1e-3 and 20000 becomes 2e-4.
  // The trailing 1 on the area path selects the second "Area" row, the editable one.
  ExpectWritesThrough({
      {"Section", "Circumference", 2.0, 2.0, [&] { return custom->Circumference().SIValue(); }, -1.0},
      {"Section", "Area", 500.0, 0.05, [&] { return custom->Area().SIValue(); }, -1.0, 1},
      {"Section", "Section modulus", 1000.0, 1e-3, [&] { return custom->SectionModulus().SIValue(); }, -1.0},
      {"Section", "Second moment of area", 20000.0, 2e-4, [&] { return custom->MomentOfInertia().SIValue(); }, -1.0},
  });
  // Reads the first "Area" row, which was not written to, so it has to follow the edit made in the
  // second.
  EXPECT_EQ(Shown(Row("Section", "Area")), "500 cm²");
  // Rows are looked up in whatever the grid shows, so the rectangle must be selected before its
  // paths are tried.
  Select(rect);
  ExpectWritesThrough({
      {"Section", "Breadth", 0.4, 0.4, [&] { return rect->Breadth().SIValue(); }, -1.0},
      {"Section", "Depth", 0.5, 0.5, [&] { return rect->Depth().SIValue(); }, -1.0},
  });
  // 0.4 × 0.5 = 0.2 m², which is 2000 cm². The area follows from the two dimensions just written.
  EXPECT_EQ(Shown(Row("Section", "Area")), "2000 cm²");
}

}  // namespace
}  // namespace Morrowfell::Testing
