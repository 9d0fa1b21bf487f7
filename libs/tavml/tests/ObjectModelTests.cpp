// The object model against pugixml itself: what the model saves must be what a pugixml document of
// the same nodes saves, byte for byte (files written before the model was ours must not change), and
// queries must see the tree as it is after every change.

#include <tavml/ObjectModel.h>
#include <tavml/Writer.h>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace Morrowfell::XML;

namespace {

std::string PugiText(const pugi::xml_document& document) {
  std::ostringstream text;
  bool declared = false;
  for (pugi::xml_node node : document.children()) declared = declared || node.type() == pugi::node_declaration;
  if (!declared) text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  for (pugi::xml_node node : document.children())
    node.print(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8, 0);
  return text.str();
}

// Texts that exercise every escape and the sequences comments and instructions may not hold.
const std::vector<std::string> awkward = {
    "", "plain", "a<b>c&d", "q\"u'o", "tab\tline\nret\r", "--", "a-", "x?>y", "]]>", " ", "\xC3\xA9t\xC3\xA9",
};

}  // namespace

TEST(ObjectModelText, BuiltTreesSaveAsPugixmlSavesTheSameNodes) {
  std::mt19937 random(20261217);
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  for (int round = 0; round < 200; ++round) {
    ObjectModel model;
    pugi::xml_document expected;
    if (round % 2) {
      model.Document().AppendChild(model.CreateProcessingInstruction("xml", "version=\"1.0\""));
      pugi::xml_node declaration = expected.append_child(pugi::node_declaration);
      declaration.append_attribute("version") = "1.0";
      declaration.append_attribute("encoding") = "UTF-8";
    }
    const std::string commentText = awkward[pick(awkward.size())];
    model.Document().AppendChild(model.CreateComment(commentText));
    expected.append_child(pugi::node_comment).set_value(commentText.c_str());

    Element root = model.CreateElement("Root");
    model.Document().AppendChild(root);
    pugi::xml_node pugiRoot = expected.append_child("Root");
    // A random tree: elements with attributes, texts, comments and instructions, mixed.
    std::vector<std::pair<Element, pugi::xml_node>> open = {{root, pugiRoot}};
    for (int step = 0; step < 40; ++step) {
      auto& [parent, pugiParent] = open[pick(open.size())];
      const std::string text = awkward[pick(awkward.size())];
      switch (pick(5)) {
        case 0:
        case 1: {
          const std::string name = "E" + std::to_string(pick(4));
          Element child = model.CreateElement(name);
          pugi::xml_node pugiChild = pugiParent.append_child(name.c_str());
          for (std::size_t a = pick(3); a > 0; --a) {
            const std::string attribute = "a" + std::to_string(a);
            const std::string value = awkward[pick(awkward.size())];
            child.SetAttribute(attribute, value);
            pugiChild.append_attribute(attribute.c_str()) = value.c_str();
          }
          parent.AppendChild(child);
          open.emplace_back(child, pugiChild);
          break;
        }
        case 2: {
          // A text of its own: SetText on a fresh element, which pugixml keeps as one text child.
          Element child = model.CreateElement("T");
          child.SetText(text);
          parent.AppendChild(child);
          pugiParent.append_child("T").text().set(text.c_str());
          break;
        }
        case 3:
          parent.AppendChild(model.CreateComment(text));
          pugiParent.append_child(pugi::node_comment).set_value(text.c_str());
          break;
        default: {
          parent.AppendChild(model.CreateProcessingInstruction("pi", text));
          pugi::xml_node pi = pugiParent.append_child(pugi::node_pi);
          pi.set_name("pi");
          pi.set_value(text.c_str());
          break;
        }
      }
    }
    ASSERT_EQ(model.Serialise(), PugiText(expected)) << "round " << round;
  }
}

TEST(ObjectModelText, LoadedDocumentsSaveAsPugixmlSavesThem) {
  const std::vector<std::string> documents = {
      "<R/>",
      "<?xml version=\"1.0\"?><!--c--><R a=\"&lt;&amp;&quot;&#9;&#10;\"><A>x &gt; y</A><B/></R><!--after-->",
      "<R>mixed <b>bold</b> text<![CDATA[ <raw> ]]>tail</R>",
      "<R><A> </A><B>\n  </B><C><![CDATA[a]]]]><![CDATA[>b]]></C></R>",
      "<R><?target some data?><?empty?><D><E><F x=\"1\"/></E></D></R>",
      "<R>\xC3\xA9t\xC3\xA9 &#x1F600;</R>",
  };
  for (const std::string& text : documents) {
    ObjectModel model;
    model.LoadMemory(text.data(), text.size());
    pugi::xml_document expected;
    ASSERT_TRUE(expected.load_string(text.c_str(),
                                     pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single));
    EXPECT_EQ(model.Serialise(), PugiText(expected)) << text;
  }
}

