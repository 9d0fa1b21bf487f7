// Resource compiler: turns a module's string table, pictures (SVG or PNG), cursors and version block into one
// C++ source defining a constant-initialised Morrowfell::ResourceTable, so the libraries need no resource files
// at run time and no table is ever seen half-built during static initialisation.
// A picture drawn as <id>.svg at 16 pixels also serves as its large picture <id + 16>, drawn at 32 pixels,
// unless that number has a file of its own: one drawing, two sizes.
//
// usage: mf_rescomp OUT.cpp KEY [--strings F.tsv] [--bitmaps DIR] [--cursors DIR] [--icons DIR]
//                   [--version key=value...]
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& text) {
  std::cerr << "mf_rescomp: " << text << '\n';
  std::exit(1);
}

std::string Literal(const std::string& text) {
  std::ostringstream out;
  out << '"';
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out << '\\' << c;
    } else if (c >= 0x20 && c < 0x7f && c != '?') {
      out << c;
    } else {
      // Octal escapes never swallow the characters that follow.
      const char digits[] = {char('0' + (c >> 6)), char('0' + ((c >> 3) & 7)), char('0' + (c & 7)), 0};
      out << '\\' << digits;
    }
  }
  out << '"';
  return out.str();
}

std::string Unescape(const std::string& text, const std::string& where) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) Fail(where + ": a line ends in a lone backslash");
    switch (text[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      default: Fail(where + ": unknown escape \\" + std::string(1, text[i]));
    }
  }
  return out;
}

int ParseId(const std::string& text, const std::string& where) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    Fail(where + ": '" + text + "' is not a resource number");
  }
  return std::stoi(text);
}

std::map<int, std::string> ReadStrings(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail("cannot read " + file.string());
  std::map<int, std::string> strings;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string where = file.string() + ":" + std::to_string(number);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    if (tab == std::string::npos) Fail(where + ": expected <id><TAB><text>");
    const int id = ParseId(line.substr(0, tab), where);
    if (!strings.emplace(id, Unescape(line.substr(tab + 1), where)).second) {
      Fail(where + ": text " + std::to_string(id) + " is defined twice");
    }
  }
  return strings;
}

struct Image {
  int id = 0;
  int hot_x = 0;
  int hot_y = 0;
  int width = 0;  // the size the picture is drawn at
  int height = 0;
  int data = 0;  // the number whose bytes it shares
  std::vector<unsigned char> bytes;
};

bool IsSvg(const std::vector<unsigned char>& bytes) {
  const std::string head(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 512));
  return head.find("<svg") != std::string::npos;
}

// A whole number of pixels given by the SVG root element's attribute (width="16"); 0 when there is none.
int RootAttribute(const std::vector<unsigned char>& bytes, const std::string& name) {
  const std::string text(bytes.begin(), bytes.end());
  const auto root = text.find("<svg");
  const auto end = text.find('>', root);
  if (root == std::string::npos || end == std::string::npos) return 0;
  const std::string tag = text.substr(root, end - root);
  const auto at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return 0;
  const auto first = at + name.size() + 3;
  const auto last = tag.find('"', first);
  const std::string value = tag.substr(first, last - first);
  if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(value);
}

int PngWord(const std::vector<unsigned char>& bytes, std::size_t at) {
  return int(bytes[at]) << 24 | int(bytes[at + 1]) << 16 | int(bytes[at + 2]) << 8 | int(bytes[at + 3]);
}

std::vector<Image> ReadImages(const fs::path& dir, bool cursors) {
  std::vector<Image> images;
  if (!fs::is_directory(dir)) Fail(dir.string() + " is not a folder");
  for (const auto& entry : fs::directory_iterator(dir)) {
    const bool svg = entry.path().extension() == ".svg";
    if (entry.path().extension() != ".png" && !svg) continue;
    const std::string stem = entry.path().stem().string();
    const std::string where = entry.path().string();
    Image image;
    if (cursors) {
      const auto a = stem.find('_');
      const auto b = stem.find('_', a == std::string::npos ? a : a + 1);
      if (a == std::string::npos || b == std::string::npos) {
        Fail(where + ": cursors are named <id>_<hotx>_<hoty>.svg or .png");
      }
      image.id = ParseId(stem.substr(0, a), where);
      image.hot_x = ParseId(stem.substr(a + 1, b - a - 1), where);
      image.hot_y = ParseId(stem.substr(b + 1), where);
    } else {
      image.id = ParseId(stem, where);
    }
    std::ifstream in(entry.path(), std::ios::binary);
    image.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (svg) {
      if (!IsSvg(image.bytes)) Fail(where + ": not an SVG file");
      image.width = RootAttribute(image.bytes, "width");
      image.height = RootAttribute(image.bytes, "height");
      if (image.width <= 0 || image.height <= 0) Fail(where + ": the svg element needs a width and height in pixels");
    } else {
      if (image.bytes.size() < 24 || image.bytes[0] != 0x89 || image.bytes[1] != 'P') Fail(where + ": not a PNG file");
      image.width = PngWord(image.bytes, 16);
      image.height = PngWord(image.bytes, 20);
    }
    image.data = image.id;
    images.push_back(std::move(image));
  }
  std::sort(images.begin(), images.end(), [](const Image& l, const Image& r) { return l.id < r.id; });
  for (std::size_t i = 1; i < images.size(); ++i) {
    if (images[i].id == images[i - 1].id) Fail(dir.string() + ": picture " + std::to_string(images[i].id) + " twice");
  }
  std::vector<Image> large;
  for (const auto& image : images) {
    if (cursors || !IsSvg(image.bytes) || image.width != 16 || image.height != 16) continue;
    const int id = image.id + 16;
    const auto own = std::find_if(images.begin(), images.end(), [&](const Image& i) { return i.id == id; });
    if (own == images.end()) large.push_back(Image{id, 0, 0, 32, 32, image.id, {}});
  }
  images.insert(images.end(), large.begin(), large.end());
  std::sort(images.begin(), images.end(), [](const Image& l, const Image& r) { return l.id < r.id; });
  return images;
}