TEST(ObjectModelTree, AppendingKeepsTheTreeATree) {
  ObjectModel model;
  Element root = model.CreateElement("Root");
  model.Document().AppendChild(root);
  Element item = model.CreateElement("Item");
  Element field = model.CreateElement("Field");
  item.AppendChild(field);
  // A node cannot go below itself, nor below its own descendant.
  EXPECT_TRUE(item.AppendChild(item).IsNull());
  EXPECT_TRUE(field.AppendChild(item).IsNull());
  EXPECT_TRUE(item.Parent().IsNull());
  // A declaration goes only at the top, a node only under an element or the document.
  EXPECT_TRUE(root.AppendChild(model.CreateProcessingInstruction("xml", "")).IsNull());
  Node comment = model.CreateComment("c");
  EXPECT_TRUE(comment.AppendChild(model.CreateElement("X")).IsNull());
  EXPECT_TRUE(root.AppendChild(model.Document()).IsNull());
  root.AppendChild(item);

  // An element of another model is copied with everything below it; the original stays.
  ObjectModel other;
  Element foreign = other.CreateElement("Foreign");
  foreign.SetAttribute("k", "v");
  Element inner = other.CreateElement("Inner");
  inner.SetText("t");
  foreign.AppendChild(inner);
  const Node copied = root.AppendChild(foreign);
  ASSERT_FALSE(copied.IsNull());
  EXPECT_EQ(Element(copied).FirstChild("Inner").Text(), "t");
  EXPECT_TRUE(foreign.Parent().IsNull());
  inner.SetText("changed");
  EXPECT_EQ(Element(copied).FirstChild("Inner").Text(), "t");

  EXPECT_EQ(model.Serialise(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Root>\n"
            "  <Item>\n"
            "    <Field />\n"
            "  </Item>\n"
            "  <Foreign k=\"v\">\n"
            "    <Inner>t</Inner>\n"
            "  </Foreign>\n"
            "</Root>\n");
}

TEST(ObjectModelQueries, PathsAndXPathSeeTheTreeAfterEveryChange) {
  ObjectModel model;
  const std::string text = "<Lib><G n=\"1\"/><H/><G n=\"2\"><V value=\"7\"/></G></Lib>";
  model.LoadMemory(text.data(), text.size());

  struct Case {
    const char* path;
    const char* attribute;  // the n of the selected element, or null when nothing is selected
  };
  const Case cases[] = {
      {"/Lib/G", "1"},    {"/Lib/G[2]", "2"},  {"/Lib/G[3]", nullptr}, {"/Lib/H", nullptr},        {"//G[@n='2']", "2"},
      {"/Lib/*[1]", "1"}, {"/Other", nullptr}, {"/Lib/G[0]", nullptr}, {"not an xpath(", nullptr}, {"/Lib/@x", nullptr},
  };
  for (const Case& c : cases) {
    const Element found = model.SelectElement(c.path);
    if (!c.attribute) {
      EXPECT_TRUE(found.IsNull() || !found.FindAttribute("n")) << c.path;
      continue;
    }
    ASSERT_FALSE(found.IsNull()) << c.path;
    EXPECT_EQ(found.Attribute("n"), c.attribute) << c.path;
  }
  EXPECT_EQ(model.SelectNumber("/Lib/G[2]/V/@value"), 7.0);

  // A change to the loaded tree is seen by the next query.
  model.SelectElement("/Lib/G[2]").FirstChild("V").SetAttribute("value", "8");
  EXPECT_EQ(model.SelectNumber("/Lib/G[2]/V/@value"), 8.0);
  Element added = model.CreateElement("G");
  added.SetAttribute("n", "3");
  model.DocumentElement().AppendChild(added);
  EXPECT_EQ(model.SelectNumber("count(/Lib/G)"), 3.0);
  EXPECT_EQ(model.SelectElement("//G[@n='3']"), added);
  EXPECT_EQ(added.SelectNumber("number(@n)"), 3.0);
  EXPECT_TRUE(std::isnan(model.CreateElement("Loose").SelectNumber("1")));
}