void WriteImages(std::ostream& out, const std::string& kind, const std::vector<Image>& images) {
  for (const auto& image : images) {
    if (image.data != image.id) continue;
    out << "alignas(8) constexpr std::uint8_t " << kind << '_' << image.id << "[] = {";
    for (std::size_t i = 0; i < image.bytes.size(); ++i) {
      out << (i % 24 == 0 ? "\n  " : "") << int(image.bytes[i]) << ',';
    }
    out << "\n};\n";
  }
  if (images.empty()) return;
  out << "constexpr Morrowfell::ImageEntry " << kind << "[] = {\n";
  for (const auto& image : images) {
    const auto& bytes =
        std::find_if(images.begin(), images.end(), [&](const Image& i) { return i.id == image.data; })->bytes;
    out << "  {" << image.id << ", std::span<const std::uint8_t>(" << kind << '_' << image.data << ", " << bytes.size()
        << "), " << image.hot_x << ", " << image.hot_y << ", " << image.width << ", " << image.height << "},\n";
  }
  out << "};\n";
}

std::uint32_t Pack(unsigned high, unsigned low) { return (std::uint32_t(high) << 16) | (low & 0xFFFFu); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3)
    Fail("usage: mf_rescomp OUT.cpp KEY [--strings F] [--bitmaps D] [--cursors D] [--icons D] [--version k=v...]");
  const fs::path outFile = argv[1];
  const std::string key = argv[2];
  std::map<int, std::string> strings;
  std::vector<Image> bitmaps, cursors, icons;
  std::map<std::string, std::string> version;
  bool hasVersion = false;
  for (int i = 3; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--version") {
      hasVersion = true;
      continue;
    }
    if (hasVersion && option.find('=') != std::string::npos && option.rfind("--", 0) != 0) {
      version[option.substr(0, option.find('='))] = option.substr(option.find('=') + 1);
      continue;
    }
    if (i + 1 >= argc) Fail(option + " needs a value");
    const fs::path value = argv[++i];
    if (option == "--strings")
      strings = ReadStrings(value);
    else if (option == "--bitmaps")
      bitmaps = ReadImages(value, false);
    else if (option == "--cursors")
      cursors = ReadImages(value, true);
    else if (option == "--icons")
      icons = ReadImages(value, false);
    else
      Fail("unknown option " + option);
  }

  std::ostringstream out;
  out << "// Generated by mf_rescomp from the resources of module '" << key << "'. Do not edit.\n"
      << "#include <platform/ResourceTable.h>\n\nnamespace {\n\n";
  if (!strings.empty()) {
    out << "constexpr Morrowfell::StringEntry strings[] = {\n";
    for (const auto& [id, text] : strings) {
      out << "  {" << id << ", std::string_view(" << Literal(text) << ", " << text.size() << ")},\n";
    }
    out << "};\n";
  }
  WriteImages(out, "bitmaps", bitmaps);
  WriteImages(out, "cursors", cursors);
  WriteImages(out, "icons", icons);
  if (hasVersion) {
    unsigned n[4] = {0, 0, 0, 0};
    std::istringstream numbers(version["numbers"]);
    char dot = 0;
    numbers >> n[0] >> dot >> n[1] >> dot >> n[2] >> dot >> n[3];
    const bool pre = version["prerelease"] == "1";
    out << "constexpr Morrowfell::VersionBlock version{" << Literal(version["product_name"]) << ", "
        << Literal(version["product_version"]) << ", " << Literal(version["file_description"]) << ", "
        << Literal(version["company_name"]) << ", " << Literal(version["legal_copyright"]) << ", "
        << Literal(version["legal_trademarks"]) << ", " << Literal(version["comments"]) << ", "
        << Literal(version["special_build"]) << ", " << Pack(n[0], n[1]) << "u, " << Pack(n[2], n[3]) << "u, "
        << Pack(n[0], n[1]) << "u, " << Pack(n[2], n[3]) << "u, " << (pre ? "0x3Fu" : "0u") << ", "
        << (pre ? "0x2u" : "0u") << "};\n";
  }
  auto span = [&](bool any, const char* name) { return any ? std::string(name) : std::string("{}"); };
  out << "\n}  // namespace\n\n"
      << "extern const Morrowfell::ResourceTable " << key << "_resources;\n"
      << "constinit const Morrowfell::ResourceTable " << key << "_resources{" << Literal(key) << ", "
      << span(!strings.empty(), "strings") << ", " << span(!bitmaps.empty(), "bitmaps") << ", "
      << span(!cursors.empty(), "cursors") << ", " << span(!icons.empty(), "icons") << ", "
      << (hasVersion ? "&version" : "nullptr") << "};\n";

  // Rewrite only when the text changed, so an unchanged table does not rebuild its library.
  const std::string text = out.str();
  std::ifstream old(outFile, std::ios::binary);
  const std::string previous((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
  if (previous != text) {
    std::ofstream file(outFile, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file) Fail("cannot write " + outFile.string());
  }
  return 0;
}
